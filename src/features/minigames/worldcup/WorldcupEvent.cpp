/*
 * Runs the event as a chain of requests and timers, each holding a Ref to the event and ending in
 * one of the On... handlers. Stakes from all three kinds of answer go through SaveWorldCupData
 * before CheckAndShowCollectableRewards looks for a settled one, so the order save, then check,
 * must be kept. The open match is not stored separately: GetOpenGame looks it up in the last
 * get-all answer whenever it is needed.
 */
#include "features/minigames/worldcup/WorldcupEvent.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <random>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/feature/TeaserType.h"
#include "core/l10n/LocalizationManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/worldcup/WorldcupLogChannel.h"
#include "features/minigames/worldcup/WorldcupRequests.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"
#include "platform/engine/UnsetHooks.h"

namespace features::minigames::Worldcup {

namespace {

using foundation::Log;

// A function-local static is built on first use, so the hooks can be installed early without
// depending on the initialisation order of other files.
Event::Services& Installed() {
    static Event::Services services;
    return services;
}

// Won and lost stakes both count, since the player is shown either result. An entry without a
// stake, or with another status, is passed over.
bool Settled(const WorldCupData& entry) {
    return entry.WorldCup &&
           (entry.WorldCup->Status == "collectable" || entry.WorldCup->Status == "loose");
}

}  // namespace

std::vector<std::string> Event::Services::Unset() const {
    // randomSeconds is not checked because RandomSeconds has its own fallback.
    return platform::engine::UnsetHooks("WorldcupServices")
        .Check("reloadSession", reloadSession)
        .Names();
}

void Event::SetServices(Services services) {
    Installed() = std::move(services);
}

const Event::Services& Event::GetServices() {
    return Installed();
}

int Event::RandomSeconds() {
    if (const auto& random = Installed().randomSeconds) {
        return random();
    }
    // Static, so it is seeded once, on the first call that needs it. Both bounds, 1 and 9, can be
    // drawn.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(1, 9)(engine);
}

bool Event::IsEvent(const Config& config) const {
    return config.EventType == "world-cup";
}

void Event::Activate(bool) {
    Log::Print("Event - Activate", LogChannelName);
    // The base gets false whatever the caller passed: the teaser is added in OnGetAll, once an
    // open match is known.
    BaseEvent<Event>::Activate(false);
    for (const auto key : {WinKey, LooseKey}) {
        ListenToPush(std::string(key), [this](const auto& message) { ParseMessage(message); });
    }
    GetRequest(true);
}

std::optional<core::feature::TeaserList> Event::GetLobbyTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Lobby, std::string(LobbyTeaserAddress));
}

void Event::GetRequest(bool showMainView) {
    const platform::engine::Ref<Event> self(this);
    std::make_shared<GetAllRequest>()->Request([self, showMainView](const auto& response) {
        Log::Print("HandleResponse", LogChannelName);
        // Without a response nothing changes, so teaser and stakes stay as they were. That differs
        // from a response with no Data, which OnGetAll treats as the end of the teaser.
        if (auto* event = self.Get(); event && response) {
            event->OnGetAll(*response, showMainView);
        }
    });
}

void Event::OnGetAll(const GetAllResponse& response, bool showMainView) {
    Log::Print("Event - OnSuccessGetCallback", LogChannelName);
    // Drops the refetch planned by an earlier answer, so at most one is pending and none survives
    // when no match is open any more.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, RefetchId);
    // Must come before GetOpenGame and ShowMainScene, which both read it.
    _allData = response.Data;
    if (!_allData) {
        RemoveTeaser();
        return;
    }
    for (const auto& entry : _allData->WorldCups) {
        SaveWorldCupData(entry);
    }
    if (const auto open = GetOpenGame()) {
        AddTeaser();
        const auto now =
            foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
        // With kick-off 600 s away and a draw of 4 the refetch comes after 604 s. Kick-off 30 s
        // ago gives -30 + 4 = -26, which is raised to 0 below.
        const double delay = static_cast<double>(open->Match_start - now + RandomSeconds());
        const platform::engine::Ref<Event> self(this);
        foundation::ExtensionMethods::DelayActionWithId(
            *this, RefetchId,
            [self] {
                if (auto* event = self.Get()) {
                    event->GetRequest(false);
                }
            },
            std::max(0.0, delay));
        if (showMainView) {
            ShowMainScene(true);
        }
    } else {
        RemoveTeaser();
    }
    // Runs with or without an open match, because a stake can be settled after its match has
    // closed.
    CheckAndShowCollectableRewards();
}

void Event::ParseMessage(const foundation::json::Value& message) {
    // A message that is not an object, or whose type is not a string, yields an empty text and is
    // dropped by the test below.
    const auto type = message.IsObject() ? message.Find("type") : std::nullopt;
    const std::string text = type && type->IsString() ? type->AsString() : std::string();
    Log::Unicorn("Event - Socket world-cup - ");
    Log::Unicorn("Event - world-cup - Socket update - " + text, LogChannelName);
    if (text != "world-cup-win" && text != "world-cup-loose") {
        return;
    }
    const platform::engine::Ref<Event> self(this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            // Checked before sending, so no request goes out for an event that is gone; the answer
            // checks again because the event can also vanish while the request is under way.
            if (self.Get() == nullptr) {
                return;
            }
            std::make_shared<GetCollectablesRequest>()->ForceRequest([self](const auto& response) {
                if (auto* event = self.Get(); event && response) {
                    event->OnCollectables(*response);
                }
            });
        },
        static_cast<double>(RandomSeconds()));
}

