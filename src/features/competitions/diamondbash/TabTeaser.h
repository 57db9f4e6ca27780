#pragma once
// DiamondBash::TabTeaser: the gem race's tab in the play scene (namespace
// features::competitions::DiamondBash). While a race runs it counts the time left down once a
// second and shows the player's gems and gem bar with its badge; half a second after the end it
// shows the player's place while a result waits to be collected, and hides it again once
// collect was sent.
//
//   tab.Initialize(teaser);         // follows the service's round end and collect
//
// Without a service (an activation that failed) it shows its first view and follows nothing.
//
// Rules: main thread only. Its timers ("updateTime", "checkRank") are its own delayed actions.

#include <chrono>
#include <optional>

#include "features/competitions/shared/Competition2Service.h"
#include "foundation/UnixTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableText;
}

namespace features::competitions::DiamondBash {

class ProgressBar;

class TabTeaser : public ui::DefaultProgressTeaser {
public:
    static constexpr std::string_view UpdateTimeActionId = "updateTime";
    static constexpr std::string_view CheckRankActionId = "checkRank";
    static constexpr double CheckRankDelay = 0.5;

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> rewardContent;
    platform::engine::Ref<foundation::SkinableText> userRank;
    platform::engine::Ref<platform::engine::Object> roundContent;
    platform::engine::Ref<foundation::SkinableText> roundTimeTxt;
    platform::engine::Ref<foundation::SkinableText> gemAmount;
    platform::engine::Ref<ProgressBar> customProgressBar;

    void Initialize(core::Teasers::Teaser& teaser) override;
    void UpdateView(const Competition2Shared::Service::RoundEndTime& endTime);
    void CheckRank();
    void StartCounting(const foundation::DateTime& endTime);
    void UpdateTime();
    void StopTime();
    void UpdateTeaser();
    void CheckUserProgress();
    void PlayerDataUpdated(const Competition2Shared::Player& player);

protected:
    void OnDestroy() override;

private:
    void SetBarVisible(bool visible);

    std::optional<foundation::DateTime> _expireDate;
    std::chrono::seconds _remaining{0};
    Competition2Shared::PlayerPtr _userData;
    std::vector<platform::engine::Subscription> _subscriptions;
};

}  // namespace features::competitions::DiamondBash
