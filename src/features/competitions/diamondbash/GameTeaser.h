#pragma once
// DiamondBash::GameTeaser: the gem race beside the running game (namespace
// features::competitions::DiamondBash). Activation sets up the play and reward views, connects
// the event's service and takes its status and game callbacks; the five views ("Prepare",
// "Queued", "Start", "Play", "Reward") are one switch group, of which the content's initial
// view shows first.
//
//   UNKNOWN    "Prepare"            MATCHING   "Queued"
//   PREPARING  "Start" (then "Play" within the same game message)
//   RUNNING    "Play"               game       "Play", every gem brought up to date
//   FINISHED   the track cleared    PENDING    "Reward" with the result, when it has one
//
// Destroying the teaser resets the service (the connection stays until the event ends).
// Without a service (an activation that failed) the teaser shows its first view and connects
// nothing.
//
// Rules: main thread only. LayerCamera is the camera of the scene that shows the teaser
// activated last.

#include <optional>
#include <string>
#include <vector>

#include "features/competitions/shared/CompetitionRecords.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace platform::ui {
class Camera;
}
namespace ui {
class SwitchViewManager;
}

namespace features::competitions::DiamondBash {

class Event;
class PlayView;
class RewardView;

class GameTeaser : public ui::DefaultGameTeaser {
public:
    enum class TeaserView { Prepare = 0, Queued = 1, Start = 2, Play = 3, Reward = 4 };

    // --- Set in the template
    platform::engine::Ref<ui::SwitchViewManager> viewsManager;

    static std::string ViewName(TeaserView view);
    static platform::ui::Camera* LayerCamera();

    void Activate() override;
    void ConnectService();
    void ShowView(TeaserView view);
    PlayView* Play();
    RewardView* Reward();

    // --- The service's callbacks
    void OnStatusUnknown();
    void OnStatusMatching();
    void OnStatusRunning();
    void OnStatusPending(const std::optional<Competition2Shared::ClientReward>& reward);
    void OnGamePreparing(int seconds);
    void OnGameUpdated();
    void OnGameFinished();

protected:
    void OnDestroy() override;

private:
    void InitializeTeaser();
    template <class View>
    View* Find(TeaserView view, platform::engine::Ref<View>& cache);
    void Shown(TeaserView view);
    void Describe();

    static inline platform::engine::Ref<GameTeaser> _instance;
    platform::engine::Ref<PlayView> _playView;
    platform::engine::Ref<RewardView> _rewardView;
    platform::engine::Ref<platform::ui::Camera> _layerCamera;
    bool _layerCameraLooked = false;
    TeaserView _shown = TeaserView::Prepare;
    std::vector<platform::engine::Subscription> _subscriptions;
};

}  // namespace features::competitions::DiamondBash
