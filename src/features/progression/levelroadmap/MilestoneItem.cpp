/*
 * Drives a milestone card from locked to reached to collected, and fades its text as it scrolls
 * past the middle. Waking hides the parts that appear later, listens for collect answers and
 * starts the text box poll; the data then picks the final or the feature look, and activation
 * lights the card and offers a button. A collect tap only sends the request, and the card changes
 * when the controller reports its level. Most widget pointers are checked before use, so a
 * template may leave those parts out.
 */
#include "features/progression/levelroadmap/MilestoneItem.h"

#include <chrono>
#include <string>

#include "content/SceneSkeleton.h"
#include "core/data/DataManager.h"
#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusFeature.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelFeature.h"
#include "features/progression/levelroadmap/LevelRoadmapFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"

namespace features::progression::LevelRoadmap {

namespace {

namespace tween = platform::tween;
using platform::engine::Object;
using platform::ui::CanvasGroup;

// Sets the starting alpha at once, so the group does not keep its old look until the tween's first
// step. The lambda holds a bare pointer, which is why the tween is bound to the group as its
// target.
void Fade(CanvasGroup* group, double from, double to, double seconds) {
    if (!group) {
        return;
    }
    group->SetAlpha(from);
    tween::Tweens::Float(from, to, seconds, [group](double a) {
        group->SetAlpha(a);
    }).SetTarget(*group);
}

void SetAlpha(CanvasGroup* group, double alpha) {
    if (group) {
        group->SetAlpha(alpha);
    }
}

// Accepts null, which lets callers pass the object of an optional widget without a branch of their
// own.
void SetShown(Object* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Tweens the local position and changes only y; x and z keep the values they have when the call is
// made.
void MoveY(platform::engine::Component* component, double y, double seconds) {
    if (!component) {
        return;
    }
    auto& transform = component->GetObject().GetTransform();
    auto to = transform.LocalPosition();
    to.y = y;
    platform::tween::Move(transform, to, seconds);
}

// The feature picture turns about its vertical axis between -20 and +20 degrees and floats
// 10 units down and back, each for ever after its own random delay of up to 2 s.
void Sway(Object& pictureObject) {
    auto& picture = pictureObject.GetTransform();
    const platform::engine::Ref<Object> target(pictureObject);
    // The first turn only reaches -20 degrees. The endless swing starts on its completion because
    // a yoyo runs between its own start and end: looping this turn would swing between the resting
    // angle and -20, never reaching +20.
    tween::Rotate(picture, {0, -20, 0}, 2.0)
        .SetEase(tween::Ease::InOutQuad)
        .SetDelay(platform::engine::Random::Range(0.0, 2.0))
        .OnComplete([target] {
            if (auto* alive = target.Get()) {
                tween::Rotate(alive->GetTransform(), {0, 20, 0}, 2.0)
                    .SetEase(tween::Ease::InOutQuad)
                    .SetLoops(-1, tween::LoopType::Yoyo);
            }
        });
    // The float is a separate tween with its own delay, so turn and float are out of step, as are
    // neighbouring cards. A picture at local y 50 moves between 50 and 40.
    auto down = picture.LocalPosition();
    down.y -= 10;
    tween::Move(picture, down, 2.0)
        .SetEase(tween::Ease::InOutQuad)
        .SetDelay(platform::engine::Random::Range(0.0, 2.0))
        .SetLoops(-1, tween::LoopType::Yoyo);
}

LevelRoadmapDataController* MilestoneItemController() {
    auto* feature = Feature::Instance();
    return feature ? feature->DataController() : nullptr;
}

}  // namespace

void MilestoneItem::Awake() {
    SetAlpha(textbox, 0);
    SetAlpha(toFeatureBtn, 0);
    SetShown(collectBtn, false);
    SetAlpha(checkmarkImage, 0);
    SetAlpha(activeBg, 0);
    if (const auto* data = core::data::DataManager::Running()) {
        // Read once: a card keeps the level the player had when it woke, and UpdateTextbox
        // compares against that. Without player data it stays 0.
        _userLevel = data->User().Level();
    }
    const platform::engine::Ref<MilestoneItem> self(*this);
    if (auto* controller = MilestoneItemController()) {
        _collected = controller->CollectDataReceived.SubscribeScoped([self](std::int32_t level) {
            if (auto* card = self.Get()) {
                card->OnCollected(level);
            }
        });
    }
    // Polls four times a second for as long as the card lives, as the card gets no call when the
    // road scrolls.
    foundation::ExtensionMethods::DelayAction(
        *this, foundation::Action(this, &MilestoneItem::UpdateTextbox), 0.25, -1);
}

void MilestoneItem::SetData(const Item& item) {
    _featureData = item;
    // Decided here, and Minimize and Unminimize depend on it, so the data must be set before
    // either is called.
    _isLastMilestone = item.Slug == FinalSlug;
    if (reward) {
        // The first reward is the one shown. A card without rewards passes null explicitly, so the
        // widget is told there is nothing to show.
        if (item.HasRewards()) {
            reward->SetReward(core::data::RewardHelper::ToReward(item.Rewards->front()));
        } else {
            reward->SetReward(nullptr);
        }
    }
    if (_isLastMilestone) {
        if (finalBg) {
            finalBg->SetAddress(std::string(ImagePrefix) + std::string(FinalSlug));
            finalBg->GetObject().SetActive(true);
        }
        SetShown(featureImage ? &featureImage->GetObject() : nullptr, false);
        SetShown(toFeatureBtn ? &toFeatureBtn->GetObject() : nullptr, false);
    } else {
        SetShown(finalBg ? &finalBg->GetObject() : nullptr, false);
        if (featureImage) {
            featureImage->SetAddress(std::string(ImagePrefix) + item.Slug);
            Sway(featureImage->GetObject());
        }
        // Only these two bonuses have a countdown, so only their cards run the one-second refresh.
        // RefreshFeatureButton relies on this when it treats any slug but the wheel's as the daily
        // bonus.
        if (item.Slug == "magic-wheel" || item.Slug == "daily-login-bonus") {
            foundation::ExtensionMethods::DelayActionWithId(
                *this, "featureButton",
                foundation::Action(this, &MilestoneItem::RefreshFeatureButton), 1.0, -1, true);
        }
    }
    if (header) {
        header->SetText(item.Name);
    }
    if (desc) {
        desc->SetText(item.Description);
    }
    if (item.HasRewards()) {
        SetShown(collectBtnText, false);
    }
}

void MilestoneItem::SetLevel(std::int32_t value) {
    _level = value;
    if (level) {
        level->AddReplacement("level", std::to_string(value));
    }
}

// Works one way: false leaves the card as it is and does not lock a reached card again.
void MilestoneItem::Activate(bool active) {
    if (!active) {
        return;
    }
    _activated = true;
    Fade(activeBg, 0, 1, 1.0);
    Fade(checkmarkImage, 0, 1, 1.0);
    Fade(inactiveBg, 1, 0, 1.0);
    Fade(lockImage, 1, 0, 1.0);
    const platform::engine::Ref<MilestoneItem> self(*this);
    // The buttons wait for the one-second fades to end. The data is read when the delay runs out,
    // not now, so it may still be set within that second; a card without data by then gets no
    // button.
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            auto* card = self.Get();
            if (!card || !card->_featureData) {
                return;
            }
            // An uncollected reward shows the collect button and keeps the feature button at alpha
            // 0. A collected one, or no reward at all, gives the reverse.
            const bool collectable =
                card->_featureData->HasRewards() && !card->_featureData->Collected;
            SetShown(card->collectBtnText, !collectable);
            SetAlpha(card->toFeatureBtn, collectable ? 0 : 1);
            SetShown(card->collectBtn, collectable);
        },
        1.0);
}

