/*
 * Keeps the process-wide screen settings in one record and tells listeners when the size changes.
 * Getters and setters work on that record, except that the frame rate is read from the running
 * loop when there is one, and the safe area is the full screen until one is stored. The event is
 * raised only after the new values are in place, so listeners read the new size.
 */
#include "platform/ui/Screen.h"

#include <optional>
#include <string>

#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"

namespace platform::ui {
namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    std::optional<Rect> safeArea;
    std::vector<Rect> cutouts;
    bool neverSleep = false;
    int vSyncCount = 1;
    int targetFrameRate = 60;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() {
    return State().width;
}

int Screen::Height() {
    return State().height;
}

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        engine::PlatformLog::Write(engine::LogLevel::Error,
                                   "Screen resolution " + std::to_string(width) + "x" +
                                       std::to_string(height) + " refused");
        return;
    }
    auto& s = State();
    // Setting the current size again raises no event, so a listener may repeat it without causing
    // a loop.
    if (s.width == width && s.height == height) {
        return;
    }
    s.width = width;
    s.height = height;
    ResolutionChanged().Raise();
}

Rect Screen::SafeArea() {
    const auto& s = State();
    return s.safeArea.value_or(
        Rect{0, 0, static_cast<double>(s.width), static_cast<double>(s.height)});
}

void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
}

const std::vector<Rect>& Screen::Cutouts() {
    return State().cutouts;
}

void Screen::SetCutouts(std::vector<Rect> cutouts) {
    State().cutouts = std::move(cutouts);
}

bool Screen::NeverSleep() {
    return State().neverSleep;
}

void Screen::SetNeverSleep(bool neverSleep) {
    State().neverSleep = neverSleep;
}

int Screen::VSyncCount() {
    return State().vSyncCount;
}

void Screen::SetVSyncCount(int count) {
    State().vSyncCount = count < 0 ? 0 : count;
}

int Screen::TargetFrameRate() {
    if (engine::Loop* loop = engine::Loop::Current()) {
        return loop->TargetFrameRate();
    }
    return State().targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    // Zero or less is kept as -1, while the loop receives the number as given. The kept value is
    // what the getter returns when no loop is running.
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
    if (engine::Loop* loop = engine::Loop::Current()) {
        loop->SetTargetFrameRate(framesPerSecond);
    }
}

engine::Event<>& Screen::ResolutionChanged() {
    static engine::Event<> changed;
    return changed;
}

void Screen::Reset() {
    // Has to be compared before the record is replaced, as afterwards the size equals the
    // defaults.
    const bool resized = Width() != 1920 || Height() != 1080;
    State() = ScreenState{};
    if (resized) {
        ResolutionChanged().Raise();
    }
}

}  // namespace platform::ui
