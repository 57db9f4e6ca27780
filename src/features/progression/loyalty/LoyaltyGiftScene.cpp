/*
 * Runs the monthly gift popup from the falling box to the claim. Initialize fills the views from
 * the feature, Update polls until the box is grounded and then centres it, and the box's opened
 * event leads through DisplayRewards to the timed Reveal routine. ClaimGift sends the request
 * separately. Three flags make sure that centring and reveal happen once and that claims do not
 * overlap.
 */
#include "features/progression/loyalty/LoyaltyGiftScene.h"

#include <memory>

#include "features/progression/loyalty/Gift.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "features/progression/loyalty/LoyaltyLogChannel.h"
#include "features/progression/loyalty/LoyaltyRequests.h"
#include "features/progression/loyalty/LoyaltyScene.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/device/physics/PhysicsBody.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/Jukebox.h"
#include "ui/RewardPrefab.h"

namespace features::progression::Loyalty {

namespace {

using platform::engine::WaitForSeconds;
namespace tween = platform::tween;

// A non-null result means that the feature exists and the list has at least one reward, which
// Initialize relies on for index 0 and for its unchecked feature pointer. It points into the
// feature's state, which a later heartbeat can reset, so it must not be held across a wait.
const std::vector<Reward>* GiftRewards() {
    const auto* feature = Feature::Instance();
    return feature && feature->Gift() && !feature->Gift()->empty() ? &*feature->Gift() : nullptr;
}

void Show(platform::engine::Object* object, bool shown = true) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void LoyaltyGiftScene::Initialize(const core::scenes::SceneParameter&) {
    const auto* rewards = GiftRewards();
    if (!rewards) {
        foundation::Log::Error(
            "You are trying to display monthly gift rewards, but the reward array is empty!",
            LogChannelName);
        CloseScene();
        return;
    }
    if (headline) {
        auto* group = headline;
        // Hidden at once because the tween starts only after its delay; the headline is fully
        // visible after 1.0 + 0.5 = 1.5 seconds.
        group->SetAlpha(0);
        tween::Tweens::Float(0, 1, 0.5, [group](double a) { group->SetAlpha(a); })
            .SetDelay(1.0)
            .SetTarget(*group);
    }
    const auto* feature = Feature::Instance();
    if (rankName) {
        rankName->SetText(feature->LevelName());
    }
    if (rankIcon) {
        rankIcon->SetAddress(feature->LevelIconAddress());
    }
    if (reward1) {
        reward1->SetReward((*rewards)[0]);
    }
    if (reward2 && rewards->size() > 1) {
        reward2->SetReward((*rewards)[1]);
    }
    if (gift) {
        const platform::engine::Ref<LoyaltyGiftScene> self(*this);
        gift->opened.Subscribe([self] {
            if (auto* scene = self.Get()) {
                scene->DisplayRewards();
            }
        });
    }
}

void LoyaltyGiftScene::Start() {
    Play("Found Something");
}

void LoyaltyGiftScene::Update() {
    // Polled each frame until the box lands; the flag then keeps the tweens from being started
    // again.
    if (_raysShown || !gift || !gift->IsGrounded()) {
        return;
    }
    _raysShown = true;
    Show(giftRays);
    // Held still while the tweens centre it; the reveal lets it fall again.
    if (auto* body = gift->Rigidbody()) {
        body->SetType(platform::device::BodyType::Static);
    }
    auto& box = gift->GetTransform();
    if (giftRays) {
        tween::Move(box, giftRays->GetTransform().LocalPosition(), 0.5)
            .SetEase(tween::Ease::InOutQuad);
    }
    tween::Scale(box, 1.0, 0.5);
    tween::Rotate(box, {0, 0, 0}, 0.5);
}

void LoyaltyGiftScene::DisplayRewards() {
    if (!_revealing) {
        _revealing = true;
        StartRoutine(Reveal());
    }
}

// Measured from the start, the colliders go and the first reward shows at 1.5 seconds, the second
// reward at 2.0 and the collect button at 3.0.
platform::engine::Routine LoyaltyGiftScene::Reveal() {
    Play("Holy");
    co_await WaitForSeconds{1.5};
    Show(colliders, false);
    if (auto* body = gift ? gift->Rigidbody() : nullptr) {
        const auto at = gift->GetTransform().Position();
        // The body must be dynamic before the torque, since a static one does not turn. Its
        // position is taken from the transform, so the fall starts where the tweens left the box.
        body->SetType(platform::device::BodyType::Dynamic);
        body->SetPosition({at.x, at.y});
        body->ApplyTorque(10);
    }
    Play("Rewards Show");
    if (reward1) {
        Show(&reward1->GetObject());
    }
    co_await WaitForSeconds{0.5};
    // Fetched anew, because the gift may have been replaced or cleared during the waits.
    const auto* rewards = GiftRewards();
    if (reward2 && rewards && rewards->size() > 1) {
        Show(&reward2->GetObject());
    }
    co_await WaitForSeconds{1.0};
    Show(collectButton);
    Play("Pop");
}

void LoyaltyGiftScene::ClaimGift() {
    if (_claiming) {
        return;
    }
    // Blocks a second claim while one is in flight. Only a failure lifts it, so the player can try
    // again; after a success the popup closes.
    _claiming = true;
    const platform::engine::Ref<LoyaltyGiftScene> self(*this);
    std::make_shared<ClaimSurpriseRequest>()->Request(
        [self](const auto&) {
            if (auto* scene = self.Get()) {
                scene->CloseScene();
                ReloadSession();
            }
        },
        [self](const core::network::RequestError&) {
            if (auto* scene = self.Get()) {
                scene->_claiming = false;
            }
        });
}

void LoyaltyGiftScene::Play(const char* track) {
    if (jukebox) {
        jukebox->PlayTrack(track);
    }
}

}  // namespace features::progression::Loyalty
