#pragma once

#include <array>
#include <vector>

#include "engine/widgets/Rect.h"

namespace engine {

class Node;
class Root;
class TouchArea;
class Widget;

/// A widget or a touch area, with what the panels above it make of it.
template <class T>
struct Stacked {
    T* item = nullptr;
    const Root* root = nullptr;
    /// Band, panel depth and its own depth.
    std::array<int, 3> order{};
    double alpha = 1;
    /// In the root's space.
    Rect clip;
};

/// Those that are active and enabled, back to front: under one root, or under all.
template <class T>
std::vector<Stacked<T>> BackToFront(const Root& root);
template <class T>
std::vector<Stacked<T>> BackToFront();

/// The box in the root's space around a rectangle in the node's.
Rect InRootSpace(const Rect& local, const Node& node, const Root& root);

/// The part of it that its panels and the picture's edges leave, in the root's space.
template <class T>
Rect PartInView(const Stacked<T>& stacked) {
    return InRootSpace(stacked.item->rect(), stacked.item->node(), *stacked.root).Intersection(stacked.clip);
}

}  // namespace engine
