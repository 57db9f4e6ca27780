/*
 * Drives the journey panel from the feature's data. Each update goes through OnDataChanged, which
 * restarts the countdown and either resets to the start view or has SetupMap copy the nodes and
 * load the map. A node picked on the map, or matched to the played game on activation, goes to
 * SetCurrentNode, which requests its tasks or opens its reward. Map loads and task answers arrive
 * later, so they reach the teaser through a Ref and check that it still exists. SetActiveView
 * reads _currentNode, so the node must be set before the view.
 */
#include "features/leagues/rudevavjourney/GameTeaser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#include "core/data/Game.h"
#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/IPlayScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/leagues/rudevavjourney/JourneyRequests.h"
#include "features/leagues/rudevavjourney/Map.h"
#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"
#include "features/leagues/rudevavjourney/RudevavJourneyLogChannel.h"
#include "features/leagues/rudevavjourney/Task.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/RemoteImage.h"
#include "ui/SetShown.h"

namespace features::leagues::RudevavJourney {

namespace {

using Enums::JourneyStatus;
using Enums::NodeType;

}  // namespace

// Gives an empty string when there is no running scene manager, play scene or game.
std::string GameTeaser::PlayedGameSlug() const {
    auto* scenes = core::scenes::ScenesManager::Running();
    auto* play = scenes ? scenes->PlayScene() : nullptr;
    auto game = play ? play->Game() : nullptr;
    return game ? game->Slug() : std::string();
}

void GameTeaser::Activate() {
    DefaultGameTeaser::Activate();
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<GameTeaser> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& f) {
        if (auto* teaser = self.Get()) {
            teaser->OnDataChanged(f);
        }
    });
    // This call fills _nodeDatas, which the search below needs, so it has to come first.
    OnDataChanged(*feature);
    if (feature->Status() != JourneyStatus::Running) {
        return;
    }
    const std::string played = PlayedGameSlug();
    const auto found = std::find_if(_nodeDatas.begin(), _nodeDatas.end(), [&](const NodeData& n) {
        // The empty check keeps nodes without a game, such as rewards, from matching when no game
        // is being played.
        return !played.empty() && n.gameSlug == played;
    });
    if (found != _nodeDatas.end() && found->Status() == Enums::NodeStatus::Running) {
        // A copy is passed on, so the node stays valid even if an update replaces _nodeDatas
        // during the call.
        const NodeData node = *found;
        SetCurrentNode(&node);
    }
}

void GameTeaser::OnDataChanged(Feature& feature) {
    // SetupMap starts a new countdown on each update; stopping the old one first keeps a single
    // routine running.
    if (_timer) {
        StopRoutine(_timer);
        _timer = {};
    }
    ui::SetShown(mapTimer, false);
    switch (feature.Status()) {
        case JourneyStatus::Collectable:
            SetupMap(feature);
            break;
        case JourneyStatus::Running:
            ui::SetShown(mapTimer, true);
            SetupMap(feature);
            break;
        default:
            // Node, tasks and nodes are dropped together so that nothing from an ended journey can
            // be selected or started. The loaded map and its pack stay for reuse.
            _currentNode.reset();
            _currentTasks.clear();
            _nodeDatas.clear();
            SetActiveView(View::StartView);
            break;
    }
}

void GameTeaser::SetupMap(Feature& feature) {
    // Data without nodes or a map slug leaves the view, the nodes and the map as they are, with no
    // countdown running.
    if (feature.Nodes().empty() || feature.CurrentMap().empty()) {
        return;
    }
    _nodeDatas = feature.Nodes();
    // A map already shown gets the new nodes at once; one still loading gets them from _nodeDatas
    // at the end of LoadMap.
    if (auto* map = _currentMap.Get()) {
        map->SetNodeDatas(_nodeDatas);
    }
    SetMap(feature.CurrentMap());
    _timer = StartRoutine(TimerUpdate());
    // Only the first set-up or a return from the start view switches to the map, so an update
    // doesn't pull the player out of a task or milestone.
    if (_activeView == View::Unset || _activeView == View::StartView) {
        SetActiveView(View::MapView);
    }
}

void GameTeaser::SetMap(const std::string& slug) {
    const auto* map = _currentMap.Get();
    if ((map && map->MapName == slug) || _loadingMap == slug) {
        return;
    }
    // Set before the load starts, as LoadMap compares it with its own slug to learn whether it is
    // still wanted.
    _loadingMap = slug;
    LoadMap(slug).Forget(LogChannelName);
}

