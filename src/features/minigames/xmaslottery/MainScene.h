#pragma once
// XmasLottery::MainScene: the lottery's overlay (namespace features::minigames::XmasLottery):
// the home view with the raffle items, which follows the event's Updated while open, the help
// view behind its buttons, and the shop button (closes, then opens the shop).
//
// Rules: main thread only. The fields are set by the scene template.

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace features::minigames::XmasLottery {

class HomeView;
class HelpView;

class MainScene : public core::scenes::SceneController {
public:
    // --- Set in the scene template
    platform::engine::Ref<HomeView> home;
    platform::engine::Ref<HelpView> help;

    void ToTheShop();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    void OnUpdated();

    platform::engine::Subscription _updated;
};

}  // namespace features::minigames::XmasLottery
