// Feeds arbitrary JSON to the collection features' readers: the card album's status-family
// answer through its call, the status push, the quick-win alternative push, and the other
// answers' records (the race and the books among them); the task chest's tasks answer through
// its call and its push. Besides crashes it checks what the features rely on: an answer maps or
// fails (a failed one leaves the state as it was), the album's progress stays within 0..1, a
// status push changes only the members its event names, the race view holds three divisions or
// none, a "goto" text either names one of its four forms or nothing, the chest's progress stays
// within 0..100 and its tasks' within 0..1, and at most three tasks carry a finished flag.
//
// Input: [reader kind][JSON text...].

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFixture.h"
#include "core/network/socket/PushEnvelope.h"
#include "features/collection/symbols/AlbumLists.h"
#include "features/collection/symbols/RaceOverview.h"
#include "features/collection/symbols/SymbolsData.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsParser.h"
#include "features/collection/symbols/SymbolsRequests.h"
#include "features/collection/vovedarochest/ChestResponse.h"
#include "features/collection/vovedarochest/FortunaParser.h"
#include "features/collection/vovedarochest/VovedaroChestFeature.h"
#include "features/collection/vovedarochest/VovedaroChestLine.h"
#include "features/collection/vovedarochest/VovedaroChestRequests.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace Symbols = features::collection::Symbols;
namespace Chest = features::collection::VovedaroChest;
namespace json = foundation::json;

namespace {

// The members a push may change, one text per group.
struct Snapshot {
    // The slugs of the collectable cards in list order, each followed by a comma, so an added,
    // removed or reordered card shows as a different text.
    std::string cards;
    std::string wins;
    std::string progress;
    std::string packs;
    // The status push check compares this for every event, since no event name permits it to
    // change.
    int maximum = 0;

    // Copies the album's state into plain texts, so a later change to the album cannot reach the
    // copy. Two snapshots taken around a call are compared group by group.
    explicit Snapshot(const Symbols::Feature& album) {
        for (const auto& card : album.CollectableCards()) {
            cards += card.Slug() + ",";
        }
        // Quick wins enter as their count, or "none" when the album holds no list. A missing list
        // and an empty one ("0") therefore stay distinct.
        wins = album.QuickWins() ? std::to_string(album.QuickWins()->size()) : "none";
        progress =
            std::to_string(album.QuickWinProgress()) + "/" + std::to_string(album.QuickWinAmount());
        // The open packs and the current pack's id share one text, for example "2/3" for two packs
        // with pack 3 current, or "2/none" without a current one.
        packs = std::to_string(album.OpenBoosterPacks()) + "/" +
                (album.BoosterPackCurrent() ? std::to_string(album.BoosterPackCurrent()->Id)
                                            : std::string("none"));
        maximum = album.MaxCollectableCards();
    }
};

// Gives every group of the snapshot a value before the input is applied, so a call that wrongly
// clears or overwrites something is seen as a difference. With an empty album, a wiped state would
// look the same as an untouched one.
const char* const Baseline = R"({"collectableMaxAmount": 7, "collectableCards": [{"slug": "a"}],
    "collectableQuickWins": [{"id": 1, "status": "pre-open"}], "quickWinProgress": 40,
    "quickWinAmount": 1, "boosterPackAmount": 2, "boosterPackCurrent": {"id": 3}})";

// Run after the input has been applied, whether or not it was accepted. The state held from the
// baseline has to satisfy the range too.
void CheckProgress(const Symbols::Feature& album) {
    if (album.QuickWinProgress() < 0 || album.QuickWinProgress() > 1) {
        std::abort();
    }
}

// Sends the raw text as the body of a status answer, so text that is no JSON reaches the request's
// own mapping. The album may differ afterwards only if the success callback ran.
void StatusAnswer(std::string_view text, fuzzsupport::FuzzBackend& backend,
                  Symbols::Feature& album) {
    // Must be taken before the request starts, as the comparison needs the state that the answer
    // has not touched.
    const Snapshot before(album);
    bool succeeded = false;
    // The callback just notes the success. The album is not updated here, so any change to it
    // comes from the request's own handling.
    std::make_shared<Symbols::StatusRequest>()->Request([&](const auto&) { succeeded = true; });
    backend.AnswerEveryExchange(fuzzsupport::OkAnswer(text), 3);
    CheckProgress(album);
    const Snapshot after(album);
    if (!succeeded && (after.cards != before.cards || after.wins != before.wins ||
                       after.progress != before.progress || after.packs != before.packs ||
                       after.maximum != before.maximum)) {
        std::abort();
    }
}

