/*
 * Looks at the open overlay on each update and writes a wheel scene's landing text when it
 * changes, clearing the remembered text whenever another overlay or none is open.
 */
#include "features/collection/vovedarowheel/WheelSpinLine.h"

#include "core/scenes/ScenesManager.h"
#include "features/collection/vovedarowheel/WheelScene.h"

namespace features::collection::VovedaroWheel {

void WheelSpinLine::Update() {
    auto* scenes = core::scenes::ScenesManager::Running();
    auto* scene = scenes ? dynamic_cast<WheelScene*>(scenes->CurrentOverlayScene()) : nullptr;
    if (!scene) {
        _last.Clear();
        return;
    }
    if (!scene->Landed().empty() && _last.Changed(scene->Landed())) {
        WriteLine("Fortune wheel spin: " + scene->Landed());
    }
}

}  // namespace features::collection::VovedaroWheel
