/*
 * Turns the scene's lists of feature objects into IFeature pointers and picks the lobby placements
 * for a player level. The teaser getters share FeaturesOf, so each call builds a new list from the
 * objects as they are at that moment.
 */
#include "core/feature/PriorityConfig.h"

#include <algorithm>

#include "core/feature/FeatureServices.h"
#include "core/feature/IFeature.h"
#include "platform/engine/Object.h"

namespace core::feature {

std::vector<IFeature*> FeaturesOf(const std::vector<FeatureObject>& objects) {
    std::vector<IFeature*> features;
    features.reserve(objects.size());
    for (const auto& object : objects) {
        // Null keeps the place of a gone or featureless object, so positions match the configured
        // list; callers must check each entry.
        features.push_back(object ? object->GetComponent<IFeature>() : nullptr);
    }
    return features;
}

std::vector<IFeature*> TeaserSlotConfig::Order() const {
    return FeaturesOf(featureOrder);
}

std::vector<IFeature*> PriorityConfig::RotationTeaser() const {
    return FeaturesOf(rotationTeaser);
}
std::vector<IFeature*> PriorityConfig::LobbyTeaser() const {
    return FeaturesOf(lobbyTeaser);
}
std::vector<IFeature*> PriorityConfig::FeatureTeaser() const {
    return FeaturesOf(featureTeaser);
}
std::vector<IFeature*> PriorityConfig::TabTeaser() const {
    return FeaturesOf(tabTeaser);
}

std::vector<ClusterSortPosition> PriorityConfig::LobbyGameCategories(int playerLevel) const {
    std::vector<const ClusterSortingToLevel*> entries;
    for (const auto& entry : lobbyCategories) {
        entries.push_back(&entry);
    }
    // Sorting pointers leaves the configured list untouched, and stability keeps the first of
    // equal levels ahead. With levels 1, 10 and 20 and a player at 15, 20 is skipped and 10 is
    // taken.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto* a, const auto* b) { return a->minLevel > b->minLevel; });
    for (const auto* entry : entries) {
        if (entry->minLevel <= playerLevel) {
            return entry->lobbyCategories;
        }
    }
    return {};
}

std::vector<ClusterSortPosition> PriorityConfig::LobbyGameCategories() const {
    return LobbyGameCategories(internal::PlayerLevel());
}

}  // namespace core::feature
