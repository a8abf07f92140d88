/*
 * Checks an address and passes it to whichever opener has been installed. The check sits in Open,
 * ahead of the opener; OpenWithSystem called directly does not make it.
 */
#include "engine/platform/Browser.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <algorithm>

#include "engine/core/ClassWide.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine {

namespace {

ClassWide<Browser::Opener> currentOpener;

}  // namespace

bool IsWebAddress(std::string_view address) {
    const auto follows = [address](std::string_view scheme) {
        return address.size() > scheme.size() && EqualsIgnoringCase(address.substr(0, scheme.size()), scheme);
    };
    // Taken as unsigned so that bytes from 0x80 up, as in UTF-8 letters, don't turn negative and
    // count as control characters.
    const auto isUnprintable = [](unsigned char letter) { return letter <= ' ' || letter == '\x7f'; };
    return (follows("http://") || follows("https://")) && std::ranges::none_of(address, isUnprintable);
}

void Browser::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("'{}' is not a web address, so it was not opened", address);
    } else if (*currentOpener) {
        (*currentOpener)(address);
    }
}

void Browser::SetOpener(Opener opener) { currentOpener = std::move(opener); }

void Browser::OpenWithSystem(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("{} could not be opened: {}", address, SDL_GetError());
}

}  // namespace engine
