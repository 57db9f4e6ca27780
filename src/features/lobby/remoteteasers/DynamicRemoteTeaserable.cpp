/*
 * Turns one remote configuration into at most one kind of teaser. Each getter asks Offer for its
 * own type, and Offer answers only when the configuration has that type, taking the view from
 * ViewAddress. Without a configuration there is no teaser, no address and no real end time.
 */
#include "features/lobby/remoteteasers/DynamicRemoteTeaserable.h"

#include <stdexcept>

namespace features::lobby::RemoteTeaser {

using core::feature::RemoteTeaserConfig;
using core::feature::TeaserList;
using core::feature::TeaserType;

// The returned views point at string literals and so stay valid. Game, Tab and Fullscreen have no
// generic view and give an empty address.
std::string_view DynamicRemoteTeaserable::GenericViewAddress(TeaserType type) {
    switch (type) {
        case TeaserType::Rotation:
            return "teaser/Rotation Event Remote Image";
        case TeaserType::Lobby:
            return "teaser/Lobby Event Remote Image";
        case TeaserType::Bar:
            return "teaser/Bar Event Remote Image";
        case TeaserType::Feature:
            return "teaser/Feature Event Remote Image";
        case TeaserType::Big:
            return "teaser/Big Event Remote Image";
        case TeaserType::TabRight:
            return "teaser/Remote Image Event TabRight";
        case TeaserType::Game:
        case TeaserType::Tab:
        case TeaserType::Fullscreen:
            break;
    }
    return {};
}

std::string DynamicRemoteTeaserable::ViewAddress() const {
    if (!_config) {
        return {};
    }
    const TeaserType type = _config->Type;
    switch (_config->PrefabType()) {
        case RemoteTeaserConfig::PrefabLoadType::RemoteImage:
            return std::string(GenericViewAddress(type));
        case RemoteTeaserConfig::PrefabLoadType::CustomTeaser:
            // For these two types a custom teaser's address is in Source; for the others it is in
            // Prefab. A Lobby teaser thus reads Source and a Bar teaser Prefab, and an unset field
            // gives an empty string.
            if (type == TeaserType::Rotation || type == TeaserType::Lobby) {
                return _config->Source.value_or("");
            }
            return _config->Prefab.value_or("");
        case RemoteTeaserConfig::PrefabLoadType::Custom:
            break;
    }
    return _config->Prefab.value_or("");
}

std::optional<TeaserList> DynamicRemoteTeaserable::Offer(TeaserType type) {
    // With a configuration of type Big, GetBigTeaser gets a list and GetBarTeaser gets nullopt.
    if (!_config || _config->Type != type) {
        return std::nullopt;
    }
    return CreateTeaserList(type, ViewAddress(), _config->Priority);
}

std::optional<TeaserList> DynamicRemoteTeaserable::GetLobbyTeaser() {
    return Offer(TeaserType::Lobby);
}
std::optional<TeaserList> DynamicRemoteTeaserable::GetBigTeaser() {
    return Offer(TeaserType::Big);
}
std::optional<TeaserList> DynamicRemoteTeaserable::GetBarTeaser() {
    return Offer(TeaserType::Bar);
}
std::optional<TeaserList> DynamicRemoteTeaserable::GetTabRightTeaser() {
    return Offer(TeaserType::TabRight);
}
std::optional<TeaserList> DynamicRemoteTeaserable::GetRotationTeaser() {
    return Offer(TeaserType::Rotation);
}
std::optional<TeaserList> DynamicRemoteTeaserable::GetFeatureTeaser() {
    return Offer(TeaserType::Feature);
}

// Nothing to prepare at start-up, so the task is already completed.
platform::engine::Task<void> DynamicRemoteTeaserable::InitializeOnStartUpAsync() {
    return platform::engine::Task<void>::Completed();
}

// Throws on every call, whatever the argument, so callers must not treat this feature as one with
// a scene to open.
void DynamicRemoteTeaserable::OpenMainScene(const std::string&) {
    throw std::logic_error("A dynamic remote teaser has no main scene");
}

foundation::json::Value DynamicRemoteTeaserable::OutputData() const {
    return foundation::json::Value::Object();
}

foundation::DateTime DynamicRemoteTeaserable::EventEndTime() const {
    // A hidden countdown gives the same result as no configuration: 1 January of year 1, local
    // time. The configured end is then not visible through this method, so it can't be used to
    // tell whether the event is over.
    if (!_config || _config->HideCountDown) {
        return foundation::DateTime::FromCalendar(1, 1, 1, 0, 0, 0,
                                                  foundation::DateTimeKind::Local);
    }
    return _config->EndDateTime;
}

}  // namespace features::lobby::RemoteTeaser
