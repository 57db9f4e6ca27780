/*
 * Picks the lobby objects to show when the component wakes. The device's shape chooses the base
 * list, the player's status filters it, and the objects in the three lists are then switched off
 * or on to match.
 */
#include "features/lobby/lobby/ComponentSelector.h"

#include <algorithm>

#include "core/config/Device.h"
#include "features/competitions/highroller/HighrollerFeature.h"
#include "platform/engine/Object.h"

namespace features::lobby {

using platform::engine::Object;

namespace {

bool Contains(const ComponentSelector::Objects& list, const Object* object) {
    return std::any_of(list.begin(), list.end(),
                       [object](const auto& entry) { return entry.Get() == object; });
}

bool PlayerIsHighroller() {
    auto* highroller = competitions::Highroller::Feature::Instance();
    return highroller && highroller->IsPlayerHighroller();
}

}  // namespace

void ComponentSelector::Awake() {
    const Objects& base =
        core::app::Device::IsPhoneAspectRatio() ? phoneComponents : tabletComponents;
    const bool highroller = PlayerIsHighroller();
    std::vector<Object*> selection;
    for (const auto& entry : base) {
        Object* object = entry.Get();
        // Keeps an object only if its high-roller membership equals the player's status. With base
        // {A, B} and high-roller list {B}, a high roller gets B and any other player gets A.
        if (!object || Contains(highrollerComponents, object) != highroller)
            continue;
        if (std::find(selection.begin(), selection.end(), object) == selection.end()) {
            selection.push_back(object);
        }
    }
    // Goes through all three lists, since an object may stand in several; one that was selected
    // stays untouched here even if another list names it too.
    for (const Objects* list : {&phoneComponents, &tabletComponents, &highrollerComponents}) {
        for (const auto& entry : *list) {
            Object* object = entry.Get();
            if (object &&
                std::find(selection.begin(), selection.end(), object) == selection.end()) {
                object->SetActive(false);
            }
        }
    }
    for (Object* object : selection)
        object->SetActive(true);
}

}  // namespace features::lobby
