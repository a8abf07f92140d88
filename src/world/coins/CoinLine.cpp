/*
 * Lays straight lines and single coins borrowed from the pool. Lines above topLevelHight also
 * register with the manager, which hides them and can then show, hide or clear them together. A
 * line takes its coins back and leaves the manager when it is deactivated.
 */
#include "world/coins/CoinLine.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Type.h"
#include "run/character/Character.h"
#include "run/game/Game.h"

using namespace engine;

ENGINE_COMPONENT(CoinLine);
ENGINE_COMPONENT(CoinLineManager);
ENGINE_COMPONENT(CoinPlaceholder);

void CoinLine::Describe(Type<CoinLine>& type) {
    type.Field("length", &CoinLine::length)
        .Field("coinSpacing", &CoinLine::coinSpacing)
        .Field("topLevelHight", &CoinLine::topLevelHight);
}

// Worked out afresh on each call, so the node must stay on one side of the limit between
// OnActivate and OnDeactivate for the line to be unregistered.
bool CoinLine::IsHigh() const { return node().position().y > topLevelHight; }

void CoinLine::OnActivate() {
    if (coinSpacing <= 0) return Log::Error("The coin line {} has no spacing", node().path());
    // The end is exclusive: length 100 at spacing 15 gives seven coins, the last at 90.
    for (int coin = 0; coin < length / coinSpacing; ++coin) {
        activeCoins.Lay(node().position() + node().forward() * (coin * coinSpacing), node());
    }
    if (!IsHigh()) return;
    // Hides the coins, so it has to follow the laying and precede the check that may show them
    // again.
    CoinLineManager::Instance()->AddLine(*this);
    const bool runnerIsHigh = Character::Instance()->node().position().y > topLevelHight;
    if (runnerIsHigh && !Game::Instance()->IsInFlypackMode()) ToggleCoinVisibility(true);
}

void CoinLine::OnDeactivate() {
    // Empties the list first, so the toggle in RemoveLine touches no returned coin and only sets
    // coinsShown back to true.
    RemoveCoins();
    if (IsHigh()) CoinLineManager::Instance()->RemoveLine(*this);
}

void CoinLine::RemoveCoins() {
    activeCoins.Deactivate();
    activeCoins.Return();
}

void CoinLine::ToggleCoinVisibility(bool show) {
    coinsShown = show;
    for (const Ref<Node>& coin : activeCoins.nodes()) {
        // Only the renderers are switched; a hidden coin remains laid and active.
        for (const Ref<Renderer>& renderer : coin->GetAllInChildren<Renderer>()) renderer->SetEnabled(show);
    }
}

void CoinLine::ClearCoins() {
    // Hidden ones leave on this frame, before it is drawn; laying a coin again shows it.
    if (coinsShown) return activeCoins.ShrinkAway();
    RemoveCoins();
}

Ref<CoinLineManager> CoinLineManager::Instance() { return SceneInstance<CoinLineManager>(); }

void CoinLineManager::AddLine(CoinLine& line) {
    line.ToggleCoinVisibility(false);
    topLevelPlaced.emplace_back(line);
}

void CoinLineManager::RemoveLine(CoinLine& line) {
    line.ToggleCoinVisibility(true);
    std::erase(topLevelPlaced, Ref<CoinLine>{line});
}

void CoinLineManager::ToggleLines(bool show) {
    for (const Ref<CoinLine>& line : topLevelPlaced) line->ToggleCoinVisibility(show);
}

void CoinLineManager::ClearTopLevelLines() {
    for (const Ref<CoinLine>& line : topLevelPlaced) line->ClearCoins();
    // A cleared line may still call RemoveLine later, which then finds nothing to erase.
    Reset();
}

void CoinPlaceholder::OnActivate() { coin.Lay(node().position(), node()); }

void CoinPlaceholder::OnDeactivate() {
    coin.Deactivate();
    coin.Return();
}
