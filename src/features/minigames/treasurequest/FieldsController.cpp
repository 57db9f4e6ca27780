/*
 * Walks the figure along the held path by chaining: JumpTo starts one jump, and its completion
 * plays the field's sounds and calls JumpTo with the next index until the path runs out. Position
 * and path are read from the event's held data at each call, not stored here. Initialize places
 * the figure before any walk; _isPlayerJumping and _sequence keep a restarted walk from mixing
 * with the one before it.
 */
#include "features/minigames/treasurequest/FieldsController.h"

#include <string>

#include "features/minigames/treasurequest/Field.h"
#include "features/minigames/treasurequest/Player.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "features/minigames/treasurequest/TreasureQuestLogChannel.h"
#include "foundation/Log.h"

namespace features::minigames::TreasureQuest {

namespace {

// The pointer looks into the event's own data, so callers fetch it anew in each call and do not
// keep it across a jump.
const DataResponse* Held() {
    const auto* event = Event::Instance();
    return event && event->Data() ? &*event->Data() : nullptr;
}

}  // namespace

Field* FieldsController::FieldAt(int index) const {
    if (index >= 0 && index < static_cast<int>(fields.size())) {
        if (auto* field = fields[static_cast<std::size_t>(index)].Get()) {
            return field;
        }
    }
    foundation::Log::Warning("Dice board field " + std::to_string(index) +
                                 " is not on the board (" + std::to_string(fields.size()) +
                                 " fields)",
                             LogChannelName);
    return nullptr;
}

void FieldsController::Initialize() {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (auto* field = fields[i].Get()) {
            field->Initialize(static_cast<int>(i));
        }
    }
    const auto* held = Held();
    auto* field = FieldAt(held ? held->FieldPosition : 0);
    if (auto* figure = player.Get(); figure && field) {
        figure->Initialize(field->Position());
    }
    if (field) {
        field->PlayAmbient();
    }
    _isPlayerJumping = false;
}

void FieldsController::UpdatePlayerPosition() {
    const auto* held = Held();
    if (!held) {
        return;
    }
    auto* field = FieldAt(held->FieldPosition);
    if (auto* figure = player.Get(); figure && field) {
        figure->SetPosition(field->Position());
    }
}

void FieldsController::PlaceOnHeldField() {
    UpdatePlayerPosition();
    const auto* held = Held();
    if (auto* field = held ? FieldAt(held->FieldPosition) : nullptr) {
        field->PlayAmbient();
    }
}

// Example: fields 3, 4, 9, 2 give Normal, Normal, JumpUp (9 > 4 + 1) and JumpDown (2 < 9). Staying
// on the same field counts as Normal, as does an index outside the path.
JumpType FieldsController::CalculateJumpType(
    const std::vector<TreasureQuest::FieldPosition>& movement, std::size_t index) {
    if (index == 0 || index >= movement.size()) {
        return JumpType::Normal;
    }
    const int from = movement[index - 1].newFieldPosition;
    const int to = movement[index].newFieldPosition;
    if (to > from + 1) {
        return JumpType::JumpUp;
    }
    if (to < from) {
        return JumpType::JumpDown;
    }
    return JumpType::Normal;
}

// A walk still under way is cut short by putting the figure on the held field; raising _sequence
// then makes the old jump's completion return early, so just one chain advances.
void FieldsController::StartJumpSequence() {
    if (_isPlayerJumping) {
        PlaceOnHeldField();
    }
    ++_sequence;
    _isPlayerJumping = true;
    _jumpType = JumpType::Normal;
    JumpTo(0);
}

void FieldsController::JumpTo(std::size_t index) {
    const auto* held = Held();
    if (!_isPlayerJumping || !held) {
        return;
    }
    const auto& movement = held->Movement;
    if (index < movement.size()) {
        // Set even when the step is then skipped, so the stay sound follows the last step of the
        // path.
        _jumpType = CalculateJumpType(movement, index);
        auto* target = FieldAt(movement[index].newFieldPosition);
        auto* figure = player.Get();
        if (!target || !figure) {
            JumpTo(index + 1);
            return;
        }
        const platform::engine::Ref<FieldsController> self(this);
        const platform::engine::Ref<Field> reached(target);
        const int sequence = _sequence;
        figure->JumpTo(target->Position(), [self, reached, index, sequence] {
            auto* controller = self.Get();
            if (!controller || controller->_sequence != sequence) {
                return;
            }
            if (auto* field = reached.Get()) {
                field->OnEnterField();
                field->PlayAmbient();
            }
            controller->JumpTo(index + 1);
        });
        return;
    }
    if (auto* field = FieldAt(held->FieldPosition)) {
        field->OnStayField(_jumpType);
    }
    // Cleared before the event is raised, so a handler that starts another sequence is not taken
    // for an interruption.
    _isPlayerJumping = false;
    ONJumpSequenceCompleted.Raise();
}

}  // namespace features::minigames::TreasureQuest
