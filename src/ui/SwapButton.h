#pragma once
// SwapButton: a two-state button that swaps between two looks (namespace ui). A click toggles
// it (unless it may not toggle back); the inactive look shows while off, the active one while
// on. Without both looks, or with swapping off, it has no state: Active cannot change.
//
//   tab.defaultSwap = &idleLook;  tab.activeSwap = &selectedLook;   // set in the scene
//   tab.Activated.Subscribe([&] { ShowPage(1); });
//   tab.SetActive(true);                                            // onActivated, Activated
//
// A change to active invokes onActivated and then raises Activated; to inactive onDeactivated
// and Deactivated. Setting the same value again only re-applies the looks. When it wakes (after
// the DefaultButton's wake step) an inactive button that can toggle hides its active look.
//
// Rules: main thread only.

#include "platform/engine/Event.h"
#include "ui/DefaultButton.h"

namespace platform::engine {
class Object;
}

namespace ui {

class SwapButton : public DefaultButton {
public:
    // --- Set in the scene
    bool useSwapping = true;
    platform::engine::Object* defaultSwap = nullptr;
    platform::engine::Object* activeSwap = nullptr;
    bool activateOnClick = true;
    bool allowToggleBack = true;
    platform::engine::Event<> onActivated;
    platform::engine::Event<> onDeactivated;

    // Raised after the scene-bound events.
    platform::engine::Event<> Activated;
    platform::engine::Event<> Deactivated;

    bool Active() const { return _active; }
    void SetActive(bool value);
    bool AllowToggleBack() const { return allowToggleBack; }
    void SetAllowToggleBack(bool value) { allowToggleBack = value; }
    // true turns swapping off, false on.
    void SetDisableSwap(bool value) { useSwapping = !value; }
    bool WillToggle() const { return useSwapping && defaultSwap && activeSwap; }

protected:
    void Awake() override;
    void ActualClick() override;

private:
    bool _active = false;
};

}  // namespace ui
