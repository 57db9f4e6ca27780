/*
 * Reports the visible rudevav rows as one text line for the player output. Each Update finds the
 * bar if none is held, joins the summaries of its visible rows and writes the result only when it
 * differs from the last one.
 */
#include "features/lobby/rudevavbar/RudevavBarLine.h"

#include <string>
#include <vector>

#include "core/scenes/ScenesManager.h"
#include "features/lobby/rudevavbar/RudevavBar.h"
#include "features/lobby/rudevavbar/RudevavBarRowBase.h"
#include "platform/engine/Scene.h"
#include "ui/player/Join.h"
#include "ui/player/RunningScene.h"

namespace features::lobby {

using ui::player::Append;
using ui::player::RunningScene;

void RudevavBarLine::Update() {
    // The search runs only while no bar is held; once the held bar is destroyed the Ref is empty
    // and the next Update searches again.
    if (!_bar && core::scenes::ScenesManager::Running()) {
        for (auto address : {core::scenes::ScenesManager::PlaySceneAddress,
                             core::scenes::ScenesManager::HighrollerPlaySceneAddress}) {
            auto* scene = RunningScene(address);
            // Inactive objects are included because the bar is built inactive and waits that way
            // for its game.
            const auto bars = scene ? scene->FindComponents<features::lobby::RudevavBar>(true)
                                    : std::vector<features::lobby::RudevavBar*>{};
            if (!bars.empty()) {
                _bar = bars.front();
                break;
            }
        }
    }
    std::string rows;
    if (const auto* bar = _bar.Get()) {
        for (const auto* row : bar->VisibleRows()) {
            if (auto summary = row->Summary(); !summary.empty()) {
                Append(rows, summary, " | ");
            }
        }
    }
    if (rows.empty()) {
        // Before the first rows appear the text stays empty, so no "hidden" line is written at the
        // start. After "x 100" an empty bar gives "hidden", and further empty updates give the
        // same text and write nothing.
        rows = _lastRows.Last().empty() ? std::string() : "hidden";
    }
    if (_lastRows.Changed(rows)) {
        WriteLine("Rudevav bar: " + rows);
    }
}

}  // namespace features::lobby
