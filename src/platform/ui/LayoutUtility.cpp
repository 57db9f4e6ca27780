/*
 * Answers a parent group's size questions about one object by running a getter for the asked size
 * over its live layout elements and merging the answers in Property. Axis 0 means width, other
 * values mean height. Nothing is cached, so each call collects the elements again and reflects
 * their present state.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "platform/ui/LayoutInterfaces.h"

namespace platform::ui {
namespace {

bool Live(const ILayoutElement* e) {
    const auto* c = dynamic_cast<const engine::Component*>(e);
    return !c || c->IsActiveAndEnabled();
}

double Property(const RectTransform& rect, const std::function<double(const ILayoutElement&)>& get,
                double fallback) {
    double value = fallback;
    int best = INT_MIN;
    for (const ILayoutElement* e : LayoutUtility::Elements(rect.GetObject())) {
        const double v = get(*e);
        // Negative means no answer, so such an element cannot block one of lower priority that has
        // an answer.
        if (v < 0) {
            continue;
        }
        const int priority = e->LayoutPriority();
        // With answers of 120 at priority 0, then 80 and 100 at priority 1, the result is 100: a
        // higher priority replaces even a larger value.
        if (priority > best) {
            best = priority;
            value = v;
        } else if (priority == best && v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

std::vector<ILayoutElement*> LayoutUtility::Elements(const Object& object) {
    std::vector<ILayoutElement*> live;
    // An inactive object yields an empty list, so its sizes fall back to 0.
    if (!object.ActiveInHierarchy()) {
        return live;
    }
    for (ILayoutElement* e : object.GetComponents<ILayoutElement>()) {
        if (Live(e)) {
            live.push_back(e);
        }
    }
    return live;
}

bool LayoutUtility::IgnoresLayout(const Object& object) {
    for (ILayoutIgnorer* ignorer : object.GetComponents<ILayoutIgnorer>()) {
        const auto* c = dynamic_cast<const engine::Component*>(ignorer);
        if ((!c || c->IsActiveAndEnabled()) && ignorer->IgnoreLayout()) {
            return true;
        }
    }
    return false;
}

double LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Property(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); },
        0);
}

double LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const double preferred = Property(
        rect,
        [axis](const ILayoutElement& e) {
            return axis == 0 ? e.PreferredWidth() : e.PreferredHeight();
        },
        0);
    // A minimum of 50 with a preferred size of 30 gives 50.
    return std::max(GetMinSize(rect, axis), preferred);
}

double LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Property(
        rect,
        [axis](const ILayoutElement& e) {
            return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight();
        },
        0);
}

}  // namespace platform::ui
