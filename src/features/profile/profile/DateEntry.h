#pragma once
// DateEntry: one number of the date picker, the day, the month or the year (namespace
// features::profile::ProfileV2), with a + and a - button and a typed input.
//
//   entry.Initialize(31);           // shown "31"; the buttons and the input are wired once
//   entry.SetNewRange({1, 29});     // clamps the value: 29
//
// + below the maximum steps and raises OnValueChanged; at the maximum the day and the month
// wrap to the minimum without the event and the year stays; - mirrors it. Holding a button
// steps at once, then after initialDelay, each wait shorter by acceleration down to maxSpeed,
// until it is released (the click that ends the hold is swallowed by the button). Typed text:
// empty keeps the value, anything else is read as an integer (no number counts as 0) and
// clamped. A year's maximum is the current year.
//
// Rules: main thread only.

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class InputField;
}
namespace ui {
class DefaultButton;
}

namespace features::profile::ProfileV2 {

class DateEntry : public platform::engine::Component {
public:
    enum class DateEntryType { Day = 0, Month = 1, Year = 2 };

    // --- Set in the scene
    DateEntryType type = DateEntryType::Day;
    platform::engine::Ref<ui::DefaultButton> increaseBtn;
    platform::engine::Ref<ui::DefaultButton> decreaseBtn;
    platform::engine::Ref<platform::ui::InputField> inputValue;
    std::pair<int, int> range{1, 31};
    double initialDelay = 0.5;
    double acceleration = 0.1;
    double maxSpeed = 0.05;

    // (type, new value)
    platform::engine::Event<DateEntryType, int> OnValueChanged;

    void Initialize(int start);
    void NormalIncrease();
    void NormalDecrease();
    void StartFastIncrease();
    void EndFastIncrease();
    void StartFastDecrease();
    void EndFastDecrease();
    void OnInputValueChanged(const std::string& text);
    void SetNewRange(std::pair<int, int> newRange);
    int Value() const { return _value; }
    const std::pair<int, int>& Range() const { return range; }

protected:
    void OnDestroy() override;

private:
    void SetValue(int value, bool notify);
    void Repeat(bool increase, double wait);
    void Show();

    int _value = 0;
    bool _wired = false;
    platform::engine::Subscription _increaseClick;
    platform::engine::Subscription _increaseHold;
    platform::engine::Subscription _increaseRelease;
    platform::engine::Subscription _decreaseClick;
    platform::engine::Subscription _decreaseHold;
    platform::engine::Subscription _decreaseRelease;
    platform::engine::Subscription _typed;
};

}  // namespace features::profile::ProfileV2
