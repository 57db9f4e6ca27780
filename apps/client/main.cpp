#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

using namespace platform::engine;

namespace {

constexpr int kBootFrames = 10;

}  // namespace

int main() {
    SceneRegistry::Register("Boot", [](Scene& scene) { scene.CreateObject("Main"); });

    SteadyClock clock;
    Loop loop(clock);
    auto boot = loop.Scenes().LoadAdditive("Boot");
    if (!loop.RunUntil([&] { return boot->IsDone(); }, 5.0) ||
        boot->Status() != AsyncStatus::Succeeded) {
        PlatformLog::Write(LogLevel::Error, "casino-client: the boot scene did not load");
        return 1;
    }
    loop.RunFrames(kBootFrames);
    PlatformLog::Write(LogLevel::Log, "casino-client: headless engine loop ran " +
                                          std::to_string(Time::FrameCount()) +
                                          " frames of the boot scene; start-up is not built yet");
    return 0;
}
