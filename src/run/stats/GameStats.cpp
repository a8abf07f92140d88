/*
 * Keeps the score, coins and power-up timers of a run and passes progress on to TasksManager.
 * CalculateScore turns newly run metres into points, AddScoreForPickup adds fixed amounts, and
 * both end in AddScore. Power-ups live in a list of shared timers that RegisterPowerup fills and
 * UpdatePowerupTimes counts down and prunes, and CalculateScore consults it to tell whether points
 * were earned without one. Reset leaves that list and the kept counts alone, so emptying the list
 * takes ClearPowerups.
 */
#include "run/stats/GameStats.h"

#include "engine/core/ClassWide.h"
#include "engine/scene/Time.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/utility/Utils.h"
#include "progression/tasks/TasksManager.h"
#include "run/game/Game.h"
#include "run/powerups/Helmet.h"

using namespace engine;

namespace {

constexpr std::int32_t kScoreMask = -0x2C5A91E7;
constexpr int kPickupScore = 30;
constexpr int kScorePerCoin = 2;

bool IsAnyOf(PropType kind, std::initializer_list<PropType> kinds) { return std::ranges::count(kinds, kind) > 0; }

/// A headstart lasts as long as the track laid for it, so it shows no timer.
bool IsHeadstart(PropType kind) {
    using enum PropType;
    return IsAnyOf(kind, {headstart500, headstart2000, headstartShort, headstartLong, headstart, turboHeadstart1,
                          turboHeadstart2});
}

}  // namespace

GameStats& GameStats::Instance() { return ProcessInstance<GameStats>(); }

GameStats::GameStats() : maskedCoins(Utils::EncryptDecryptXORValue(0)) {}

void GameStats::Reset() {
    static_cast<RunMeasures&>(*this) = {};
    run = {};
    maskedScore = kScoreMask;
    metersLastUsedForScore = 0;
    setCoins(0);
    setScoreBoosterActivated(false);
    setFlypackPickups(0);
    setSuperShoesPickups(0);
    setCoinMagnetsPickups(0);
    setDoubleMultiplierPickups(0);
}

// A score is never negative and the mask is, so a stored score has its sign bit set. A value of 0
// or more therefore means that none has been stored yet, which reads as 0.
int GameStats::score() const { return maskedScore < 0 ? maskedScore ^ kScoreMask : 0; }

void GameStats::CalculateScore() {
    if (meters <= metersLastUsedForScore) return;
    // The exchange moves the mark on and returns the old one. Fractions are dropped, not carried
    // over: 2.7 new metres at a multiplier of 3 make 8 points.
    const double newMeters = meters - std::exchange(metersLastUsedForScore, meters);
    const int gained = TruncateToInt(newMeters * PlayerInfo::Instance().scoreMultiplier());
    const auto isHelmet = [](const std::shared_ptr<ActiveProp>& powerup) { return powerup->type == PropType::helmet; };
    // An empty list passes as well, so points made with no power-up, or with only a helmet, count
    // as made without.
    AddScore(gained, std::ranges::all_of(activePowerups, isHelmet));
    if (scoreBooster) TasksManager::Instance().PlayerDidThis(TaskTarget::ScoreWithScorebooster, gained);
}

void GameStats::AddScoreForPickup(PropType kind) {
    using enum PropType;
    const bool isPlain = IsAnyOf(kind, {chest, letters});
    if (isPlain || IsAnyOf(kind, {flypack, supershoes, coinmagnet, doubleMultiplier})) {
        AddScore(kPickupScore * PlayerInfo::Instance().scoreMultiplier(), isPlain);
    }
}

void GameStats::AddScore(int gained, bool withoutPowerups) {
    using enum TaskTarget;
    // The sum is made in double because an int addition could overflow. The floor of 0 keeps the
    // sign bit clear, which score() relies on.
    maskedScore = std::max(TruncateToInt(static_cast<double>(score()) + gained), 0) ^ kScoreMask;
    TasksManager& tasks = TasksManager::Instance();
    for (const TaskTarget target : {Score, NoCoinsWithoutScore, NoRollsWithoutScore, NoJumpsWithoutScore}) {
        tasks.PlayerDidThis(target, gained);
    }
    if (withoutPowerups) tasks.PlayerDidThis(NoPowerUpsWithoutScore, gained);
}

