#pragma once

#include "engine/platform/Clock.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/startup/GlobalInit.h"
#include "foundation/text/Strings.h"
#include "support/EngineTest.h"

/// The engine with the game's texts and tables, and a clock that stands at noon on 1 March 2026.
class ProfileTest : public EngineTest {
protected:
    ProfileTest() { Prepare(); }

    /// As after a kill: only what was saved is left.
    void Relaunch(const std::string& assetFolder = {}) {
        Restart(assetFolder);
        Prepare();
    }

    static PlayerInfo& player() { return PlayerInfo::Instance(); }

private:
    static void Prepare() {
        engine::Clock::StartVirtual({2026, 3, 1, 12});
        Strings::SetLanguage("english");
        GlobalInit::LoadTables();
    }
};