// Loads the pack, its background and its layout, then swaps the map object. The slug is taken by
// value because the coroutine outlives the caller's string.
platform::engine::Task<void> GameTeaser::LoadMap(std::string slug) {
    const platform::engine::Ref<GameTeaser> self(this);
    auto pack = co_await MapBundle::Load(slug);
    auto* teaser = self.Get();
    // Must be checked again after each wait. If "b" is requested while "a" loads, _loadingMap is
    // "b" when "a" arrives, so "a" releases its own pack and stops without touching the panel.
    if (!teaser || teaser->_loadingMap != slug) {
        MapBundle::Release(pack);
        co_return;
    }
    if (!pack) {
        // Clearing the slug lets a later SetMap try the same map again; otherwise it would count
        // as still loading.
        teaser->_loadingMap.clear();
        co_return;
    }
    auto bg = co_await MapBundle::LoadSprite(*pack, "bg");
    std::optional<std::string> layout;
    if (pack) {
        layout = co_await MapBundle::LoadText(*pack, "map_prefab");
    }
    teaser = self.Get();
    if (!teaser || teaser->_loadingMap != slug) {
        MapBundle::Release(pack);
        co_return;
    }
    teaser->_loadingMap.clear();
    if (!pack) {
        co_return;
    }
    if (auto* image = teaser->bgImg.Get(); image && bg) {
        image->SetSprite(bg);
        image->SetNativeSize();
    }
    auto* holder = teaser->mapHolder.Get();
    if (holder && holder->ChildCount() > 0) {
        platform::engine::Object::Destroy(holder->Child(0));
    }
    // The subscription and the reference belong to the map object just destroyed, so both go
    // before a new map is built.
    teaser->_nodeSelected.Reset();
    teaser->_currentMap = {};
    Map* map = nullptr;
    if (holder && layout) {
        map = BuildMapLayout(*holder, slug, *layout);
    } else if (!layout) {
        foundation::Log::Error(
            "Journey map pack " + MapBundle::Address(slug) + " has no \"map_prefab\"",
            LogChannelName);
    }
    // Without a built map _currentMap stays empty, so the next update loads this slug again.
    if (map) {
        map->MapName = slug;
        teaser->_currentMap = map;
        teaser->_nodeSelected = map->OnNodeSelected.SubscribeScoped([self](int index) {
            if (auto* t = self.Get()) {
                t->NodeSelected(index);
            }
        });
        map->SetNodeDatas(teaser->_nodeDatas);
    }
    // The former pack is released last, once its background and map object have been replaced. The
    // new pack is then held until the next map or OnDestroy.
    MapBundle::Release(teaser->_mapBundle);
    teaser->_mapBundle = pack;
}

// Writes the time left once a second and ends when the feature is gone or the time is up. The
// label is looked up once and held by Ref, so it may vanish while the routine waits.
platform::engine::Routine GameTeaser::TimerUpdate() {
    auto* holder = mapTimer.Get();
    auto* text = holder ? holder->GetComponentInChildren<platform::ui::Text>(true) : nullptr;
    const platform::engine::Ref<platform::ui::Text> label(text);
    while (true) {
        const auto* feature = Feature::Instance();
        if (!feature || feature->TimeLeft().count() <= 0) {
            co_return;
        }
        if (auto* t = label.Get()) {
            t->SetText(core::l10n::CoreExtensionMethods::Formatted(feature->TimeLeft()));
        }
        co_await platform::engine::WaitForSeconds{1.0};
    }
}

void GameTeaser::NodeSelected(int index) {
    // Matches the node's own index, not its position in the list; an unknown index is ignored.
    const auto found = std::find_if(_nodeDatas.begin(), _nodeDatas.end(),
                                    [index](const NodeData& n) { return n.index == index; });
    if (found != _nodeDatas.end()) {
        const NodeData node = *found;
        SetCurrentNode(&node);
    }
}

void GameTeaser::SetCurrentNode(const NodeData* node) {
    if (!node) {
        return;
    }
    // Stored before the switch, since the views opened below read _currentNode.
    _currentNode = *node;
    switch (node->Type()) {
        case NodeType::Game:
        case NodeType::Video: {
            const platform::engine::Ref<GameTeaser> self(this);
            const std::int32_t index = node->index;
            std::make_shared<GetNodeTasksRequest>(index)->Request(
                [self, index](const std::shared_ptr<GetNodeTasksResponse>& answer) {
                    auto* teaser = self.Get();
                    if (!teaser || !answer) {
                        return;
                    }
                    teaser->_currentTasks = answer->Tasks;
                    // Three tasks for five views fill the first three and hide the other two.
                    // Tasks beyond the number of views stay in _currentTasks without a view.
                    for (std::size_t i = 0; i < teaser->tasks.size(); ++i) {
                        auto* view = teaser->tasks[i].Get();
                        if (!view) {
                            continue;
                        }
                        const bool used = i < answer->Tasks.size();
                        view->GetObject().SetActive(used);
                        if (used) {
                            view->ParentNode = index;
                            view->SetTaskData(answer->Tasks[i]);
                        }
                    }
                    if (auto* feature = Feature::Instance()) {
                        feature->SetShownTasks(answer->Tasks);
                    }
                    // The view changes only once the tasks are filled in, so a missing answer
                    // leaves the previous view in place.
                    teaser->SetActiveView(View::TaskView);
                });
            break;
        }
        case NodeType::RewardMilestone:
            SetActiveView(View::MilestoneView);
            break;
        case NodeType::RewardFinal:
            // The treasure is a popup of its own, so the panel's view stays unchanged beneath it.
            Feature::ShowPopup(std::string(Feature::TreasureAddress));
            break;
        default:
            break;
    }
}

