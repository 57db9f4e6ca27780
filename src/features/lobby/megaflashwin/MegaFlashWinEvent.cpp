/*
 * Holds the state of the running flash event and answers from it which games are on offer, which
 * are unlocked and how long they last. State comes in one way: a request object calls ApplyAnswer
 * when its answer arrives, and that replaces the fields and marks the event dirty. The request
 * methods therefore just send and hand the answer back, and their callers need not apply it.
 * Activation and deactivation both end with a rebuild of the open lobby's game list.
 */
#include "features/lobby/megaflashwin/MegaFlashWinEvent.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ILobbyScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/megaflashwin/MegaFlashWinLogChannel.h"
#include "features/lobby/megaflashwin/MegaFlashWinRequests.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Ref.h"

namespace features::lobby::MegaFlashWin {

namespace {

using foundation::Log;
constexpr std::string_view MegaFlashWinEventLogTag = features::lobby::MegaFlashWin::LogChannelName;
constexpr std::chrono::seconds Day{24 * 3600};

// Gives null both for a slug the catalogue doesn't know and for a game that isn't valid, so
// callers have one case to test.
Event::GamePtr CatalogueGame(const std::string& slug) {
    auto game = core::l10n::CoreExtensionMethods::ToGame(slug);
    return game && game->IsValid() ? game : nullptr;
}

// Works on both slot lists because each is a sequence of pairs that starts with the slug. The
// order of the entries is kept, and the result can be shorter than the list.
template <class Entries>
std::vector<Event::GamePtr> GamesOf(const Entries& entries) {
    std::vector<Event::GamePtr> games;
    for (const auto& [slug, entry] : entries) {
        if (auto game = CatalogueGame(slug)) {
            games.push_back(std::move(game));
        }
    }
    return games;
}

}  // namespace

std::vector<Event::GamePtr> Event::AvailableGames() const {
    return GamesOf(_availableSlots);
}

std::vector<Event::GamePtr> Event::UnlockedGames() const {
    return GamesOf(_unlockedSlots);
}

// The pointer leads into _availableSlots, so it must not be kept past the next ApplyAnswer, which
// replaces that list. Null means the game isn't on offer.
const FlashWinSlotBuyOptions* Event::GetSlotBuyOptions(const core::data::Data::Game& game) const {
    for (const auto& [slug, options] : _availableSlots) {
        if (slug == game.Slug()) {
            return &options;
        }
    }
    return nullptr;
}

bool Event::IsGameUnlocked(const core::data::Data::Game& game) const {
    return std::any_of(_unlockedSlots.begin(), _unlockedSlots.end(),
                       [&game](const auto& entry) { return entry.first == game.Slug(); });
}

std::chrono::seconds Event::TimeUntilExpiry() const {
    const auto now = core::data::DataManager::CurrentServerTime().ToLocalTime().reading;
    // The cast cuts off fractions: 1.9 seconds left read as 1. A date already past gives a
    // negative number, which the next line raises to 0.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(_expireDate.reading - now);
    return std::max(left, std::chrono::seconds(0));
}

std::chrono::seconds Event::TimeLeft(UnlockPeriod period) const {
    // With three days to go until the event's end, Week gives 259200 seconds rather than 604800,
    // while Day still gives 86400.
    const std::chrono::seconds length = period == UnlockPeriod::Day ? Day : 7 * Day;
    return std::min(length, TimeUntilExpiry());
}

void Event::ApplyAnswer(const EventResponse& response) {
    // Leaves before the first assignment, so the earlier state and _hasData stay as they were and
    // no update is published.
    if (!response.Data) {
        Log::Warning("Mega-Flash-Win answer without data, nothing changed",
                     MegaFlashWinEventLogTag);
        return;
    }
    const EventData& data = *response.Data;
    _status = data.Status;
    _expireDate = foundation::UnixTime::ToDateTime(data.Expired);
    if (data.BundleCosts) {
        _bundleJokerPrice = data.BundleCosts->Joker;
    } else {
        Log::Warning("Mega-Flash-Win answer without BundleCosts, the bundle price is unknown",
                     MegaFlashWinEventLogTag);
        _bundleJokerPrice.reset();
    }
    _availableSlots = data.AvailableSlots;
    if (!data.UnlockedSlots) {
        Log::Warning("Mega-Flash-Win answer without UnlockedSlots, no game is unlocked",
                     MegaFlashWinEventLogTag);
    }
    std::vector<std::pair<std::string, UnlockedSlot>> unlocked;
    for (const auto& slot : data.UnlockedSlots.value_or(std::vector<UnlockedSlot>{})) {
        // A linear search in place of a map keeps the answer's order. For the slugs A, B, A the
        // result is A, B, with A's data taken from the third entry.
        auto same = std::find_if(unlocked.begin(), unlocked.end(),
                                 [&slot](const auto& entry) { return entry.first == slot.Slug; });
        if (same != unlocked.end()) {
            same->second = slot;
        } else {
            unlocked.emplace_back(slot.Slug, slot);
        }
    }
    _unlockedSlots = std::move(unlocked);
    _hasData = true;
    // Comes after the last field is set, so listeners find the new state complete.
    SetDirty();
}

platform::engine::Task<std::shared_ptr<EventResponse>> Event::Reload() {
    co_return co_await std::make_shared<GetRequest>()->RequestAsync();
}

// errorMessage is written after the await, so the string it points to must live until the task has
// ended. A null game ends the task without a request and leaves the string untouched.
platform::engine::Task<std::shared_ptr<EventResponse>> Event::UnlockSlot(
    GamePtr game, UnlockPeriod period, std::string* errorMessage) {
    if (!game) {
        co_return nullptr;
    }
    auto request = std::make_shared<UnlockSlotRequest>(game->Slug(), period, PaymentType::Joker);
    auto answer = co_await request->RequestAsync();
    if (!answer && errorMessage) {
        *errorMessage = request->Error() ? request->Error()->Message : std::string();
    }
    co_return answer;
}

platform::engine::Task<std::shared_ptr<EventResponse>> Event::UnlockBundle(
    std::string* errorMessage) {
    auto request = std::make_shared<UnlockBundleRequest>(PaymentType::Joker);
    auto answer = co_await request->RequestAsync();
    if (!answer && errorMessage) {
        *errorMessage = request->Error() ? request->Error()->Message : std::string();
    }
    co_return answer;
}

void Event::OpenBuyLayer(const GamePtr& game) {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(BuyLayerAddress),
                               foundation::SceneParameter("game", game));
    }
}

