#pragma once
// RemoteTeaserConfig: a teaser described by the backend (an event's teaser data) rather than
// by a feature's own templates. The remote teasers build their teaserables from it.
//
//   auto config = json::Read<RemoteTeaserConfig>(description, "remote teaser");
//   config.Type = TeaserType::Lobby;                    // from the teaser-data key
//   config.EndDateTime = eventEnd;                      // from the event
//   config.Id();                                        // "lobby/teaser@Lobby"
//   if (!config.Compare(previous)) rebuild();
//
// JSON keys are the member names, matched without regard to case; Type and EndDateTime are
// never read from the JSON. "None" texts are empty optionals.
//
// Rules: a plain value.

#include <optional>
#include <string>

#include "core/feature/TeaserType.h"
#include "foundation/UnixTime.h"
#include "platform/engine/EnumTraits.h"

namespace foundation::json {
template <class T>
class Mapper;
}

namespace core::feature {

struct RemoteTeaserConfig {
    enum class PrefabLoadType { Custom = 0, RemoteImage = 1, CustomTeaser = 2 };

    // For Fullscreen: "remoteimage" or "customscene".
    std::optional<std::string> Scene;
    // The view's object-template address, or the name of a PrefabLoadType.
    std::optional<std::string> Prefab;
    // The template address used with PrefabLoadType::CustomTeaser.
    std::optional<std::string> Source;
    // -1: the teaser manager's ordering rule decides.
    int Priority = -1;
    TeaserType Type = TeaserType::Game;
    // The remote image address or base path, or the scene of a custom full-screen teaser.
    std::optional<std::string> Asset;
    // A teaser action key and its parameter.
    std::optional<std::string> Action;
    std::optional<std::string> Param;
    bool HideCountDown = false;
    // The countdown's vertical position; 0 keeps the view's own.
    int CountDownPosition = 0;
    foundation::DateTime EndDateTime;
    bool Deactivated = false;

    // Prefab as a PrefabLoadType name (any letter case) or number; Custom when it reads as
    // neither.
    PrefabLoadType PrefabType() const;
    // Asset + "@" + the kind's name: the teaser's identity across heartbeats.
    std::string Id() const;
    // Equal in everything but Scene and CountDownPosition.
    bool Compare(const RemoteTeaserConfig& other) const;

    static void Map(foundation::json::Mapper<RemoteTeaserConfig>& m);
};

}  // namespace core::feature

template <>
struct platform::engine::EnumTraits<core::feature::RemoteTeaserConfig::PrefabLoadType> {
    using enum core::feature::RemoteTeaserConfig::PrefabLoadType;
    static constexpr std::array<EnumEntry<core::feature::RemoteTeaserConfig::PrefabLoadType>, 3>
        entries{{
            {Custom, "Custom"},
            {RemoteImage, "RemoteImage"},
            {CustomTeaser, "CustomTeaser"},
        }};
};
