#pragma once
// SpinBotSummaryScene: the popup "spinbot/scenes/SpinBotSummaryScene" that counts a run's wins
// by size (namespace features::lobby::SpinBot).
//
// It opens with the data controller's Stats: "x<count>" of legendary, mega, big and normal
// wins and the chips won (all 0 without stats or without their "Wins"). While open, each
// status push shows the push's wins and its "Won"; a push without "Wins" keeps the counts.
//
// Rules: main thread only. It stops listening when it goes away.

#include <cstdint>

#include "core/scenes/SceneController.h"
#include "features/lobby/spinbot/SpinBotData.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Text;
}

namespace features::lobby::SpinBot {

class SpinBotSummaryScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::Text> legendaryWinsText;
    platform::engine::Ref<platform::ui::Text> megaWinsText;
    platform::engine::Ref<platform::ui::Text> bigWinsText;
    platform::engine::Ref<platform::ui::Text> winsText;
    platform::engine::Ref<platform::ui::Text> amountText;

    // "Legendary x1, Mega x0, Big x2, Wins x10, won 12 500" as shown; empty before it shows.
    std::string Summary() const;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
    void OnDestroy() override;

private:
    void ShowWins(const Wins& wins);
    void ShowAmount(std::int64_t won);

    platform::engine::Subscription _statusUpdate;
};

}  // namespace features::lobby::SpinBot