void Event::OnCollectables(const GetCollectablesResponse& response) {
    Log::Print("Event - OnSuccessGetCollectablesCallback", LogChannelName);
    if (response.Data) {
        for (const auto& entry : *response.Data) {
            SaveWorldCupData(entry);
        }
    }
    // Runs even without Data, so a settled stake stored earlier can still be shown.
    CheckAndShowCollectableRewards();
}

// Returns a copy, which stays valid when the next get-all replaces _allData. The first fitting
// match in the backend's order wins, and an unknown country gives no match.
std::optional<Worldcup::Config> Event::GetOpenGame() const {
    const std::string country = GetMyCountry();
    if (country.empty() || !_allData) {
        return std::nullopt;
    }
    for (const auto& match : _allData->Configs) {
        if (match.Status == "open" && (match.Team_1 == country || match.Team_2 == country)) {
            return match;
        }
    }
    return std::nullopt;
}

std::string Event::GetMyCountry() {
    const auto* data = core::data::DataManager::Running();
    std::string country = data ? data->User().GeoCountry() : std::string();
    // Team codes are compared exactly, so "de" has to become "DE". The unsigned char parameter
    // matters because toupper is undefined for negative values.
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return country;
}

// With the entry DE to GER, "DE" gives "GER"; a code that is not listed, or asked for before any
// data has arrived, comes back unchanged.
std::string Event::GetLongCountyCode(const std::string& code) const {
    if (_allData) {
        if (const auto found = _allData->CountriesIso3.find(code);
            found != _allData->CountriesIso3.end()) {
            return found->second;
        }
    }
    return code;
}

std::string Event::GetCountryNameById(const std::string& id) {
    // "DE" becomes the slug "country.de". The slug itself is returned when no localization is
    // running.
    std::string slug = "country." + id;
    std::transform(slug.begin(), slug.end(), slug.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText(slug) : slug;
}

std::int32_t Event::GetPercentageChipsMax() const {
    // A multiplier of 2 gives 200 percent; without data the result is 0.
    return _allData ? _allData->MaxMultiplier * 100 : 0;
}

void Event::SaveWorldCupData(const WorldCupData& entry) {
    // Keeps the rule that every stored entry has both its stake and its match.
    if (!entry.WorldCup || !entry.Config) {
        return;
    }
    const auto id = entry.WorldCup->Id;
    const auto found = std::find_if(_worldCups.begin(), _worldCups.end(),
                                    [id](const auto& stored) { return stored.first == id; });
    if (found != _worldCups.end()) {
        // Replaced in place, so an updated stake keeps its position and the search for the first
        // settled one stays in order of first arrival.
        found->second = entry;
    } else {
        _worldCups.emplace_back(id, entry);
    }
}

// True means that a settled stake was found, not that its popup opened.
bool Event::CheckAndShowCollectableRewards() {
    const auto found = std::find_if(_worldCups.begin(), _worldCups.end(),
                                    [](const auto& stored) { return Settled(stored.second); });
    if (found == _worldCups.end()) {
        return false;
    }
    ShowCollectView(found->second);
    return true;
}

void Event::ShowCollectView(const WorldCupData& entry) {
    if (!core::scenes::ScenesManager::DoesSceneExist(std::string(CollectSceneAddress))) {
        Log::Error("worldcup - collectscene has no file to load!", LogChannelName);
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(CollectSceneAddress),
                               foundation::SceneParameter(std::string(CollectParameter), entry));
    }
    Log::Print("ShowCollectView", LogChannelName);
}

// Nothing changes locally until the answer arrives; the stake keeps its stored status until then.
void Event::CollectReward(std::int32_t worldCupId) {
    const platform::engine::Ref<Event> self(this);
    std::make_shared<CollectRequest>(worldCupId)->Request([self](const auto& response) {
        if (auto* event = self.Get(); event && response) {
            event->OnCollected(*response);
        }
    });
}

void Event::OnCollected(const CollectResponse& response) {
    if (!response.Data) {
        return;
    }
    // Saved before the check: if stake 7 were still stored as "collectable", the check would find
    // it again instead of moving on to the next.
    SaveWorldCupData(*response.Data);
    if (CheckAndShowCollectableRewards()) {
        return;
    }
    // Reached only when no settled stake is left, so the refresh and the session reload happen
    // once after a run of collects and not after each one.
    GetRequest(false);
    if (const auto& reload = Installed().reloadSession) {
        reload(false);
    }
}

void Event::ShowMainScene(bool queue) {
    // Tested here as well, because callers other than OnGetAll may ask when no match is open.
    if (!GetOpenGame()) {
        return;
    }
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes) {
        return;
    }
    if (queue) {
        scenes->QueueOverlayScene(std::string(MainSceneAddress));
    } else {
        scenes->ShowOverlayScene(std::string(MainSceneAddress));
    }
}

void Event::ShowInfoView() {
    if (!core::scenes::ScenesManager::DoesSceneExist(std::string(HelpSceneAddress))) {
        Log::Error("worldcup - helpscene has no file to load!", LogChannelName);
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(HelpSceneAddress));
    }
    Log::Print("ShowInfoView", LogChannelName);
}

}  // namespace features::minigames::Worldcup
