/*
 * Builds a level road in a scroll view and walks a token along it from the level last shown to the
 * player's present one. Awake fixes the two end levels and waits for one data answer;
 * CreateRoadmap then fills the node map, and CreatePlayer places the token and may start
 * MovePlayer. MovePlayer schedules a chain of Hop and Light calls with a single scroll running
 * beside them. These steps share the node map, the token and the two levels, so the nodes must
 * exist before the token is placed. Delayed callbacks hold a Ref and do nothing once it yields
 * null.
 */
#include "features/progression/levelroadmap/RoadmapList.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/scenes/SceneController.h"
#include "features/progression/levelroadmap/DotItem.h"
#include "features/progression/levelroadmap/LevelRoadmapFeature.h"
#include "features/progression/levelroadmap/LevelRoadmapLogChannel.h"
#include "features/progression/levelroadmap/MilestoneItem.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/Layout.h"
#include "foundation/extensions/ScrollHelpers.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextAnchor.h"

namespace features::progression::LevelRoadmap {

namespace {

namespace tween = platform::tween;
using foundation::Log;
using platform::ui::RectTransform;

// Looked up afresh at each use instead of being stored, and null while the feature has no
// instance, so callers test the result.
LevelRoadmapDataController* RoadmapListController() {
    auto* feature = Feature::Instance();
    return feature ? feature->DataController() : nullptr;
}

}  // namespace

void RoadmapList::Awake() {
    Log::Print("[RoadmapList] Awake", LogChannelName);
    auto* controller = RoadmapListController();
    // An inactive roadmap ends here, before the subscription, so no road is built later either.
    if (!controller || !controller->IsRoadmapActive()) {
        return;
    }
    if (toPlayerBtn) {
        toPlayerBtn->SetActive(false);
    }
    const auto* data = core::data::DataManager::Running();
    const int playerLevel = data ? data->User().Level() : 1;
    // Example: player level 12, last milestone 10 and a stored level of 7 give a shown level of 10
    // and a start level of 7, so the token has three hops to make. Without running data the player
    // counts as level 1.
    _userLevel = std::min(controller->LastMilestoneLevel(), playerLevel);
    // No node below level 1: an unreadable or edited stored level starts the token there.
    const int stored = foundation::LocalStorage::GetPlayerPref<int>(LastLevelShownKey, _userLevel);
    _lastLevelShown = std::max(1, std::min(stored, _userLevel));
    // Must come after the read above: written first, the start would equal the shown level and the
    // token would never hop.
    foundation::LocalStorage::SetPlayerPref<int>(LastLevelShownKey, _userLevel);
    const platform::engine::Ref<RoadmapList> self(*this);
    _getData = controller->GetDataReceived.SubscribeScoped([self] {
        if (auto* list = self.Get()) {
            // Dropping the subscription before building makes this a one-time event; a later
            // answer would otherwise add a second set of cards and dots to the content.
            list->_getData.Reset();
            list->CreateRoadmap();
        }
    });
}

// Runs at most once per subscription. If the controller, its data, the milestones or the content
// is absent, it leaves the map empty and _built false.
void RoadmapList::CreateRoadmap() {
    Log::Print("[RoadmapList] CreateRoadmap", LogChannelName);
    auto* controller = RoadmapListController();
    auto* content = Content();
    if (!controller || !controller->Data() || !controller->Milestones() || !content) {
        return;
    }
    const auto& milestones = *controller->Milestones();
    const int road = RoadLength(*controller->Data());
    for (std::int32_t k = 1; k <= road; ++k) {
        // The start level normally lies at or below the shown level, but Awake raises it to at
        // least 1. Were the shown level 0, the second test would keep node 1 unlit.
        const bool reached = k <= _lastLevelShown && k <= _userLevel;
        Node node;
        // A milestone level falls back to a dot when no card builder is set, so a node holds a
        // card or a dot, not both.
        if (const auto found = milestones.find(k); found != milestones.end() && milestonePrefab) {
            auto& card = milestonePrefab(*content);
            card.SetData(found->second.Items.front());
            card.SetLevel(k);
            card.Activate(reached);
            node.milestone = &card;
            node.rect = &platform::ui::EnsureRect(card.GetObject());
        } else if (dotPrefab) {
            auto& dot = dotPrefab(*content);
            dot.SetLevel(k);
            dot.Activate(reached);
            node.dot = &dot;
            node.rect = &platform::ui::EnsureRect(dot.GetObject());
        }
        // The entry is added even when neither builder is set, so NodeCount still equals the road
        // length. Its rect is then null, which is why users of a node test the rect as well as the
        // lookup.
        _nodes.emplace(k, node);
    }
    _built = true;
    // The road may be shorter than the stored levels: the token keeps to its nodes.
    _userLevel = std::min(_userLevel, road);
    // The order matters, since the start is capped by the shown level just lowered. With a road of
    // 8, levels 7 and 10 become 7 and 8; with a road of 5, both become 5 and no hop follows.
    _lastLevelShown = std::min(_lastLevelShown, _userLevel);
    foundation::ExtensionMethods::DelayActionNextFixedUpdate(
        *this, foundation::Action(this, &RoadmapList::CreatePlayer));
    foundation::ExtensionMethods::DelayAction(
        *this, foundation::Action(this, &RoadmapList::UpdateToPlayerButton), StepSeconds, -1, true);
}

// Copies the start node's position, so it needs the finished node map. With no start node, player
// builder or content there is no token, and MovePlayer and Hop then return at once.
void RoadmapList::CreatePlayer() {
    Log::Print("[RoadmapList] CreatePlayer", LogChannelName);
    const auto start = _nodes.find(_lastLevelShown);
    auto* content = Content();
    if (start == _nodes.end() || !start->second.rect || !playerPrefab || !content) {
        return;
    }
    _token = &playerPrefab(*content);
    auto& rect = platform::ui::EnsureRect(*_token);
    auto position = start->second.rect->AnchoredPosition();
    position.y += TokenRaise;
    rect.SetAnchoredPosition(position);
    MinimizeItem(_lastLevelShown);
    // Equal levels mean nothing new to show, so the token just stays on its node. _lastLevelShown
    // is not advanced by the walk and keeps naming the starting level.
    if (_lastLevelShown < _userLevel) {
        const platform::engine::Ref<RoadmapList> self(*this);
        foundation::ExtensionMethods::DelayAction(
            *this,
            [self] {
                if (auto* list = self.Get()) {
                    list->MovePlayer(list->_lastLevelShown, list->_userLevel);
                }
            },
            StepSeconds);
    }
    const platform::engine::Ref<RoadmapList> self(*this);
    // Zero seconds makes this a jump to the start node, queued for the next physics step; the
    // timed scroll of MovePlayer takes over from there.
    foundation::ExtensionMethods::DelayActionNextFixedUpdate(*this, [self] {
        if (auto* list = self.Get()) {
            list->ScrollTo(list->_lastLevelShown, 0, false);
        }
    });
}

// Schedules the whole walk at once. From 3 to 6, hops to 4, 5 and 6 start at 0, 0.5 and 1.0 s,
// nodes 4, 5 and 6 light at 0.5, 1.0 and 1.5 s, and the scroll lasts 1.5 s.
void RoadmapList::MovePlayer(std::int32_t from, std::int32_t to) {
    Log::Print("[RoadmapList] MovePlayer", LogChannelName);
    if (!_token) {
        return;
    }
    // The resting height is read once, before the first hop, and shared by all of them. Reading it
    // per hop could catch the token in mid-air and let the height drift.
    const double bottom = platform::ui::EnsureRect(*_token).AnchoredPosition().y;
    const double top = bottom + 40;
    const platform::engine::Ref<RoadmapList> self(*this);
    for (std::int32_t s = 1; s <= to - from; ++s) {
        const std::int32_t level = from + s;
        const auto hop = [self, level, top, bottom] {
            if (auto* list = self.Get()) {
                list->Hop(level, top, bottom);
            }
        };
        // The first hop runs directly, not through a zero delay, so it starts together with the
        // scroll below.
        if (s == 1) {
            hop();
        } else {
            foundation::ExtensionMethods::DelayAction(*this, hop, (s - 1) * StepSeconds);
        }
        foundation::ExtensionMethods::DelayAction(
            *this,
            [self, level] {
                if (auto* list = self.Get()) {
                    list->Light(level);
                }
            },
            s * StepSeconds);
    }
    ScrollToCurrentItem((to - from) * StepSeconds);
}

// Moves the token to one node by three tweens: x over the full step, y up 40 units in the first
// 0.25 s and down again in the second. The starting x is read as the hop begins, so it continues
// from wherever the token then stands.
void RoadmapList::Hop(std::int32_t level, double top, double bottom) {
    const auto node = _nodes.find(level);
    if (!_token || node == _nodes.end() || !node->second.rect) {
        return;
    }
    auto* rect = &platform::ui::EnsureRect(*_token);
    const double fromX = rect->AnchoredPosition().x;
    const double toX = node->second.rect->AnchoredPosition().x;
    // Each setter rereads the other axis, because the x and y tweens run at the same time and a
    // remembered value would undo the other's progress.
    const auto setX = [rect](double x) {
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    };
    const auto setY = [rect](double y) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    };
    tween::Tweens::Float(fromX, toX, StepSeconds, setX).SetTarget(*_token);
    tween::Tweens::Float(bottom, top, StepSeconds / 2, setY)
        .SetEase(tween::Ease::OutQuad)
        .SetTarget(*_token);
    // The delay of half a step lets the rise finish first. The easing slows the token towards the
    // top and speeds it up on the way down.
    tween::Tweens::Float(top, bottom, StepSeconds / 2, setY)
        .SetEase(tween::Ease::InQuad)
        .SetDelay(StepSeconds / 2)
        .SetTarget(*_token);
    // Restores the card being left before shrinking the one being entered; both calls do nothing
    // on a dot.
    UnminimizeItem(level - 1);
    MinimizeItem(level);
}

