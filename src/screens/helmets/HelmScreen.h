#pragma once

#include <memory>
#include <vector>

#include "progression/helmets/HelmAbility.h"
#include "progression/helmets/Helmets.h"
#include "screens/shop/Carousel.h"
#include "ui/navigator/UIBaseScreen.h"

class HelmetSelectButton;
class UIHelmetThemeShifter;

namespace engine {
class AudioClip;
class Label;
class Sprite;
}  // namespace engine

/// Where helmets and their themes are tried, chosen and bought. The player's character rides the carousel's selected
/// helmet on the stage. A theme index is 0 for the helmet alone, and otherwise the theme's slot plus 1.
class HelmScreen final : public UIBaseScreen {
public:
    using HelmType = Helmets::HelmType;

    static void Describe(engine::Type<HelmScreen>& type);

    void Init() override;
    void Show() override;
    void Hide() override;
    /// It has none.
    void InitFooter() override {}

    int CurrentThemeIndex() const { return _cachedThemeIndex; }
    /// These two follow the switching of a theme: on the row and the stage, and in the carousel.
    void ResetThemeSelection();
    void ShowHelmetInScrollList();

    /// Set by the navigator when the last popup closes.
    bool resetHelmAnimation = false;

private:
    /// One model of the carousel.
    struct HelmState {
        HelmType type;
        engine::Quat defaultRotation;
        engine::Ref<engine::Node> helmRoot;
        /// The part of it that turns.
        engine::Ref<engine::Node> helmTransform;
    };

    void Step() override;
    void FollowSelection(HelmType selected);
    void HideModelsUnderPopups();

    void ScrollClicked(engine::Vec2 pos);
    void SelectCurrentHelmShown();
    void ClickedHelmetTheme(int index);

    void RefreshCurrentHelmAndUI();
    void UpdateDisplayedModelWithTheme(HelmType helmType, int themeIndex);
    void UpdateDisplayCustomSet(HelmType helmType, int themeIndex);
    void ShowHelmetInMenu(bool updateAnimation, HelmAbility ability);
    void UpdateNamesAndButtons();
    void UpdateNames();
    void DescribeTheme();
    void UpdateButtons();
    void SetupThemes();

    // The carousel.
    void InitHelms();
    void RefreshHelms();
    void BuildCarousel(HelmType centered);
    void AddPreview(HelmType helmType);
    std::optional<int> ElementToCenterOn(HelmType helm) const;
    void TurnPreviews(int selected);
    void ScalePreviews(double centeredScale, double asideScale);

    engine::Ref<engine::Node> scrollAnchor;
    engine::Ref<engine::Grid> scrollGrid;
    engine::Ref<engine::Panel> scrollPanel;
    engine::Ref<engine::Node> dummyObject;
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Label> staticPowerupLabel;
    engine::Ref<engine::Label> descriptionLabel;
    engine::Ref<engine::Sprite> powerIcon;
    /// Takes the name's place while a theme is previewed.
    engine::Ref<engine::Node> themePower;
    engine::Ref<engine::Label> themePowerLabel;
    engine::Ref<engine::Sprite> themeIcon;
    engine::Ref<engine::Label> themeHintLabel, themeEffectLabel;
    engine::Ref<UIHelmetThemeShifter> _helmetThemeShifter;
    engine::Ref<HelmetSelectButton> selectBtn;
    std::shared_ptr<engine::AudioClip> selectSound;

    Carousel carousel;
    /// In slot order.
    std::vector<HelmState> scrollHelms;
    HelmType _currentHelmShown{};
    int _cachedThemeIndex = 0;
    bool _hasInited = false;
    bool _modelsEnabled = false;
};
