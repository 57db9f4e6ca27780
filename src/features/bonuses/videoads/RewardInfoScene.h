#pragma once
// RewardInfoScene: the popup "ads/scenes/rewardinfo" that lists what a rewarded video can pay,
// with each reward's chance, and starts a video (namespace features::bonuses::VideoAds; log
// channel "ads").
//
// Initialize logs "RewardInfo Awake" and asks "video/rewardList"; a failed call leaves the
// loader showing. The answer logs "Reward Data loaded"; while the popup is still open (not
// closing) the
// loader hides and a copy of rewardEntry per reward, in the answer's order, goes under
// rewardList. The video button closes the popup, then starts a rewarded video of the
// placement Default with the limit warning on.
//
// Rules: main thread only.

#include <memory>
#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::content {
class ObjectTemplate;
}
namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
}

namespace features::bonuses::VideoAds {

class RewardEntry;

class RewardInfoScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> loader;
    platform::engine::Ref<platform::engine::Object> rewardList;
    std::shared_ptr<const platform::content::ObjectTemplate> rewardEntry;
    platform::engine::Ref<ui::DefaultButton> videoButton;

    void OnTapVideoButton();
    // The entries made from the answer, in its order.
    const std::vector<platform::engine::Ref<RewardEntry>>& Entries() const { return _entries; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::vector<platform::engine::Ref<RewardEntry>> _entries;
};

}  // namespace features::bonuses::VideoAds
