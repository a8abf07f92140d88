#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "run/RunRecords.h"

/// The plain measures of a run, which start from nothing each time.
struct RunMeasures {
    double duration = 0;
    double meters = 0;
    /// In world units, despite their names.
    double metersRunLeftTrack = 0;
    double metersRunCenterTrack = 0;
    double metersRunRightTrack = 0;
    double metersFly = 0;
    double metersRunGround = 0;
    double metersRunTrain = 0;
    double metersRunStation = 0;
    int trackChanges = 0;
    int grindedTrains = 0;
    int jumpHighBarrier = 0;
    int fallIntoWater = 0;
    int guardHitScreen = 0;
    int guardFallWater = 0;
};

/// The score, coins, counters and power-up timers of the current run, or of the last one until the next begins.
/// Setting a counter to anything but 0 tells the tasks of one more such event.
class GameStats : public RunMeasures {
public:
    using Powerups = std::vector<std::shared_ptr<ActiveProp>>;

    static GameStats& Instance();
    GameStats();

    void Reset();

    int score() const;
    /// Scores the metres run since the last call.
    void CalculateScore();
    void AddScoreForPickup(PropType kind);
    static int CoinToScoreConversion(int coins);
    int coins() const;
    void setCoins(int count);

    bool scoreBoosterActivated() const { return scoreBooster; }
    void setScoreBoosterActivated(bool activated);
    bool characterDayEventActivated() const { return characterDayEvent; }
    void setCharacterDayEventActivated(bool activated);

    /// Starts a full timer of that kind, in place of any that is running.
    std::shared_ptr<ActiveProp> RegisterPowerup(PropType kind);
    void UpdatePowerupTimes(double deltaTime);
    /// In the order of their starts. A helmet stays through its cool-down, with less than no time left.
    const Powerups& GetActivePowerups() const { return activePowerups; }
    void ClearPowerups();
    void RemoveHoverHelmPowerup();

    int coinsWithFlypack() const { return run.coinsWithFlypack; }
    void setCoinsWithFlypack(int count);
    int allCoinsInFlypack() const { return run.coinsWithFlypack; }
    void setAllCoinsInFlypack(int count) { run.coinsWithFlypack = count; }
    int coinsCoinMagnet() const { return run.coinsCoinMagnet; }
    void setCoinsCoinMagnet(int count);
    int coinsInAir() const { return kept.coinsInAir; }
    void setCoinsInAir(int count);
    int coinsWithSpringJump() const { return kept.coinsWithSpringJump; }
    void setCoinsWithSpringJump(int count);
    int coinsCollectedOnLeftTrack() const { return kept.coinsCollectedOnLeftTrack; }
    void setCoinsCollectedOnLeftTrack(int count);
    int coinsCollectedOnCenterTrack() const { return kept.coinsCollectedOnCenterTrack; }
    void setCoinsCollectedOnCenterTrack(int count);
    int coinsCollectedOnRightTrack() const { return kept.coinsCollectedOnRightTrack; }
    void setCoinsCollectedOnRightTrack(int count);

    int jumps() const { return run.jumps; }
    void setJumps(int count);
    int jumpsOverTrains() const { return run.jumpsOverTrains; }
    void setJumpsOverTrains(int count);
    int rolls() const { return run.rolls; }
    void setRolls(int count);
    int rollsLeftTrack() const { return run.rollsLeftTrack; }
    void setRollsLeftTrack(int count);
    int rollsCenterTrack() const { return run.rollsCenterTrack; }
    void setRollsCenterTrack(int count);
    int rollsRightTrack() const { return run.rollsRightTrack; }
    void setRollsRightTrack(int count);
    int dodgeBarrier() const { return run.dodgeBarrier; }
    void setDodgeBarrier(int count);
    int jumpBarrier() const { return run.jumpBarrier; }
    void setJumpBarrier(int count);
    int trainHit() const { return run.trainHit; }
    void setTrainHit(int count);
    int barrierHit() const { return run.barrierHit; }
    void setBarrierHit(int count);
    int movingTrainHit() const { return kept.movingTrainHit; }
    void setMovingTrainHit(int count);

    int letterPickups() const { return run.letterPickups; }
    void setLetterPickups(int count);
    int chestPickups() const { return run.chestPickups; }
    void setChestPickups(int count);
    int saveMeSymbolPickup() const { return kept.saveMeSymbolPickup; }
    void setSaveMeSymbolPickup(int count);
    int powerJumperPickups() const { return kept.powerJumperPickups; }
    void setPowerJumperPickups(int count);
    int pickedUpPowerups() const { return run.pickedUpPowerups; }
    void setPickedUpPowerups(int count);
    int superShoesPickups() const { return run.superShoesPickups; }
    void setSuperShoesPickups(int count);
    int coinMagnetsPickups() const { return run.coinMagnetsPickups; }
    void setCoinMagnetsPickups(int count);
    int flypackPickups() const { return run.flypackPickups; }
    void setFlypackPickups(int count);
    int doubleMultiplierPickups() const { return run.doubleMultiplierPickups; }
    void setDoubleMultiplierPickups(int count);

    engine::Event<> OnCoinsChanged;
    int superChestPickups = 0;
    /// Holds every timer, from a death to the revive or the menu.
    bool pausePowerups = false;

private:
    struct RunCounts {
        int coinsWithFlypack = 0;
        int coinsCoinMagnet = 0;
        int jumps = 0;
        int jumpsOverTrains = 0;
        int rolls = 0;
        int rollsLeftTrack = 0;
        int rollsCenterTrack = 0;
        int rollsRightTrack = 0;
        int dodgeBarrier = 0;
        int jumpBarrier = 0;
        int trainHit = 0;
        int barrierHit = 0;
        int letterPickups = 0;
        int chestPickups = 0;
        int pickedUpPowerups = 0;
        int superShoesPickups = 0;
        int coinMagnetsPickups = 0;
        int flypackPickups = 0;
        int doubleMultiplierPickups = 0;
    };
    /// These go on counting from run to run.
    struct KeptCounts {
        int coinsInAir = 0;
        int coinsWithSpringJump = 0;
        int coinsCollectedOnLeftTrack = 0;
        int coinsCollectedOnCenterTrack = 0;
        int coinsCollectedOnRightTrack = 0;
        int movingTrainHit = 0;
        int saveMeSymbolPickup = 0;
        int powerJumperPickups = 0;
    };

    void AddScore(int gained, bool withoutPowerups);
    void ReportOneOfEach(PropType kind, int count);
    bool IsHeld(const ActiveProp& powerup) const;
    bool HasLapsed(const ActiveProp& powerup) const;
    void ReportActivePowerups() const;

    RunCounts run;
    KeptCounts kept;
    Powerups activePowerups;
    /// Whether a kind has been counted for the task of taking one of each.
    engine::OrderedMap<PropType, bool> countedForOneOfEach;
    double metersLastUsedForScore = 0;
    /// Masked, so that neither can be found by scanning memory.
    std::int32_t maskedScore = 0;
    int maskedCoins = 0;
    bool scoreBooster = false;
    bool characterDayEvent = false;
};
