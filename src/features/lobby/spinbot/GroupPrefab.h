#pragma once
// GroupPrefab: the settings scene's value stepper, a list of amounts walked with plus and
// minus (namespace features::lobby::SpinBot).
//
//   plus.Clicked.Subscribe([&] { group.Raise(); });     // the content binds the buttons
//   group.Init({100, 500, 1000}, 1);    // shows "500"; raises Feature::OnConditionUpdate
//   group.Raise();                      // "1000"; at the last value it stays and shows again
//   std::optional<std::int64_t> bet = group.Value();
//
// The stepper never reads outside its list: a starting index outside it starts at 0, and an
// empty list shows no value (Value() is empty). With a stopConditionToggle that is off, plus
// and minus do not move it; every press and every toggle change shows the value again.
//
// Rules: main thread only.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Text;
}
namespace ui {
class DefaultButton;
class ToggleSlider;
}  // namespace ui

namespace features::lobby::SpinBot {

class GroupPrefab : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::Text> amountText;
    platform::engine::Ref<ui::DefaultButton> plusBtn;
    platform::engine::Ref<ui::DefaultButton> minusBtn;
    platform::engine::Ref<ui::ToggleSlider> stopConditionToggle;
    bool showChipsIcon = false;

    void Init(std::vector<std::int64_t> values, int index);
    void Raise();
    void Lower();
    int Index() const { return _index; }
    // The value at the index; none for an empty list.
    std::optional<std::int64_t> Value() const;
    // True without a toggle, else the toggle's state.
    bool ToggleValue() const;

private:
    void ShowValue();

    std::vector<std::int64_t> _valueList;
    int _index = 0;
    platform::engine::Subscription _toggle;
};

}  // namespace features::lobby::SpinBot
