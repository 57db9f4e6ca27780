/*
 * Runs the gift box from its hint hops to its opening. Start loads the teaser pictures, records
 * the lid's resting place, turns the box and subscribes to its contacts. Update then compares the
 * lid with that place and starts Open once, while contact events and FixedUpdate together keep the
 * count behind IsGrounded.
 */
#include "features/progression/loyalty/Gift.h"

#include <cmath>

#include "features/progression/loyalty/LoyaltyFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/device/physics/PhysicsBody.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/Jukebox.h"

namespace features::progression::Loyalty {

namespace {

using platform::engine::Vector2;
using platform::engine::WaitForSeconds;

// An index past the end leaves the teaser's picture as it is, which covers an empty gift and a
// gift with one reward.
void ShowTeaser(foundation::SkinableImage* teaser, const std::vector<Reward>& rewards,
                std::size_t index) {
    if (!teaser) {
        return;
    }
    if (index < rewards.size()) {
        teaser->SetAddress(rewards[index].ImageAddress());
    }
}

}  // namespace

platform::device::PhysicsBody* Gift::Rigidbody() {
    // The flag, not the pointer, marks the lookup as done, so a box without a body is not searched
    // again on each call.
    if (!_bodyLooked) {
        _bodyLooked = true;
        _body = GetObject().GetComponent<platform::device::PhysicsBody>();
    }
    return _body;
}

void Gift::Start() {
    const auto* feature = Feature::Instance();
    const auto rewards = feature && feature->Gift() ? *feature->Gift() : std::vector<Reward>();
    ShowTeaser(rewardTeaser1, rewards, 0);
    ShowTeaser(rewardTeaser2, rewards, 1);
    if (lid) {
        // Update measures the drag from this point, so it is read before any hint hop can move the
        // lid.
        _lidStart = lid->AnchoredPosition();
    }
    // With the default 15 the turn is a whole number from -15 to 14; 0 skips the draw and leaves
    // the box upright.
    const int turn = maxRandomRotation > 0
                         ? platform::engine::Random::Range(-maxRandomRotation, maxRandomRotation)
                         : 0;
    GetTransform().SetLocalEulerAngles({0, 0, static_cast<double>(turn)});
    if (auto* body = Rigidbody()) {
        // The body gets the same angle as the transform, so the physics and the picture start out
        // agreeing.
        body->SetRotation(turn);
        _contactBegan = body->ContactBegan.SubscribeScoped([this](const auto&) {
            ++_touching;
            Play("Impact");
        });
        _contactEnded = body->ContactEnded.SubscribeScoped([this](const auto&) {
            _touching = _touching > 0 ? _touching - 1 : 0;
            // Ending one contact restarts the count even if others remain. With two contacts and
            // one ending, _touching is 1 and the count 0, so the box is grounded again after 11
            // more steps.
            _groundContacts = 0;
        });
    }
    _teasers = StartRoutine(Teasers());
}

platform::engine::Routine Gift::Teasers() {
    for (;;) {
        co_await WaitForSeconds{5};
        TeaserOpen();
    }
}

void Gift::TeaserOpen() {
    if (!_teaserEnabled || !lid) {
        return;
    }
    // Blocks a second hop until this one completes; an overlapping hop would take a raised
    // position as its base.
    _teaserEnabled = false;
    auto* rect = lid;
    const Vector2 from = rect->AnchoredPosition();
    platform::tween::Tweens::Float(0, 10, 0.2,
                                   [rect, from](double up) {
                                       rect->SetAnchoredPosition({from.x, from.y + up});
                                   })
        .SetLoops(2, platform::tween::LoopType::Yoyo)
        .SetTarget(*rect)
        .OnComplete([self = platform::engine::Ref<Gift>(*this)] {
            // The tween may outlive the box, so the callback goes through a Ref and does nothing
            // once the box is gone.
            if (auto* gift = self.Get()) {
                gift->_teaserEnabled = true;
            }
        });
}

void Gift::Update() {
    if (_opened || !lid) {
        return;
    }
    const Vector2 at = lid->AnchoredPosition();
    // Straight-line distance in any direction, compared strictly: a drag of (60, 80) is exactly
    // 100 and does not open the box yet.
    if (std::hypot(at.x - _lidStart.x, at.y - _lidStart.y) > OpenDistance) {
        // Set before Open starts, so later frames return early and the opening cannot run twice.
        // Stopping the routine ends further hint hops.
        _opened = true;
        StopRoutine(_teasers);
        StartRoutine(Open());
    }
}

platform::engine::Routine Gift::Open() {
    opened.Raise();
    if (glow) {
        glow->SetActive(true);
    }
    if (rewardTeaser1) {
        rewardTeaser1->GetObject().SetActive(true);
    }
    co_await WaitForSeconds{0.8};
    // The feature is fetched again after the wait instead of being held across it, since the gift
    // may have changed in those 0.8 s.
    const auto* feature = Feature::Instance();
    if (rewardTeaser2 && feature && feature->Gift() && feature->Gift()->size() > 1) {
        rewardTeaser2->GetObject().SetActive(true);
    }
}

void Gift::FixedUpdate() {
    if (_touching > 0) {
        ++_groundContacts;
    }
}

void Gift::Play(const char* track) {
    if (jukebox) {
        jukebox->PlayTrack(track);
    }
}

void Gift::OnDestroy() {
    // Both handlers capture this, so they must be gone before the component is.
    _contactBegan.Reset();
    _contactEnded.Reset();
}

}  // namespace features::progression::Loyalty
