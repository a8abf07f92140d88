#pragma once

#include <array>

#include "engine/scene/Component.h"

class RankCell;
class TopRunListAdapter;
struct TopRunData;
namespace engine {
class Label;
class Table;
}  // namespace engine

/// The high-score tab: the player's own row, and the leading rows under three headings. Its cells are made when they
/// are first needed, and used again by later fills.
class TopRunScrollView final : public engine::Component {
public:
    static void Describe(engine::Type<TopRunScrollView>& type);

    /// Rows beyond the table's room are left out.
    void FillTable(const TopRunData& topRun);
    /// Destroys the cells.
    void ClearTableList();

private:
    static constexpr int kRowCells = 20;
    static constexpr int kGroups = 3;

    void Enabled() override;
    void Disabled() override;
    void FillRows(const TopRunListAdapter& rows);
    void FillHeadings(int rowCount);
    /// Shows the cell, which is made from `original` if there is none yet.
    static RankCell& Use(engine::Ref<RankCell>& cell, const engine::Node& original, engine::Node& parent);

    engine::Ref<engine::Label> titleLbl;
    engine::Ref<engine::Node> myRankTemplate;
    engine::Ref<engine::Node> headingTemplate;
    engine::Ref<engine::Node> rowTemplate;
    engine::Ref<engine::Node> myRankParent;
    engine::Ref<engine::Table> table;
    engine::Ref<engine::Label> timeLbl;
    engine::Ref<engine::Node> timeLeft;
    /// Stands in for the table while there are no leading rows.
    engine::Ref<engine::Node> emptyNotice;

    bool filled = false;
    engine::Ref<RankCell> myRankCell;
    std::array<engine::Ref<RankCell>, kRowCells> rowCells;
    std::array<engine::Ref<RankCell>, kGroups> headingCells;
};

/// The medal tab.
class MyMedalView final : public engine::Component {
public:
    static void Describe(engine::Type<MyMedalView>& type);

    /// A count of -1 is unknown.
    void UpdateUI(int gold, int sliver, int bronze);

private:
    void Enabled() override;

    engine::Ref<engine::Label> titleLbl;
    engine::Ref<engine::Label> goldAmountLbl;
    engine::Ref<engine::Label> sliverAmountLbl;
    engine::Ref<engine::Label> bronzeAmountLbl;
};
