#pragma once
// RamsesBug::FieldAnimator: the replay of the backend's fall of the bugs (namespace
// features::minigames::RamsesBug). It parses the path and hit texts (WallPaths), hangs the
// placed bug images on its drivers and moves driver i along path i, one path frame per
// 1 / targetFPS seconds.
//
//   animator.SetPositionData(answer.Paths);
//   animator.SetCollisionData(answer.Collisions);
//   animator.SetupSimulation(bugBar.PlacedBugs());
//   animator.Simulate();                 // ... simulationComplete
//
// Replay: frame 0 shows at once; each later rendered frame adds its time to a; once a passes
// d = 1 / targetFPS the replay jumps floor(a / d) frames (skipped frames show and sound
// nothing) and a restarts at 0. A shown frame that is marked plays a random collision track.
// At the end the drivers stand on the last frame, "ramsesbug/sounds/ball_final" plays and
// simulationComplete is raised. Frames beyond the hit marks are unmarked.
//
// Bad input: a text that cannot be read logs one error naming it and keeps no data, so no
// replay starts; more paths (or bugs) than drivers play the first ones with one warning; paths
// without any frame end the replay at once.
//
// Rules: main thread only. The fields are set by the scene template.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/minigames/ramsesbug/WallPaths.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace ui {
class Jukebox;
}

namespace features::minigames::RamsesBug {

class FieldAnimator : public platform::engine::Component {
public:
    static constexpr std::string_view FinalSound = "ramsesbug/sounds/ball_final";
    static constexpr std::string_view NoDataError =
        "There was no PositionData provided to play the animation!";

    // --- Set in the scene template
    float targetFPS = 60;
    platform::engine::Ref<ui::Jukebox> collisionSounds;
    std::vector<platform::engine::Ref<platform::engine::Object>> driver;
    std::string testPathData;
    std::string testCollisionData;

    // Raised when a replay ends.
    platform::engine::Event<> simulationComplete;
    // Raised for every frame the replay shows: the frame and whether it is a marked one.
    platform::engine::Event<std::size_t, bool> FrameShown;

    void SetPositionData(const std::string& text);
    void SetCollisionData(const std::string& text);
    const std::string& PositionData() const { return _positionData; }
    const std::string& CollisionData() const { return _collisionData; }
    void SetupSimulation(const std::vector<platform::engine::Object*>& placedBugs);
    void Simulate();
    void InjectTestData();
    void TestSim();

    bool HasPaths() const { return _driverPaths.has_value(); }
    std::size_t PathCount() const { return _driverPaths ? _driverPaths->size() : 0; }
    std::size_t FrameCount() const;
    std::size_t MarkedFrames() const;
    bool IsRunning() const { return _running; }
    // The frame last shown.
    std::size_t Frame() const { return _frame; }

protected:
    void Update() override;

private:
    void MoveDriversTo(std::size_t frame);
    void ShowFrame();
    void End();
    std::size_t PlayedPaths() const;

    std::optional<std::vector<WallPaths::Path>> _driverPaths;
    std::vector<bool> _collisions;
    std::string _positionData;
    std::string _collisionData;
    bool _running = false;
    std::size_t _frame = 0;
    double _accumulated = 0;
    bool _warnedDrivers = false;
};

}  // namespace features::minigames::RamsesBug
