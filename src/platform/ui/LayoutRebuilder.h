#pragma once
// LayoutRebuilder: runs the layout passes over a subtree, at once or at the end of the frame.
//
//   LayoutRebuilder::ForceRebuildLayoutImmediate(listRect);   // sizes are right on return
//   LayoutRebuilder::MarkLayoutForRebuild(childRect);         // once, at the end of the frame
//
// A rebuild of a root computes the inputs of the layout elements (children first, through
// objects with layout controllers) and then applies the controllers (parents first), for the
// horizontal axis and then the vertical one (see LayoutInterfaces.h).
//
// Marking walks up from the rect while the parent holds an enabled layout group and marks the
// topmost such rect; a rect with no layout controller and no such parent marks nothing.
// Marked roots rebuild once each in an end-of-frame hook of the running Loop, outer roots
// first. Marks made while a rebuild runs are ignored: the rebuild itself caused them.
//
// Rules: main thread only. Marked rebuilds need a running Loop: a mark made without one waits
// until a later mark under a loop installs the hook (or RebuildMarked is called).

#include <cstddef>

namespace platform::ui {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds every marked root now (the end-of-frame hook calls this).
    static void RebuildMarked();
    static bool IsRebuilding();
    static std::size_t MarkedCount();
};

}  // namespace platform::ui
