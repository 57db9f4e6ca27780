/*
 * Drives the skeleton of a calendar door: picks and loads it, chooses the animation for the door's
 * state, and runs the door's side of buying and collecting. OnVisible leads through SetAnimation
 * to the coroutine LoadAndPlay, which assigns the skeleton and then lets AutoPlay start the loop.
 * _isAnimationPlaying holds the wanted play state apart from the skeleton, because a skeleton may
 * arrive after the door was shown or hidden. A tap swaps the Updated subscription for two scoped
 * ones on the purchase and the collection of this day, and the handlers of those bring the door
 * back to normal listening.
 */
#include "features/calendars/dailybonuscalendar/AnimationDayPrefab.h"

#include <exception>
#include <memory>
#include <utility>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarLogChannel.h"
#include "features/calendars/dailybonuscalendar/DayIndexer.h"
#include "features/calendars/dailybonuscalendar/DaysManager.h"
#include "features/calendars/dailybonuscalendar/SoundController.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/content/TextAsset.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/device/animation/SkeletonData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

// Lets a custom animation name replace the default; an empty one counts as not given.
std::string Or(const std::string& custom, const std::string& fallback) {
    return custom.empty() ? fallback : custom;
}

}  // namespace

// The base class draws the door's content first, then the skeleton is switched on and unfrozen.
// Badge, number and skeleton are set up only on the first showing or on a redraw, so scrolling a
// door in and out doesn't load its skeleton again.
void AnimationDayPrefab::OnVisible(bool reinitialize) {
    BaseDayPrefab::OnVisible(reinitialize);
    if (skeletonAnimation) {
        skeletonAnimation->GetObject().SetActive(true);
    }
    SetIsAnimationPlaying(true);
    if (reinitialize || !_animationIsSet) {
        UpdateMilestone();
        SetIndexer();
        // Mode None skips SetAnimation altogether, so nothing is loaded or started here.
        // AnimationOnly does go through it: its address is empty, and just the loop is played on
        // the skeleton already in place.
        if (animationLoadMode != SkeletonLoadMode::None) {
            auto* manager = Manager();
            SetAnimation(manager && Data() ? manager->CustomAnimationName(Data()->Day) : "");
        }
        // Set without waiting for the load, so a door shown again while its skeleton is still
        // loading doesn't start a second load.
        _animationIsSet = true;
    } else if (restartAnimationOnVisible && skeletonAnimation) {
        // Setting the current animation again under its own name and loop flag starts it from the
        // beginning. With nothing on track 0 there is nothing to restart.
        if (const auto* current = skeletonAnimation->Current(0)) {
            skeletonAnimation->SetAnimation(0, current->AnimationName(), current->Loop());
        }
    }
}

void AnimationDayPrefab::OnHidden() {
    SetIsAnimationPlaying(false);
    if (skeletonAnimation) {
        skeletonAnimation->GetObject().SetActive(false);
    }
    // The sound is addressed by Day + 1, the same number SetIndexer displays: Day 4 stops the
    // sound of 5.
    if (auto* sound = SoundController::Instance(); sound && Data()) {
        sound->StopDayVisible(Data()->Day + 1);
    }
}

// The flag is stored even when no skeleton data is there to act on; AssignSkeletonAsset applies it
// later. A time scale of 0 freezes the pose without losing the track.
void AnimationDayPrefab::SetIsAnimationPlaying(bool playing) {
    _isAnimationPlaying = playing;
    if (skeletonAnimation && skeletonAnimation->Data()) {
        skeletonAnimation->SetTimeScale(playing ? 1 : 0);
    }
}

// With the default folder, prefix "door_", offset 1 and suffix "_a", Day 4 in DayIndex mode asks
// for the variant of "skeletons/doors/door_5_a". An empty result tells LoadAndPlay to load
// nothing, which is also the outcome for Custom mode without a name.
std::string AnimationDayPrefab::SkeletonAddress(const std::string& customAnimation) const {
    auto* event = Event::Instance();
    if (!event || !Data()) {
        return "";
    }
    switch (animationLoadMode) {
        case SkeletonLoadMode::Custom:
            if (customAnimation.empty()) {
                return "";
            }
            return event->GetAssetAddressVariant(skeletonFolder + skeletonFilePrefix +
                                                 customAnimation + skeletonFileSuffix);
        case SkeletonLoadMode::DayIndex:
            return event->GetAssetAddressVariant(skeletonFolder + skeletonFilePrefix +
                                                 std::to_string(Data()->Day + dayIndexOffsetFile) +
                                                 skeletonFileSuffix);
        case SkeletonLoadMode::None:
        case SkeletonLoadMode::AnimationOnly:
            break;
    }
    return "";
}

