/*
 * Offers the doubling and turns the player's choice and the video's outcome into two events,
 * OnCollect and VideoAdFailedToShow. _clicked lets one choice through and is not reset here, so a
 * panel serves a single decision. Showing and hiding only move and fade the panel; its object
 * stays active and its subscriptions stay in place, which lets it receive the video's result after
 * it has slid away.
 */
#include "features/bonuses/magicbonuswheel/DuplicateReward.h"

#include "features/bonuses/magicbonuswheel/MagicBonusWheelFeature.h"
#include "features/bonuses/magicbonuswheel/Prize.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "services/ads/VideoAdManager.h"
#include "ui/DefaultButton.h"

namespace features::bonuses::MagicBonusWheel {

namespace {

// Adds the group on first use, so callers can set or read the alpha without a null check.
platform::ui::CanvasGroup& GroupOf(platform::engine::Object& object) {
    auto* group = object.GetComponent<platform::ui::CanvasGroup>();
    return group ? *group : object.AddComponent<platform::ui::CanvasGroup>();
}

}  // namespace

// Call this before Show: it puts the panel at the hidden position from which the tween starts, and
// it connects the buttons and video events. Unset buttons and a missing video manager are skipped.
void DuplicateReward::Initialize() {
    _videoAds = Feature::VideoAds();
    auto& rect = platform::ui::EnsureRect(GetObject());
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, startPos});
    GroupOf(GetObject()).SetAlpha(0);
    const platform::engine::Ref<DuplicateReward> self(this);
    if (acceptBtn) {
        _accept = acceptBtn->onClickEvent.SubscribeScoped([self] {
            if (auto* panel = self.Get()) {
                panel->OnAccept();
            }
        });
    }
    if (refuseBtn) {
        _refuse = refuseBtn->onClickEvent.SubscribeScoped([self] {
            if (auto* panel = self.Get()) {
                panel->OnRefuse();
            }
        });
    }
    if (_videoAds) {
        _success = _videoAds->RewardedVideoSuccess.SubscribeScoped([self](Placement placement) {
            if (auto* panel = self.Get()) {
                panel->OnVideoSuccess(placement);
            }
        });
        _canceled = _videoAds->RewardedVideoCanceled.SubscribeScoped([self](Placement placement) {
            if (auto* panel = self.Get()) {
                panel->OnVideoCanceled(placement);
            }
        });
        _failed = _videoAds->RewardedVideoFailed.SubscribeScoped([self] {
            if (auto* panel = self.Get()) {
                panel->OnVideoFailed();
            }
        });
    }
}

// Running tweens are killed first, or two of them would write the same height and alpha. The new
// ones start from the current values, so hiding a panel that has risen from -400 to -150 moves it
// back from -150 without a jump.
void DuplicateReward::MoveTo(double height, double alpha) {
    if (_move.IsActive()) {
        _move.Kill();
    }
    if (_fade.IsActive()) {
        _fade.Kill();
    }
    const platform::engine::Ref<DuplicateReward> self(this);
    _move = platform::tween::Tweens::Float(
                platform::ui::EnsureRect(GetObject()).AnchoredPosition().y, height, speed,
                [self](double y) {
                    if (auto* panel = self.Get()) {
                        auto& rect = platform::ui::EnsureRect(panel->GetObject());
                        // x is read afresh at each step, so the tween changes the height alone.
                        rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
                    }
                })
                .SetEase(ease);
    _fade = platform::tween::Tweens::Float(GroupOf(GetObject()).Alpha(), alpha, speed,
                                           [self](double a) {
                                               if (auto* panel = self.Get()) {
                                                   GroupOf(panel->GetObject()).SetAlpha(a);
                                               }
                                           });
}

void DuplicateReward::Show() {
    _shown = true;
    MoveTo(0, 1);
}

void DuplicateReward::Hide() {
    _shown = false;
    MoveTo(startPos, 0);
}

void DuplicateReward::OnAccept() {
    if (_clicked) {
        return;
    }
    _clicked = true;
    Hide();
    if (!_videoAds) {
        // With no manager there will be no video event to end the offer, so the failure is raised
        // here.
        VideoAdFailedToShow.Raise(false);
        return;
    }
    _videoAds->StartRewardedVideo(Placement::Double, true);
}

void DuplicateReward::OnRefuse() {
    if (_clicked) {
        return;
    }
    _clicked = true;
    Hide();
    OnCollect.Raise(false);
}

void DuplicateReward::OnVideoSuccess(Placement placement) {
    // The manager's events also carry other placements; without this check a video watched for
    // something else would double the win.
    if (placement != Placement::Double) {
        return;
    }
    const platform::engine::Ref<DuplicateReward> self(this);
    // Passed on as the prize's callback, so the doubled amount comes before OnCollect(true). The
    // panel may be gone by then, hence the Ref.
    const auto collect = [self] {
        if (auto* panel = self.Get()) {
            panel->OnCollect.Raise(true);
        }
    };
    if (prize) {
        prize->DuplicatePrize(collect);
    } else {
        collect();
    }
}

void DuplicateReward::OnVideoCanceled(Placement placement) {
    if (placement == Placement::Double) {
        VideoAdFailedToShow.Raise(false);
    }
}

void DuplicateReward::OnVideoFailed() {
    VideoAdFailedToShow.Raise(false);
}

void DuplicateReward::OnDestroy() {
    // Stops both tweens before the base class ends the component they write to.
    if (_move.IsActive()) {
        _move.Kill();
    }
    if (_fade.IsActive()) {
        _fade.Kill();
    }
    Component::OnDestroy();
}

}  // namespace features::bonuses::MagicBonusWheel