void RoadmapList::Light(std::int32_t level) {
    if (auto* card = Milestone(level)) {
        card->Activate(true);
    } else if (auto* dot = Dot(level)) {
        dot->Activate(true);
    }
}

void RoadmapList::MinimizeItem(std::int32_t level) {
    if (auto* card = Milestone(level)) {
        card->Minimize();
    }
}

void RoadmapList::UnminimizeItem(std::int32_t level) {
    if (auto* card = Milestone(level)) {
        card->Unminimize();
    }
}

void RoadmapList::ScrollToPlayerPosition() {
    if (scrollRect && _token) {
        foundation::ExtensionMethods::ScrollToChild(*scrollRect, &platform::ui::EnsureRect(*_token),
                                                    1.0, tween::Ease::InOutQuad,
                                                    platform::ui::TextAnchor::MiddleCenter);
    }
}

// Scrolls at a constant rate, which keeps pace with the evenly timed hops when the duration equals
// the walk's.
void RoadmapList::ScrollToCurrentItem(double duration) {
    ScrollTo(_userLevel, duration, true);
}

void RoadmapList::ScrollTo(std::int32_t level, double seconds, bool linear) {
    const auto node = _nodes.find(level);
    if (!scrollRect || node == _nodes.end() || !node->second.rect) {
        return;
    }
    const auto ease = linear ? tween::Ease::Linear : tween::Ease::InOutQuad;
    foundation::ExtensionMethods::ScrollToChild(*scrollRect, node->second.rect, seconds, ease,
                                                platform::ui::TextAnchor::MiddleCenter);
}

