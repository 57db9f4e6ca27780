/*
 * Keeps a feature in step with one event of the backend's heartbeat. Each heartbeat reaches
 * Refresh, which looks for the matching config, and a difference from the stored one deactivates
 * the old event and activates the new. The stored config is the shared state: without it the event
 * is inactive, its slug and type are none and its data blocks are empty objects. Teasers
 * additionally pass a switch per kind that is read from the config's teaser data.
 */
#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "core/feature/BaseEvent.h"
#include "core/feature/FeatureServices.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace core::feature::internal {

namespace {
namespace json = foundation::json;

// The text as a JSON object; anything else (also "[]", which the backend sends for an empty
// block) is the empty object.
json::Value ObjectFrom(const std::string& text) {
    // A parse error is swallowed on purpose: malformed remote text then reads like a block without
    // keys, and callers need no error path.
    try {
        auto value = json::Value::Parse(text);
        if (value.IsObject()) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return json::Value::Object();
}

// Game and Tab share one switch, so the backend can't turn them off separately. A null key means
// the kind has no switch, which KindSwitchedOn treats as off.
const char* SwitchKey(TeaserType type) {
    switch (type) {
        case TeaserType::Game:
        case TeaserType::Tab:
            return "_gameteaser";
        case TeaserType::Rotation:
            return "_rotationteaser";
        case TeaserType::Feature:
            return "_featureteaser";
        case TeaserType::Lobby:
            return "_lobbyteaser";
        case TeaserType::Bar:
            return "_barteaser";
        case TeaserType::Big:
            return "_bigteaser";
        case TeaserType::TabRight:
            return "_tabrightteaser";
        case TeaserType::Fullscreen:
            break;
    }
    return nullptr;
}

// A plain value that reads as false: false, null, 0, or the texts "false" and "0".
bool ReadsAsFalse(const json::Value& value) {
    if (value.IsBool()) {
        return !value.AsBool();
    }
    if (value.IsNull()) {
        return true;
    }
    if (value.IsNumber()) {
        return value.AsDouble() == 0;
    }
    if (value.IsString()) {
        std::string text = value.AsString();
        // The text is lowered first, so "False" and "FALSE" count too. The cast to unsigned char
        // matters because tolower is undefined for negative values other than EOF.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text == "false" || text == "0";
    }
    return false;
}

// Kinds are on unless switched off: with {"_lobbyteaser": "0"} the lobby teaser is hidden, while
// the bar teaser, whose key is absent, still shows. Unreadable teaser data therefore leaves every
// kind that has a key switched on.
bool KindSwitchedOn(const std::string& teaserData, TeaserType type) {
    const char* key = SwitchKey(type);
    if (!key) {
        return false;
    }
    auto value = ObjectFrom(teaserData).Find(key);
    return !value || !ReadsAsFalse(*value);
}

foundation::DateTime LocalTime(std::int64_t unixSeconds) {
    return foundation::UnixTime::ToDateTime(unixSeconds).ToLocalTime();
}
}  // namespace

bool EventCore::IsActive() const {
    return _config.has_value() && FeatureCore::IsActive();
}

platform::engine::Task<void> EventCore::InitializeOnStartUpAsync() {
    // Events are driven by heartbeats rather than by level changes. This body does not call
    // FeatureCore's start-up, so the level subscription made there is not set up here.
    if (const auto& subscribe = Services().subscribeHeartbeatReceived) {
        _heartbeatReceived =
            subscribe([this](const network::HeartbeatResponse* heartbeat) { Refresh(heartbeat); });
    }
    co_return;
}

platform::engine::Task<void> EventCore::InitializeAsync() {
    return platform::engine::Task<void>::Completed();
}

std::optional<TeaserList> EventCore::GetTeaser(TeaserType type) {
    const bool active = IsActive();
    // A forced teaser may show before any config has arrived, so this path must not touch _config.
    // It also skips the per-kind switches, though FeatureCore's own rules and each teaser's
    // condition still apply.
    if (!active && forceShowTeaserOnInitialize) {
        return FeatureCore::GetTeaser(type);
    }
    if (!active) {
        return std::nullopt;
    }
    // IsActive has just confirmed that _config is set, which makes the dereference valid.
    if (!KindSwitchedOn(_config->TeaserDataAsJson, type)) {
        foundation::Log::Warning("Event (" + _config->Slug + ") " +
                                     std::string(TeaserTypeName(type)) +
                                     " Teaser override not defined or not enabled by remote "
                                     "event config. Teaser will not be displayed.",
                                 foundation::LogChannel::EventSystem);
        return std::nullopt;
    }
    return FeatureCore::GetTeaser(type);
}

std::optional<std::string> EventCore::EventSlug() const {
    return _config ? std::optional<std::string>(_config->Slug) : std::nullopt;
}

std::optional<std::string> EventCore::EventType() const {
    return _config ? std::optional<std::string>(_config->EventType) : std::nullopt;
}

foundation::json::Value EventCore::OutputData() const {
    return _config ? ParseOutputData() : json::Value::Object();
}

foundation::json::Value EventCore::ParseOutputData() const {
    return _config ? ObjectFrom(_config->OutputDataAsJson) : json::Value::Object();
}

foundation::json::Value EventCore::ParseSettingsData() const {
    return _config ? ObjectFrom(_config->SettingsDataAsJson) : json::Value::Object();
}

// Without a config both start and end fall back to the current time, so check the config before
// reading these as a real schedule.
foundation::DateTime EventCore::EventStartTime() const {
    return LocalTime(_config ? _config->Start : foundation::UnixTime::CurrentTime());
}

foundation::DateTime EventCore::EventEndTime() const {
    return LocalTime(_config ? _config->End : foundation::UnixTime::CurrentTime());
}

void EventCore::Activate(bool addTeaserable) {
    if (addTeaserable) {
        AddTeaser();
    }
}

// Removes the teaser even if Activate was called without adding one.
void EventCore::Deactivate() {
    RemoveTeaser();
}

// A null heartbeat, or one without a matching event, leaves next empty and so ends a running
// event. If several events match, the first in the list wins.
void EventCore::Refresh(const network::HeartbeatResponse* heartbeat) {
    std::optional<Config> next;
    if (heartbeat) {
        auto it = std::find_if(heartbeat->Events.begin(), heartbeat->Events.end(),
                               [this](const Config& config) { return IsEvent(config); });
        if (it != heartbeat->Events.end()) {
            next = *it;
        }
    }
    // Nothing happens when both are empty or both hold equal configs. If only End moves, say from
    // 100 to 200, the configs differ and the event is deactivated and activated again.
    if (next.has_value() == _config.has_value() && (!next || *next == *_config)) {
        return;
    }
    if (_config) {
        try {
            // Runs while _config still holds the old event, so an override can read what it is
            // closing. A failure is only logged, because the new config must still be stored
            // below.
            Deactivate();
        } catch (const std::exception& e) {
            foundation::Log::Breadcrumb(e.what());
            foundation::Log::Error("Event deactivation failed: " + _config->Slug);
        }
    }
    _config = std::move(next);
    if (_config) {
        try {
            // Comes after the assignment because IsActive and GetTeaser read _config. If
            // activation throws, the config stays stored, so an identical heartbeat does not try
            // again.
            Activate(true);
        } catch (const std::exception& e) {
            foundation::Log::Breadcrumb(e.what());
            foundation::Log::Error("Event activation failed: " + _config->Slug);
        }
    }
}

}  // namespace core::feature::internal
