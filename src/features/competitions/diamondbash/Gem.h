#pragma once
// DiamondBash::Gem: one gem on the gem race's track (namespace
// features::competitions::DiamondBash). Hidden, shown, shown with its marked look, or collected
// and waiting for its "Respawn" action, which brings it back with the spawn animation two
// seconds after the server's time for it. The race track decides from the coin states and the
// racers which operation runs when.
//
//   gem.Initialize(3, trackRect);     // "GEM [3]", hidden, nothing pending
//   gem.CollectGem(5);                // hidden; shows again, animated, after 7 s
//   gem.SpawnGem(0);                  // shown at once, unless a respawn is pending
//
// The first child of the gem's object is its animated part (an opacity group is added when it
// has none). The track position is the gem's place in the track's rectangle, found through
// the game teaser's layer camera once and cached; without camera or track it is the zero point
// and not cached.
//
// Rules: main thread only. The "Respawn" action is the gem's own and ends with it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
class RectTransform;
}  // namespace platform::ui
namespace ui {
class ImageFX;
}

namespace features::competitions::DiamondBash {

class Gem : public platform::engine::Component {
public:
    static constexpr std::string_view RespawnActionId = "Respawn";
    // Seconds after the server's time at which a taken gem comes back.
    static constexpr float RespawnExtra = 2;
    static constexpr float SpawnDuration = 0.5F;
    static constexpr double SpawnScale = 3;
    static constexpr double SpawnDrop = 20;

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> defaultGem;
    platform::engine::Ref<platform::engine::Object> markedGem;
    bool isWaypoint = false;
    bool isEntry = false;

    void Initialize(std::int32_t index, platform::ui::RectTransform& track);
    void Clear();
    void SpawnGem(float seconds);
    void CollectGem(float seconds);
    void RespawnGem(float seconds);
    void MarkGem(float seconds);
    void PlaySpawnAnimation();
    void ResetDefaultShape();
    platform::engine::Vector2 TrackPosition();

    bool Spawned() const { return _spawned; }
    void SetSpawned(bool spawned);
    bool Marked() const { return _marked; }
    void SetMarked(bool marked);
    bool WillRespawn() const { return _willRespawn; }

    std::int32_t Index() const { return _index; }
    std::int64_t EndTime() const { return _endTime; }
    void SetEndTime(std::int64_t endTime) { _endTime = endTime; }
    const std::string& UserIndex() const { return _userIndex; }
    void SetUserIndex(std::string userIndex) { _userIndex = std::move(userIndex); }
    bool Collected() const { return _collected; }
    void SetCollected(bool collected) { _collected = collected; }
    bool Reached() const { return _reached; }
    void SetReached(bool reached) { _reached = reached; }
    bool IsWayPoint() const { return isWaypoint; }
    bool IsEntry() const { return isEntry; }

    ui::ImageFX* Fx();
    platform::engine::Object* Animated();
    platform::ui::CanvasGroup* CGroup();

private:
    std::int32_t _index = 0;
    std::int64_t _endTime = 0;
    std::string _userIndex;
    bool _collected = false;
    bool _reached = false;
    bool _spawned = false;
    bool _marked = false;
    float _respawnTime = 0;
    bool _willRespawn = false;
    platform::engine::Vector2 _trackPos{};
    std::vector<platform::tween::TweenHandle> _tweeners;
    platform::engine::Ref<ui::ImageFX> _fx;
    // The track, in whose rectangle the track position is measured.
    platform::engine::Ref<platform::engine::Object> _parent;
};

}  // namespace features::competitions::DiamondBash
