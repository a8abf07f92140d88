/*
 * Offers two shortcuts for layout code: finding the navigator's root, and changing a node's height
 * while x and z stay.
 */
#include "ui/widgets/Placement.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Root.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

Ref<Root> NavigatorRoot() { return UIScreenController::isInstanced() ? UIScreenController::Instance()->root : nullptr; }

void SetLocalY(Node& node, double y) { node.setLocalPosition({node.localPosition().x, y, node.localPosition().z}); }
