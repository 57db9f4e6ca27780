#pragma once
// PriorityConfig: the designers' orderings, a component on the root object
// (App::PriorityConfig): which feature's teaser comes first in each teaser list, what each
// teaser slot of the feature bar may show, and where the lobby's categories stand per player
// level. The root scene fills the lists; code only reads them.
//
//   int place = index of feature in PriorityConfig::Running()->LobbyTeaser();
//
// Lists hold feature objects (objects carrying a feature component); the getters turn each
// into its IFeature, or null where the object carries none or is gone.
//
// Rules: main thread only. Running() is the configuration that woke last, while it lives.

#include <string>
#include <vector>

#include "core/data/ClusterSortPosition.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}

namespace core::feature {

class IFeature;

using FeatureObject = platform::engine::Ref<platform::engine::Object>;

using ClusterSortPosition = data::ClusterSortPosition;

struct ClusterSortingToLevel {
    int minLevel = 0;
    std::vector<ClusterSortPosition> lobbyCategories;
};

struct TeaserSlotConfig {
    std::string name;
    std::vector<FeatureObject> featureOrder;
    bool fillEvents = false;
    bool fillFeatures = false;

    std::vector<IFeature*> Order() const;
};

class PriorityConfig : public platform::engine::Component {
public:
    static PriorityConfig* Running() { return _running.Get(); }

    // --- Set in the scene
    std::vector<ClusterSortingToLevel> lobbyCategories;
    std::vector<FeatureObject> rotationTeaser;
    std::vector<FeatureObject> lobbyTeaser;
    std::vector<TeaserSlotConfig> barTeaser;
    std::vector<FeatureObject> featureTeaser;
    std::vector<FeatureObject> tabTeaser;

    std::vector<IFeature*> RotationTeaser() const;
    std::vector<IFeature*> LobbyTeaser() const;
    std::vector<IFeature*> FeatureTeaser() const;
    std::vector<IFeature*> TabTeaser() const;
    const std::vector<TeaserSlotConfig>& BarTeaser() const { return barTeaser; }

    // The placements of the entry with the highest minLevel not above the level (the first
    // of equal ones); empty when no entry fits.
    std::vector<ClusterSortPosition> LobbyGameCategories(int playerLevel) const;
    // The same for the player's level.
    std::vector<ClusterSortPosition> LobbyGameCategories() const;

protected:
    void Awake() override { _running = this; }

private:
    inline static platform::engine::Ref<PriorityConfig> _running;
};

// The IFeature components of the objects, in order (null for objects without one).
std::vector<IFeature*> FeaturesOf(const std::vector<FeatureObject>& objects);

}  // namespace core::feature
