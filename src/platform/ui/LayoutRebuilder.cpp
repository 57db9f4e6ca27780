/*
 * Rebuilds UI layouts, at once or by collecting marked roots in one process-wide state that an
 * end-of-frame hook drains. Marking climbs to the topmost root the change could affect, records it
 * once and makes sure the hook exists. Each rebuild runs an input pass and a control pass over the
 * subtree for one axis, then for the other. While it runs, a shared flag turns new marks and a
 * nested drain into no-ops.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/engine/Loop.h"
#include "platform/engine/Ref.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {

struct RebuilderState {
    // The roots in marking order, and their instance ids for the test of a mark already made
    // (a big lobby marks thousands of rects in one frame).
    std::vector<engine::Ref<Object>> marked;
    std::unordered_set<std::int64_t> markedIds;
    bool rebuilding = false;
    // Expires when the loop that holds our hook goes away, so the next loop gets a new one.
    std::weak_ptr<int> hookAlive;
};

RebuilderState& Rebuilder() {
    static RebuilderState state;
    return state;
}

template <class T>
std::vector<T*> LiveComponents(const Object& object) {
    std::vector<T*> live;
    for (T* c : object.GetComponents<T>()) {
        // Something that implements the interface without being an engine::Component has no
        // enabled state, so it counts as live.
        if (auto* component = dynamic_cast<engine::Component*>(c);
            !component || component->IsActiveAndEnabled()) {
            live.push_back(c);
        }
    }
    return live;
}

bool HasLiveGroup(const Object& object) {
    return object.ActiveInHierarchy() && !LiveComponents<ILayoutGroup>(object).empty();
}

void CalculateInputs(Object& object, int axis) {
    if (!object.ActiveInHierarchy() || !AsRect(object)) {
        return;
    }
    // Below an object without a live controller nothing is calculated; Control stops its descent
    // at the same spot.
    if (!LiveComponents<ILayoutController>(object).empty()) {
        for (Object* child : object.Children()) {
            CalculateInputs(*child, axis);
        }
    }
    // The object's own elements come last, so a group can add up sizes its children have just
    // calculated.
    for (ILayoutElement* e : LiveComponents<ILayoutElement>(object)) {
        axis == 0 ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
    }
}

void Control(Object& object, int axis) {
    if (!object.ActiveInHierarchy() || !AsRect(object)) {
        return;
    }
    auto controllers = LiveComponents<ILayoutController>(object);
    if (controllers.empty()) {
        return;
    }
    // Self controllers go first, so a group on the same object divides the size they have just
    // set; the stable partition keeps the component order within both kinds.
    std::stable_partition(controllers.begin(), controllers.end(), [](ILayoutController* c) {
        return dynamic_cast<ILayoutSelfController*>(c) != nullptr;
    });
    for (ILayoutController* c : controllers) {
        axis == 0 ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    }
    for (Object* child : object.Children()) {
        Control(*child, axis);
    }
}

std::size_t Depth(const Object& object) {
    std::size_t depth = 0;
    for (const Object* o = object.Parent(); o; o = o->Parent()) {
        ++depth;
    }
    return depth;
}

void EnsureRebuildHook() {
    auto& s = Rebuilder();
    engine::Loop* loop = engine::Loop::Current();
    if (!loop || !s.hookAlive.expired()) {
        return;
    }
    // Once this function returns, only the hook's lambda owns the token, so hookAlive expires when
    // the loop drops the hook.
    auto alive = std::make_shared<int>(0);
    s.hookAlive = alive;
    loop->AddHook(engine::FramePhase::EndOfFrame, [alive] { LayoutRebuilder::RebuildMarked(); });
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    auto& s = Rebuilder();
    // A controller may force a nested rebuild; only the outermost call clears the flag, or marks
    // made later in the outer pass would be accepted.
    const bool outer = !s.rebuilding;
    s.rebuilding = true;
    Object& object = root.GetObject();
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(object, axis);
        Control(object, axis);
    }
    if (outer) {
        s.rebuilding = false;
    }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    auto& s = Rebuilder();
    if (s.rebuilding) {
        return;
    }
    Object* root = &rect.GetObject();
    // For a label in a row group inside a list group the climb ends at the list; a parent without
    // a live group ends it even if another group sits higher up.
    while (Object* parent = root->Parent()) {
        if (!AsRect(*parent) || !HasLiveGroup(*parent)) {
            break;
        }
        root = parent;
    }
    if (root == &rect.GetObject() && LiveComponents<ILayoutController>(*root).empty()) {
        return;
    }
    if (s.markedIds.insert(root->InstanceId()).second) {
        s.marked.emplace_back(root);
    }
    EnsureRebuildHook();
}

void LayoutRebuilder::RebuildMarked() {
    auto& s = Rebuilder();
    if (s.rebuilding || s.marked.empty()) {
        return;
    }
    std::vector<Object*> roots;
    for (const auto& ref : s.marked) {
        if (Object* o = ref.Get()) {
            roots.push_back(o);
        }
    }
    s.marked.clear();
    s.markedIds.clear();
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Object* a, const Object* b) { return Depth(*a) < Depth(*b); });
    // Rebuilding one root can destroy another, so the sorted raw pointers are turned back into
    // Refs and checked again right before use.
    std::vector<engine::Ref<Object>> alive(roots.begin(), roots.end());
    for (const auto& ref : alive) {
        if (Object* o = ref.Get(); o && !o->IsDestroying()) {
            if (RectTransform* rt = AsRect(*o)) {
                ForceRebuildLayoutImmediate(*rt);
            }
        }
    }
}

bool LayoutRebuilder::IsRebuilding() {
    return Rebuilder().rebuilding;
}

std::size_t LayoutRebuilder::MarkedCount() {
    return Rebuilder().marked.size();
}

}  // namespace platform::ui
