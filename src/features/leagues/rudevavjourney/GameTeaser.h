#pragma once
// RudevavJourney::GameTeaser: the journey's panel beside a running game (namespace
// features::leagues::RudevavJourney), in one of four views:
//
//   StartView      no running or collectable journey (the map selection's entry)
//   MapView        the journey's map from its content pack, with the countdown while Running
//   TaskView       the chosen game or video node's tasks, one Task view each (views beyond
//                  the node's task count are hidden)
//   MilestoneView  a milestone node's reward and its collect button
//
// Activation follows the feature's Updated while shown and, for a running journey, opens the
// tasks of the running node of the game in the play scene. The map object stays while the
// map stays; a new map loads its pack, replaces the map object and then releases the old
// pack. A final node opens the treasure popup.
//
// Rules: main thread only. Answers after the teaser is gone do nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/leagues/rudevavjourney/JourneyData.h"
#include "features/leagues/rudevavjourney/MapBundle.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui
namespace ui {
class RemoteImage;
}

namespace features::leagues::RudevavJourney {

class Feature;
class Map;
class Task;

class GameTeaser : public ui::DefaultGameTeaser {
public:
    enum class View { Unset = 0, StartView = 1, MapView = 2, TaskView = 3, MilestoneView = 4 };

    // --- Set in the template
    platform::engine::Ref<platform::ui::Image> bgImg;
    platform::engine::Ref<platform::engine::Object> mapTimer;
    platform::engine::Ref<platform::engine::Object> startView;
    platform::engine::Ref<platform::engine::Object> mapView;
    platform::engine::Ref<platform::engine::Object> taskView;
    platform::engine::Ref<platform::engine::Object> rewardView;
    platform::engine::Ref<platform::engine::Object> mapHolder;
    platform::engine::Ref<platform::engine::Object> videoIcon;
    platform::engine::Ref<ui::RemoteImage> gameIcon;
    platform::engine::Ref<platform::engine::Object> startButton;
    std::vector<platform::engine::Ref<Task>> tasks;
    platform::engine::Ref<platform::ui::Text> chipsAmount;

    void Activate() override;
    void OnDataChanged(Feature& feature);
    void SetMap(const std::string& slug);
    void NodeSelected(int index);
    void SetCurrentNode(const NodeData* node);
    View ActiveView() const { return _activeView; }
    void SetActiveView(View view);
    // A view's name in any letter case; another name does nothing.
    void SwitchToView(const std::string& name);
    void StartTask();
    void CollectMilestoneReward();
    void OpenMapSelection();
    void OpenHelpPopup();
    bool IsCurrentNodeGameActiveOrCompleted() const;

    Map* CurrentMap() const { return _currentMap.Get(); }
    const std::optional<NodeData>& CurrentNode() const { return _currentNode; }
    const std::vector<TaskData>& CurrentTasks() const { return _currentTasks; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetupMap(Feature& feature);
    platform::engine::Task<void> LoadMap(std::string slug);
    platform::engine::Routine TimerUpdate();
    std::string PlayedGameSlug() const;

    platform::engine::Ref<Map> _currentMap;
    MapBundle::PackRef _mapBundle;
    std::string _loadingMap;
    std::optional<NodeData> _currentNode;
    std::vector<TaskData> _currentTasks;
    std::vector<NodeData> _nodeDatas;
    View _activeView = View::Unset;
    platform::engine::RoutineHandle _timer;
    platform::engine::Subscription _updated;
    platform::engine::Subscription _nodeSelected;
};

}  // namespace features::leagues::RudevavJourney
