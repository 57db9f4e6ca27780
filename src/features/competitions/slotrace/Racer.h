#pragma once
// SlotRace::Racer: one competitor's figure on the race track (namespace
// features::competitions::SlotRace). The server reports jumps of progress; the figure drives
// towards the reported progress with a fixed acceleration per frame of motion, brakes in the
// last BreakDuration before it and stops within StopDistance, never backwards.
//
//   racer.Initialize(player, path);   // placed where the server says, without driving there
//   racer.Move(Time::DeltaTime());     // one frame of motion
//
// The race is MaxRounds laps of the closed path: progress p lies on lap index
// clamp(floor(p * 5), 0, 5) at the path's fraction p * 5 - lap index. Lap badges are
// "slotrace/game_ui/src_lap_<lap>"; the place badge i shows place i + 1.
//
// Rules: main thread only. The path is the track's and outlives its racers.

#include <string_view>
#include <vector>

#include "features/competitions/shared/Competition2Player.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform::engine {
class Object;
}
namespace platform::tween {
class TweenPath;
}
namespace foundation {
class SkinableImage;
}
namespace ui {
class Avatar;
}

namespace features::competitions::SlotRace {

class Racer : public platform::engine::Component {
public:
    static constexpr int MaxRounds = 5;
    static constexpr double Acceleration = 0.0001;
    static constexpr double MaxSpeed = 0.07;
    static constexpr double BreakDuration = 0.03;
    static constexpr double StopDistance = 0.001;
    static constexpr std::string_view LapImage = "slotrace/game_ui/src_lap_";

    // --- Set in the template
    std::vector<platform::engine::Ref<foundation::SkinableImage>> placeBadges;
    platform::engine::Ref<ui::Avatar> avatar;
    platform::engine::Ref<foundation::SkinableImage> round;

    platform::engine::Event<> PlaceChanged;
    platform::engine::Event<> RoundChanged;

    static int CalculateRound(double progress);
    // The point of a progress on a closed lap.
    static platform::engine::Vector3 PointOf(const platform::tween::TweenPath& path,
                                             double progress);

    void Initialize(Competition2Shared::PlayerPtr player, const platform::tween::TweenPath* path);
    void Move(double deltaSeconds);
    void SetPlace(int place);
    // Moves the figure into the layer, keeping its place on screen; the user's figure is drawn
    // over the others.
    void SetLane(platform::engine::Object& layer);
    void SetAvatarData(const std::shared_ptr<core::data::Avatar::AvatarData>& data);

    const Competition2Shared::PlayerPtr& Player() const { return _player; }
    double Progress() const { return _progress; }
    double Speed() const { return _speed; }
    int RoundIndex() const { return _roundIndex; }
    int Round() const { return _roundIndex + 1; }
    int Place() const { return _place; }

private:
    void UpdateRound();
    double Target() const;

    Competition2Shared::PlayerPtr _player;
    const platform::tween::TweenPath* _path = nullptr;
    double _progress = 0;
    double _speed = 0;
    int _roundIndex = 0;
    int _place = 0;
    platform::engine::Ref<platform::engine::Object> _currentLane;
};

}  // namespace features::competitions::SlotRace
