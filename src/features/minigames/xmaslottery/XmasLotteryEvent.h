#pragma once
// XmasLottery::Event ("raffle-item" / "xmas23"): the Christmas raffle (namespace
// features::minigames::XmasLottery; log channel "xmaslottery"). The player collects raffle
// items; OpenMainScene fetches the amount ("raffle-item/get") and opens the main scene once it
// arrived (a failed call opens nothing). The draw runs through the user-actions event, whose
// Christmas action opens this lottery's result scenes.
//
// Rules: main thread only. Answers after the event is gone do nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/feature/BaseEvent.h"

namespace features::minigames::XmasLottery {

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view MainSceneAddress = "xmaslottery/scenes/mainscene";

    bool IsEvent(const Config& config) const override;

    std::int32_t Amount() const { return _amount; }

    void OpenMainScene(const std::string& parameter) override;
    void OpenScene() { OpenMainScene({}); }
    // Runs `done` with the fresh amount; a failed call runs nothing.
    void SendGetRequest(std::function<void(std::int32_t amount)> done);
    // The profile on its avatar view, where the cosmetics are put on.
    static void OpenProfileAtCosmetics();

protected:
    platform::engine::Task<void> InitializeAsync() override { co_return; }

private:
    std::int32_t _amount = 0;
};

}  // namespace features::minigames::XmasLottery
