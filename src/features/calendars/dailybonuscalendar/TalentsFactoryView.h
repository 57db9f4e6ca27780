#pragma once
// TalentsFactoryView: the trophy factory page of the calendar's main scene (namespace
// features::calendars::DailyBonusCalendar): the production line with its progress to the next
// trophy, the storage with its fill, the collection level, and the buttons that collect the
// storage and open the three upgrade popups.
//
// While shown it redraws every second (the first time at once) and on every Updated of the
// event. Each line's skeleton plays its state's loop ("production_idle" + level ...), set only
// when it is not already playing it. Collecting sends the request without waiting, suspends
// the redraw and plays "storage_collect" + level once; its end resumes the redraw.
//
// Rules: main thread only. Nothing is drawn while the event has no data.

#include <string>

#include "platform/engine/Event.h"
#include "ui/SwitchViewController.h"

namespace platform::device {
class SkeletonAnimation;
}
namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableText;
}
namespace ui {
class ProgressBar;
}

namespace features::calendars::DailyBonusCalendar {

class TalentsFactoryView : public ui::SwitchViewController {
public:
    static constexpr std::string_view StatusTimerId = "factoryStatus";

    // --- Set in the scene
    platform::device::SkeletonAnimation* productionSkeleton = nullptr;
    platform::device::SkeletonAnimation* storageSkeleton = nullptr;
    platform::device::SkeletonAnimation* collectSkeleton = nullptr;
    ui::ProgressBar* productionProgressBar = nullptr;
    ui::ProgressBar* collectProgressBar = nullptr;
    foundation::SkinableText* productionReadyInLabel = nullptr;
    platform::engine::Object* productionFullLabel = nullptr;
    foundation::SkinableText* collectProgressLabel = nullptr;
    foundation::SkinableText* storageStatusLabel = nullptr;

    void OnCollectStorageButtonTap();
    void OnUpgradeProductionButtonTap();
    void OnUpgradeStorageButtonTap();
    void OnUpgradeCollectButtonTap();
    void UpdateStatus();
    // type + (level + 1): "production_idle" and 0 give "production_idle1".
    static std::string GetAnimationName(const std::string& type, int level);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartStatusUpdates();
    void StopStatusUpdates();

    platform::engine::Subscription _updated;
};

}  // namespace features::calendars::DailyBonusCalendar