int GameStats::CoinToScoreConversion(int coins) {
    return coins * PlayerInfo::Instance().rawMultiplier() * kScorePerCoin;
}

int GameStats::coins() const { return Utils::EncryptDecryptXORValue(maskedCoins); }

void GameStats::setCoins(int count) {
    maskedCoins = Utils::EncryptDecryptXORValue(count);
    OnCoinsChanged.Raise();
    if (count == 0) return;
    // Each call reports one coin, or two with doubling, however far the count has moved.
    TasksManager::Instance().PlayerDidThis(TaskTarget::EarnCoin, PlayerInfo::Instance().hasDoubleCoins() ? 2 : 1);
    TasksManager::Instance().RemoveProgressForThis(TaskTarget::NoCoinsWithoutScore);
}

void GameStats::setScoreBoosterActivated(bool activated) {
    scoreBooster = activated;
    PlayerInfo::Instance().TriggerOnScoreMultiplierChanged();
}

void GameStats::setCharacterDayEventActivated(bool activated) {
    characterDayEvent = activated;
    PlayerInfo::Instance().TriggerOnScoreMultiplierChanged();
}

std::shared_ptr<ActiveProp> GameStats::RegisterPowerup(PropType kind) {
    const double duration = IsHeadstart(kind) ? 0 : PlayerInfo::Instance().GetPowerupDuration(kind);
    auto powerup = std::make_shared<ActiveProp>(ActiveProp{kind, duration, Time::now()});
    // Whoever still holds the old timer keeps the object, but it is no longer counted down.
    std::erase_if(activePowerups, [kind](const std::shared_ptr<ActiveProp>& other) { return other->type == kind; });
    AddScoreForPickup(kind);
    activePowerups.push_back(powerup);
    ReportActivePowerups();
    return powerup;
}

void GameStats::UpdatePowerupTimes(double deltaTime) {
    if (pausePowerups) return;
    // Goes backwards, so that erasing an entry shifts only those already visited. The signed index
    // lets the loop end below 0, also for an empty list.
    for (auto index = std::ssize(activePowerups) - 1; index >= 0; --index) {
        ActiveProp& powerup = *activePowerups[index];
        if (IsHeld(powerup)) continue;
        powerup.timeLeft -= deltaTime;
        if (!HasLapsed(powerup)) continue;

        if (powerup.type == PropType::helmet) Helmet::Instance()->ResetState();
        activePowerups.erase(activePowerups.begin() + index);
        ReportActivePowerups();
    }
}

/// A power-up's time stands still while something else has taken its place.
bool GameStats::IsHeld(const ActiveProp& powerup) const {
    using enum PropType;
    if (Game::Instance()->IsInFlight() && IsAnyOf(powerup.type, {helmet, supershoes, doubleJump})) return true;
    return powerup.type == supershoes && Helmet::Instance()->IsJumper();
}

bool GameStats::HasLapsed(const ActiveProp& powerup) const {
    if (powerup.timeLeft >= 0) return false;
    if (powerup.type == PropType::flypack) return !Game::Instance()->IsInFlypackMode();
    if (powerup.type != PropType::helmet) return true;
    // A helmet stays listed below zero: with a delay of 1 and a cool-down of 5 it lapses at -6.
    return -powerup.timeLeft >= Helmet::Instance()->WaitForParticlesDelay + PlayerInfo::Instance().GetHelmCoolDown();
}

void GameStats::ReportActivePowerups() const {
    // Clearing first makes the progress equal to the present number: going from 2 power-ups to 3
    // leaves 3, not 5.
    TasksManager::Instance().RemoveProgressForThis(TaskTarget::ActivePowerups);
    TasksManager::Instance().PlayerDidThis(TaskTarget::ActivePowerups, static_cast<int>(activePowerups.size()));
}

void GameStats::ClearPowerups() {
    activePowerups.clear();
    TasksManager::Instance().RemoveProgressForThis(TaskTarget::ActivePowerups);
}

void GameStats::RemoveHoverHelmPowerup() {
    for (const std::shared_ptr<ActiveProp>& powerup : activePowerups) {
        // The helmet is not erased here. At 0 it has not lapsed yet, so later updates still take
        // it through its cool-down before they remove it.
        if (powerup->type == PropType::helmet) powerup->timeLeft = 0;
    }
}
