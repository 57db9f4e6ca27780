#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace tweentest {

using namespace platform::engine;
using namespace platform::tween;

inline constexpr double kFrame = 1.0 / 60.0;

// A loop on a manual clock at 60 frames per second, a journal for callbacks and the
// warnings the platform log received.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        PlatformLog::SetSink([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Log) {
                warnings.emplace_back(line);
            }
        });
    }
    ~TweenTest() override { PlatformLog::SetSink({}); }

    // Outlive the loop: handlers may write while it shuts down.
    std::vector<std::string> journal;
    std::vector<std::string> warnings;
    ManualClock clock;
    Loop loop{clock};

    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    // Adds "<name>" to the journal, prefixed with the frame it ran in.
    std::function<void()> Note(std::string name) {
        return [this, name] { journal.push_back(std::to_string(Time::FrameCount()) + " " + name); };
    }

    // Records every callback of a tween as "<frame> <label>.<callback>".
    void Record(const TweenHandle& t, const std::string& label) {
        t.OnStart(Note(label + ".start"))
            .OnStepComplete(Note(label + ".step"))
            .OnComplete(Note(label + ".complete"))
            .OnKill(Note(label + ".kill"));
    }

    // Runs frames until the predicate holds; the frame count it took (-1 after `limit`).
    int FramesUntil(const std::function<bool()>& done, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            loop.RunFrame();
            if (done()) {
                return i;
            }
        }
        return -1;
    }
};

}  // namespace tweentest
