/*
 * Queues components for a callback after layout and runs the queue from an end-of-frame hook on
 * the current loop. Registering installs the hook when none is alive; PerformUpdate rebuilds
 * marked layouts, then takes the queue and calls each live element twice.
 */
#include "platform/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Loop.h"
#include "platform/engine/Ref.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform::ui {
namespace {

struct Entry {
    ICanvasElement* element = nullptr;
    // Tells whether the element still exists; the raw pointer beside it may be used only while
    // this resolves.
    engine::Ref<engine::Component> liveness;
};

struct RegistryState {
    std::vector<Entry> layout;
    bool performing = false;
    std::weak_ptr<int> hookAlive;
};

RegistryState& Registry() {
    static RegistryState state;
    return state;
}

void EnsureLayoutHook() {
    auto& s = Registry();
    engine::Loop* loop = engine::Loop::Current();
    if (!loop || !s.hookAlive.expired()) {
        return;
    }
    // The hook's lambda owns this token and the registry only watches it. Once the lambda is gone
    // the token expires, and the next registration hooks the loop current at that time.
    auto alive = std::make_shared<int>(0);
    s.hookAlive = alive;
    loop->AddHook(engine::FramePhase::EndOfFrame,
                  [alive] { CanvasUpdateRegistry::PerformUpdate(); });
}

}  // namespace

void CanvasUpdateRegistry::RegisterForLayoutRebuild(ICanvasElement& element) {
    auto* component = dynamic_cast<engine::Component*>(&element);
    if (!component) {
        return;
    }
    auto& s = Registry();
    if (!IsRegisteredForLayoutRebuild(element)) {
        s.layout.push_back({&element, component});
    }
    EnsureLayoutHook();
}

void CanvasUpdateRegistry::UnregisterForLayoutRebuild(ICanvasElement& element) {
    auto& layout = Registry().layout;
    layout.erase(std::remove_if(layout.begin(), layout.end(),
                                [&](const Entry& e) { return e.element == &element; }),
                 layout.end());
}

bool CanvasUpdateRegistry::IsRegisteredForLayoutRebuild(const ICanvasElement& element) {
    const auto& layout = Registry().layout;
    // The liveness test keeps a leftover entry from passing for a new element at the same address.
    return std::any_of(layout.begin(), layout.end(),
                       [&](const Entry& e) { return e.element == &element && e.liveness.Get(); });
}

void CanvasUpdateRegistry::PerformUpdate() {
    auto& s = Registry();
    if (s.performing) {
        return;
    }
    s.performing = true;
    LayoutRebuilder::RebuildMarked();
    // Taken after the layout pass, so elements registered during it are still served this frame,
    // while those registered by the callbacks below land in the emptied list.
    std::vector<Entry> batch = std::exchange(s.layout, {});
    for (const Entry& e : batch) {
        if (e.liveness.Get()) {
            e.element->Rebuild(CanvasUpdate::PostLayout);
        }
    }
    for (const Entry& e : batch) {
        // Checked again, since a Rebuild call may have destroyed the element.
        if (e.liveness.Get()) {
            e.element->LayoutComplete();
        }
    }
    s.performing = false;
}

std::size_t CanvasUpdateRegistry::RegisteredCount() {
    return Registry().layout.size();
}

}  // namespace platform::ui
