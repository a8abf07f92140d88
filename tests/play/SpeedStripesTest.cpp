/*
 * Plays one run far enough for a headstart, then returns to the menu, and reads the fade from the
 * red channel of the last stripe renderer's shared material.
 */
#include "world/effects/SpeedStripes.h"

#include "engine/core/Json.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "run/game/Game.h"
#include "support/PlayTest.h"

using namespace engine;

using SpeedStripesTest = PlayTest;

TEST_F(SpeedStripesTest, FadeInForAHeadstartAndVanishAtTheMenu) {
    Launch();
    Do("step 200");
    Game::Instance()->StartNewRun(0);
    Do("step 100");
    const Ref<ParticleSystem> stripes = SceneInstance<SpeedStripes>()->_renderes.back().As<ParticleSystem>();
    const auto strength = [&] { return stripes->sharedMaterial()->GetColor("_MainColor").r; };
    EXPECT_FALSE(stripes->enabled());

    Do("give headstart");
    Do("step 15");
    // Fifteen steps after the headstart the fade is still under way, so the tolerance accepts
    // anything from 0.35 to 0.65.
    EXPECT_NEAR(strength(), 0.5, 0.15);
    EXPECT_GT(stripes->particleCount(), 0);

    Game::Instance()->StartTopMenu();
    Do("step 30");
    EXPECT_FALSE(stripes->enabled());
    EXPECT_EQ(strength(), 0);
}
