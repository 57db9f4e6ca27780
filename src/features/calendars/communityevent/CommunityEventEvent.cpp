/*
 * Ties the data controller to the push broadcasts, the scenes and the calendar. Activation creates
 * a controller and sends its first read; broadcasts then change that controller's data in place or
 * schedule another read. The main scene opens only after a fresh read, through a subscription that
 * is dropped once the answer has come. Balance, variant and shop of the calendar come through
 * installed hooks, each with a harmless default while it is unset.
 */
#include "features/calendars/communityevent/CommunityEventEvent.h"

#include <algorithm>
#include <utility>

#include "core/feature/FeatureServices.h"
#include "core/network/socket/PushEnvelope.h"
#include "core/scenes/ScenesManager.h"
#include "features/calendars/communityevent/CommunityEventLogChannel.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/engine/UnsetHooks.h"

namespace features::calendars::CommunityEvent {

namespace {

namespace json = foundation::json;
using foundation::Log;

Event::Services& Installed() {
    // A local static is built on first use, so hooks can be installed during static
    // initialization, whatever the order of the source files.
    static Event::Services services;
    return services;
}

}  // namespace

std::vector<std::string> Event::Services::Unset() const {
    // Each hook is listed here by hand; a new member of Services needs its own Check to be
    // reported.
    return platform::engine::UnsetHooks("CommunityEventServices")
        .Check("calendarBalance", calendarBalance)
        .Check("calendarVariant", calendarVariant)
        .Check("showCurrencyShop", showCurrencyShop)
        .Names();
}

void Event::SetServices(Services services) {
    // Replaces the whole set: a hook left empty in the argument is empty afterwards, even if it
    // was set before.
    Installed() = std::move(services);
}

const Event::Services& Event::GetServices() {
    return Installed();
}

std::int64_t Event::CalendarBalance() {
    const auto& balance = GetServices().calendarBalance;
    // Calling an empty std::function throws, hence the test before each hook call.
    return balance ? balance() : 0;
}

std::string Event::CalendarVariant() {
    const auto& variant = GetServices().calendarVariant;
    // An unset hook and a hook that returns no variant both end as an empty string.
    return variant ? variant().value_or(std::string()) : std::string();
}

void Event::ShowCurrencyShop() {
    if (const auto& shop = GetServices().showCurrencyShop) {
        shop();
    }
}

// --- Lifecycle

bool Event::IsEvent(const Config& config) const {
    return config.EventType == EventType;
}

void Event::Activate(bool /*addTeaserable*/) {
    // The argument is ignored and the base gets false, because AddTeaser() below registers the
    // teaser once the controller exists.
    BaseEvent<Event>::Activate(false);
    _controller = std::make_shared<CommunityEventDataController>();
    _controller->RequestGet();
    // A second activation without a deactivation between must not add a second listener. The
    // listener captures the event and not the controller, so it works on the new controller
    // without being registered again.
    if (!_listening) {
        ListenToPush(std::string(SocketKey),
                     [this](const json::Value& message) { ParseMessage(message); });
        _listening = true;
    }
    AddTeaser();
}

void Event::Deactivate() {
    BaseEvent<Event>::Deactivate();
    if (_listening) {
        StopListeningToPush(std::string(SocketKey));
        _listening = false;
    }
}

// --- Broadcasts

void Event::ParseMessage(const json::Value& message) {
    const auto envelope = core::network::PushEnvelope::Read(message);
    const auto payload = envelope.ObjectPayload();
    if (!payload) {
        Log::Warning(
            "Community Event - Socket update dropped: " +
                (envelope.Problem().empty() ? std::string("not an object") : envelope.Problem()),
            LogChannelName);
        return;
    }
    const auto name = payload->Find("event");
    // A missing or non-string name becomes an empty string, which is logged and matches neither
    // branch below.
    const std::string event = name && name->IsString() ? name->AsString() : std::string();
    Log::Print("Community Event - Socket update - " + event, LogChannelName);
    if (!_controller) {
        return;
    }
    if (event == "milestone-finished") {
        // Each client draws its own delay, which spreads the reads that follow one broadcast to
        // all players.
        const int delay = platform::engine::Random::Range(RefetchMinSeconds, RefetchMaxSeconds);
        // Comes before SetDirty(), so whatever reacts to that already reads 0.
        _controller->ResetPaidIn();
        SetDirty();
        // The lambda holds a shared pointer, so the controller lives until the read even if an
        // activation has replaced it meanwhile.
        foundation::ExtensionMethods::DelayAction(
            *this, [controller = _controller] { controller->RequestGet(); }, delay);
    } else if (event == "progress-update") {
        const auto progress = payload->Find("progress");
        const double value = progress && progress->IsNumber() ? progress->AsDouble() : 0.0;
        // Clamped before the cast, because converting a double outside the range of int32 is
        // undefined: 3e9 becomes 1000000000. A fraction is cut off, 25.9 to 25.
        _controller->SetProgress(static_cast<std::int32_t>(std::clamp(value, -1e9, 1e9)));
        SetDirty();
        ProgressUpdate.Raise();
    }
}

// --- Navigation

void Event::OpenMainScene(const std::string& /*parameter*/) {
    // The level is checked only on this path; ShowMainView() opens the scene without asking for
    // it.
    if (core::feature::internal::PlayerLevel() >= ActivateLevel()) {
        ShowMainView();
    }
}

void Event::ShowMainView() {
    if (!_controller) {
        return;
    }
    const platform::engine::Ref<Event> self(this);
    // Subscribed before the request is sent, so the answer cannot be missed. A repeated call
    // replaces the earlier subscription, so one answer opens one scene.
    _showMain = _controller->GetDataReceived.SubscribeScoped([self] {
        if (auto* event = self.Get()) {
            event->ShowMainScene();
        }
    });
    Log::Print("Event/ShowMainView - RequestGet", LogChannelName);
    _controller->RequestGet();
}

void Event::ShowMainScene() {
    Log::Print("Event - ShowMainScene", LogChannelName);
    // Dropped first and on every path; otherwise a later read, such as the one after a finished
    // milestone, would open the scene again.
    _showMain.Reset();
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!_controller || !_controller->IsCommunityEventActive() || !scenes) {
        return;
    }
    if (!core::scenes::ScenesManager::DoesSceneExist(std::string(MainSceneAddress))) {
        Log::Error("community-event - mainscene has no file to load!", LogChannelName);
        return;
    }
    scenes->ShowOverlayScene(std::string(MainSceneAddress), std::nullopt, {}, true);
}

void Event::ShowCollectView() {
    // Called from ApplyGet(), possibly while no scenes manager is running; the popup is then
    // skipped until another get answer finds a collectable reward.
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes) {
        return;
    }
    if (!core::scenes::ScenesManager::DoesSceneExist(std::string(CollectPopupAddress))) {
        Log::Error("community-event - collectpopup has no file to load!", LogChannelName);
        return;
    }
    scenes->ShowPopupScene(std::string(CollectPopupAddress));
}

std::chrono::seconds Event::TimeUntilEnd() const {
    if (!_controller) {
        return std::chrono::seconds(0);
    }
    // Without event data the end time is 0, so the difference is negative and the result 0
    // seconds. An end 90 seconds ahead gives 90.
    const std::int64_t left = _controller->EventEndTime() - foundation::UnixTime::CurrentTime64();
    return std::chrono::seconds(std::max<std::int64_t>(left, 0));
}

// --- Teasers

std::optional<core::feature::TeaserList> Event::GetRotationTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Rotation,
                            std::string(RotationTeaserAddress));
}

}  // namespace features::calendars::CommunityEvent