// Raises and shrinks the picture holder and lowers both texts by 20 units against the Unminimize
// positions. The last milestone has its own full picture and keeps its layout.
void MilestoneItem::Minimize() {
    if (_isLastMilestone) {
        return;
    }
    MoveHolder(375, 0.4);
    MoveY(header, 20, 0.5);
    MoveY(desc, -34, 0.5);
}

void MilestoneItem::Unminimize() {
    if (_isLastMilestone) {
        return;
    }
    MoveHolder(120, 0.8);
    MoveY(header, 40, 0.5);
    MoveY(desc, -14, 0.5);
}

// Moves and scales together over half a second. The y is absolute, so repeated calls with the same
// values do not add up.
void MilestoneItem::MoveHolder(double y, double scale) {
    if (!featureContainer) {
        return;
    }
    auto& transform = featureContainer->GetTransform();
    auto to = transform.LocalPosition();
    to.y = y;
    platform::tween::Move(transform, to, 0.5);
    platform::tween::Scale(transform, scale, 0.5);
}

void MilestoneItem::OnClick() {
    if (_featureData) {
        if (auto* feature = Feature::Instance()) {
            feature->OpenFeatureBySlug(_featureData->Slug);
        }
    }
}

// Sends the level only. The buttons stay as they are until OnCollected hears the answer, so a
// request that brings none leaves the collect button in place.
void MilestoneItem::OnCollectClick() {
    if (auto* controller = MilestoneItemController()) {
        controller->RequestCollect(_level);
    }
}

