/*
 * Gives a touch area its box, either fixed or measured from the widgets on each call.
 */
#include "engine/widgets/TouchArea.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Widget.h"

namespace engine {

ENGINE_COMPONENT(TouchArea);

void TouchArea::Describe(Type<TouchArea>& type) {
    type.Field("size", &TouchArea::size).Field("center", &TouchArea::center).Field("depth", &TouchArea::depth);
}

TouchArea& TouchArea::FitToWidgets(Node& node) {
    TouchArea& area = *node.GetOrAdd<TouchArea>();
    area.size = {0, 0};
    return area;
}

Rect TouchArea::rect() const {
    // Only a size of 0 on both axes follows the widgets, and `center` is then ignored.
    return size == Vec2{0, 0} ? WidgetBounds(node()).value_or(Rect{}) : Rect::Around(center, size);
}

}  // namespace engine
