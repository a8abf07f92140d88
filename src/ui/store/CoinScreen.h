#pragma once

#include "ui/navigator/UIBaseScreen.h"

namespace engine {
class ScrollView;
class Table;
}  // namespace engine

/// The coin store: a first row, a title and the products, all built afresh on each show. It takes no payment.
class CoinScreen final : public UIBaseScreen {
public:
    static void Describe(engine::Type<CoinScreen>& type);

    /// Rows are named by their place, in three digits.
    static std::string RowName(int place);

    void Init() override;
    void Show() override;
    void RefreshCurrencyEarners() { FillTable(); }

private:
    void FillTable();
    engine::Node& AddRow(const engine::Node& original);

    engine::Ref<engine::Node> productTemplate;
    engine::Ref<engine::Node> firstRowTemplate;
    engine::Ref<engine::Node> listTitleComponent;
    engine::Ref<engine::Table> table;
    engine::Ref<engine::ScrollView> parentDragPanel;
};
