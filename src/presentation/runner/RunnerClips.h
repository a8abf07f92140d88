/*
 * Holds the runner's clips in two forms: structs of clip pointers, one for each way of moving,
 * which are described to the engine so that they can be authored; and Animations, a table of clip
 * names from which reactions are chosen while he runs. Code that plays clips asks the table
 * through its accessors and gets a name, not a clip. Each accessor draws at random from one list,
 * so giving a list more names adds variety without touching the callers. The lists start with
 * default names and are open to being refilled when his mode changes.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AnimationClip;
}

/// The runner's authored clip sets, and the table of names that is filled from them.
struct RunnerClips {
    using Clips = std::vector<std::shared_ptr<engine::AnimationClip>>;
    using Names = std::vector<std::string>;

    // The full set for a runner on foot; the smaller structs below hold just the clips that
    // another mode has of its own.
    struct AnimationClipLists {
        static void Describe(engine::Type<AnimationClipLists>& type);

        Clips topMenu, run, jump, hangtime, doubleJump, doubleHangtime, landing, dodgeLeft, dodgeRight, roll;
        Clips hitMid, hitUpper, hitLower, hitMoving, fallWater;
        Clips stumble, stumbleMix, stumbleDeath;
        Clips stumbleLeftSide, stumbleRightSide, stumbleLeftCorner, stumbleRightCorner;
    };

    // Besides running and dodging it carries the two headstart clips, one for each boost level
    // that HandleOnTurboHeadstart animates.
    struct JetpackClips {
        static void Describe(engine::Type<JetpackClips>& type);

        Clips run, dodgeLeft, dodgeRight, turboHeadstart1, turboHeadstart2;
    };

    // It has a hang time but no jump or landing of its own.
    struct PogostickClips {
        static void Describe(engine::Type<PogostickClips>& type);

        Clips run, hangtime, dodgeLeft, dodgeRight;
    };

    // Only the run differs with these shoes on.
    struct SuperSneaksClips {
        static void Describe(engine::Type<SuperSneaksClips>& type);

        Clips run;
    };

    /// What each reaction chooses from, in the runner's present mode.
    struct Animations {
        /// For an empty slot, logs that and gives a name that plays nothing.
        static std::string GetRandomAnimationName(const Names& animationsNames);
        /// A jump and the hang time that goes with it.
        static std::pair<std::string, std::string> GetRandomHoverJumps(const Names& helmetJump,
                                                                       const Names& helmetHangtime);

        // Each call draws again, so two calls in a row may give different names. Where two steps
        // must agree on a clip, keep the first result, as OnLanding does with the ride.
        std::string TopMenu() const { return GetRandomAnimationName(TOP_MENU); }
        std::string Run() const { return GetRandomAnimationName(RUN); }
        std::string Land() const { return GetRandomAnimationName(LAND); }
        std::string Jump() const { return GetRandomAnimationName(JUMP); }
        std::string Hangtime() const { return GetRandomAnimationName(HANGTIME); }
        std::string DoubleHangtime() const { return GetRandomAnimationName(DOUBLEHANGTIME); }
        std::string Roll() const { return GetRandomAnimationName(ROLL); }
        std::string DodgeLeft() const { return GetRandomAnimationName(DODGE_LEFT); }
        std::string DodgeRight() const { return GetRandomAnimationName(DODGE_RIGHT); }
        std::string TurboHeadstart1() const { return GetRandomAnimationName(TURBO_HEADSTART1); }
        std::string TurboHeadstart2() const { return GetRandomAnimationName(TURBO_HEADSTART2); }
        std::string HitMid() const { return GetRandomAnimationName(HIT_MID); }
        std::string HitUpper() const { return GetRandomAnimationName(HIT_UPPER); }
        std::string HitLower() const { return GetRandomAnimationName(HIT_LOWER); }
        std::string HitMoving() const { return GetRandomAnimationName(HIT_MOVING); }
        std::string FallWater() const { return GetRandomAnimationName(FALLWATER); }
        std::string StumbleMix() const { return GetRandomAnimationName(STUMBLE_MIX); }
        std::string StumbleLeftSide() const { return GetRandomAnimationName(STUMBLE_LEFT_SIDE); }
        std::string StumbleRightSide() const { return GetRandomAnimationName(STUMBLE_RIGHT_SIDE); }
        std::string StumbleLeftCorner() const { return GetRandomAnimationName(STUMBLE_LEFT_CORNER); }
        std::string StumbleRightCorner() const { return GetRandomAnimationName(STUMBLE_RIGHT_CORNER); }
        // StumbleClip puts this in place of the on-foot stumbles while a helmet is shown.
        std::string HelmetStumble() const { return GetRandomAnimationName(HELMET_STUMBLE); }
        std::string Grind() const { return GetRandomAnimationName(GRIND); }
        std::string GetOnHelm() const { return GetRandomAnimationName(GET_ON_BOARD); }
        std::string Stumble() const { return GetRandomAnimationName(STUMBLE); }
        // Pairs JUMP with HANGTIME by index, so while a helmet is on the order of the two lists
        // matters and they should be equally long.
        std::pair<std::string, std::string> HelmetJump() const { return GetRandomHoverJumps(JUMP, HANGTIME); }

        // The defaults give every list at least one name, so a draw from an untouched table never
        // meets an empty list.
        Names TOP_MENU{"run"};
        Names RUN{"run"};
        Names LAND{"landing"};
        // Three jumps against a single hang time suit a runner on foot, who draws them apart.
        // Drawn as a pair, only "jump" could come up.
        Names JUMP{"jump", "jump2", "jump_salto"};
        Names HANGTIME{"hangtime"};
        Names DOUBLEJUMP{"jump"};
        Names DOUBLEHANGTIME{"hangtime"};
        Names ROLL{"roll"};
        Names DODGE_LEFT{"dodgeLeft"};
        Names DODGE_RIGHT{"dodgeRight"};
        // Both boosts borrow the right dodge until the table is filled with clips of their own.
        Names TURBO_HEADSTART1{"dodgeRight"};
        Names TURBO_HEADSTART2{"dodgeRight"};
        Names HIT_MID{"hitMid"};
        Names HIT_UPPER{"hitUpper"};
        Names HIT_LOWER{"hitLower"};
        Names HIT_MOVING{"hitMoving"};
        // These are names of clips, not of the fields above: the list for water holds "intoWater".
        Names FALLWATER{"intoWater"};
        Names STUMBLE_MIX{"stumble"};
        Names STUMBLE_LEFT_SIDE{"stumbleLeftSide"};
        Names STUMBLE_RIGHT_SIDE{"stumbleRightSide"};
        Names STUMBLE_LEFT_CORNER{"stumbleLeftCorner"};
        Names STUMBLE_RIGHT_CORNER{"stumbleRightCorner"};
        Names HELMET_STUMBLE{"stumble"};
        // OnLanding adds "_land" to a name from this list when a rider lands above the ground, so
        // each name here needs a clip with that ending too.
        Names GRIND{"run"};
        Names GET_ON_BOARD{"run"};
        Names STUMBLE{"stumble"};
        std::string DEFAULT_HELMET_ANIMATION;
    };
};
