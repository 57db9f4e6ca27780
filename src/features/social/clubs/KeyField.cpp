/*
 * Keeps a marker's state and activates the object that matches it, switching the other two off.
 */
#include "features/social/clubs/KeyField.h"

#include "platform/engine/Object.h"

namespace features::social::Clubs {

void KeyField::SetState(FieldState state) {
    if (state == _state) {
        return;
    }
    // Stored before the objects are looked up, so the state holds even when some are unset.
    _state = state;
    if (auto* object = preview.Get()) {
        object->SetActive(state == FieldState::None);
    }
    if (auto* object = key.Get()) {
        object->SetActive(state == FieldState::Achieved);
    }
    if (auto* object = fail.Get()) {
        object->SetActive(state == FieldState::Failed);
    }
}

}  // namespace features::social::Clubs
