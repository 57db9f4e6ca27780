#pragma once
// Derby::Racer: one competitor's horse on the derby's track (namespace
// features::competitions::Derby). The server reports jumps of progress; the horse speeds up by
// Acceleration every frame of motion up to MaxSpeed, brakes in proportion to the distance left
// within BreakDuration and stops within Acceleration of the target, never backwards. A moving
// horse gallops; its stop timer on the app's root object ("HorseStop" + user id) stops the
// frames 0.25 s after its last move.
//
//   racer.Initialize(player, RaceColor::Blue, &path);  // placed where the server says
//   racer.Move(Time::DeltaTime());                    // one frame of motion
//
// The pivot turns towards a point on the track's axis x = 0 that runs from y -30 down to -355
// in the first half of the race and back in the second, so that the horse follows the oval.
//
// Rules: main thread only. The path is the track's and outlives its horses.

#include <memory>
#include <string>
#include <vector>

#include "features/competitions/derby/RaceColor.h"
#include "features/competitions/shared/Competition2Player.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Transform;
}
namespace platform::tween {
class TweenPath;
}
namespace foundation {
class SkinableImage;
class SkinableSpriteSheetAnimator;
}  // namespace foundation
namespace ui {
class Avatar;
}

namespace features::competitions::Derby {

class Racer : public platform::engine::Component {
public:
    static constexpr double Acceleration = 0.001;
    static constexpr double MaxSpeed = 0.22;
    static constexpr double BreakDuration = 0.03;
    static constexpr double StopAfterSeconds = 0.25;

    // --- Set in the template
    std::vector<platform::engine::Ref<foundation::SkinableImage>> placeBadges;
    platform::engine::Ref<ui::Avatar> avatar;
    platform::engine::Ref<foundation::SkinableSpriteSheetAnimator> horseAnimation;
    platform::engine::Ref<platform::engine::Object> horseAnimationPivot;

    platform::engine::Event<> PlaceChanged;

    // The pivot's angle about z, in degrees, at a local position and progress.
    static double RotationAngle(double progress, double x, double y);

    void Initialize(Competition2Shared::PlayerPtr player, RaceColor color,
                    const platform::tween::TweenPath* path);
    void Move(double deltaSeconds);
    void SetPlace(int place);
    void SetAvatarData(const std::shared_ptr<core::data::Avatar::AvatarData>& data);
    void AnimateHorse(double seconds);
    void StopAnimation();
    void UpdateHorseRotation();

    const Competition2Shared::PlayerPtr& Player() const { return _player; }
    double Progress() const { return _progress; }
    double Speed() const { return _speed; }
    int Place() const { return _place; }
    RaceColor Color() const { return _color; }
    const std::string& HorseId() const { return _horseId; }

protected:
    void OnDestroy() override;

private:
    void PlaceOnPath();

    Competition2Shared::PlayerPtr _player;
    const platform::tween::TweenPath* _path = nullptr;
    double _progress = 0;
    double _speed = 0;
    int _place = 0;
    RaceColor _color = RaceColor::Blue;
    std::string _horseId;
};

}  // namespace features::competitions::Derby
