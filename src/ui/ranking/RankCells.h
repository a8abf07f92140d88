#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "ui/ranking/TopRunData.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// A cell of the ranking's table.
class RankCell : public engine::Component {
public:
    void SetData(std::optional<TopRun> row);
    virtual void UpdateUI() {}

protected:
    std::optional<TopRun> data;
};

/// One of the leading rows. Without a row it hides.
class TopRunCell final : public RankCell {
public:
    static void Describe(engine::Type<TopRunCell>& type);
    void UpdateUI() override;

private:
    engine::Ref<engine::Sprite> iconSpr;
    engine::Ref<engine::Label> rankLbl;
    engine::Ref<engine::Label> playerNamelbl;
    engine::Ref<engine::Label> scroeLbl;
    engine::Ref<engine::Sprite> coutrySpr;
};

/// A group's heading. The rank of its row, -1, -2 or -3, names the group.
class TopRunTipCell final : public RankCell {
public:
    static void Describe(engine::Type<TopRunTipCell>& type);
    void UpdateUI() override;

private:
    engine::Ref<engine::Label> title;
};

/// The player's own row.
class MyRankCell final : public RankCell {
public:
    static void Describe(engine::Type<MyRankCell>& type);
    void UpdateUI() override;

private:
    engine::Ref<engine::Label> rankLbl;
    engine::Ref<engine::Label> scoreLbl;
    engine::Ref<engine::Sprite> coutrySpr;
};
