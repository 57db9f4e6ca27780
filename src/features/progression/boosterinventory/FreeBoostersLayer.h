#pragma once
// FreeBoostersLayer: the popup that gives the backend's free boosters
// ("boosterinventoryv2/Scenes/FreeBoostersLayer", parameter "boosters"). Collect books them
// and locks the controls; the layer closes once the booking's answer has replaced the
// inventory. Closing runs the layer kind's closing action (set by the inventory scene), then
// the ordinary close.
//
// Rules: main thread only. A failed booking leaves the layer open with its controls locked.

#include <functional>
#include <string_view>

#include "core/scenes/SceneController.h"
#include "features/progression/boosterinventory/BoosterData.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
}

namespace features::progression::BoosterInventoryV2 {

class FreeBoostersLayer : public core::scenes::SceneController {
public:
    static constexpr std::string_view RewardTemplateAddress = "boosterinventoryv2/Prefabs/Reward";

    // --- Set in the content
    platform::engine::Object* rewardsHolder = nullptr;
    platform::ui::CanvasGroup* group = nullptr;

    static void AddClosedEventListener(std::function<void()> action);
    void OnTapCollect();
    const BoosterList& Boosters() const { return _boosters; }

protected:
    void Initialize(const foundation::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
    void OnDestroy() override;

private:
    static std::function<void()>& OnClosedEvent();
    void SetInteractable(bool interactable);

    BoosterList _boosters;
    platform::engine::Subscription _updated;
};

}  // namespace features::progression::BoosterInventoryV2
