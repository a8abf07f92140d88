/*
 * Fills an empty label with the text of its key when the component is created, and checks the
 * label and key in CheckContent.
 */
#include "ui/widgets/LocalizedLabel.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Strings.h"

using namespace engine;

ENGINE_COMPONENT(LocalizedLabel);

void LocalizedLabel::Describe(Type<LocalizedLabel>& type) { type.Order(-1).Field("key", &LocalizedLabel::key); }

void LocalizedLabel::Created() {
    // Code may have written the label while its node was still inactive.
    const Ref<Label> label = node().Get<Label>();
    if (!key.empty() && label->text().empty()) label->setText(Strings::Get(key));
}

void LocalizedLabel::CheckContent() const {
    // Created uses the label without a test, so one must be on the same node.
    if (!node().Get<Label>()) throw Error("there is no Label beside it");
    if (!key.empty() && !Strings::Exists(key)) throw Error("there is no text key \"{}\"", key);
}
