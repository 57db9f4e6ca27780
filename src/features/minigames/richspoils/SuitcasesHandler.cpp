/*
 * Passes rack-wide calls on to the suitcases and shows single places by zero-based position.
 * Initialize has to run before a fall, because each suitcase records its resting height there.
 * Empty places are skipped throughout.
 */
#include "features/minigames/richspoils/SuitcasesHandler.h"

#include <memory>

#include "core/scenes/Notification.h"
#include "features/minigames/richspoils/CollectedSuitcasesNotification.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "features/minigames/richspoils/Suitcase.h"
#include "platform/engine/Object.h"

namespace features::minigames::RichSpoils {

void SuitcasesHandler::Initialize() {
    for (const auto& ref : suitcases) {
        if (auto* suitcase = ref.Get()) {
            suitcase->Initialize();
        }
    }
}

void SuitcasesHandler::Restart() {
    for (const auto& ref : suitcases) {
        if (auto* suitcase = ref.Get()) {
            suitcase->Restart();
        }
    }
    // Restarted suitcases hide only themselves; the rack's own object is switched on again so that
    // later ones can be seen.
    SetVisibility(true);
}

void SuitcasesHandler::SetVisibility(bool visible) {
    GetObject().SetActive(visible);
}

void SuitcasesHandler::Show(int position, bool falls) {
    // The negative test comes first, as the cast would turn -1 into a huge index.
    if (position < 0 || static_cast<std::size_t>(position) >= suitcases.size()) {
        return;
    }
    auto* suitcase = suitcases[static_cast<std::size_t>(position)].Get();
    if (!suitcase) {
        return;
    }
    if (!falls) {
        suitcase->Show();
        return;
    }
    const auto* event = Event::Instance();
    // Without a record there is no count to show, so the suitcase falls without a toast.
    if (event && event->Data()) {
        ++_toasts;
        if (auto* toasts = core::scenes::Notification::Running()) {
            toasts->ShowNotification(std::make_shared<CollectedSuitcasesNotification>(
                event->Data()->Amount, event->Data()->Max));
        }
    }
    // fallingSpeed is passed as the tween's duration: a larger value makes the fall slower.
    suitcase->Fall(startYPos, fallingSpeed, fallingEase);
}

}  // namespace features::minigames::RichSpoils
