#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Gives the label on its node a text from the locale, ahead of any screen's own set-up.
class LocalizedLabel final : public engine::Component {
public:
    static void Describe(engine::Type<LocalizedLabel>& type);

private:
    void Created() override;
    void CheckContent() const override;

    /// Empty leaves the label's text alone.
    std::string key;
};
