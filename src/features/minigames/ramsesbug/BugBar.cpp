/*
 * Keeps the chosen drop positions as indices from 0 in placement order, and derives bug images and
 * ring lights from that list. Only ToggleBug edits the list, and it redraws before it raises
 * Updated, so listeners find list and view in agreement. Apart from that, Grow and Shrink drive
 * the bar's scale through one shared tween.
 */
#include "features/minigames/ramsesbug/BugBar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "features/minigames/ramsesbug/RamsesBugLogChannel.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "ui/DefaultButton.h"

namespace features::minigames::RamsesBug {

// Brings the scale and the images in line with the initial state: shrunk, with nothing chosen.
void BugBar::Awake() {
    ApplyOpenness(_openness);
    Render();
}

void BugBar::OnDestroy() {
    _resize.Kill();
    Component::OnDestroy();
}

void BugBar::SetPlaceableBugs(int value) {
    _placeableBugs = std::clamp(value, 1, 5);
}

void BugBar::SetInteractable(bool value) {
    _interactable = value;
    for (auto* button : GetObject().GetComponentsInChildren<ui::DefaultButton>(true)) {
        button->SetInteractable(value);
    }
}

void BugBar::ToggleBug(int position) {
    // Only indices that pass this check enter the list; PlacedBugs relies on it when it indexes
    // the bug images, so that vector must not be shortened afterwards.
    if (position < 0 || static_cast<std::size_t>(position) >= bugs.size()) {
        foundation::Log::Warning("Wall bug bar: no drop position " + std::to_string(position),
                                 LogChannelName);
        return;
    }
    // Looked up before the limit is tested, so a chosen position can be removed even when the bar
    // is full.
    const auto found = std::find(_bugPositions.begin(), _bugPositions.end(), position);
    if (found != _bugPositions.end()) {
        _bugPositions.erase(found);
    } else if (_bugPositions.size() < static_cast<std::size_t>(_placeableBugs)) {
        _bugPositions.push_back(position);
    } else {
        // With a limit of 3 and {2, 0, 4} chosen, toggling 1 gives {2, 0, 1}. The limit is at
        // least 1, so a full list has a last element.
        _bugPositions.back() = position;
    }
    Render();
    Updated.Raise();
}

void BugBar::Render() {
    // Lowering the limit keeps earlier choices, so the count can exceed it: 3 chosen with a limit
    // of 2 is still full.
    const bool full = _bugPositions.size() >= static_cast<std::size_t>(_placeableBugs);
    // The two template lists may differ in length, so the loop covers the longer one and each
    // access is checked.
    for (std::size_t i = 0; i < std::max(bugs.size(), ringLights.size()); ++i) {
        const bool chosen = std::find(_bugPositions.begin(), _bugPositions.end(),
                                      static_cast<int>(i)) != _bugPositions.end();
        if (i < bugs.size()) {
            if (auto* bug = bugs[i].Get()) {
                bug->SetActive(chosen);
            }
        }
        if (i < ringLights.size()) {
            if (auto* light = ringLights[i].Get()) {
                light->SetActive(!chosen && !full);
            }
        }
    }
}

std::vector<int> BugBar::BugPositions() const {
    std::vector<int> positions;
    positions.reserve(_bugPositions.size());
    for (const int index : _bugPositions) {
        positions.push_back(index + 1);
    }
    return positions;
}

std::vector<platform::engine::Object*> BugBar::PlacedBugs() const {
    // Sorts a copy, since the member's order is the placement order that BugPositions reports.
    std::vector<int> sorted = _bugPositions;
    std::sort(sorted.begin(), sorted.end());
    std::vector<platform::engine::Object*> placed;
    for (const int index : sorted) {
        // The entry is null when the image no longer exists, so callers must check it.
        placed.push_back(bugs[static_cast<std::size_t>(index)].Get());
    }
    return placed;
}

void BugBar::Grow(std::function<void()> done) {
    ResizeTo(1, std::move(done));
}

void BugBar::Shrink(std::function<void()> done) {
    ResizeTo(0, std::move(done));
}

// Openness 0.5 gives a scale of 0.85 + 0.15 * 0.5 = 0.925. The value is stored at each step, so a
// resize that interrupts another continues from the scale reached.
void BugBar::ApplyOpenness(double openness) {
    _openness = openness;
    const double scale = ShrunkScale + (1 - ShrunkScale) * openness;
    GetObject().GetTransform().SetLocalScale({scale, scale, 1});
}

void BugBar::ResizeTo(double openness, std::function<void()> done) {
    _resize.Kill();
    const platform::engine::Ref<BugBar> self(this);
    _resize = platform::tween::Tweens::Float(_openness, openness, ResizeSeconds, [self](double v) {
        if (auto* bar = self.Get()) {
            bar->ApplyOpenness(v);
        }
    });
    // A tween that is not active right after its start will not report an end, so the final scale
    // and the callback are applied here. The callback can therefore run before Grow or Shrink
    // returns.
    if (!_resize.IsActive()) {
        ApplyOpenness(openness);
        if (done) {
            done();
        }
        return;
    }
    _resize.SetTarget(*this);
    if (done) {
        _resize.OnComplete([self, done = std::move(done)] {
            // If the bar is gone by then, the callback is dropped.
            if (self.Get()) {
                done();
            }
        });
    }
}

}  // namespace features::minigames::RamsesBug
