#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// Marks the top of the tree that hears the buttons' messages. The navigator sits under it.
class MessageCenter final : public engine::Component {
public:
    /// The one created last, or else the scene's.
    static engine::Ref<MessageCenter> Instance();
    /// Does not search.
    static bool IsInstanced();

    /// Sends a message, with the sender as its argument, to every active node at and under `target`. An empty target
    /// is set to the message centre's node.
    static void Deliver(std::string_view message, engine::Node& sender, engine::Ref<engine::Node>& target);

private:
    void Created() override;
};
