/*
 * Writes a text line about the jumbo row that is currently visible. Update finds the row through
 * ShownRow, formats the record the row has drawn, not the catalogue's, and writes the line only
 * when it differs from the last one.
 */
#include "features/lobby/jumborudevav/JumboRudevavLine.h"

#include <string>

#include "core/scenes/ScenesManager.h"
#include "features/lobby/jumborudevav/JumboRudevavBarRow.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "ui/DefaultButton.h"
#include "ui/player/RunningScene.h"

namespace features::lobby::JumboRudevav {

using ui::player::RunningScene;

namespace {

using features::lobby::JumboRudevav::JumboRudevavBarRow;

// Looks in the ordinary play scene first, then in the high-roller one, and takes the first row
// that is active and not being destroyed. Without a running scenes manager no scene is searched.
const JumboRudevavBarRow* ShownRow() {
    if (!core::scenes::ScenesManager::Running()) {
        return nullptr;
    }
    for (auto address : {core::scenes::ScenesManager::PlaySceneAddress,
                         core::scenes::ScenesManager::HighrollerPlaySceneAddress}) {
        auto* scene = RunningScene(address);
        if (!scene) {
            continue;
        }
        for (const auto* row : scene->FindComponents<JumboRudevavBarRow>(false)) {
            if (row->GetObject().ActiveInHierarchy() && !row->GetObject().IsDestroying()) {
                return row;
            }
        }
    }
    return nullptr;
}

}  // namespace

void JumboRudevavLine::Update() {
    const auto* row = ShownRow();
    if (!row || !row->DrawnRecord()) {
        return;
    }
    const auto& record = *row->DrawnRecord();
    // A row without a buy button counts as not offering a purchase. With 3 spins left of 10 and a
    // visible button the line ends in "3/10, buy offered".
    const bool buyOffered = row->buySpinsButton && !row->buySpinsButton->Hidden();
    std::string line = "Jumbo rudevav: " + row->GameSlug() + " " +
                       std::to_string(record.RemainingSpins) + "/" +
                       std::to_string(record.Config ? record.Config->Spins : 0) +
                       (buyOffered ? ", buy offered" : "");
    if (_last.Changed(line)) {
        WriteLine(line);
    }
}

}  // namespace features::lobby::JumboRudevav