// Applies one push and then works out from the event name which groups were allowed to change.
// Nothing is caught here or in the caller, so an exception thrown by the parser ends the process
// and counts as a finding.
void StatusPush(const json::Value& message, Symbols::Feature& album) {
    const Snapshot before(album);
    Symbols::SymbolsParser::ParseMessage(album, message);
    CheckProgress(album);
    const Snapshot after(album);
    // Stays empty when there is no object payload or the event is not a string. No group may
    // change then.
    std::string event;
    if (const auto payload = core::network::PushEnvelope::Read(message).ObjectPayload()) {
        // The member's name is matched without regard to case, while its value has to equal one of
        // the event names below exactly.
        const auto name = payload->FindIgnoreCase("event");
        event = name && name->IsString() ? name->AsString() : std::string();
    }
    // For "card-update", cards and wins are true while progress and packs are false, so a changed
    // progress or pack aborts. For "quickwin-update", wins and progress are true, and the card
    // list may change through wins.
    const bool cards = event == "card-update";
    const bool wins = cards || event == "quickwin-update";
    const bool progress = event == "quickwin-update";
    const bool packs = event == "booster-pack-update";
    // Placeholders follow the quick wins, so the card list may change with them.
    if ((!cards && !wins && after.cards != before.cards) || (!wins && after.wins != before.wins) ||
        (!progress && after.progress != before.progress) ||
        (!packs && after.packs != before.packs) || after.maximum != before.maximum) {
        std::abort();
    }
}

// Maps the value as a race answer and shows it in a view. A json::TypeError from the read is left
// to the caller.
void Race(const json::Value& value, platform::engine::Scene& scene) {
    const auto race = json::Read<Symbols::LeaderboardResponse>(value, "fuzz");
    if (!race.Data) {
        return;
    }
    for (const auto& division : race.Data->Divisions) {
        for (const auto& entry : division.Ranking) {
            (void)entry.Collected();
        }
    }
    auto& view = scene.CreateObject("Race").AddComponent<Symbols::RaceOverview>();
    view.SetDivisions(race.Data->Divisions);
    // Checked before the view is moved on, so it judges what SetDivisions kept from an answer with
    // any number of divisions.
    const auto held = view.Divisions().size();
    if (held != 0 && held != 3) {
        std::abort();
    }
    // Also called on a view that holds no divisions, where moving on and building the text must
    // still work.
    view.NextDivision();
    (void)view.RaceText();
}

// The text as a "goto" over the answer's books: a book form names a book of the lists.
void GoTo(std::string_view text, const json::Value& value) {
    // The same input serves as the book list and as the "goto" text. Without data the list is
    // empty, and any book form then aborts because no book can match.
    const auto overview = json::Read<Symbols::BookOverviewResponse>(value, "fuzz");
    const auto books = overview.Data ? overview.Data->Books : std::vector<Symbols::Book>{};
    // The books are passed as both lists, so it makes no difference to the check below which list
    // a book form refers to.
    const auto goTo = Symbols::AlbumLists::ReadGoTo(std::string(text), books, books);
    using Kind = Symbols::AlbumLists::GoTo::Kind;
    const bool book = goTo.kind == Kind::LobbyBook || goTo.kind == Kind::HistoryBook;
    if (!book) {
        // A form that is not about a book must not carry a slug.
        if (!goTo.slug.empty()) {
            std::abort();
        }
        return;
    }
    const bool named = std::any_of(books.begin(), books.end(), [&goTo](const auto& b) {
        std::string slug = b.Slug;
        // The slug read from the text is expected in lower case, so a book "Spring" matches as
        // "spring". The unsigned char parameter matters because std::tolower is undefined for
        // negative values other than EOF.
        std::transform(slug.begin(), slug.end(), slug.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return slug == goTo.slug;
    });
    if (!named) {
        std::abort();
    }
}

// Reads one value as several unrelated answers. The first json::TypeError ends the remaining
// reads, but it is caught here, so the caller still goes on to the race and the books.
void OtherAnswers(const json::Value& value) {
    try {
        const auto detail = json::Read<Symbols::BookDetailResponse>(value, "fuzz");
        if (detail.Data && detail.Data->Book) {
            (void)detail.Data->Book->TimeLeft();
            (void)detail.Data->Book->CloseTime();
        }
        (void)json::Read<Symbols::BookOverviewResponse>(value, "fuzz");
        (void)json::Read<Symbols::BoosterGetResponse>(value, "fuzz");
        const auto init = json::Read<Symbols::QuickWinInitResponse>(value, "fuzz");
        // Every reward option must yield one reward; none may be dropped or added on the way.
        if (init.Data && init.Data->Rewards().size() != init.Data->RewardOptions.size()) {
            std::abort();
        }
        (void)json::Read<Symbols::QuickWinDrawResponse>(value, "fuzz");
        (void)json::Read<Symbols::QuickWinCollectResponse>(value, "fuzz");
    } catch (const json::TypeError&) {
        // a record read from a non-object
    }
}

// The first task has its state and progress set, the second leaves both out, so the held chest
// covers present and missing members.
const char* const ChestBaseline = R"({"treasureHunt": {"user": {"chest": {"id": 7, "progress": 33,
    "lockedUntil": 0, "tasks": [{"id": 1, "type": "watch-video", "state": 1, "progress": 100},
    {"id": 2, "type": "level-up"}]}}, "jokerPrices": {"taskReroll": 3, "chestClaim": 5}}})";

