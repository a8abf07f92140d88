/*
 * Keeps the table of streak rewards for the daily word, and checks and makes the strings that its
 * records use. The table is shared by the whole class and fills itself from storage when a reward
 * is first asked for. The digest check and the key maker touch no shared state.
 */
#include "progression/rewards/DailyWord.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/platform/Sha1.h"
#include "engine/scene/Type.h"
#include "foundation/text/StringUtility.h"
#include "progression/tables/Fields.h"

using namespace engine;
using table::Fields;

ENGINE_COMPONENT(DailyWord);

namespace {

constexpr std::string_view kPath = "Text/dailyword";

// Part of the record format, not a secret.
constexpr std::string_view kIntegrityText = "SwitchyardDailyWordIntegrity0123456789abcd";
constexpr std::size_t kRecordFields = 10;
constexpr std::size_t kDigestField = 3;

// One field list serves both parsing and writing, so the two cannot drift apart. Writing meets no
// unknown names and leaves the handler empty.
auto Describer(const Fields::UnknownName& onUnknown = {}) {
    return [onUnknown](Fields& fields, DailyWord::DailyWordReward& reward) {
        fields.Field("type", reward.type, onUnknown)
            .Field("Amount", reward.Amount)
            .Field("mysteryBoxType", reward.mysteryBoxType, onUnknown);
    };
}

std::string RandomCapitals(std::size_t count) {
    RandomGenerator random = Random::NewGenerator();
    std::string letters(count, ' ');
    for (char& letter : letters) letter = static_cast<char>(random.Range('A', 'Z' + 1));
    return letters;
}

}  // namespace

DailyWord::DailyWordReward DailyWord::DailyWordReward::Parse(std::string_view text) {
    return Fields::Read<DailyWordReward>(table::ParseObject(text), Describer(Fields::NoteParseError(text)));
}

std::string DailyWord::DailyWordReward::ToJson(const DailyWordReward& reward) {
    return Fields::Write(reward, Describer());
}

Ref<DailyWord> DailyWord::Instance() { return SceneInstance<DailyWord>(); }

bool DailyWord::LoadFile() {
    const std::optional<table::List> days = table::LoadList(kPath);
    // Replaced only when a list was read; otherwise the rewards in memory stay. An empty list
    // still counts as loaded.
    if (days) REWARDS = table::ParseEach(*days, DailyWordReward::Parse);
    return days.has_value();
}

bool DailyWord::SaveFile() { return table::Save(kPath, table::ListText(*REWARDS, DailyWordReward::ToJson)); }

std::optional<DailyWord::DailyWordReward> DailyWord::GetRewardForDay(int dayIndex) {
    if (REWARDS->empty()) LoadFile();
    // Must come before the clamp, whose upper bound would be -1 for an empty table. With five
    // rewards, day 7 gives index 4 and day -1 gives index 0.
    if (REWARDS->empty()) return std::nullopt;
    return (*REWARDS)[std::clamp(dayIndex, 0, static_cast<int>(REWARDS->size()) - 1)];
}

// Joins the first ten fields in order, with the key and the integrity text standing in for the
// digest, since a digest cannot cover itself. Letter case in the stored digest does not matter.
bool DailyWord::SHA1HashCheck(std::span<const std::string> rawData, std::string_view key) {
    if (rawData.size() < kRecordFields) return false;
    std::string signedText;
    for (std::size_t i = 0; i < kRecordFields; ++i) {
        signedText += i == kDigestField ? std::string(key).append(kIntegrityText) : rawData[i];
    }
    return EqualsIgnoringCase(rawData[kDigestField], StringUtility::ToHexString(Sha1(signedText), true));
}

// Four capitals, a number without padding and two capitals, as in ABCD42XY, so the length varies
// from seven to nine.
std::string DailyWord::GenerateKey() {
    std::string key = RandomCapitals(4);
    key += std::to_string(Random::NewGenerator().Range(0, 999));
    return key + RandomCapitals(2);
}
