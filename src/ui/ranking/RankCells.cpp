/*
 * Fills the cells of the ranking with text and sprites. A row enters through `SetData`, which
 * stores it and calls the cell's own `UpdateUI`; that reads the stored row and writes straight to
 * the widgets. A row may be absent, and a rank may be negative to carry a meaning of its own, so
 * each cell decides what to show in those cases.
 */
#include "ui/ranking/RankCells.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"

using namespace engine;

ENGINE_COMPONENT(TopRunCell);
ENGINE_COMPONENT(TopRunTipCell);
ENGINE_COMPONENT(MyRankCell);

namespace {

constexpr int kLastGoldRank = 3;
constexpr int kLastSilverRank = 10;
constexpr int kLastShownRank = 200;
// Read this way in the player's own row. In a heading's row the same -1 names a group.
constexpr int kUnranked = -1;
constexpr const char* kNoScore = "-----";

const char* MedalOf(int rank) {
    // Tested from the best rank down: 3 is gold, 4 and 10 are silver, 11 is bronze.
    if (rank <= kLastGoldRank) return "icon_gold";
    return rank <= kLastSilverRank ? "icon_silver" : "icon_bronze";
}

std::string FlagOf(const std::string& country) { return country + "@2x"; }

LanguageKey HeadingOf(int rank) {
    switch (rank) {
        case -2: return LanguageKey::TOPRUN_RANK_3_TITLE;
        case -3: return LanguageKey::TOPRUN_RANK_4_TITLE;
        // Takes -1, and any rank without a case of its own.
        default: return LanguageKey::TOPRUN_RANK_2_TITLE;
    }
}

}  // namespace

void RankCell::SetData(std::optional<TopRun> row) {
    data = std::move(row);
    UpdateUI();
}

void TopRunCell::Describe(Type<TopRunCell>& type) {
    type.Field("iconSpr", &TopRunCell::iconSpr)
        .Field("rankLbl", &TopRunCell::rankLbl)
        .Field("playerNamelbl", &TopRunCell::playerNamelbl)
        .Field("scroeLbl", &TopRunCell::scroeLbl)
        .Field("coutrySpr", &TopRunCell::coutrySpr);
}

void TopRunCell::UpdateUI() {
    if (data) iconSpr->spriteName = MedalOf(data->rank);
    rankLbl->setText(data ? std::to_string(data->rank) : "-");
    playerNamelbl->setText(data ? data->playerName : "----");
    scroeLbl->setText(data ? std::to_string(data->highestScore) : kNoScore);
    coutrySpr->spriteName = data ? FlagOf(data->coutryCode) : "";
    // The placeholders are written first, so a hidden cell holds nothing of its former row but the
    // medal.
    if (!data) node().SetActive(false);
}

void TopRunTipCell::Describe(Type<TopRunTipCell>& type) { type.Field("title", &TopRunTipCell::title); }

void TopRunTipCell::UpdateUI() {
    // Without a row the title keeps its last text.
    if (data) title->setText(Strings::Get(HeadingOf(data->rank)));
}

void MyRankCell::Describe(Type<MyRankCell>& type) {
    type.Field("rankLbl", &MyRankCell::rankLbl)
        .Field("scoreLbl", &MyRankCell::scoreLbl)
        .Field("coutrySpr", &MyRankCell::coutrySpr);
}

void MyRankCell::UpdateUI() {
    // An unranked row is treated like none, so its score isn't shown either. The flag then comes
    // from the player's profile.
    if (!data || data->rank == kUnranked) {
        rankLbl->setText("--");
        scoreLbl->setText(kNoScore);
        coutrySpr->spriteName = FlagOf(PlayerInfo::Instance().topRunData().country);
        return;
    }
    // Rank 200 is shown as it is, 201 and beyond as "200+".
    rankLbl->setText(data->rank > kLastShownRank ? std::to_string(kLastShownRank) + "+" : std::to_string(data->rank));
    scoreLbl->setText(std::to_string(data->highestScore));
    coutrySpr->spriteName = FlagOf(data->coutryCode);
}
