#pragma once
// DiamondBash::Racer: one competitor's figure on the gem race's track (namespace
// features::competitions::DiamondBash). It runs along a path of gems by value tweens, straight
// from waypoint gem to waypoint gem, and after every tween step checks the gems of its path
// (OnReachGem for one it has not reached last) and raises OnMove, on which the track tests it
// against the other racers (OnCollide). A racer frozen by another falls asleep when its freezer
// runs into it and wakes at its end time or when it starts a move of its own.
//
//   racer.Initialize(4, player);            // on gem 4, gem bar and frames from the player
//   racer.MovePath(track.GetPath(4, 9), {}); // runs to gem 9
//
// Positions are anchored positions in the racers' layer, compared with gem track positions
// directly. A racer that never had a path checks nothing and raises nothing.
//
// Rules: main thread only. The notifications are class-wide: every racer raises them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/competitions/shared/Competition2Player.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
class RectTransform;
}  // namespace platform::ui
namespace ui {
class Avatar;
}

namespace features::competitions::DiamondBash {

class Gem;
class ProgressBar;

class Racer : public platform::engine::Component {
public:
    static constexpr std::string_view WakeActionId = "ResetOverTaken";
    static constexpr double FrozenAlpha = 0.25;

    // --- Set in the template
    platform::engine::Ref<ui::Avatar> avatar;
    platform::engine::Ref<ProgressBar> progressBar;
    platform::engine::Ref<platform::engine::Object> holder;
    platform::engine::Ref<platform::ui::CanvasGroup> avatarCg;
    platform::engine::Ref<platform::engine::Object> zzzAnim;
    platform::engine::Ref<platform::engine::Object> userFrame;
    platform::engine::Ref<platform::engine::Object> opponentFrame;
    platform::tween::Ease moveEase = platform::tween::Ease::Linear;
    float takeOverSpeed = 0.5F;
    // Seconds of travel per 100 units.
    float moveSpeed = 1;
    float collisionDistance = 10;

    static inline platform::engine::Event<Racer&, Gem&> OnReachGem;
    static inline platform::engine::Event<Racer&, Racer&> OnCollide;
    static inline platform::engine::Event<Racer&> OnMove;

    void Initialize(std::int32_t index, Competition2Shared::PlayerPtr player);
    void UpdateRacerData(Competition2Shared::PlayerPtr player);
    void UpdateProgress(std::int32_t coins);
    // An empty path runs the completion at once and moves nothing.
    void MovePath(const std::vector<Gem*>& path, std::function<void()> onComplete);
    void KillPath();
    // Places the racer at once (no tween, no step checks).
    void Place(platform::engine::Vector2 position);
    bool CheckOverTaken();
    void ResetOverTakenView();
    void PlayOverTakenAnimation();
    void UpdateSiblingIndex();
    float CalculateSpeed(Gem& gem);
    float GetDistance(Gem& gem);
    bool CheckCollisionWith(Gem& gem);
    bool CheckCollisionWith(const Racer& other) const;

    const Competition2Shared::PlayerPtr& Data() const { return _data; }
    std::int32_t TrackIndex() const { return _trackIndex; }
    const std::vector<Gem*>& Path() const { return _path; }
    bool IsOverTaken() const { return _isOverTaken; }
    platform::engine::Vector2 Position() const;
    const std::string& LastCollision() const { return _lastCollision; }
    void SetLastCollision(std::string userId) { _lastCollision = std::move(userId); }
    platform::ui::RectTransform& RTransform() const;

protected:
    void OnDestroy() override;

private:
    void MoveWaypoints(std::size_t next, std::function<void()> onComplete);
    void FinalLeg(std::function<void()> onComplete);
    platform::tween::TweenHandle MoveTo(platform::engine::Vector2 position, float duration);
    void UpdateMovement();
    void Arrived(Gem& gem);

    std::int32_t _trackIndex = 0;
    Competition2Shared::PlayerPtr _data;
    std::vector<Gem*> _path;
    bool _hadPath = false;
    std::vector<Gem*> _waypoints;
    bool _isOverTaken = false;
    std::string _lastCollision;
    Gem* _lastGem = nullptr;
    platform::tween::TweenHandle _moveTween;
    std::vector<platform::tween::TweenHandle> _freezeTweens;
};

}  // namespace features::competitions::DiamondBash
