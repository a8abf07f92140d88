#pragma once

#include "foundation/profile/PlayerInfo.h"
#include "foundation/startup/GlobalInit.h"
#include "progression/characters/CharacterThemes.h"
#include "progression/helmets/HelmetThemes.h"
#include "progression/rewards/DailyLandingAwards.h"
#include "progression/tasks/TasksData.h"
#include "progression/tasks/TasksManager.h"
#include "progression/upgrades/Upgrades.h"
#include "support/EngineTest.h"

/// A new player and the shipped tables, without a scene. A test may change the tables before it first plays.
class ProgressionTest : public EngineTest {
protected:
    ProgressionTest() { LoadTables(); }

    static void LoadTables() { GlobalInit::LoadTables(); }

    static void UseSets(std::vector<TaskSet> storyline, std::vector<TaskSet> repeatable) {
        TasksData::singleuseTasks = std::move(storyline);
        TasksData::repeatableTasks = std::move(repeatable);
    }

    static PlayerInfo& profile() { return PlayerInfo::Instance(); }
    static TasksManager& tasks() { return TasksManager::Instance(); }
};
