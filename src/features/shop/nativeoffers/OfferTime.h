#pragma once
// OfferTime: the countdown of an offer template (namespace features::shop::NativeOffers).
// Once its object is active it updates at once and then every second: "endtime" of expireTxt
// shows the time left to the expiry on the server clock (seconds and minutes); when none is
// left it stops updating and runs the timeout callback once.
//
//   time.SetVisibility(true);
//   time.Initialize(expireUnixSeconds, [scene] { scene->CloseScene(); });
//
// Rules: main thread only. Nothing is shown or called before Initialize.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "foundation/UnixTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace platform::ui {
class Image;
}
namespace ui {
class LocalizedText;
}

namespace features::shop::NativeOffers {

class OfferTime : public platform::engine::Component {
public:
    // --- Set in the template
    ui::LocalizedText* expireTxt = nullptr;
    platform::ui::Image* background = nullptr;

    void Initialize(std::int64_t startTime, std::function<void()> timeOutCallback);
    void SetVisibility(bool visible);
    void UpdateTime();
    std::chrono::seconds Remaining() const { return _remaining; }
    bool Running() const { return _running; }

protected:
    void Start() override;

private:
    platform::engine::Routine Repeat();

    std::optional<foundation::DateTime> _expireDate;
    std::chrono::seconds _remaining{0};
    std::function<void()> _timeOutCallback;
    bool _running = true;
};

}  // namespace features::shop::NativeOffers
