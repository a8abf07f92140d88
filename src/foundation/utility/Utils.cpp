/*
 * Backs the helper classes with the work that needs more than a line: a mask for numbers in
 * memory, text conversion, lookup warnings, a debug bar and version comparison. The mask is the
 * only state kept between calls, and masking and unmasking agree only because both read the same
 * one.
 */
#include "foundation/utility/Utils.h"

#include <limits>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Display.h"
#include "engine/scene/TypeInfo.h"
#include "engine/widgets/Gui.h"

using namespace engine;

namespace {

ClassWide<std::optional<int>> sessionMask;

// The apostrophe keeps "don't" one word, so it becomes "Don't" and not "Don'T". The cast matters
// because `isalnum` is undefined for negative `char` values.
bool IsPartOfWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '\''; }

// A part past the end counts as 0, so "1.2" equals "1.2.0".
int VersionPart(const std::vector<std::string>& parts, std::size_t index) {
    if (index >= parts.size()) return 0;
    if (const std::optional<int> number = ParseInt(parts[index])) return *number;
    throw Error("\"{}\" is not a version number", parts[index]);
}

}  // namespace

int Utils::GetXorRandomValueForThisSession() {
    // Starts at 1, since XOR with 0 would leave a number unmasked.
    if (!*sessionMask) *sessionMask = Random::Range(1, std::numeric_limits<int>::max());
    return **sessionMask;
}

std::string Utils::GetIntBinaryString(int n) { return fmt::format("{:032b}", static_cast<std::uint32_t>(n)); }

std::string Utils::toTitleCase(std::string_view value) {
    std::string title;
    while (!value.empty()) {
        const auto length = std::ranges::find_if_not(value, IsPartOfWord) - value.begin();
        // At a separator the length is 0. Taking one character anyway copies it unchanged and
        // keeps the loop advancing.
        const std::string_view word = value.substr(0, std::max<std::size_t>(length, 1));
        title += word == ToUpper(word) ? std::string(word) : ToUpper(word.substr(0, 1)) + ToLower(word.substr(1));
        value.remove_prefix(word.size());
    }
    return title;
}

void Utils::Bar(std::string_view text, double ratio, int offset, Color color) {
    constexpr double kMargin = 10;
    constexpr double kHeight = 20;
    // Offset 0 on a picture 600 high gives 600 - 10 - 20 = 570.
    const double top = Display::height() - kMargin - kHeight * (offset + 1);
    Gui::Button({kMargin, top, (Display::width() - 2 * kMargin) * ratio, kHeight}, text, color);
}

void Utils::WarnOfCount(const std::type_info& type, std::size_t count) {
    if (count == 0) {
        Log::Warning("Could not find object of type {}.", TypeInfo::NameOf(type));
    } else {
        Log::Warning("More than one instance found of type {}.", TypeInfo::NameOf(type));
    }
}

void Utils::WarnOfAbsence(const std::type_info& type, const Component& requester) {
    Log::Warning("Game object '{}' could not find object of type {}.", requester.node().name(), TypeInfo::NameOf(type));
}

int Utility::NumberOfDigits(int number) {
    // Starts at 1 so that 0 has one digit. Dividing without negating first also keeps the lowest
    // `int` from overflowing.
    int digits = 1;
    while ((number /= 10) != 0) ++digits;
    return digits;
}

int Utility::CompareVersions(std::string_view leftVersion, std::string_view rightVersion) {
    const std::vector<std::string> left = Split(leftVersion, '.');
    const std::vector<std::string> right = Split(rightVersion, '.');
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        // Compares as numbers, so "1.10" against "1.9" gives 10 - 9 = 1.
        if (const int difference = VersionPart(left, i) - VersionPart(right, i); difference != 0) return difference;
    }
    return 0;
}
