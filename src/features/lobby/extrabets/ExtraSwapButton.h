#pragma once
// ExtraSwapButton: the on/off switch of the extra-bets panel (namespace
// features::lobby::ExtraBets). It shows onBackground while active and offBackground otherwise;
// a click flips the state and raises onActivated or onDeactivated, SetState only shows a state.
//
//   swap.onActivated.Subscribe([&] { panel.OnExtraBetActivated(); });
//   swap.SetState(event.GetUserBetActive());      // no event raised
//
// Rules: main thread only. A background not set is skipped.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace platform::engine {
class Object;
}

namespace features::lobby::ExtraBets {

class ExtraSwapButton : public ui::DefaultButton {
public:
    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> onBackground;
    platform::engine::Ref<platform::engine::Object> offBackground;
    bool isActive = false;
    platform::engine::Event<> onActivated;
    platform::engine::Event<> onDeactivated;

    bool IsActive() const { return isActive; }
    void SetState(bool state);

protected:
    void Awake() override;
    void ActualClick() override;

private:
    void ShowState();
};

}  // namespace features::lobby::ExtraBets
