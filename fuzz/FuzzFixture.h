#pragma once
// The loop of a fuzz target, made once per process, and what one input uses of it: a fresh
// backend (request manager) and the active scene, emptied when the input ends.
//
//   fuzzsupport::FuzzInput input;                 // first use: QuietProcess, the loop
//   auto& event = input.Add<Feature>("Feature");  // an object with the component, one frame run
//   SendTheRequests();
//   input.Backend().AnswerEveryExchange(answer, 20);
//   // at the end of the scope: exchanges dropped, every object destroyed, backend gone
//
// A loop per input cost more than most targets' parsing (its scenes, its frame hooks): the
// loop and its manual clock stay, and the clock runs on from input to input.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FuzzBackend.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace fuzzsupport {

class FuzzFixture {
public:
    // The process's fixture; the first call makes the process quiet.
    static FuzzFixture& Process() {
        static FuzzFixture fixture;
        return fixture;
    }

    platform::engine::Loop& Loop() { return _loop; }
    platform::engine::ManualClock& Clock() { return _clock; }
    platform::engine::Scene& Scene() { return _loop.Scenes().ActiveScene(); }

    // Destroys every object of every loaded scene and runs the frames that finish it.
    void Clear() {
        for (auto* scene : _loop.Scenes().LoadedScenes()) {
            for (auto* root : scene->RootObjects()) {
                platform::engine::Object::Destroy(*root);
            }
        }
        _loop.RunFrames(2);
    }

private:
    FuzzFixture() : _quiet((QuietProcess(), true)), _loop(_clock) {}

    bool _quiet;
    platform::engine::ManualClock _clock;
    platform::engine::Loop _loop;
};

// One input's share of the fixture; see the top of this file.
class FuzzInput {
public:
    explicit FuzzInput(BackendHooks hooks = {}) : _fixture(FuzzFixture::Process()) {
        _backend.emplace(_fixture.Loop(), _fixture.Clock(), std::move(hooks));
    }
    ~FuzzInput() {
        _backend->DropExchanges();
        _fixture.Clear();
        _backend->DropExchanges();
        _backend.reset();
    }
    FuzzInput(const FuzzInput&) = delete;
    FuzzInput& operator=(const FuzzInput&) = delete;

    platform::engine::Loop& Loop() { return _fixture.Loop(); }
    platform::engine::ManualClock& Clock() { return _fixture.Clock(); }
    platform::engine::Scene& Scene() { return _fixture.Scene(); }
    FuzzBackend& Backend() { return *_backend; }

    // An object `name` on the active scene with a component T, after the frame that starts it.
    template <class T>
    T& Add(std::string name) {
        auto& component = Scene().CreateObject(std::move(name)).template AddComponent<T>();
        Loop().RunFrame();
        return component;
    }

private:
    FuzzFixture& _fixture;
    std::optional<FuzzBackend> _backend;
};

}  // namespace fuzzsupport
