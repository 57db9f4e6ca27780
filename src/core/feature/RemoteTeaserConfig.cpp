/*
 * Reads, identifies and compares teasers described by JSON. Map ties the keys to members,
 * PrefabType interprets the prefab text, and Id and Compare tell whether two descriptions mean the
 * same teaser with the same content.
 */
#include "core/feature/RemoteTeaserConfig.h"

#include <algorithm>
#include <cctype>

#include "foundation/json/JsonMapping.h"

namespace core::feature {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Taking the characters as unsigned char matters: std::tolower is undefined for negative
    // values, which a signed char gives for non-ASCII bytes.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

RemoteTeaserConfig::PrefabLoadType RemoteTeaserConfig::PrefabType() const {
    const std::string text = Prefab.value_or("");
    for (const auto& entry : platform::engine::EnumTraits<PrefabLoadType>::entries) {
        // "remoteimage" and "1" both give RemoteImage. A template address or an absent Prefab
        // matches no entry and falls through to Custom.
        if (EqualsIgnoreCase(entry.name, text) ||
            text == std::to_string(static_cast<int>(entry.value))) {
            return entry.value;
        }
    }
    return PrefabLoadType::Custom;
}

std::string RemoteTeaserConfig::Id() const {
    // Without an Asset the text starts at "@", so teasers of one kind that lack an asset share an
    // identity.
    return Asset.value_or("") + "@" + std::string(TeaserTypeName(Type));
}

bool RemoteTeaserConfig::Compare(const RemoteTeaserConfig& other) const {
    return Priority == other.Priority && Id() == other.Id() && Type == other.Type &&
           Action == other.Action && Param == other.Param && Prefab == other.Prefab &&
           Source == other.Source && HideCountDown == other.HideCountDown &&
           EndDateTime == other.EndDateTime && Deactivated == other.Deactivated;
}

void RemoteTeaserConfig::Map(foundation::json::Mapper<RemoteTeaserConfig>& m) {
    m.Field("Scene", &RemoteTeaserConfig::Scene);
    m.Field("Prefab", &RemoteTeaserConfig::Prefab);
    m.Field("Source", &RemoteTeaserConfig::Source);
    m.Field("Priority", &RemoteTeaserConfig::Priority);
    m.Field("Asset", &RemoteTeaserConfig::Asset);
    m.Field("Action", &RemoteTeaserConfig::Action);
    m.Field("Param", &RemoteTeaserConfig::Param);
    m.Field("HideCountDown", &RemoteTeaserConfig::HideCountDown);
    m.Field("CountDownPosition", &RemoteTeaserConfig::CountDownPosition);
    m.Field("Deactivated", &RemoteTeaserConfig::Deactivated);
}

}  // namespace core::feature
