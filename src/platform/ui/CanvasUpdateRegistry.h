#pragma once
// CanvasUpdateRegistry: components that want a call after the layout of a frame settled.
//
//   class Pager : public Component, public ICanvasElement {
//       void OnEnable() override { CanvasUpdateRegistry::RegisterForLayoutRebuild(*this); }
//       void OnDisable() override { CanvasUpdateRegistry::UnregisterForLayoutRebuild(*this); }
//       void Rebuild(CanvasUpdate phase) override { if (phase == CanvasUpdate::PostLayout) ... }
//       void LayoutComplete() override { ... }
//   };
//
// Once per frame, at its end: the marked layouts rebuild (LayoutRebuilder::RebuildMarked),
// then every registered element still alive gets Rebuild(PostLayout) and then
// LayoutComplete, in registration order, and leaves the registry. An element registers
// again for the next frame's rebuild; registering twice in one frame counts once. A
// component that is both a layout element and a controller (ILayoutElement,
// ILayoutController) takes part in the layout passes as usual and gets its after-layout
// call here.
//
// Rules: main thread only. Elements are held weakly: one destroyed before the frame's end
// is skipped. Registrations made during the calls wait for the next frame. Needs a running
// Loop, like marked layout rebuilds.

#include <cstddef>

#include "platform/engine/Component.h"

namespace platform::ui {

class RectTransform;

enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2 };

class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate phase) = 0;
    // After every registered element's PostLayout call of this frame.
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
};

class CanvasUpdateRegistry {
public:
    // The element must also be an engine::Component (its liveness is tracked).
    static void RegisterForLayoutRebuild(ICanvasElement& element);
    static void UnregisterForLayoutRebuild(ICanvasElement& element);
    static bool IsRegisteredForLayoutRebuild(const ICanvasElement& element);
    // Runs the frame's rebuild now (the end-of-frame hook calls this).
    static void PerformUpdate();
    static std::size_t RegisteredCount();
};

}  // namespace platform::ui
