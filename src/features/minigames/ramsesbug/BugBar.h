#pragma once
// RamsesBug::BugBar: the drop positions at the top of the wall where the player places bugs
// (namespace features::minigames::RamsesBug).
//
//   bar.ToggleBug(2); bar.ToggleBug(0); bar.ToggleBug(4);
//   bar.BugPositions();                 // {3, 1, 5}: numbered from 1, in placement order
//   bar.PlacedBugs();                   // the bug images of positions 0, 2, 4
//
// Toggling a chosen position removes it; a new one is appended while fewer than
// PlaceableBugs are chosen, else it replaces the last one chosen. Bug image i shows exactly
// when i is chosen, ring light i exactly when it is not, and no light shows while the bar is
// full. Updated follows every toggle.
//
// Grow and Shrink scale the bar between ShrunkScale and 1 over ResizeSeconds and then call
// back (a shrink rewinds the grow).
//
// Rules: main thread only. The fields are set by the scene template; a position outside the
// bug images is ignored with a warning.

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}

namespace features::minigames::RamsesBug {

class BugBar : public platform::engine::Component {
public:
    static constexpr double ShrunkScale = 0.85;
    static constexpr double ResizeSeconds = 0.3;

    // --- Set in the scene template
    std::vector<platform::engine::Ref<platform::engine::Object>> ringLights;
    std::vector<platform::engine::Ref<platform::engine::Object>> bugs;

    platform::engine::Event<> Updated;

    int PlaceableBugs() const { return _placeableBugs; }
    // Clamped to 1..5.
    void SetPlaceableBugs(int value);
    bool Interactable() const { return _interactable; }
    // Every DefaultButton below the bar, inactive ones included, follows.
    void SetInteractable(bool value);

    void ToggleBug(int position);
    std::vector<int> BugPositions() const;
    std::vector<platform::engine::Object*> PlacedBugs() const;
    std::size_t PlacedCount() const { return _bugPositions.size(); }

    void Grow(std::function<void()> done);
    void Shrink(std::function<void()> done);
    // 1 grown, 0 shrunk.
    double Openness() const { return _openness; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Render();
    void ResizeTo(double openness, std::function<void()> done);
    void ApplyOpenness(double openness);

    int _placeableBugs = 3;
    std::vector<int> _bugPositions;
    bool _interactable = true;
    double _openness = 0;
    platform::tween::TweenHandle _resize;
};

}  // namespace features::minigames::RamsesBug