void AnimationDayPrefab::SetAnimation(const std::string& customAnimation) {
    LoadAndPlay(customAnimation).Forget(LogChannelName);
}

// The name is taken by value because the coroutine outlives the call, and a reference could dangle
// after the first suspension. For the same reason the door is reached through a Ref once the load
// has been awaited.
platform::engine::Task<void> AnimationDayPrefab::LoadAndPlay(std::string customAnimation) {
    _customAnimationSlug = customAnimation;
    const platform::engine::Ref<AnimationDayPrefab> self(*this);
    try {
        const std::string address = SkeletonAddress(customAnimation);
        if (!address.empty()) {
            auto load = co_await foundation::AssetManager::LoadSkinnedAssetAsync<
                platform::content::TextAsset>(address, true);
            // The door may have been destroyed during the wait, so no member is touched before
            // this check. The handle is released on this exit too, otherwise the loaded asset
            // would stay held.
            auto* door = self.Get();
            if (!door || door->GetObject().IsDestroying()) {
                foundation::AssetManager::Release(load.Handle);
                co_return;
            }
            // Parsing comes before the release because it reads the text of the asset that the
            // handle holds.
            auto data =
                load.Asset ? platform::device::SkeletonData::Parse(load.Asset->Text()) : nullptr;
            foundation::AssetManager::Release(load.Handle);
            if (data) {
                door->AssignSkeletonAsset(std::move(data));
            } else {
                door->SetIsAnimationPlaying(door->_isAnimationPlaying);
            }
        } else if (animationLoadMode == SkeletonLoadMode::Custom) {
            SetIsAnimationPlaying(_isAnimationPlaying);
        }
        // Reached with or without a new skeleton, so a missing file still gets the state's loop on
        // the current skeleton. An exception skips this step.
        if (auto* door = self.Get()) {
            door->AutoPlay(customAnimation);
        }
    } catch (const std::exception&) {
        // A failed load ends the operation unreported; the door keeps what it shows.
    }
}

// The layout's custom name counts only when the template opts in; otherwise the default idle names
// apply.
void AnimationDayPrefab::AutoPlay(const std::string& customAnimation) {
    PlayAnimation(
        GetFullAnimationNameByState(useDayConfigCustomAnimationName ? customAnimation : ""), true);
}

void AnimationDayPrefab::AssignSkeletonAsset(
    std::shared_ptr<const platform::device::SkeletonData> asset) {
    if (!skeletonAnimation) {
        return;
    }
    // Tracks are cleared before the data is swapped, since they play animations belonging to the
    // old skeleton. The play state is applied again afterwards, so a skeleton that arrives while
    // the door is hidden starts frozen.
    skeletonAnimation->ClearTracks();
    skeletonAnimation->SetSkeletonData(std::move(asset));
    SetIsAnimationPlaying(_isAnimationPlaying);
}

// The two Idle modes ignore the door's state; IdleOpenOpened falls through to the second switch.
// With prefix "door_", idle name "idle" and empty suffixes, IdleInactive gives
// "door_idle-inactive". A purchased door starts from openedIdleAnimation instead, and a door
// without data is treated as open.
std::string AnimationDayPrefab::GetFullAnimationNameByState(
    const std::string& customAnimationName) const {
    switch (autoAnimationMode) {
        case SkeletonAutoAnimationMode::IdleInactive:
            return animationPrefix + Or(customAnimationName, idleAnimation) + idleAnimationSuffix +
                   "-inactive";
        case SkeletonAutoAnimationMode::Idle:
            return animationPrefix + Or(customAnimationName, idleAnimation) + idleAnimationSuffix;
        case SkeletonAutoAnimationMode::IdleOpenOpened:
            break;
    }
    switch (Data() ? Data()->Status() : RewardState::Open) {
        case RewardState::Locked:
            return animationPrefix + Or(customAnimationName, idleAnimation) +
                   idleInactiveAnimationSuffix;
        case RewardState::Purchased:
            return animationPrefix + Or(customAnimationName, openedIdleAnimation) +
                   openedIdleAnimationSuffix;
        case RewardState::Open:
            break;
    }
    return animationPrefix + Or(customAnimationName, idleAnimation) + idleAnimationSuffix;
}

void AnimationDayPrefab::PlayAnimation(const std::string& name, bool loop,
                                       std::function<void()> callback) {
    if (!skeletonAnimation || name.empty()) {
        return;
    }
    // Replaces whatever plays on track 0. The callback is tied to this entry, for a single
    // completion.
    auto* entry = skeletonAnimation->SetAnimation(0, name, loop);
    if (entry && callback) {
        entry->Completed.SubscribeOnce(
            [callback = std::move(callback)](platform::device::TrackEntry&) { callback(); });
    }
}

