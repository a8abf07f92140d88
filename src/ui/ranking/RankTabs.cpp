/*
 * Fills the two views of the ranking from the stored data. FillTable sets the player's own row
 * apart, lets FillRows and FillHeadings place the rest in one table, and repositions it last. Rows
 * come before headings, because a heading's place is counted from the cells ahead of it. Cells
 * live in fixed slots that Use fills on first need, so a later fill can give them new data instead
 * of making more. The medal view writes three counts.
 */
#include "ui/ranking/RankTabs.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "ui/ranking/RankCells.h"

using namespace engine;

ENGINE_COMPONENT(TopRunScrollView);
ENGINE_COMPONENT(MyMedalView);

namespace {

/// Row 0 is the player's own.
constexpr std::array kFirstRowOfGroup{1, 4, 11};
constexpr int kUnknownCount = -1;

std::string CountText(int count) { return count == kUnknownCount ? "--" : std::to_string(count); }

}  // namespace

void TopRunScrollView::Describe(Type<TopRunScrollView>& type) {
    using Self = TopRunScrollView;
    type.Field("titleLbl", &Self::titleLbl)
        .Field("myRankTemplate", &Self::myRankTemplate)
        .Field("headingTemplate", &Self::headingTemplate)
        .Field("rowTemplate", &Self::rowTemplate)
        .Field("myRankParent", &Self::myRankParent)
        .Field("table", &Self::table)
        .Field("timeLbl", &Self::timeLbl)
        .Field("timeLeft", &Self::timeLeft)
        .Field("emptyNotice", &Self::emptyNotice)
        .Message("ClearTableList", &Self::ClearTableList);
}

void TopRunScrollView::FillTable(const TopRunData& topRun) {
    const TopRunListAdapter& rows = topRun.pendingTopRun;
    const int count = rows.GetCount();
    filled = true;
    if (count == 0) {
        timeLbl->setText("--:--:-- LEFT");
    } else {
        timeLeft->SetActive(true);
    }
    // With no rows at all the cell is still made and shown, but is given no data.
    Use(myRankCell, *myRankTemplate, *myRankParent).SetData(count > 0 ? std::optional(rows.GetItem(0)) : std::nullopt);
    FillRows(rows);
    FillHeadings(count);
    // A count of 1 is the player's own row alone, which leaves the table as empty as a count of 0
    // does.
    emptyNotice->SetActive(count < 2);
    table->Reposition();
}

void TopRunScrollView::ClearTableList() {
    table->node().DestroyChildren();
    // This cell hangs under myRankParent, not under the table, so destroying the table's children
    // does not reach it.
    if (myRankCell) myRankCell->node().Destroy();
    emptyNotice->SetActive(true);
}

void TopRunScrollView::Enabled() {
    titleLbl->setText(Strings::Get(LanguageKey::INGAME_UI_HIGHSCORE));
    if (filled) timeLeft->SetActive(true);
}

void TopRunScrollView::Disabled() {
    if (timeLeft) timeLeft->SetActive(false);
}

void TopRunScrollView::FillRows(const TopRunListAdapter& rows) {
    // Slot 0 takes row 1, since row 0 has its own cell. With 6 rows, the first five slots take
    // rows 1 to 5, and later slots are cleared if an earlier, longer list had filled them.
    for (int row = 1; Ref<RankCell> & cell : rowCells) {
        if (row < rows.GetCount()) {
            Use(cell, *rowTemplate, table->node()).SetData(rows.GetItem(row));
        } else if (cell) {
            cell->SetData(std::nullopt);
        }
        ++row;
    }
}

void TopRunScrollView::FillHeadings(int rowCount) {
    for (int group = 0; group < kGroups; ++group) {
        Ref<RankCell>& cell = headingCells[group];
        const int firstRow = kFirstRowOfGroup[group];
        if (firstRow < rowCount) {
            // The ranks -1, -2 and -3 tell the cell which heading it is, and cannot be mistaken
            // for real ranks, which start at 1.
            Use(cell, *headingTemplate, table->node()).SetData(TopRun{.rank = -1 - group});
            // The third group starts at row 11, so its index is 11 - 1 + 2 = 12: ten rows and two
            // headings stand before it.
            cell->node().setSiblingIndex(firstRow - 1 + group);  // After the earlier rows and their headings.
        } else if (cell) {
            cell->node().SetActive(false);
        }
    }
}

RankCell& TopRunScrollView::Use(Ref<RankCell>& cell, const Node& original, Node& parent) {
    if (!cell) cell = Scene::AddChild(parent, original).Get<RankCell>();
    // Needed for a reused cell too, as FillHeadings switches off a heading whose group has no
    // rows.
    cell->node().SetActive(true);
    return *cell;
}

void MyMedalView::Describe(Type<MyMedalView>& type) {
    type.Field("titleLbl", &MyMedalView::titleLbl)
        .Field("goldAmountLbl", &MyMedalView::goldAmountLbl)
        .Field("sliverAmountLbl", &MyMedalView::sliverAmountLbl)
        .Field("bronzeAmountLbl", &MyMedalView::bronzeAmountLbl);
}

void MyMedalView::UpdateUI(int gold, int sliver, int bronze) {
    goldAmountLbl->setText(CountText(gold));
    sliverAmountLbl->setText(CountText(sliver));
    bronzeAmountLbl->setText(CountText(bronze));
}

void MyMedalView::Enabled() { titleLbl->setText(Strings::Get(LanguageKey::CELEBRATION_POPUP_MEDAL_BIG_LABEL)); }
