// `reward ORIGIN KIND AMOUNT [WHAT]` queues a reward, as earning it would, for `open CelebrationPopup` or the next game
// over to play. WHAT is a power-up, a character or a helmet, by the kind.
#include "drive/Driver.h"
#include "foundation/profile/RewardManager.h"

namespace drive {
namespace {

using namespace engine;

template <class Enum>
void ReadMember(Arguments& arguments, Enum& member) {
    member = arguments.Member<Enum>();
}

void QueueReward(Driver&, Arguments& arguments, Json&) {
    using Kind = CelebrationRewardType;
    const auto reward = std::make_shared<CelebrationReward>();
    ReadMember(arguments, reward->origin);
    ReadMember(arguments, reward->rewardType);
    reward->amount = arguments.Count();
    switch (reward->rewardType) {
        case Kind::powerup: ReadMember(arguments, reward->powerupType); break;
        case Kind::specialHelm: ReadMember(arguments, reward->helmType); break;
        case Kind::symbol:
        case Kind::character: ReadMember(arguments, reward->characterType); break;
        default: break;
    }
    RewardManager::AddRewardToUnlock(reward);
}

const Command kReward{"reward", QueueReward};

}  // namespace
}  // namespace drive