void AnimationDayPrefab::SetIndexer() {
    if (indexer && Data()) {
        indexer->SetIndex(Data()->Day + 1);
    }
}

void AnimationDayPrefab::UpdateMilestone() {
    auto* event = Event::Instance();
    if (!milestone || !Data() || !event) {
        return;
    }
    // The badge appears from a multiplier of 2 upwards: 3 adds "-3x" to the milestone address,
    // while 1 or less hides it.
    const int multiplier = Data()->MilestoneMultiplier;
    milestone->GetObject().SetActive(multiplier > 1);
    if (multiplier > 1) {
        milestone->SetAddress(event->GetAssetAddressVariant("images/calendar/milestone") + "-" +
                              std::to_string(multiplier) + "x");
    }
}

// Prepares the popup's skeleton copy and the two listeners before opening the popup, so that
// neither is missing once the player acts there.
void AnimationDayPrefab::OnTapBuyButton() {
    auto* event = Event::Instance();
    if (!event || !Data()) {
        return;
    }
    platform::device::SkeletonAnimation* clone = nullptr;
    if (skeletonAnimation) {
        auto& source = skeletonAnimation->GetObject();
        auto& copy = platform::engine::Object::Create(source.Name(), &GetObject());
        const auto& from = platform::ui::EnsureRect(source);
        auto& to = platform::ui::EnsureRect(copy);
        to.SetAnchoredPosition(from.AnchoredPosition());
        to.SetSizeDelta(from.SizeDelta());
        // The copy starts invisible over the original; BuyDayScene raises its alpha to 1 after
        // moving it into the popup.
        copy.AddComponent<platform::ui::CanvasGroup>().SetAlpha(0);
        clone = &copy.AddComponent<platform::device::SkeletonAnimation>(skeletonAnimation->Data());
        if (autoAnimationMode == SkeletonAutoAnimationMode::IdleOpenOpened) {
            clone->SetAnimation(0, GetFullAnimationNameByState(_customAnimationSlug), true);
        }
    }
    // With Updated silenced, an event refresh can't redraw the door in the middle of buying. The
    // day number is captured by value, so the handlers keep matching the tapped door even after
    // its data is replaced.
    StopListeningToUpdated();
    const int day = Data()->Day;
    _purchased = event->DayPurchased.SubscribeScoped([this, day](const DayConfig& config) {
        if (config.Day == day) {
            OnDayPurchased(config);
        }
    });
    _collected = event->DayCollected.SubscribeScoped([this, day](const DayConfig& config) {
        if (config.Day == day) {
            OnDayCollected(config);
        }
    });
    event->ShowBuyDayConfirm(*Data(), clone, false);
}

// The subscription is dropped first, so one tap leads to one redraw. Initialize is called on the
// base class, but its OnVisible(true) is virtual and lands in this class, which sets up the
// skeleton again. It also resumes listening to Updated.
void AnimationDayPrefab::OnDayPurchased(const DayConfig& config) {
    _purchased.Reset();
    const DayConfig copy = config;
    BaseDayPrefab::Initialize(copy, Manager(), true);
}

void AnimationDayPrefab::OnDayCollected(const DayConfig& /*config*/) {
    _collected.Reset();
    // Listening resumes before the event is marked dirty, so the door hears the refresh that may
    // follow.
    ListenToUpdated();
    auto* event = Event::Instance();
    if (autoAnimationMode == SkeletonAutoAnimationMode::IdleOpenOpened && event) {
        const std::string name = !_customAnimationSlug.empty() && useDayConfigCustomAnimationName
                                     ? _customAnimationSlug
                                     : openAnimation;
        if (name.empty()) {
            event->SetDirty();
        } else {
            PlayAnimation(animationPrefix + name + openAnimationSuffix, false);
            // The delay leaves the open animation time to play before a refresh. The event is
            // looked up again when the delay ends, as it may be gone by then.
            foundation::ExtensionMethods::DelayAction(
                *this,
                [] {
                    if (auto* live = Event::Instance()) {
                        live->SetDirty();
                    }
                },
                DirtyAfterOpen);
        }
    }
    if (auto* sound = SoundController::Instance()) {
        sound->PlayOpenDay();
    }
}

void AnimationDayPrefab::OnDestroy() {
    // Both handlers capture a raw this, so they must end before the door does.
    _purchased.Reset();
    _collected.Reset();
    BaseDayPrefab::OnDestroy();
}

}  // namespace features::calendars::DailyBonusCalendar
