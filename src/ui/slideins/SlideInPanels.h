#pragma once

#include <string>
#include <string_view>

#include "ui/slideins/UISlideIn.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// A panel whose one changing part is a line of text.
class UISlideInText : public UISlideIn {
protected:
    void SlideInWith(std::string text);

    engine::Ref<engine::Label> label;
};

class UISlideInTaskHelper final : public UISlideInText {
public:
    static void Describe(engine::Type<UISlideInTaskHelper>& type);
    void SetupSlideInTask(std::string message) { SlideInWith(std::move(message)); }
};

class UISlideInUnlock final : public UISlideInText {
public:
    static void Describe(engine::Type<UISlideInUnlock>& type);
    void SetupSlideInUnlock(std::string message) { SlideInWith(std::move(message)); }
};

class UISlideInErrorMessage final : public UISlideInText {
public:
    static void Describe(engine::Type<UISlideInErrorMessage>& type);
    void SetupErrorMessage(std::string message) { SlideInWith(std::move(message)); }
};

/// What the ranking has to say.
class UISlideInTopRunTip final : public UISlideInText {
public:
    static void Describe(engine::Type<UISlideInTopRunTip>& type);
    void SetupSlideTopRunTip(std::string tip) { SlideInWith(std::move(tip)); }
};

class UISlideInOfferPayoutHelper final : public UISlideInText {
public:
    static void Describe(engine::Type<UISlideInOfferPayoutHelper>& type);
    void SetupSlideInOffer(std::string sum) { SlideInWith(std::move(sum)); }

private:
    void Created() override;
};

/// A message beside a wheel that turns in steps, on game time.
class UISlideInSpinner final : public UISlideInText {
public:
    static void Describe(engine::Type<UISlideInSpinner>& type);
    void SetupSlidein(std::string message) { SlideInWith(std::move(message)); }

private:
    void Step() override;

    engine::Ref<engine::Sprite> spinner;
    engine::Vec3 singleStepRotation{0, 0, -45};
    double singleStepThreshold = 0.1;
    int numberofSteps = 8;
    double currentDuration = 0;
    int currentStep = 0;
};

class UISlideInBrag final : public UISlideIn {
public:
    static void Describe(engine::Type<UISlideInBrag>& type);
    void SetupSlideInBrag();

private:
    engine::Ref<engine::Label> firstLine;
    engine::Ref<engine::Label> secondLine;
};

class UISlideInBundlesPack final : public UISlideIn {
public:
    static void Describe(engine::Type<UISlideInBundlesPack>& type);
    /// "pack1" to "pack5". Any other name shows what was shown last.
    void SetupSlideInOffer(std::string_view pack);

private:
    engine::Ref<engine::Label> packNameLabel;
    engine::Ref<engine::Sprite> iconPack;
};

/// The daily word's timer, on a background that fits it.
class UISlideInLettersHelper final : public UISlideIn {
public:
    static void Describe(engine::Type<UISlideInLettersHelper>& type);
    void SetupLetters();

private:
    engine::Ref<engine::Label> timerLabel;
    engine::Ref<engine::Sprite> slideInBackground;
};

/// A medal's panel. Ranks are not announced, so it never comes in.
class UISlideInRankHelper final : public UISlideIn {
public:
    static void Describe(engine::Type<UISlideInRankHelper>& type);
    void SetupRankSlideIn(int /*rank*/) {}

private:
    engine::Ref<engine::Label> line2;
    engine::Ref<engine::Sprite> medal;
    engine::Ref<engine::Label> romanNumber;
};