// Every subscribed card hears each collect answer, so the level picks the one concerned: an answer
// for 10 leaves the card of level 15 alone.
void MilestoneItem::OnCollected(std::int32_t collectedLevel) {
    if (collectedLevel != _level || !collectBtn) {
        return;
    }
    auto* group = collectBtn->GetComponent<CanvasGroup>();
    Object* button = collectBtn;
    if (group) {
        // The button is switched off only after its fade, since hiding the object first would hide
        // the fade too. Without a canvas group there is nothing to fade and it goes at once.
        tween::Tweens::Float(1, 0, 0.5, [group](double a) { group->SetAlpha(a); })
            .SetTarget(*group)
            .OnComplete([button] { button->SetActive(false); });
    } else {
        button->SetActive(false);
    }
    Fade(toFeatureBtn, 0, 1, 0.5);
}

void MilestoneItem::UpdateTextbox() {
    // While a fade runs the poll does nothing. A card that crosses the edge meanwhile is caught by
    // a later poll, as the shown flag then differs from its place.
    if (!textbox || _isTextboxAnimating) {
        return;
    }
    // Climbs to the topmost parent, whose world x serves as the centre that distances are measured
    // from.
    const Object* root = &GetObject();
    while (root->Parent()) {
        root = root->Parent();
    }
    const double distance =
        GetObject().GetTransform().Position().x - root->GetTransform().Position().x;
    // Both ends are exclusive: a card 2.4 units away shows its text, one at exactly 2.5 does not.
    const bool show = distance > -TextboxRange && distance < TextboxRange;
    if (show == _isTextboxShown) {
        return;
    }
    _isTextboxShown = show;
    _isTextboxAnimating = true;
    auto* group = textbox;
    const platform::engine::Ref<MilestoneItem> self(*this);
    tween::Tweens::Float(show ? 0 : 1, show ? 1 : 0, show ? 0.25 : 0.125,
                         [group](double a) { group->SetAlpha(a); })
        .SetTarget(*group)
        .OnComplete([self] {
            if (auto* card = self.Get()) {
                card->_isTextboxAnimating = false;
            }
        });
    // Only the card at the player's own level makes room for its text: the picture goes up to 375
    // at scale 0.4 while the text shows, and back to 325 at 0.8 when it hides.
    if (_level == _userLevel) {
        MoveHolder(show ? 375 : 325, show ? 0.4 : 0.8);
    }
}

void MilestoneItem::RefreshFeatureButton() {
    if (!_featureData) {
        return;
    }
    // These defaults stand when the bonus feature has no instance: the button is disabled and the
    // countdown shows zero.
    bool collectable = false;
    std::chrono::seconds left{0};
    if (_featureData->Slug == "magic-wheel") {
        if (const auto* wheel = bonuses::MagicBonusWheel::Feature::Instance()) {
            collectable = wheel->IsCollectAble();
            left = wheel->TimeUntilCollect();
        }
    } else if (const auto* bonus = bonuses::DailyLoginBonus::Feature::Instance()) {
        collectable = bonus->HasCollectableReward();
        left = bonus->TimeUntilNextCollect();
    }
    if (toFeatureButton) {
        toFeatureButton->SetInteractable(collectable);
    }
    if (!toFeatureTxt) {
        return;
    }
    if (collectable) {
        toFeatureTxt->SetText(content::Translated("levelroadmap.check_it_out"));
    } else {
        toFeatureTxt->SetText(
            core::l10n::CoreExtensionMethods::Formatted(std::chrono::milliseconds(left)));
    }
}

void MilestoneItem::OnDestroy() {
    _collected.Reset();
    Component::OnDestroy();
}

}  // namespace features::progression::LevelRoadmap
