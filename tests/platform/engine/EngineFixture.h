#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"

namespace enginetest {

using namespace platform::engine;

// A loop on a manual clock and a journal that components write their callbacks into.
class EngineTest : public ::testing::Test {
protected:
    // The journal outlives the loop: components write to it while the loop shuts down.
    std::vector<std::string> journal;
    ManualClock clock;
    Loop loop{clock};

    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
};

// Writes "<name>.<callback>" for every lifecycle callback.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}

    bool recordUpdates = false;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        if (recordUpdates) {
            Write("Update");
        }
    }
    void LateUpdate() override {
        if (recordUpdates) {
            Write("LateUpdate");
        }
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Write(focus ? "Focus" : "Blur"); }

private:
    void Write(const char* what) { _journal.push_back(_name + "." + what); }
    std::vector<std::string>& _journal;
    std::string _name;
};

}  // namespace enginetest
