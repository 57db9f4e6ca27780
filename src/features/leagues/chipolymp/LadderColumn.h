#pragma once
// LadderColumn: a column of the ladder's amounts, one LadderEntry per step, top first
// (namespace features::leagues::ChipOlymp::Scenes): the targets or the rewards.
//
// Rules: main thread only. Entries without an amount keep what they show.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class CanvasGroup;
class RectTransform;
}  // namespace platform::ui

namespace features::leagues::ChipOlymp::Scenes {

class LadderEntry;

class LadderColumn : public platform::engine::Component {
public:
    // --- Set in the scene
    std::vector<platform::engine::Ref<LadderEntry>> entries;

    void Init(const std::vector<std::int64_t>& amounts, bool fillNextLabels);
    void SetCurrent(std::size_t current);

    // The column's canvas group (added when missing, looked up once) and rectangle.
    platform::ui::CanvasGroup& Group();
    platform::ui::RectTransform& Rect();

private:
    platform::engine::Ref<platform::ui::CanvasGroup> _group;
};

}  // namespace features::leagues::ChipOlymp::Scenes