// True when there is nothing left to start: the node's game is the one being played, or its tasks
// are finished. SetActiveView hides the start button then.
bool GameTeaser::IsCurrentNodeGameActiveOrCompleted() const {
    if (!_currentNode) {
        return false;
    }
    return _currentNode->gameSlug == PlayedGameSlug() || _currentNode->TasksFinished();
}

void GameTeaser::SetActiveView(View view) {
    if (view == _activeView) {
        return;
    }
    _activeView = view;
    // Hiding all four first means each case below shows just its own, and Unset leaves the panel
    // blank.
    ui::SetShown(startView, false);
    ui::SetShown(mapView, false);
    ui::SetShown(taskView, false);
    ui::SetShown(rewardView, false);
    switch (view) {
        case View::StartView:
            ui::SetShown(startView, true);
            break;
        case View::MapView:
            ui::SetShown(mapView, true);
            break;
        case View::TaskView: {
            const bool video = _currentNode && _currentNode->Type() == NodeType::Video;
            ui::SetShown(videoIcon, video);
            if (auto* icon = gameIcon.Get()) {
                icon->GetObject().SetActive(!video);
                // A video node or a missing node gives no game, and then no thumbnail is loaded.
                if (auto game = !video && _currentNode ? _currentNode->Game() : nullptr) {
                    icon->LoadUrl(game->RoundThumbnailUrl()).Forget(LogChannelName);
                }
            }
            ui::SetShown(startButton, !video && !IsCurrentNodeGameActiveOrCompleted());
            ui::SetShown(taskView, true);
            break;
        }
        case View::MilestoneView:
            ui::SetShown(rewardView, true);
            if (auto* text = chipsAmount.Get()) {
                const auto reward = _currentNode ? _currentNode->FirstReward() : std::nullopt;
                text->SetText(reward ? reward->AmountText() : std::string());
            }
            break;
        case View::Unset:
            break;
    }
}

void GameTeaser::SwitchToView(const std::string& name) {
    // The order must match the values of View, because the position is cast to it: "TaskView"
    // becomes "taskview", found at 3, which is View::TaskView.
    static constexpr std::array<std::string_view, 5> Names = {"unset", "startview", "mapview",
                                                              "taskview", "milestoneview"};
    std::string lower = name;
    for (auto& c : lower) {
        // std::tolower is undefined for negative values, so the char goes through unsigned char
        // first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (lower == Names[i]) {
            SetActiveView(static_cast<View>(i));
        }
    }
}

void GameTeaser::StartTask() {
    if (!_currentNode) {
        return;
    }
    if (_currentNode->Type() == NodeType::Video) {
        foundation::Log::Error("Video Tasks not yet implemented!", LogChannelName);
        return;
    }
    if (auto* feature = Feature::Instance()) {
        feature->PlayGame(_currentNode->gameSlug);
    }
}

void GameTeaser::CollectMilestoneReward() {
    if (_currentNode) {
        Feature::CollectNode(_currentNode->index);
    }
    // Returns to the map without waiting for the outcome of the collection, and also when no node
    // is set.
    SetActiveView(View::MapView);
}

void GameTeaser::OpenMapSelection() {
    if (auto* feature = Feature::Instance()) {
        feature->ShowMapSelection();
    }
}

void GameTeaser::OpenHelpPopup() {
    Feature::ShowPopup(std::string(Feature::HelpAddress));
}

void GameTeaser::OnDisable() {
    // Only the subscription ends here; the map and its pack stay, and Activate subscribes again.
    _updated.Reset();
    DefaultGameTeaser::OnDisable();
}

void GameTeaser::OnDestroy() {
    _updated.Reset();
    _nodeSelected.Reset();
    MapBundle::Release(_mapBundle);
    _mapBundle = {};
    if (auto* feature = Feature::Instance()) {
        // The feature was given this panel's tasks when they were shown, so the list is emptied as
        // the panel goes.
        feature->SetShownTasks({});
    }
    DefaultGameTeaser::OnDestroy();
}

}  // namespace features::leagues::RudevavJourney
