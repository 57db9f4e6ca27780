#pragma once
// MagicBonusWheel::DuplicateReward: the panel that offers to double the win by a rewarded
// video (namespace features::bonuses::MagicBonusWheel).
//
//   panel.Initialize();                          // hidden at startPos, alpha 0
//   panel.OnCollect.Subscribe([](bool doubled) { scene.CollectBonus(doubled); });
//   panel.Show();
//
// The first click on either button counts, later ones do nothing: accept hides the panel and
// starts a rewarded video of the placement Double (limit warning on); refuse hides it and
// raises OnCollect(false). A video success of the placement Double doubles the prize's amount
// and then raises OnCollect(true); a cancelled Double video or any video failure raises
// VideoAdFailedToShow(false). Without a video manager accept raises VideoAdFailedToShow(false)
// at once, so the plain bonus is still claimed.
//
// Rules: main thread only. The video subscriptions and tweens end with the component.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "services/ads/RewardedVideoPlacement.h"

namespace services::ads {
class VideoAdManager;
}
namespace ui {
class DefaultButton;
}

namespace features::bonuses::MagicBonusWheel {

class Prize;

class DuplicateReward : public platform::engine::Component {
public:
    using Placement = services::ads::RewardedVideoAd::PlacementType;

    platform::engine::Event<bool> VideoAdFailedToShow;
    platform::engine::Event<bool> OnCollect;

    // --- Set in the scene
    Prize* prize = nullptr;
    ui::DefaultButton* acceptBtn = nullptr;
    ui::DefaultButton* refuseBtn = nullptr;
    double startPos = -400;
    double speed = 1;
    platform::tween::Ease ease = platform::tween::Ease::OutBack;

    void Initialize();
    void Show();
    void Hide();
    bool Clicked() const { return _clicked; }
    bool IsShown() const { return _shown; }

    void OnAccept();
    void OnRefuse();
    void OnVideoSuccess(Placement placement);
    void OnVideoCanceled(Placement placement);
    void OnVideoFailed();

protected:
    void OnDestroy() override;

private:
    void MoveTo(double height, double alpha);

    bool _clicked = false;
    bool _shown = false;
    services::ads::VideoAdManager* _videoAds = nullptr;
    platform::engine::Subscription _accept;
    platform::engine::Subscription _refuse;
    platform::engine::Subscription _success;
    platform::engine::Subscription _canceled;
    platform::engine::Subscription _failed;
    platform::tween::TweenHandle _move;
    platform::tween::TweenHandle _fade;
};

}  // namespace features::bonuses::MagicBonusWheel
