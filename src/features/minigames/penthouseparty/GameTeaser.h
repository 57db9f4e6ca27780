#pragma once
// PenthouseParty::GameTeaser: the penthouse panel beside a running slot (namespace
// features::minigames::PenthouseParty): the elevator shaft, the progress panel and the two
// decision buttons. Each showing loads the floor (SendInitRequest once the entry animation
// ends) and every change of the record is shown by its ModifiedBy:
//
//   Init, Progress status       panel shown and refreshed; the car opens on the record
//   Init, LevelSuccess status   panel hidden, buttons shown, the car opens with its
//                               level-completed panel
//   Progress                    panel shown and refreshed
//   LevelSuccess                win sound; panel out, buttons in, level-completed panel
//   LevelFailed                 fail sound; doors close; below floor 1 the car opens again on
//                               the record, else it descends from FailedAtLevel first
//   Proceed                     doors close, one floor up, the car opens on the record; panel
//                               in, buttons out
//   Collect                     doors close, a descent from CollectedAtLevel (none below 1),
//                               the car opens on the record; panel in, buttons out
//   anything else               an out-of-range error line; nothing changes
//
// Rules: main thread only. The fields are set by the template. Follows the event's Updated
// from Activate to Close; sequences already running finish on their own.

#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace ui {
class Jukebox;
}

namespace features::minigames::PenthouseParty {

class Elevator;
class Elevators;
class Event;
class LevelCompleted;
class Progress;

class GameTeaser : public ui::DefaultGameTeaser {
public:
    static constexpr std::string_view WinSfxPath = "penthouseparty/Audio/win";
    static constexpr std::string_view FailSfxPath = "penthouseparty/Audio/fail";

    // --- Set in the template
    platform::engine::Ref<Progress> progress;
    platform::engine::Ref<LevelCompleted> levelCompleted;
    platform::engine::Ref<Elevators> elevators;
    platform::engine::Ref<ui::Jukebox> jukebox;

    GameTeaser();
    ~GameTeaser() override;
    // The game teasers that exist now (for the player view).
    static const std::vector<GameTeaser*>& Live();

    void Close() override;
    void Activate() override;
    void OnHelpClicked();
    void OnEventDataUpdated(Event& event);

protected:
    void OnEntryAnimationFinished() override;

private:
    void Play(std::string_view track);
    void InitializeActiveCar();
    void FailureSequence();
    // Play on (a floor up) and collect (a descent from CollectedAtLevel).
    void LeaveFloorSequence(bool playOn);
    void PanelInButtonsOut();

    platform::engine::Subscription _updated;
};

}  // namespace features::minigames::PenthouseParty
