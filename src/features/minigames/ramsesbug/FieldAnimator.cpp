/*
 * Replays recorded driver paths frame by frame and reports each shown frame and the end through
 * events. The setters parse the texts into _driverPaths and _collisions, SetupSimulation places
 * drivers and bugs, and Simulate shows frame 0. Update then advances _frame until ShowFrame finds
 * no frame left and hands over to End. Without _driverPaths, SetupSimulation only logs an error
 * and Simulate does nothing. Positions have to be set before collisions, because an unreadable
 * collision text drops the paths as well.
 */
#include "features/minigames/ramsesbug/FieldAnimator.h"

#include <algorithm>
#include <cmath>

#include "features/minigames/ramsesbug/RamsesBugLogChannel.h"
#include "foundation/EscapeSequences.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "ui/Jukebox.h"

namespace features::minigames::RamsesBug {

namespace {

using foundation::Log;

// The text as a log line shows it: at most 120 characters.
std::string Shown(const std::string& text) {
    constexpr std::size_t kMax = 120;
    return text.size() <= kMax ? text : text.substr(0, kMax) + "...";
}

}  // namespace

void FieldAnimator::SetPositionData(const std::string& text) {
    // The stored copy is the unescaped text, or the text as given when it cannot be unescaped; the
    // parser gets the original.
    _positionData = foundation::EscapeSequences::Unescape(text).value_or(text);
    auto read = WallPaths::ReadPaths(text);
    _driverPaths = std::move(read.value);
    // New data may warn about surplus paths again.
    _warnedDrivers = false;
    if (!_driverPaths) {
        Log::Error("Wall paths not readable (" + read.problem + "): " + Shown(text),
                   LogChannelName);
    }
}

void FieldAnimator::SetCollisionData(const std::string& text) {
    _collisionData = foundation::EscapeSequences::Unescape(text).value_or(text);
    auto read = WallPaths::ReadCollisions(text);
    if (!read.value) {
        Log::Error("Wall collisions not readable (" + read.problem + "): " + Shown(text),
                   LogChannelName);
        _collisions.clear();
        // Dropping the paths too makes HasPaths false, so Simulate will not start a replay without
        // its hits.
        _driverPaths.reset();
        return;
    }
    _collisions = std::move(*read.value);
}

std::size_t FieldAnimator::FrameCount() const {
    std::size_t frames = 0;
    if (_driverPaths) {
        for (const auto& path : *_driverPaths) {
            // The longest path sets the length: with paths of 3 and 5 frames the replay has 5, and
            // the first driver rests from frame 3 on.
            frames = std::max(frames, path.size());
        }
    }
    return frames;
}

std::size_t FieldAnimator::MarkedFrames() const {
    // Marks past the last frame are left out: 10 marks for 8 frames count only the first 8.
    const auto frames = std::min(FrameCount(), _collisions.size());
    return static_cast<std::size_t>(std::count(
        _collisions.begin(), _collisions.begin() + static_cast<std::ptrdiff_t>(frames), true));
}

std::size_t FieldAnimator::PlayedPaths() const {
    const auto paths = PathCount();
    if (paths > driver.size() && !_warnedDrivers) {
        Log::Warning("Wall replay: " + std::to_string(paths) + " paths for " +
                         std::to_string(driver.size()) + " drivers; the first ones play",
                     LogChannelName);
    }
    return std::min(paths, driver.size());
}

void FieldAnimator::MoveDriversTo(std::size_t frame) {
    if (!_driverPaths) {
        return;
    }
    const auto played = std::min(_driverPaths->size(), driver.size());
    for (std::size_t i = 0; i < played; ++i) {
        const auto& path = (*_driverPaths)[i];
        auto* moved = driver[i].Get();
        // A driver keeps its place when its path has ended or holds no position for this frame.
        if (moved && frame < path.size() && path[frame]) {
            moved->GetTransform().SetLocalPosition(*path[frame]);
        }
    }
}

void FieldAnimator::SetupSimulation(const std::vector<platform::engine::Object*>& placedBugs) {
    if (!_driverPaths) {
        Log::Error(NoDataError, LogChannelName);
        return;
    }
    // Called only for its warning; the flag set next keeps a repeated set-up of the same data from
    // logging it again.
    PlayedPaths();
    _warnedDrivers = true;
    MoveDriversTo(0);
    if (placedBugs.size() > driver.size()) {
        Log::Warning("Wall replay: " + std::to_string(placedBugs.size()) + " bugs for " +
                         std::to_string(driver.size()) + " drivers; the first ones ride",
                     LogChannelName);
    }
    const auto riding = std::min(placedBugs.size(), driver.size());
    for (std::size_t i = 0; i < riding; ++i) {
        auto* target = driver[i].Get();
        if (!placedBugs[i] || !target) {
            continue;
        }
        placedBugs[i]->SetParent(target, false);
        placedBugs[i]->GetTransform().SetLocalPosition({0, 0, 0});
    }
}

void FieldAnimator::Simulate() {
    if (!_driverPaths) {
        return;
    }
    // Set before ShowFrame, which calls End at once when there are no frames. Set afterwards, it
    // would switch the replay back on and End would run twice.
    _running = true;
    _frame = 0;
    ShowFrame();
}

void FieldAnimator::InjectTestData() {
    SetPositionData(testPathData);
    SetCollisionData(testCollisionData);
}

void FieldAnimator::TestSim() {
    InjectTestData();
    Simulate();
}

void FieldAnimator::ShowFrame() {
    // The remainder of a step is dropped here, not carried into the next one.
    _accumulated = 0;
    if (_frame >= FrameCount()) {
        End();
        return;
    }
    MoveDriversTo(_frame);
    const bool marked = _frame < _collisions.size() && _collisions[_frame];
    if (marked) {
        if (auto* sounds = collisionSounds.Get()) {
            sounds->PlayRandomTrack();
        }
    }
    FrameShown.Raise(_frame, marked);
}

void FieldAnimator::End() {
    _running = false;
    const auto frames = FrameCount();
    // A jump can pass the last frame: from frame 8 of 10, three steps give 11, and the drivers are
    // put on frame 9. The check also keeps frames - 1 from wrapping around at zero.
    if (frames > 0) {
        MoveDriversTo(frames - 1);
        _frame = frames - 1;
    }
    ui::Jukebox::PlayOneShot(std::string(FinalSound), ui::Jukebox::Channel::SFX, 1.0, 1.0)
        .Forget(LogChannelName);
    // Raised last, with _running already cleared, so a listener can call Simulate again without
    // End undoing it.
    simulationComplete.Raise();
}

void FieldAnimator::Update() {
    if (!_running) {
        return;
    }
    _accumulated += platform::engine::Time::DeltaTime();
    // The lower bound of 1 rules out division by zero and negative steps.
    const float d = 1.0f / std::max(targetFPS, 1.0f);
    if (!(_accumulated > d)) {
        return;
    }
    // At 60 frames per second d is about 0.0167, so 0.04 s gives floor(2.4) = 2 frames.
    const float steps = std::floor(static_cast<float>(_accumulated) / d);
    _frame += static_cast<std::size_t>(std::max(1.0f, steps));
    ShowFrame();
}

}  // namespace features::minigames::RamsesBug
