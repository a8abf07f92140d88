#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Whether the text is an http or https address, with no spaces or control characters in it.
bool IsWebAddress(std::string_view address);

/// Shows web pages outside the game.
class Browser {
public:
    using Opener = std::function<void(const std::string& address)>;

    /// Anything but a web address is refused with a warning.
    static void Open(const std::string& address);

    /// Until there is an opener, no page is opened.
    static void SetOpener(Opener opener);
    /// The opener that hands the address to the system's browser.
    static void OpenWithSystem(const std::string& address);
};

}  // namespace engine