bool Event::IsEvent(const Config& config) const {
    return config.EventType == EventType;
}

void Event::Activate(bool addTeaserable) {
    BaseEvent<Event>::Activate(addTeaserable);
    ActivateAsync().Forget(MegaFlashWinEventLogTag);
}

platform::engine::Task<void> Event::ActivateAsync() {
    // The event's pushes carry nothing the client applies; taking them keeps them out of the
    // unhandled-message log.
    ListenToPush(std::string(SocketKey), [](const auto&) {});
    // The event can be gone by the time the answer comes, so this reference is tested before a
    // member is used again. The returned answer is dropped because the request has already applied
    // it.
    const platform::engine::Ref<Event> self(this);
    co_await std::make_shared<GetRequest>()->RequestAsync();
    if (!self) {
        co_return;
    }
    RebuildLobby();
}

void Event::Deactivate() {
    BaseEvent<Event>::Deactivate();
    RebuildLobby();
}

void Event::RebuildLobby() {
    auto* scenes = core::scenes::ScenesManager::Running();
    // A closed lobby is left alone; there is no list on screen to rebuild.
    if (!scenes || !scenes->IsSceneOpen(scenes->LobbyScenePath())) {
        return;
    }
    if (auto* lobby = scenes->LobbyScene()) {
        lobby->RebuildGameList();
    }
}

}  // namespace features::lobby::MegaFlashWin
