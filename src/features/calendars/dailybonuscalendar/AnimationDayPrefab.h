#pragma once
// AnimationDayPrefab: an animated door (namespace features::calendars::DailyBonusCalendar): a
// BaseDayPrefab whose skeleton plays the animation of the door's state, with its day number
// and milestone badge.
//
//   door.GetFullAnimationNameByState("");   // "door_idle" for an open door of the default theme
//
// Skeleton. On the first showing (and on every redraw) the door takes its custom animation name
// from the strip's layout, loads the skeleton of its load mode from the theme's folder of door
// skeletons (DayIndex: prefix + Day + offset + suffix; Custom: prefix + name + suffix; None and
// AnimationOnly load nothing) and plays its state's loop. A missing skeleton keeps the current
// one; a load that ends after the door is gone does nothing. Hidden, the skeleton freezes.
//
// Buying. A tap hands a transparent copy of the skeleton to the buy-day popup and stops the
// door's Updated listening; the purchase of its day redraws it, the collection plays the open
// animation (IdleOpenOpened mode) and marks the event dirty 3 s later, or at once without one.
//
// Rules: main thread only. Listeners end with the door.

#include <functional>
#include <string>

#include "features/calendars/dailybonuscalendar/BaseDayPrefab.h"
#include "platform/engine/Task.h"

namespace platform::device {
class SkeletonAnimation;
class SkeletonData;
}  // namespace platform::device
namespace foundation {
class SkinableImage;
}

namespace features::calendars::DailyBonusCalendar {

class DayIndexer;

class AnimationDayPrefab : public BaseDayPrefab {
public:
    enum class SkeletonLoadMode { DayIndex = 0, Custom = 1, None = 2, AnimationOnly = 3 };
    enum class SkeletonAutoAnimationMode { IdleOpenOpened = 0, Idle = 2, IdleInactive = 3 };
    static constexpr double DirtyAfterOpen = 3.0;

    // --- Set in the template
    SkeletonLoadMode animationLoadMode = SkeletonLoadMode::DayIndex;
    SkeletonAutoAnimationMode autoAnimationMode = SkeletonAutoAnimationMode::IdleOpenOpened;
    platform::device::SkeletonAnimation* skeletonAnimation = nullptr;
    bool restartAnimationOnVisible = false;
    // The theme's folder of door skeletons.
    std::string skeletonFolder = "skeletons/doors/";
    int dayIndexOffsetFile = 0;
    std::string skeletonFilePrefix;
    std::string skeletonFileSuffix;
    std::string animationPrefix;
    std::string idleAnimationSuffix;
    std::string openAnimationSuffix;
    std::string openedIdleAnimationSuffix;
    std::string idleInactiveAnimationSuffix;
    bool useDayConfigCustomAnimationName = false;
    std::string idleAnimation;
    std::string openAnimation;
    std::string openedIdleAnimation;
    DayIndexer* indexer = nullptr;
    foundation::SkinableImage* milestone = nullptr;

    void OnTapBuyButton() override;
    void OnHidden() override;
    void OnVisible(bool reinitialize) override;
    // Fire and forget: loads and assigns the skeleton, then plays the state's loop.
    virtual void SetAnimation(const std::string& customAnimation);

    platform::device::SkeletonAnimation* GetSkeleton() const { return skeletonAnimation; }
    bool IsAnimationPlaying() const { return _isAnimationPlaying; }
    void SetIsAnimationPlaying(bool playing);
    std::string GetFullAnimationNameByState(const std::string& customAnimationName) const;
    void PlayAnimation(const std::string& name, bool loop, std::function<void()> callback = {});
    void AssignSkeletonAsset(std::shared_ptr<const platform::device::SkeletonData> asset);
    void SetIndexer();
    void UpdateMilestone();
    void OnDayPurchased(const DayConfig& config);
    void OnDayCollected(const DayConfig& config);
    // The theme address of the skeleton SetAnimation loads; empty when its mode loads none.
    std::string SkeletonAddress(const std::string& customAnimation) const;

protected:
    void OnDestroy() override;

private:
    platform::engine::Task<void> LoadAndPlay(std::string customAnimation);
    void AutoPlay(const std::string& customAnimation);

    bool _isAnimationPlaying = false;
    std::string _customAnimationSlug;
    bool _animationIsSet = false;
    platform::engine::Subscription _purchased;
    platform::engine::Subscription _collected;
};

}  // namespace features::calendars::DailyBonusCalendar
