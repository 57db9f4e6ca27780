#pragma once
// XMasGift::Event ("XMAS-GIFT"): a golden slot as a Christmas present (namespace
// features::minigames::XMasGift; log channel "xmasgift").
//
// Each activation reads the heartbeat's gift record ("xmasGift": {"booked", "goldenSlot":
// {"gameSlug"}}); one not booked opens the popup "xmasgift/scenes/goldenslotxmasgiftscene"
// with the parameter "xmasGiftData" (XmasGift2022Scene claims it). The event keeps no state,
// so an unclaimed gift is offered again at the next activation.
//
// Rules: main thread only.

#include <string_view>

#include "core/feature/BaseEvent.h"

namespace features::minigames::XMasGift {

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view PopupAddress = "xmasgift/scenes/goldenslotxmasgiftscene";
    static constexpr std::string_view GiftParameter = "xmasGiftData";

    bool IsEvent(const Config& config) const override;

protected:
    void Activate(bool addTeaserable) override;
    platform::engine::Task<void> InitializeAsync() override { co_return; }
};

}  // namespace features::minigames::XMasGift
