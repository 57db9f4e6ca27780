/*
 * Shows a banner that starts hidden and announces the end of its time by an event; it stays
 * visible then, so hiding it is up to the caller.
 */
#include "features/leagues/chipolymp/StageDownView.h"

#include "platform/engine/Object.h"

namespace features::leagues::ChipOlymp::Scenes {

void StageDownView::Init() {
    GetObject().SetActive(false);
}

void StageDownView::Hide() {
    GetObject().SetActive(false);
}

void StageDownView::Show() {
    GetObject().SetActive(true);
    StartRoutine(FinishLater());
}

platform::engine::Routine StageDownView::FinishLater() {
    co_await platform::engine::WaitForSeconds{ShowSeconds};
    Finished.Raise();
}

}  // namespace features::leagues::ChipOlymp::Scenes
