/*
 * Reports the ladder as a text line, built afresh on each Update from the visible game teaser and
 * written only when the text differs from the last one.
 */
#include "features/leagues/chipolymp/ChipOlympLine.h"

#include <cmath>
#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesManager.h"
#include "features/leagues/chipolymp/GameTeaser.h"
#include "platform/device/locale/NumberFormatter.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "ui/player/RunningScene.h"

namespace features::leagues::ChipOlymp {

void ChipOlympLine::Update() {
    auto* scene = ui::player::RunningScene(core::scenes::ScenesManager::PlaySceneAddress);
    const Teasers::GameTeaser* shown = nullptr;
    if (scene) {
        for (const auto* teaser : scene->FindComponents<Teasers::GameTeaser>()) {
            if (teaser->GetObject().ActiveInHierarchy() && teaser->HasLadder()) {
                // There is no break, so with several matching teasers the last one found is used.
                shown = teaser;
            }
        }
    }
    if (!shown) {
        _last.Clear();
        return;
    }
    // Fill is a fraction: 0.126 gives 12.6 and is rounded to "13%". The finished text is what gets
    // compared, so a change too small to alter the rounded percentage writes nothing.
    const std::string text =
        "Win ladder: target " +
        platform::device::NumberFormatter::FormatInteger(
            shown->CurrentWinAmount(), core::l10n::CoreExtensionMethods::EmptyNfi()) +
        " | climb-down " + std::to_string(std::lround(shown->Fill() * 100)) + "%";
    if (_last.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::leagues::ChipOlymp
