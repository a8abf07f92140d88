/*
 * Converts the profile's helmets, number lists and rewards between their values and the text of a
 * save.
 */
#include "foundation/profile/ProfileText.h"

using namespace engine;

namespace profile_text {

void Parse(std::string_view text, Helmets::HelmType& helmet) {
    // Text that is a number is first turned into that helmet's name, so both forms end in the same
    // lookup, and a miss keeps the old helmet.
    const std::optional<int> number = ParseInt(text);
    const std::string_view name = number ? NameOf(static_cast<Helmets::HelmType>(*number)) : text;
    helmet = ParseEnum<Helmets::HelmType>(name).value_or(helmet);
}

std::string StoredText(const std::vector<int>& list) {
    return Join(Globals::convertAllIntToString(list), ",", std::identity{});
}

void Parse(std::string_view text, std::vector<int>& list) {
    // Empty text leaves the list as it was.
    if (!text.empty()) list = Globals::convertAllStringToInt(Split(text, ','));
}

std::optional<Rewards> ParseRewards(std::string_view text) {
    Rewards rewards;
    for (const std::string& piece : Split(text, ';')) {
        if (piece.empty()) continue;
        rewards.push_back(std::make_shared<CelebrationReward>());
        // One bad reward discards those already read too.
        if (!rewards.back()->PopulateFromString(piece)) return std::nullopt;
    }
    return rewards;
}

std::string StoredText(const Rewards& rewards) {
    return Join(rewards, ";", [](const CelebrationRewardPtr& reward) { return reward->ToString(); });
}

}  // namespace profile_text
