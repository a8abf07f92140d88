#pragma once

#include "engine/scene/Component.h"

/// The player's options. They are class-wide; the component only has them read, which brings the sound on.
class Settings final : public engine::Component {
public:
    static void LoadOptionsIfNeeded();

    /// These two are stored at once, and the first sets the master volume.
    static bool optionSound();
    static void setOptionSound(bool on);
    static bool optionReminder();
    static void setOptionReminder(bool on);

    /// This one lives in the profile, which a change reaches only through `UpdateOptionMessagesIfNeeded`.
    static bool optionMessages();
    static void setOptionMessages(bool on);
    static void UpdateOptionMessagesIfNeeded();

private:
    void Created() override { LoadOptionsIfNeeded(); }
};
