/*
 * Plays one wheel spin, from the opening fade to the reward popup. Initialize reads the
 * parameters, dresses the scene and subscribes to the wheel's two events: the start sends the
 * spend request, the finish records where the reel landed. Those two paths end in no fixed order,
 * so each sets its own flag and then calls OpenRewardWhenReady, which acts once both flags are
 * set. Callbacks that can run after the scene or image is gone hold a Ref and test it before use.
 */
#include "features/collection/vovedarowheel/WheelScene.h"

#include <memory>

#include "core/data/OfferManager.h"
#include "features/collection/vovedarowheel/Reel.h"
#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "features/collection/vovedarowheel/VovedaroWheelLogChannel.h"
#include "features/collection/vovedarowheel/VovedaroWheelRequests.h"
#include "features/collection/vovedarowheel/Wheel.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace features::collection::VovedaroWheel {

namespace {

// 500000 -> "500 000".
std::string Grouped(std::int64_t amount) {
    std::string digits = std::to_string(amount < 0 ? -amount : amount);
    // Working from the right keeps the positions still to come valid after each insert: "1234567"
    // gets a space at 4, then at 1, giving "1 234 567".
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
        digits.insert(static_cast<std::size_t>(i), " ");
    }
    return (amount < 0 ? "-" : "") + digits;
}

}  // namespace

void WheelScene::Initialize(const core::scenes::SceneParameter& parameter) {
    if (auto* offers = core::data::OfferManager::Running()) {
        offers->BlockOffers();
    }
    if (auto* shade = darkener.Get()) {
        // Read before the alpha is overwritten below, because this value is where the fade has to
        // end.
        const double opacity = shade->Alpha();
        auto color = shade->GetColor();
        color.a = 1;
        shade->SetColor(color);
        const platform::engine::Ref<platform::ui::Image> target(*shade);
        platform::tween::Tweens::Float(1, opacity, 0.5,
                                       [target](double alpha) {
                                           if (auto* image = target.Get()) {
                                               auto faded = image->GetColor();
                                               faded.a = alpha;
                                               image->SetColor(faded);
                                           }
                                       })
            .SetDelay(0.2)
            .SetTarget(*shade);
    }
    using foundation::ExtensionMethods::GetValueAs;
    _wheelType = GetValueAs<CreditType>(parameter, "wheelType");
    _rarity = GetValueAs<VovedaroWheel::Rarity>(parameter, "rarity");
    _reward = GetValueAs<std::optional<core::data::RewardHelper::Reward>>(parameter, "reward");
    auto* feature = Feature::Instance();
    // With no feature instance the pool is empty, and the wheel is still set up with the reward
    // alone.
    const auto pool = feature ? feature->GetPotentialRewards(_wheelType, _rarity)
                              : std::vector<core::data::RewardHelper::Reward>{};
    auto* spinner = wheel.Get();
    // Without a reward nothing is subscribed or set up, so no spin can start from here and no
    // request is sent.
    if (spinner && _reward) {
        const platform::engine::Ref<WheelScene> self(this);
        // Both handlers are in place before Setup, so an event raised from then on is not missed.
        spinner->onWheelStarted.Subscribe([self] {
            if (auto* scene = self.Get()) {
                scene->Spin();
            }
        });
        spinner->onWheelFinished.Subscribe([self] {
            if (auto* scene = self.Get()) {
                scene->ShowRewardScene();
            }
        });
        spinner->Setup(_wheelType, _rarity, *_reward, pool);
    }
    if (auto* image = background.Get()) {
        // For a token wheel of rarity R7 this gives
        // "vovedarowheel/graphics/wheel/token/r7/background".
        image->SetAddress("vovedarowheel/graphics/wheel/" + ToLowerString(_wheelType) + "/" +
                          ToLowerString(_rarity) + "/background");
    }
    if (auto* stars = starsParticles.Get()) {
        stars->SetActive(_wheelType == CreditType::Token);
    }
    if (auto* chips = chipsParticles.Get()) {
        chips->SetActive(_rarity == VovedaroWheel::Rarity::R7);
    }
}

void WheelScene::Spin() {
    // An event handler cannot await, so the task is left to run on by itself.
    SpinAsync().Forget(LogChannelName);
}

platform::engine::Task<void> WheelScene::SpinAsync() {
    // Taken before the first suspension: the scene can be destroyed while the request is under
    // way, so after it members are reached only through the Ref.
    const platform::engine::Ref<WheelScene> self(this);
    const auto answer = co_await std::make_shared<SpinRequest>(_wheelType, _rarity)->RequestAsync();
    auto* scene = self.Get();
    if (!scene) {
        co_return;
    }
    auto* feature = Feature::Instance();
    // A missing answer, a missing feature and a refused OpenReward count alike. _paid then stays
    // false, so a reel that stops later opens no popup.
    if (!answer || !feature || !feature->OpenReward()) {
        foundation::Log::Warning("The wheel's spend failed; back to the inventory", LogChannelName);
        if (feature) {
            feature->OpenInventoryScene();
        }
        co_return;
    }
    scene->_paid = true;
    scene->OpenRewardWhenReady();
}

void WheelScene::ShowRewardScene() {
    _stopped = true;
    auto* spinner = wheel.Get();
    auto* reel = spinner ? spinner->GetReel() : nullptr;
    if (reel && _reward) {
        // The field counts from zero and the text from one: index 3 on a reel of ten reads "field
        // 4 of 10". An index past the end of the prize order falls back to the reward passed in.
        const int field = reel->CurrentField();
        const auto& order = spinner->PrizeOrder();
        const auto& won = field < static_cast<int>(order.size()) ? order[field] : *_reward;
        _landed = ToLowerString(_wheelType) + " " + ToLowerString(_rarity) + " | field " +
                  std::to_string(field + 1) + " of " + std::to_string(reel->FieldCount()) +
                  " | won " + Grouped(won.Amount()) + " " + won.Key();
    }
    OpenRewardWhenReady();
}

void WheelScene::OpenRewardWhenReady() {
    // _rewardShown lets the popup open once, even if either path calls again.
    if (!_stopped || !_paid || _rewardShown) {
        return;
    }
    _rewardShown = true;
    if (auto* feature = Feature::Instance()) {
        feature->OpenRewardScene();
    }
}

void WheelScene::OnDestroy() {
    // Takes back the block set in Initialize, which would otherwise outlast the scene.
    if (auto* offers = core::data::OfferManager::Running()) {
        offers->UnblockOffers();
    }
    SceneController::OnDestroy();
}

}  // namespace features::collection::VovedaroWheel
