// Feeds arbitrary answers to the magic bonus wheel, the prize tool and the scratch card: the
// heartbeat's wheel block read by hand, and every call of the three through the request
// manager and their own readings. Besides crashes it checks what the features rely on: every
// call ends in exactly one outcome; the wheel writes at most its twenty places and accounts
// for every "allFields" entry; a card's revealed tiles are indexes 0..8 of its tiles; the
// prize form's logged body keeps only the prize id and the ids of device and session.
//
// Input: [call kind][answer body...], answered with HTTP 200.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzFixture.h"
#include "core/network/transport/BaseRequest.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelRequests.h"
#include "features/bonuses/magicbonuswheel/WheelFields.h"
#include "features/bonuses/prizetool/PrizeToolRequests.h"
#include "features/bonuses/scratchcard/ScratchCardRequests.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/net/http/HttpResponse.h"

using namespace core::network;
namespace Wheel = features::bonuses::MagicBonusWheel;
namespace Prize = features::bonuses::PrizeTool;
namespace Card = features::bonuses::ThreeLuckySymbols;

namespace {

struct Outcomes {
    int successes = 0;
    int failures = 0;
};

void Check(const Card::DefaultResponse& response) {
    if (!response.Data) {
        return;
    }
    for (const auto index : response.Data->Revealed) {
        if (index < 0 || index > 8 ||
            static_cast<std::size_t>(index) >= response.Data->Tiles.size()) {
            std::abort();
        }
    }
}

template <class Request, class... Args>
void Send(Outcomes& outcomes, Args&&... args) {
    std::make_shared<Request>(std::forward<Args>(args)...)
        ->Request(
            [&outcomes](const auto& response) {
                if (!response) {
                    std::abort();  // a success always carries its mapped response
                }
                if constexpr (requires { Check(*response); }) {
                    Check(*response);
                }
                ++outcomes.successes;
            },
            [&outcomes](const RequestError&) { ++outcomes.failures; });
}

void SendKind(std::uint8_t kind, Outcomes& outcomes) {
    switch (kind % 8) {
        case 0:
            Send<Wheel::BonusRequest>(outcomes, (kind & 0x80) != 0);
            break;
        case 1:
            Send<Wheel::BonusVideoReductionRequest>(outcomes);
            break;
        case 2:
            Send<Prize::OpenRequest>(outcomes);
            break;
        case 3:
            Send<Prize::ChipsRequest>(outcomes, kind);
            break;
        case 4:
            Send<Prize::UpdateRequest>(outcomes, Prize::UserInformation{}, kind);
            break;
        case 5:
            Send<Card::InitRequest>(outcomes);
            break;
        case 6:
            Send<Card::RevealRequest>(outcomes, kind % 9);
            break;
        default:
            Send<Card::CollectRequest>(outcomes);
            break;
    }
}

void ReadWheel(const std::string& body) {
    foundation::json::Value answer;
    try {
        answer = foundation::json::Value::Parse(body);
    } catch (const std::exception&) {
        return;
    }
    const auto fields = Wheel::ReadWheelFields(answer);
    const auto wheel = answer.IsObject() ? answer.FindIgnoreCase("magicwheelBonus") : std::nullopt;
    const auto all = wheel && wheel->IsObject() ? wheel->FindIgnoreCase("allFields") : std::nullopt;
    if (fields.found != (all && all->IsObject()) || fields.missing > Wheel::WheelFields::Count) {
        std::abort();
    }
    if (fields.found &&
        fields.leftOff + (Wheel::WheelFields::Count - fields.missing) > all->Size()) {
        std::abort();  // more entries read than the block holds
    }
}

// The form's entries, cut from the input, never reach the logged copy of its body.
void CheckFormMask(const std::string& body, std::uint8_t id) {
    Prize::UserInformation form;
    std::string* texts[] = {&form.FirstName,    &form.LastName,   &form.Street,
                            &form.StreetNumber, &form.PostalCode, &form.City,
                            &form.State,        &form.Country,    &form.Mail};
    const std::size_t piece = body.size() / std::size(texts) + 1;
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        *texts[i] = body.substr(std::min(body.size(), i * piece), piece);
    }
    form.Birthday = {static_cast<int>(body.size()), id, static_cast<int>(body.size()) * 7};
    const Prize::UpdateRequest request(form, id);
    const auto logged = foundation::json::Value::Parse(request.PostData().ToJsonDataSave());
    for (const auto& key : logged.Keys()) {
        if (key != "id" && key != "deviceId" && key != "sessionId") {
            std::abort();  // an entry of the form in the logged copy
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        fuzzsupport::QuietProcess();
        return true;
    }();
    (void)quiet;
    if (size < 1) {
        return 0;
    }
    const auto answer = fuzzsupport::OkAnswer({reinterpret_cast<const char*>(data + 1), size - 1});
    ReadWheel(answer.body);
    CheckFormMask(answer.body, data[0]);

    fuzzsupport::FuzzInput input;
    auto& loop = input.Loop();
    Outcomes outcomes;
    {
        auto& backend = input.Backend();
        SendKind(data[0], outcomes);
        backend.AnswerEveryExchange(
            answer, 20, [&outcomes] { return outcomes.successes + outcomes.failures != 0; });
        loop.RunFrames(2);
        if (outcomes.successes + outcomes.failures != 1 || backend.Api().InFlightCount() != 0) {
            std::abort();  // not exactly one outcome
        }
    }
    loop.RunFrames(2);
    return 0;
}
