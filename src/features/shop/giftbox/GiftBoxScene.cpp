/*
 * Runs one gift box draw from the pick to the confirm button. PickBox locks the boxes and sends
 * the request, HandleChoose stores the prize and opens the boxes, and ShowConfirm then waits
 * before revealing the congratulation. The stored prize and picked number are what GiftBoxLine
 * reads.
 */
#include "features/shop/giftbox/GiftBoxScene.h"

#include <memory>

#include "core/network/requests/video/VideoRequests.h"
#include "features/shop/giftbox/GiftBox.h"
#include "features/shop/giftbox/GiftBoxFeature.h"
#include "foundation/Log.h"
#include "foundation/assets/ImgFX.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/Jukebox.h"

namespace features::shop::GiftBox {

namespace {

constexpr double kFadeSeconds = 0.5;
constexpr double kGrowSeconds = 1;
constexpr double kGrownScale = 1.1;
constexpr float kShineSeconds = 2;

}  // namespace

void GiftBoxScene::PlayTrack(std::string_view track) {
    if (auto* music = jukebox.Get()) {
        music->PlayTrack(track);
    }
}

void GiftBoxScene::Initialize(const core::scenes::SceneParameter&) {
    PlayTrack(TreasureTrack);
}

void GiftBoxScene::PickBox(GiftBox& box) {
    if (_boxPicked) {
        return;
    }
    // Set before the request goes out and not reset here, so one popup sends at most one draw even
    // if PickBox is called again before the answer.
    _boxPicked = true;
    if (auto* title = header.Get()) {
        title->Restart();
    }
    PlayTrack(EpicHitTrack);
    for (const auto& each : boxes) {
        if (auto* target = each.Get()) {
            target->SetInteractable(false);
        }
    }
    // The answer arrives later, when the popup or the box may be gone. The callbacks therefore
    // check Refs instead of capturing raw pointers.
    const platform::engine::Ref<GiftBoxScene> self(*this);
    const platform::engine::Ref<GiftBox> picked(box);
    std::make_shared<core::network::VideoBookRandomRequest>()->Request(
        [self, picked](const std::shared_ptr<core::network::VideoBookRandomResponse>& answer) {
            auto* scene = self.Get();
            auto* target = picked.Get();
            if (scene && target && answer) {
                scene->HandleChoose(*answer, *target);
            }
        },
        [self](const core::network::RequestError&) {
            if (auto* scene = self.Get()) {
                scene->CloseScene();
            }
        });
}

void GiftBoxScene::HandleChoose(const core::network::VideoBookRandomResponse& answer,
                                GiftBox& picked) {
    // An empty reward type counts as no prize. Leaving before _prize is set keeps Prize() empty,
    // so GiftBoxLine writes nothing for this draw.
    if (answer.Video.Reward.Type.empty()) {
        foundation::Log::Warning(NoRewardsWarning);
        CloseScene();
        return;
    }
    _prize = core::data::RewardHelper::ToReward(answer.Video.Reward);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto* box = boxes[i].Get();
        // An empty Ref is skipped but still uses up its index. With boxes[0] empty and boxes[1]
        // picked, the number is 1 + 1 = 2.
        if (!box) {
            continue;
        }
        if (box == &picked) {
            _pickedNumber = static_cast<int>(i) + 1;
            box->ShowChosen(*_prize);
        } else {
            box->ShowMissed(*_prize);
        }
    }
    StartRoutine(ShowConfirm());
}

platform::engine::Routine GiftBoxScene::ShowConfirm() {
    // The Refs below are read only after the wait, because their objects may vanish during it.
    co_await platform::engine::WaitForSeconds{ConfirmDelay};
    if (auto* group = congratulation.Get()) {
        // The group is activated first, then fades from its current alpha to 1 in 0.5 s while it
        // grows to 1.1 in 1 s. Neither tween is awaited, so the confirm button shows as they
        // start, not when they end.
        group->GetObject().SetActive(true);
        const platform::engine::Ref<platform::ui::CanvasGroup> target(*group);
        platform::tween::Tweens::Float(group->Alpha(), 1, kFadeSeconds, [target](double alpha) {
            if (auto* live = target.Get()) {
                live->SetAlpha(alpha);
            }
        }).SetTarget(*group);
        platform::tween::Scale(group->GetObject().GetTransform(), kGrownScale, kGrowSeconds);
        if (auto* image = group->GetObject().GetComponent<platform::ui::Image>()) {
            foundation::ImgFX::Shine(*image, kShineSeconds, 1, 0, platform::tween::Ease::OutQuad, 1,
                                     platform::tween::LoopType::Restart);
        }
    }
    // Handled apart from the congratulation, so the button appears even when that group is absent.
    if (auto* confirm = confirmButton.Get()) {
        confirm->SetActive(true);
    }
}

}  // namespace features::shop::GiftBox
