/*
 * Decides whether the duel is open to the current user and owns its competition client while the
 * event is active. IsEvent evaluates the window texts of a configuration entry, keeps the
 * resulting bounds for the views and then adds the high-roller condition. Activate builds a
 * client, and Deactivate and OnDestroy take it down through CloseService. Clocks, user data and
 * overlay display pass through one shared set of replaceable functions, where an empty member
 * falls back to the running managers or the device clock.
 */
#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"

#include <exception>
#include <string>
#include <utility>

#include "core/data/AvatarDataCache.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/scenes/ScenesManager.h"
#include "features/competitions/highrollerduel/DuelWindow.h"
#include "features/competitions/highrollerduel/HighrollerDuelLogChannel.h"
#include "features/competitions/shared/CompetitionSocketAddress.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonValue.h"

namespace features::competitions::HighrollerDuel {

namespace {

Event::Services& Installed() {
    // Built on first use and shared by the whole process. SetServices replaces the set as a whole,
    // so a member left empty there returns to its fallback.
    static Event::Services services;
    return services;
}

std::chrono::local_seconds ServerNow() {
    if (const auto& now = Installed().serverNow) {
        return now();
    }
    return core::data::DataManager::CurrentServerTime().ToLocalTime().reading;
}

std::chrono::local_seconds DeviceNow() {
    if (const auto& now = Installed().deviceNow) {
        return now();
    }
    return foundation::UnixTime::ToDateTime(foundation::UnixTime::CurrentTime64()).reading;
}

bool IsHighroller() {
    if (const auto& highroller = Installed().isHighroller) {
        return highroller();
    }
    // Without a running data manager the user counts as no high roller, which keeps the duel
    // closed.
    const auto* data = core::data::DataManager::Running();
    return data && data->User().IsHighroller();
}

void ShowOverlay(std::string_view address,
                 std::optional<foundation::SceneParameter> parameter = std::nullopt) {
    // An installed function takes precedence. With neither it nor a running scene manager, the
    // request is dropped silently.
    if (const auto& show = Installed().showOverlayScene) {
        show(std::string(address), parameter);
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(address), std::move(parameter));
    }
}

std::optional<std::string> TextOf(const foundation::json::Value& output, std::string_view key) {
    if (!output.IsObject()) {
        return std::nullopt;
    }
    // An absent key and a value of another type give the same result: a number 18 under the key
    // reads as missing, not as "18".
    const auto value = output.Find(key);
    if (!value || !value->IsString()) {
        return std::nullopt;
    }
    return value->AsString();
}

std::string Shown(const std::optional<std::string>& text) {
    return text ? "'" + *text + "'" : std::string("missing");
}

}  // namespace

void Event::SetServices(Services services) {
    Installed() = std::move(services);
}

std::chrono::local_seconds Event::ServerTime() {
    return ServerNow();
}

std::int64_t Event::WalletChips() {
    if (const auto& chips = Installed().walletChips) {
        return chips();
    }
    const auto* data = core::data::DataManager::Running();
    return data ? data->User().WalletChips() : 0;
}

std::optional<core::feature::TeaserList> Event::GetTabTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Tab, std::string(TabTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetGameTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Game, std::string(GameTeaserAddress));
}

void Event::OpenInfoScene(bool isGameScene) {
    ShowOverlay(InfoSceneAddress, foundation::SceneParameter("isGame", isGameScene));
}

void Event::OpenWinScene(const std::string& chips, const std::string& loyalty) {
    foundation::SceneParameter parameters("chips", chips);
    parameters.Add("loyalty", loyalty);
    ShowOverlay(WinSceneAddress, std::move(parameters));
}

void Event::OpenLoseScene() {
    ShowOverlay(LostSceneAddress);
}

// On a cache hit the callback runs before this method returns, otherwise from the load's
// completion, so callers must cope with both orders.
void Event::GetAvatar(const std::string& userId, AvatarCallback callback) {
    core::data::AvatarDataCache::AvatarPtr cached;
    if (core::data::AvatarDataCache::TryGet(userId, cached)) {
        callback(cached);
        return;
    }
    core::data::AvatarDataCache::Load(
        {userId}, [userId, callback = std::move(callback)](
                      const core::data::AvatarDataCache::AvatarMap& /*loaded*/) {
            core::data::AvatarDataCache::AvatarPtr data;
            // Only the hit is tested, not the pointer, so the callback must accept null avatar
            // data.
            if (core::data::AvatarDataCache::TryGet(userId, data)) {
                callback(data);
            }
        });
}

bool Event::IsEvent(const Config& config) const {
    // Leaving before the bounds are written keeps entries of other events from overwriting the
    // duel's window.
    if (config.EventType != EventType) {
        return false;
    }
    foundation::json::Value output;
    try {
        // A parse failure is caught below, so a malformed entry cannot throw out of the
        // evaluation.
        output = foundation::json::Value::Parse(config.OutputDataAsJson);
    } catch (const std::exception&) {
        output = foundation::json::Value();
    }
    const auto startText = TextOf(output, "start_interval");
    const auto endText = TextOf(output, "end_interval");
    const auto window = DuelWindow::Evaluate(startText, endText, DeviceNow(), ServerNow());
    // Stored ahead of both returns below, so a closed window or a user who is no high roller still
    // leaves a start to count down to.
    _start = window.start;
    _end = window.end;
    if (!window.start) {
        foundation::Log::Warning("Highroller duel window unreadable: start_interval " +
                                     Shown(startText) + ", end_interval " + Shown(endText),
                                 LogChannelName);
        return false;
    }
    return window.open && IsHighroller();
}

void Event::Activate(bool addTeaserable) {
    // Ends the client of an earlier activation first. Service() therefore returns null while the
    // base activation runs.
    CloseService();
    BaseEvent<Event>::Activate(addTeaserable);
    _service = std::make_unique<Service::Service>(
        Competition2Shared::SocketAddress(ParseOutputData()), std::string(LogTag));
}

void Event::Deactivate() {
    // Here the client still exists during the base call, whereas OnDestroy closes it beforehand.
    BaseEvent<Event>::Deactivate();
    CloseService();
}

void Event::OnDestroy() {
    CloseService();
    BaseEvent<Event>::OnDestroy();
}

void Event::CloseService() {
    if (_service) {
        // Reset comes first so that the slots it clears cannot be called during Close. The pointer
        // is emptied last, which makes a repeated CloseService do nothing.
        _service->Reset();
        _service->Close();
        _service.reset();
    }
}

}  // namespace features::competitions::HighrollerDuel
