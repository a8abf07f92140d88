/*
 * Builds the store's list by copying template rows into a table. Init, Show and the
 * RefreshCurrencyEarners message all go through FillTable, which destroys the old rows first, so
 * nothing kept in a row outlives a refill. Row names carry the row's place, and the product rows
 * rely on them to find the first row.
 */
#include "ui/store/CoinScreen.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "progression/shop/InAppData.h"
#include "ui/store/StoreRows.h"
#include "ui/widgets/LabelHelpers.h"

using namespace engine;

ENGINE_COMPONENT(CoinScreen);

namespace {

constexpr Color kTitleColor = Color::FromBytes(0, 74, 128);

}  // namespace

void CoinScreen::Describe(Type<CoinScreen>& type) {
    type.Base<UIBaseScreen>()
        .Field("productTemplate", &CoinScreen::productTemplate)
        .Field("firstRowTemplate", &CoinScreen::firstRowTemplate)
        .Field("listTitleComponent", &CoinScreen::listTitleComponent)
        .Field("table", &CoinScreen::table)
        .Field("parentDragPanel", &CoinScreen::parentDragPanel)
        .Message("RefreshCurrencyEarners", &CoinScreen::RefreshCurrencyEarners);
}

// Place 7 gives "007". CoinButtonHelper::Init looks up place 0 through this method, so naming and
// lookup stay in step.
std::string CoinScreen::RowName(int place) { return Format("{0:000}", place); }

void CoinScreen::Init() {
    UIBaseScreen::Init();
    FillTable();
    if (IsOutOfProportion()) {
        // Clears the list's y offset and keeps x and z.
        Node& list = *parentDragPanel->node().parent();
        list.setLocalPosition(list.localPosition() * Vec3{1, 0, 1});
    }
    InitializeCoinbox(false, true, true, 0, 0, 0, false);
}

void CoinScreen::Show() {
    UIBaseScreen::Show();
    FillTable();
    parentDragPanel->ResetPosition();
}

void CoinScreen::FillTable() {
    // Checked before the old rows are destroyed, so a missing template leaves the list as it was.
    if (!productTemplate || !firstRowTemplate || !listTitleComponent) {
        return Log::Error("{} lacks a template for its rows", node().name());
    }
    table->node().DestroyChildren();
    AddRow(*firstRowTemplate);
    AddRow(*listTitleComponent)
        .Get<ListTitleComponentHelper>()
        ->Setup(Strings::Get(LanguageKey::COIN_SCREEN_STORE), Strings::Get(LanguageKey::COIN_SCREEN_STORE_DESCRIPTION),
                kTitleColor);
    // The first row and the title hold places 0 and 1, so product 0 becomes row "002".
    for (int index = 0; index < std::ssize(InAppData::inAppData()); ++index) {
        Node& row = AddRow(*productTemplate);
        row.Get<CoinButtonHelper>()->Init(index);
        // Follows Init, so that the touch area is fitted to the row with its product's texts and
        // icon in place.
        TouchArea::FitToWidgets(row);
    }
    table->Reposition();
}

Node& CoinScreen::AddRow(const Node& original) {
    Node& row = Scene::AddChild(table->node(), original);
    row.setName(RowName(row.siblingIndex()));
    row.GetOrAdd<DragForwarder>()->scrollView = parentDragPanel;
    return row;
}
