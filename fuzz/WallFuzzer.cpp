// Feeds arbitrary answers, pushes and fall texts to the wall event. Besides crashes it checks
// what the event and the replay rely on: the bugs stay within 0..3, the progress within 0..1,
// the risk step within 0..4; every data call ends in one outcome; a path text is read or
// refused with a problem; a replay never moves a driver it does not have and ends once.
//
// Input: [kind][body...]; kinds 0 to 2 answer the calls (data, set risk bet, play) with HTTP
// 200 and the body (a play's answer is replayed), 3 is the push (the body is the message), 4
// splits the body at its first NUL into a path and a collision text and replays them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzFixture.h"
#include "core/network/transport/BaseRequest.h"
#include "features/minigames/ramsesbug/FieldAnimator.h"
#include "features/minigames/ramsesbug/RamsesBugEvent.h"
#include "features/minigames/ramsesbug/RamsesBugRequests.h"
#include "features/minigames/ramsesbug/WallPaths.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/net/http/HttpResponse.h"

namespace RamsesBug = features::minigames::RamsesBug;

namespace {

constexpr int kDrivers = 2;

void CheckState(const RamsesBug::Event& event) {
    if (event.BugsCollected() < 0 || event.BugsCollected() > 3 || !(event.BugProgress() >= 0) ||
        event.BugProgress() > 1 || event.RiskBetStep() < 0 || event.RiskBetStep() > 4) {
        std::abort();
    }
}

// Replays the texts on an animator with two drivers at a rate above the frame rate (frames are
// skipped); the replay must end within as many rendered frames as it has path frames.
void Replay(platform::engine::Loop& loop, platform::engine::Object& parent,
            const std::string& paths, const std::string& hits) {
    const auto read = RamsesBug::WallPaths::ReadPaths(paths);
    if (!read.value && read.problem.empty()) {
        std::abort();  // refused without a reason
    }
    auto& board = platform::engine::Object::Create("Board", &parent);
    auto& animator = board.AddComponent<RamsesBug::FieldAnimator>();
    animator.targetFPS = 1000;
    for (int i = 0; i < kDrivers; ++i) {
        animator.driver.emplace_back(&platform::engine::Object::Create("Driver", &board));
    }
    int completed = 0;
    bool outside = false;
    animator.simulationComplete.Subscribe([&completed] { ++completed; });
    animator.FrameShown.Subscribe(
        [&](std::size_t frame, bool) { outside = outside || frame >= animator.FrameCount(); });
    animator.SetPositionData(paths);
    animator.SetCollisionData(hits);
    animator.SetupSimulation({});
    animator.Simulate();
    const bool replays = animator.HasPaths();
    const auto frames = static_cast<int>(std::min<std::size_t>(animator.FrameCount(), 200));
    loop.RunFrames(frames + 4);
    if (outside || completed > 1 || (replays && animator.FrameCount() <= 200 && completed != 1)) {
        std::abort();
    }
    platform::engine::Object::Destroy(board);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzzsupport::FuzzInput input;
    auto& loop = input.Loop();
    auto& backend = input.Backend();
    auto& event = input.Add<RamsesBug::Event>("RamsesBug");
    auto& object = event.GetObject();
    const auto answer = fuzzsupport::OkAnswer(body);
    int outcomes = 0;
    const auto count = [&outcomes](const auto&) { ++outcomes; };
    switch (data[0] % 5) {
        case 0:
            std::make_shared<RamsesBug::DataRequest>()->Request(count, count);
            backend.AnswerEveryExchange(answer, 20, [&outcomes] { return outcomes != 0; });
            loop.RunFrames(2);
            if (outcomes != 1) {
                std::abort();  // not exactly one outcome
            }
            break;
        case 1:
            std::make_shared<RamsesBug::SetRiskBetRequest>(10, 100000)->Request(count, count);
            backend.AnswerEveryExchange(answer, 20, [&outcomes] { return outcomes != 0; });
            break;
        case 2: {
            std::shared_ptr<RamsesBug::PlayResponse> played;
            std::make_shared<RamsesBug::PlayNormalRequest>(std::vector<int>{3, 1, 5})
                ->Request([&played](const auto& response) { played = response; });
            backend.AnswerEveryExchange(answer, 20, [&played] { return played != nullptr; });
            if (played && played->BallData) {
                Replay(loop, object, played->BallData->Paths, played->BallData->Collisions);
            }
            break;
        }
        case 3:
            try {
                event.ParseMessage(foundation::json::Value::Parse(body));
            } catch (const std::exception&) {
                break;
            }
            break;
        default: {
            const auto split = body.find('\0');
            Replay(loop, object, body.substr(0, split),
                   split == std::string::npos ? std::string("[]") : body.substr(split + 1));
            break;
        }
    }
    CheckState(event);
    return 0;
}