// The button shows while the token exists but is not wholly in view. Before the token is placed it
// stays hidden.
void RoadmapList::UpdateToPlayerButton() {
    if (!toPlayerBtn) {
        return;
    }
    // Found on first need and then kept. If no scene controller is among the parents, the search
    // is repeated at the next call.
    if (!_camera) {
        if (auto* controller = GetObject().GetComponentInParent<core::scenes::SceneController>()) {
            _camera = controller->Camera();
        }
    }
    const auto* rect = _token ? &platform::ui::EnsureRect(*_token) : nullptr;
    toPlayerBtn->SetActive(rect &&
                           !foundation::ExtensionMethods::IsFullyVisibleFrom(*rect, _camera));
}

// Null both for a level without a node and for a node that carries a dot, so callers can fall
// through to Dot.
MilestoneItem* RoadmapList::Milestone(std::int32_t level) const {
    const auto node = _nodes.find(level);
    return node == _nodes.end() ? nullptr : node->second.milestone;
}

DotItem* RoadmapList::Dot(std::int32_t level) const {
    const auto node = _nodes.find(level);
    return node == _nodes.end() ? nullptr : node->second.dot;
}

bool RoadmapList::IsLit(std::int32_t level) const {
    if (const auto* card = Milestone(level)) {
        return card->IsActivated();
    }
    const auto* dot = Dot(level);
    return dot && dot->IsActivated();
}

// Null when the scroll view is unset or has no content, which stops both the road and the token
// from being built.
platform::engine::Object* RoadmapList::Content() const {
    auto* content = scrollRect ? scrollRect->Content() : nullptr;
    return content ? &content->GetObject() : nullptr;
}

void RoadmapList::OnDestroy() {
    _getData.Reset();
    Component::OnDestroy();
}

}  // namespace features::progression::LevelRoadmap
