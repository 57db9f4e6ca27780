// Feeds arbitrary bytes as attachment 0 of a binary event to both competition services' dispatch
// (the shared one and the duel's copy, each with every callback set), and arbitrary answers to
// "competitions2/initial" through the request manager and its mapping. Besides crashes it checks
// that a buffer that fails the verifier raises no callback and changes no player, and that the
// initial-data call ends in exactly one outcome.
//
// Input: [kind: 0 shared service, 1 duel service, 2 initial-data answer][bytes...].

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzFixture.h"
#include "core/data/AvatarDataCache.h"
#include "features/competitions/highrollerduel/DuelMessages_generated.h"
#include "features/competitions/highrollerduel/HighrollerDuelService.h"
#include "features/competitions/shared/Competition2Service.h"
#include "features/competitions/shared/CompetitionMessages_generated.h"
#include "features/competitions/shared/InitDataRequest.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/net/http/HttpResponse.h"

namespace {

namespace Shared = features::competitions::Competition2Shared;
namespace Duel = features::competitions::HighrollerDuel::Service;

// Runs the FlatBuffers verifier over the whole attachment, independently of the service. The
// caller uses the result to judge whether a raised callback was justified.
bool VerifiesAsShared(const std::string& bytes) {
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                   bytes.size());
    return features::competitions::Competitions2::VerifyClientMessageBuffer(verifier);
}

// The duel has its own generated schema in a separate namespace, so a buffer has to be judged by
// the verifier that matches the service that received it.
bool VerifiesAsDuel(const std::string& bytes) {
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                   bytes.size());
    return features::competitions::HighrollerDuel::Competitions2::VerifyClientMessageBuffer(
        verifier);
}

// Returns how many callbacks the shared service raised for the attachments, summed over two
// deliveries of the same message.
int SharedRaises(const std::vector<std::string>& attachments) {
    int raised = 0;
    Shared::Service service("", "event_slotrace");
    // Accepts any arguments, so one lambda fits every callback signature. The copies stored in the
    // service all hold a reference to the same counter.
    auto count = [&raised](auto&&...) { ++raised; };
    service.GamePreparing = count;
    service.CoinStateUpdated = count;
    service.CoinStatesUpdated = count;
    service.NewPlayerAdded = count;
    service.PlayerUpdated = count;
    service.GameUpdated = count;
    service.AdditionalRewardsUpdated = count;
    service.GameCanceled = count;
    service.GameFinished = count;
    service.StatusUnknown = count;
    service.StatusMatching = count;
    service.StatusRunning = count;
    service.StatusPending = count;
    service.StatusPaid = count;
    service.StatusOptIn = count;
    service.StatusClaim = count;
    // This one is an event with subscribers, not a single callback. The returned handle has to
    // stay in a variable, and being declared after the service it is released before the service
    // is destroyed.
    auto round = service.OnRoundEndTimeReceived.SubscribeScoped(count);
    service.ReceiveMessage("fuzz", attachments);
    // The second delivery meets whatever state the first one left, such as players already added,
    // and so reaches update paths that a new service would not.
    service.ReceiveMessage("fuzz", attachments);
    return raised;
}

// The duel's counterpart, with the round end time as a plain callback and no coin state callbacks.
// The service is local, so avatar loads it started can still be open after it is gone.
int DuelRaises(const std::vector<std::string>& attachments) {
    int raised = 0;
    Duel::Service service("", "event_duel");
    auto count = [&raised](auto&&...) { ++raised; };
    service.OnRoundEndTimeReceived = count;
    service.GamePreparing = count;
    service.NewPlayerAdded = count;
    service.PlayerUpdated = count;
    service.GameUpdated = count;
    service.AdditionalRewardsUpdated = count;
    service.GameCanceled = count;
    service.GameFinished = count;
    service.StatusUnknown = count;
    service.StatusMatching = count;
    service.StatusRunning = count;
    service.StatusPending = count;
    service.StatusPaid = count;
    service.StatusOptIn = count;
    service.StatusClaim = count;
    service.ReceiveMessage("fuzz", attachments);
    service.ReceiveMessage("fuzz", attachments);
    return raised;
}

// Counts successes and errors together, so the final test catches a call that never reports as
// well as one that reports twice.
void InitialData(const std::string& body, fuzzsupport::FuzzInput& input) {
    const auto answer = fuzzsupport::OkAnswer(body);
    int outcomes = 0;
    auto& backend = input.Backend();
    auto& loop = input.Loop();
    std::make_shared<features::competitions::Endpoints::InitDataRequest>()->Request(
        [&outcomes](const auto& response) {
            if (!response) {
                std::abort();  // a success always carries its mapped response
            }
            if (response->Config) {
                for (const auto& level : response->Config->Rewards) {
                    // A reward level is either waiting to be collected or already collected, never
                    // both.
                    if (level.IsCollectable() && level.IsCollected()) {
                        std::abort();
                    }
                }
            }
            ++outcomes;
        },
        [&outcomes](const core::network::RequestError&) { ++outcomes; });
    // The condition becomes true with the first outcome. The two frames after it give a wrong
    // second outcome the chance to arrive before the count is tested.
    backend.AnswerEveryExchange(answer, 20, [&outcomes] { return outcomes != 0; });
    loop.RunFrames(2);
    if (outcomes != 1) {
        std::abort();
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
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzzsupport::FuzzInput input;
    auto& loop = input.Loop();
    // The cache is shared by the whole process. Without this reset, players from one input could
    // change how the next one behaves, and a finding could not be reproduced from its input alone.
    core::data::AvatarDataCache::ResetForTesting();
    switch (data[0] % 3) {
        case 0:
            // The check goes one way: a raised callback requires a valid buffer, but a valid
            // buffer may raise nothing. The braces make a list of one, which puts the bytes at
            // attachment 0.
            if (SharedRaises({bytes}) != 0 && !VerifiesAsShared(bytes)) {
                std::abort();
            }
            break;
        case 1: {
            // The avatar loads the duel starts are answered with no player known.
            auto& backend = input.Backend();
            if (DuelRaises({bytes}) != 0 && !VerifiesAsDuel(bytes)) {
                std::abort();
            }
            // Must follow the delivery, as there are no loads to answer before it. The service has
            // been destroyed by now, so the answers also test that a late one is harmless.
            backend.AnswerEveryExchange(fuzzsupport::OkAnswer(R"({"status":200,"avatarData":{}})"),
                                        3);
            break;
        }
        default:
            InitialData(bytes, input);
            break;
    }
    // Runs for every kind of input, so a missing attachment 0 is tried each time on both services.
    if (SharedRaises({}) != 0 || DuelRaises({}) != 0) {
        std::abort();  // an event without attachment raises nothing
    }
    // Pending work runs before the cache is cleared, so that it cannot fill the cache again for
    // the next input.
    loop.RunFrames(2);
    core::data::AvatarDataCache::ResetForTesting();
    return 0;
}
