/*
 * Lists widgets or touch areas in drawing order by walking the node tree from each root. On the
 * way down, `Gather` carries the order, alpha and clip that enabled panels have built up, and
 * stamps a copy on each item it finds. The result is then sorted by order, so drawing and touch
 * picking can rely on the same sequence.
 */
#include "engine/widgets/Stacking.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

template <class T>
void EnterPanel(const Panel& panel, Stacked<T>& setting) {
    auto& [band, panelDepth, ownDepth] = setting.order;
    // Without a band of its own a panel cannot sink below the one around it: depth 3 inside depth
    // 5 counts as 5. With a band it starts afresh at 3.
    panelDepth = panel.band ? panel.depth : std::max(panelDepth, panel.depth);
    band = panel.band.value_or(band);
    setting.alpha *= Clamp01(panel.alpha);
    if (panel.clips())
        setting.clip = setting.clip.Intersection(InRootSpace(panel.finalClip(), panel.node(), *setting.root));
}

// `setting` is taken by value, so a panel affects its own node and those below, but not its
// siblings.
template <class T>
void Gather(const Node& node, Stacked<T> setting, std::vector<Stacked<T>>& found) {
    if (const Ref<Panel> panel = node.Get<Panel>(); panel && panel->enabled()) EnterPanel(*panel, setting);
    if (const Ref<T> item = node.Get<T>(); item && item->enabled()) {
        setting.item = item.get();
        setting.order.back() = item->depth;
        found.push_back(setting);
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (node.child(i).activeSelf()) Gather(node.child(i), setting, found);
    }
}

template <class T>
std::vector<Stacked<T>> Sorted(std::vector<Stacked<T>> items) {
    // The sort must be stable: on equal order, parents stay behind their children and earlier
    // siblings behind later ones.
    std::ranges::stable_sort(items, {}, &Stacked<T>::order);
    return items;
}

}  // namespace

template <class T>
std::vector<Stacked<T>> BackToFront(const Root& root) {
    std::vector<Stacked<T>> found;
    Gather<T>(root.node(), {.root = &root, .clip = root.area()}, found);
    return Sorted(std::move(found));
}

template <class T>
std::vector<Stacked<T>> BackToFront() {
    std::vector<Stacked<T>> found;
    for (const Ref<Root>& root : Root::All()) std::ranges::copy(BackToFront<T>(*root), std::back_inserter(found));
    return Sorted(std::move(found));
}

// The templates are defined in this source file, so using them with another type needs a line here
// as well.
template std::vector<Stacked<Widget>> BackToFront(const Root&);
template std::vector<Stacked<Widget>> BackToFront();
template std::vector<Stacked<TouchArea>> BackToFront();

Rect InRootSpace(const Rect& local, const Node& node, const Root& root) {
    return local.Mapped([&](Vec2 corner) { return Vec2(root.node().ToLocal(node.ToWorld({corner, 0}))); });
}

}  // namespace engine
