// Feeds arbitrary answers and pushes to the penthouse challenge: its three calls, answered with
// HTTP 200 and applied by a live event, and its "suite_user_penthouse-party" push through the
// active event's parser. Besides crashes it checks what the views rely on: a record is changed
// only with the ModifiedBy of the update that changed it, the init status stays a member of the
// enumeration, and a descent from the record's floor (whatever number was sent) ends within its
// second.
//
// Input: [kind][body...]; kinds 0 to 2 are the calls (init, collect, play on), 3 the push (the
// body is the message).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "FuzzFixture.h"
#include "features/minigames/penthouseparty/Elevator.h"
#include "features/minigames/penthouseparty/Elevators.h"
#include "features/minigames/penthouseparty/PenthousePartyEvent.h"
#include "features/minigames/penthouseparty/PenthousePartyLine.h"
#include "features/minigames/penthouseparty/ProgressParser.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/net/http/HttpResponse.h"

namespace PenthouseParty = features::minigames::PenthouseParty;

namespace {

// The event as the heartbeat activates it, so that its push is heard.
class FuzzedEvent : public PenthouseParty::Event {
public:
    using PenthouseParty::Event::Activate;
};

bool InEnumeration(PenthouseParty::ModifiedBy value) {
    const auto n = static_cast<int>(value);
    return n >= 0 && n <= static_cast<int>(PenthouseParty::ModifiedBy::Collect);
}

// A shaft of two bare cars descends from the floor; it must end within its second. The frames
// are of 1/12 s: what is checked is the time the descent takes, not how finely it is drawn,
// and 70 frames of 1/60 s cost most of each input.
void Descend(platform::engine::Loop& loop, platform::engine::Object& parent, int floor) {
    constexpr int kFramesPerSecond = 12;
    constexpr int kFrames = 14;  // 1 s and a little
    auto& shaftObject = platform::engine::Object::Create("Shaft", &parent);
    auto& shaft = shaftObject.AddComponent<PenthouseParty::Elevators>();
    shaft.elevator01 = &platform::engine::Object::Create("Car1", &shaftObject)
                            .AddComponent<PenthouseParty::Elevator>();
    shaft.elevator02 = &platform::engine::Object::Create("Car2", &shaftObject)
                            .AddComponent<PenthouseParty::Elevator>();
    const int before = PenthouseParty::Elevators::DescentCount();
    shaft.GetMoveDownTween(floor).Play();
    const int frameRate = loop.TargetFrameRate();
    loop.SetTargetFrameRate(kFramesPerSecond);
    loop.RunFrames(kFrames);
    loop.SetTargetFrameRate(frameRate);
    if (PenthouseParty::Elevators::DescentCount() != before + 1) {
        std::abort();  // a descent outlasted its second
    }
    platform::engine::Object::Destroy(shaftObject);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const auto answer = fuzzsupport::OkAnswer({reinterpret_cast<const char*>(data + 1), size - 1});
    fuzzsupport::FuzzInput input;
    auto& loop = input.Loop();
    auto& event = input.Add<FuzzedEvent>("PenthouseParty");
    event.Activate(false);
    const auto kind = data[0] % 4;
    switch (kind) {
        case 0:
            event.SendInitRequest();
            break;
        case 1:
            event.SendCollectRequest();
            break;
        case 2:
            event.SendProceedRequest();
            break;
        default:
            try {
                event.UpdateParser()->ParseMessage(foundation::json::Value::Parse(answer.body));
            } catch (const std::exception&) {
                // Not JSON: the socket never hands such a message on.
            }
            break;
    }
    if (kind < 3) {
        input.Backend().AnswerEveryExchange(answer, 6);
    }
    loop.RunFrames(2);
    const auto& record = event.Data();
    const auto expected = kind == 0   ? PenthouseParty::ModifiedBy::Init
                          : kind == 1 ? PenthouseParty::ModifiedBy::Collect
                          : kind == 2 ? PenthouseParty::ModifiedBy::Proceed
                                      : record.ModifiedBy;
    if (record.ModifiedBy != expected && record.ModifiedBy != PenthouseParty::ModifiedBy::Init) {
        std::abort();  // changed by an update of another kind
    }
    if (!InEnumeration(record.Status) || !InEnumeration(record.ModifiedBy)) {
        std::abort();
    }
    (void)PenthouseParty::PenthousePartyLine::StateText(record);
    (void)PenthouseParty::Elevator::LevelText(record.Level);
    Descend(loop, event.GetObject(),
            record.FailedAtLevel != 0 ? record.FailedAtLevel : record.Level);
    return 0;
}
