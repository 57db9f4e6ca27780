// Feeds arbitrary answers and pushes to the bingo event and lays the record out on a round
// scene. Besides crashes it checks what the scene relies on: a draw call settles exactly once,
// the played list holds at most four drawings, the counts stay within the card, the card has a
// cell per ticket ball of a distinct number and the track never holds more balls than places
// less one.
//
// Input: [kind][body...]; kind 0 answers a draw call with HTTP 200 and the body, 1 applies the
// body as a push message over a record of the emulator's shape.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "FuzzFixture.h"
#include "features/minigames/blitzbingo/Ball.h"
#include "features/minigames/blitzbingo/BingoScene.h"
#include "features/minigames/blitzbingo/BlitzBingoEvent.h"
#include "features/minigames/blitzbingo/NumberField.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace BlitzBingo = features::minigames::BlitzBingo;

namespace {

constexpr int kPlaces = 5;

const char* const kRecord =
    R"({"status":200,"Data":{"Status":"started","BallsMax":10,"BallsCurrent":10,"BallDrawOffset":3,)"
    R"("TicketBalls":[{"Number":1,"Column":1,"Row":1,"Drawn":true},{"Number":16,"Column":2,"Row":1}],)"
    R"("Drawing":[{"Number":1,"Column":1}]}})";

void LayOut(platform::engine::Loop& loop, platform::engine::Object& parent,
            const BlitzBingo::BlitzBingoEvent& event) {
    auto& root = platform::engine::Object::Create("Round", &parent);
    auto& scene = root.AddComponent<BlitzBingo::BingoScene>();
    scene.fieldContent = &platform::engine::Object::Create("Card", &root);
    scene.numberFieldPrefab = [](platform::engine::Object& cell) {
        cell.AddComponent<BlitzBingo::NumberField>();
    };
    const auto ball = [](platform::engine::Object& object) {
        object.AddComponent<BlitzBingo::Ball>();
    };
    scene.redBallPrefab = scene.orangeBallPrefab = scene.yellowBallPrefab = ball;
    scene.greenBallPrefab = scene.blueBallPrefab = ball;
    scene.ballContainer = &platform::engine::Object::Create("Track", &root);
    for (int i = 0; i < kPlaces; ++i) {
        scene.ballTransforms.emplace_back(&platform::engine::Object::Create("Place", &root));
    }
    loop.RunFrame();
    scene.CreateNumberFields();
    for (int i = 0; i < 6; ++i) {
        scene.UpdateDrawings(i > 3);
    }
    scene.FindBingo();
    scene.UpdateStats();
    scene.GameEnd();
    std::set<int> numbers;
    for (const auto& field : event.Fields()) {
        numbers.insert(field.Number);
    }
    std::size_t cells = scene.fieldContent->Children().size();
    if (cells != event.Fields().size() || scene.PlayedBalls().size() > kPlaces - 1) {
        std::abort();
    }
    for (const int number : numbers) {
        if (!scene.FieldOf(number)) {
            std::abort();  // a ticket number without its cell
        }
    }
    loop.RunFrames(3);
    platform::engine::Object::Destroy(root);
}

void CheckState(const BlitzBingo::BlitzBingoEvent& event) {
    const auto cells = static_cast<int>(event.Fields().size());
    if (event.PlayedFields().size() > 4 ||
        static_cast<int>(event.PlayedFields().size()) > event.DrawnBalls() ||
        event.HitCount() < 0 || event.HitCount() > cells || event.MissCount() < 0 ||
        event.HitCount() + event.MissCount() > cells) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzzsupport::FuzzInput input;
    auto& loop = input.Loop();
    auto& event = input.Add<BlitzBingo::BlitzBingoEvent>("BlitzBingo");
    if (data[0] % 2 == 0) {
        int settled = 0;
        event.DrawBall([&settled] { ++settled; });
        input.Backend().AnswerEveryExchange(fuzzsupport::OkAnswer(body), 20,
                                            [&settled] { return settled != 0; });
        loop.RunFrames(2);
        if (settled != 1) {
            std::abort();  // a draw that never settles stalls the round
        }
    } else {
        event.UpdateData(
            foundation::json::Parse<BlitzBingo::Bingo2GameGetResponse>(kRecord, "seed"));
        try {
            event.ParseMessage(foundation::json::Value::Parse(body));
        } catch (const std::exception&) {
        }
    }
    CheckState(event);
    if (event.Data()) {
        LayOut(loop, event.GetObject(), event);
    }
    return 0;
}
