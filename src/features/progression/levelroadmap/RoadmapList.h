#pragma once
// RoadmapList: the level road of the roadmap scene (namespace
// features::progression::LevelRoadmap): one node per level from 1 to the road's last level, a
// milestone card where the map holds the level and a dot elsewhere ("idle-slot" ones too),
// the player's token and the button that leads back to it.
//
// Waking (before the scene asks for the road): nothing more when the roadmap is not active;
// else the shown level is the player's level capped at the last milestone level, the level
// the token starts on is the stored "RoadmapLastLevelShown" (default the shown level) capped
// at it and at least 1, and the shown level is stored for the next opening. The next get
// answer builds the road: nodes up to the start level are lit; at the next physics step the
// token stands 135 units above its start node (a card there is minimised) and the list
// scrolls to it. From a lower start the token hops 0.5 s later, one node per 0.5 s, each node
// lit as its hop ends, while the list scrolls to the shown level. The token never stands on a
// level without a node.
//
// Rules: main thread only; the waits are delayed actions and tweens of the list.

#include <cstdint>
#include <functional>
#include <map>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace platform::ui {
class Camera;
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace features::progression::LevelRoadmap {

class DotItem;
class MilestoneItem;

class RoadmapList : public platform::engine::Component {
public:
    static constexpr std::string_view LastLevelShownKey = "RoadmapLastLevelShown";
    static constexpr double StepSeconds = 0.5;
    static constexpr double TokenRaise = 135;

    template <class T>
    using Builder = std::function<T&(platform::engine::Object& content)>;

    // --- Set in the scene
    Builder<MilestoneItem> milestonePrefab;
    Builder<DotItem> dotPrefab;
    std::function<platform::engine::Object&(platform::engine::Object& content)> playerPrefab;
    platform::ui::ScrollRect* scrollRect = nullptr;
    platform::engine::Object* toPlayerBtn = nullptr;

    // The button that leads back to the token.
    void ScrollToPlayerPosition();
    void ScrollToCurrentItem(double duration);
    void MovePlayer(std::int32_t from, std::int32_t to);
    void MinimizeItem(std::int32_t level);
    void UnminimizeItem(std::int32_t level);

    bool IsBuilt() const { return _built; }
    std::int32_t LastLevelShown() const { return _lastLevelShown; }
    std::int32_t UserLevel() const { return _userLevel; }
    // The node of the level: a card, a dot, or neither.
    MilestoneItem* Milestone(std::int32_t level) const;
    DotItem* Dot(std::int32_t level) const;
    bool IsLit(std::int32_t level) const;
    std::size_t NodeCount() const { return _nodes.size(); }
    platform::engine::Object* Token() const { return _token; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Node {
        platform::ui::RectTransform* rect = nullptr;
        MilestoneItem* milestone = nullptr;
        DotItem* dot = nullptr;
    };

    void CreateRoadmap();
    void CreatePlayer();
    void Light(std::int32_t level);
    void Hop(std::int32_t level, double top, double bottom);
    void UpdateToPlayerButton();
    void ScrollTo(std::int32_t level, double seconds, bool linear);
    platform::engine::Object* Content() const;

    std::map<std::int32_t, Node> _nodes;
    platform::engine::Object* _token = nullptr;
    platform::ui::Camera* _camera = nullptr;
    std::int32_t _lastLevelShown = 0;
    std::int32_t _userLevel = 0;
    bool _built = false;
    platform::engine::Subscription _getData;
};

}  // namespace features::progression::LevelRoadmap
