#pragma once
// CountDownTeaser: a teaser view with the time left of its event (namespace ui).
//
//   auto& view = root.AddComponent<CountDownTeaser>();   // in the teaser's template
//   view.countDownContent = &timerBox;
//   view.countDownLabel = &timerText;                     // "Ends in 05:30", or "05:30" short
//
// StartCountDown runs at initialisation and whenever the view's object is switched on: for
// an event (IEvent) it ticks at once and then every second while the object is on; the
// countdown content shows exactly while the event's end is later than the server time, and
// the label is rewritten on every tick. Without countDownContent nothing happens; for a
// teaserable that is no event the content is hidden.
//
// Rules: main thread only.

#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultTeaser.h"

namespace foundation {
class SkinableText;
}
namespace core::feature {
class IEvent;
}

namespace ui {

class CountDownTeaser : public DefaultTeaser {
public:
    static constexpr std::string_view EndsInSlug = "div.ends_in";
    static constexpr std::string_view TickId = "teaser-countdown";

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> countDownContent;
    platform::engine::Ref<foundation::SkinableText> countDownLabel;
    bool shortCountDown = false;

    void Initialize(core::Teasers::Teaser& teaser) override;
    void StartCountDown();
    void Tick();
    void SetCountdownPosition(float y);

    // The translation of "div.ends_in" with the replacement "time".
    static std::string EndsIn(const std::string& time);
    // The time left of the event as the countdown shows it ("05:30").
    static std::string RemainingText(const core::feature::IEvent& event);

protected:
    void OnEnable() override;
};

}  // namespace ui
