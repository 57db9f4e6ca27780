/*
 * Combines the settings of the CanvasGroups on an object and its ancestors into one alpha or one
 * yes/no answer. The three static queries share one upward walk and differ only in what they
 * accumulate; with no enabled group they give 1 or true.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/Object.h"

namespace platform::ui {
namespace {

// Visits the enabled groups from the object up, stopping after one that ignores its parents.
template <class Visit>
void ForEachGroup(const engine::Object& object, Visit visit) {
    for (const engine::Object* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) {
                continue;
            }
            visit(*group);
            // Only noted here: the other groups on the same object still count, and the walk ends
            // after them.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) {
            return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(double alpha) {
    _alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
}

double CanvasGroup::EffectiveAlpha(const engine::Object& object) {
    double alpha = 1;
    // Groups of 0.5 and 0.4 on the path give 0.2.
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g._alpha; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const engine::Object& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g._interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const engine::Object& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g._blocksRaycasts; });
    return allowed;
}

}  // namespace platform::ui
