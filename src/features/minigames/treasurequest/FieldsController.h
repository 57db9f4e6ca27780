#pragma once
// TreasureQuest::FieldsController: the fields of the dice board in index order and the figure
// that walks them (namespace features::minigames::TreasureQuest). The path is the server's
// (the held Movement); the board only shows it.
//
//   StartJumpSequence    one jump per step; after the last, the held field (FieldPosition, not
//                        the last step) blinks and plays the stay sound of the last jump's kind;
//                        then ONJumpSequenceCompleted. No path: it ends at once.
//   CalculateJumpType    step i against step i-1: more than one field ahead JumpUp, behind
//                        JumpDown, else Normal; the first step is Normal.
//
// A field index outside the laid-out list moves the figure nowhere (one warning each); the
// sequence goes on and ends as usual.
//
// Rules: main thread only. Reads the event's held state.

#include <optional>
#include <vector>

#include "features/minigames/treasurequest/BoardKinds.h"
#include "features/minigames/treasurequest/TreasureQuestData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace features::minigames::TreasureQuest {

class Field;
class Player;

class FieldsController : public platform::engine::Component {
public:
    // --- Set in the scene
    std::vector<platform::engine::Ref<Field>> fields;
    platform::engine::Ref<Player> player;

    platform::engine::Event<> ONJumpSequenceCompleted;

    void Initialize();
    void UpdatePlayerPosition();
    void StartJumpSequence();
    void JumpTo(std::size_t index);
    static JumpType CalculateJumpType(const std::vector<TreasureQuest::FieldPosition>& movement,
                                      std::size_t index);

    bool IsPlayerJumping() const { return _isPlayerJumping; }
    JumpType LastJumpType() const { return _jumpType; }
    // The field at the index, or null (with a warning) outside the laid-out list.
    Field* FieldAt(int index) const;

private:
    void PlaceOnHeldField();

    JumpType _jumpType = JumpType::Normal;
    bool _isPlayerJumping = false;
    // Each sequence gets its own number: a jump of a killed sequence that still ends goes no
    // further.
    int _sequence = 0;
};

}  // namespace features::minigames::TreasureQuest