// Checks the chest as the feature holds it, after an answer or a push and whether or not that was
// accepted.
void CheckChest(const Chest::Feature& chest) {
    const auto& model = chest.Chest();
    if (model.ProgressInPercent < 0 || model.ProgressInPercent > 100) {
        std::abort();
    }
    for (const auto& task : model.Tasks) {
        // A null task is a failure too, and it is tested first because the progress is read
        // through the pointer.
        if (!task || task->Progress < 0 || task->Progress > 1) {
            std::abort();
        }
    }
    // The ordered flags may mark fewer tasks than the completed count, but never more.
    int flags = 0;
    for (const bool finished : model.CompletedTasksOrdered()) {
        flags += finished ? 1 : 0;
    }
    if (flags > model.CompletedTasksCount()) {
        std::abort();
    }
    (void)Chest::VovedaroChestLine::Text(chest);
}

// Works like the status answer, but uses the chest's text line as the picture of its state, so a
// failed answer is noticed if it alters that line.
void ChestAnswer(std::string_view text, fuzzsupport::FuzzBackend& backend, Chest::Feature& chest) {
    const std::string before = Chest::VovedaroChestLine::Text(chest);
    bool succeeded = false;
    std::make_shared<Chest::TasksRequest>()->Request([&](const auto&) { succeeded = true; });
    backend.AnswerEveryExchange(fuzzsupport::OkAnswer(text), 3);
    CheckChest(chest);
    if (!succeeded && Chest::VovedaroChestLine::Text(chest) != before) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Initialising a static runs this once per process, before the first feature is created. Later
    // inputs reuse the setup.
    static const bool quiet = [] {
        fuzzsupport::QuietProcess();
        Symbols::Feature::Services services;
        // The popup service is replaced by one that does nothing, so a feature can ask for a popup
        // without any view behind it.
        services.showPopup = [](const std::string&, const auto&) {};
        Symbols::Feature::SetServices(std::move(services));
        return true;
    }();
    (void)quiet;
    if (size < 1) {
        return 0;
    }
    // Refers to the fuzzer's buffer without copying it, so it is valid for this call only. A
    // single-byte input gives an empty text.
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Created anew for every input, so scenes and exchanges do not carry over from one input to
    // the next.
    fuzzsupport::FuzzInput input;
    auto& loop = input.Loop();
    auto& backend = input.Backend();
    auto& album =
        loop.Scenes().ActiveScene().CreateObject("Symbols").AddComponent<Symbols::Feature>();
    loop.RunFrame();
    // Applied before the input is dispatched, so the checks start from a known, filled state.
    album.SetStatus(json::Parse<Symbols::StatusRoot>(Baseline));
    auto& chest =
        loop.Scenes().ActiveScene().CreateObject("VovedaroChest").AddComponent<Chest::Feature>();
    loop.RunFrame();
    chest.ApplyTasks(json::Parse<Chest::ChestResponse>(ChestBaseline));
    // The two answer kinds branch off before the JSON parse below, because they must also receive
    // malformed text. A first byte of 97 gives 97 % 6 = 1, the status push.
    switch (data[0] % 6) {
        case 0:
            StatusAnswer(text, backend, album);
            return 0;
        case 4:
            ChestAnswer(text, backend, chest);
            return 0;
        default:
            break;
    }
    json::Value value;
    try {
        value = json::Value::Parse(text);
    } catch (const std::runtime_error&) {
        // Text that is no JSON is an ordinary input for the remaining kinds and ends without a
        // finding.
        return 0;
    }
    switch (data[0] % 6) {
        case 1:
            StatusPush(value, album);
            break;
        case 2:
            Symbols::SymbolsAlternativeParser::ParseMessage(album, value);
            break;
        case 5:
            Chest::FortunaParser::ParseMessage(chest, value);
            CheckChest(chest);
            break;
        default:
            OtherAnswers(value);
            try {
                // A TypeError here skips the "goto" check as well, since both share this try
                // block.
                Race(value, loop.Scenes().ActiveScene());
                GoTo(text, value);
            } catch (const json::TypeError&) {
                // a record read from a non-object
            }
            break;
    }
    // Lets work left over from a push or from the new race view run while the scene and its
    // objects still exist.
    loop.RunFrames(2);
    return 0;
}
