#pragma once
// LevelRoadmap::Feature: the level roadmap (namespace features::progression::LevelRoadmap):
// the backend's road of milestones, its feature-bar teaser, the roadmap opened after a
// level-up onto a milestone, and the jumps from a milestone to its feature.
//
//   auto* roadmap = LevelRoadmap::Feature::Instance();
//   roadmap->OnLevelUpCheck();               // the level-up popup closing: at a milestone, open
//   roadmap->OpenFeatureBySlug("magic-wheel");
//
// Start-up creates the data controller, sends "road-to-vegas/get" and adds the teaser; later
// gets come from the roadmap scene. The teaser ("levelroadmap/teaser/Feature Teaser") is
// offered while the roadmap is active. The feature listens to no push.
//
// Slugs. "magic-wheel", "daily-login-bonus" (the second version once it has answered, else
// the first, forced), "trophy-shop" open those features; "joker-rudevav" and "extra-rudevavs"
// close the roadmap and scroll the lobby to "joker-rudevav" (at once in the lobby, else 1 s
// after going back to it). The slugs of the features the roadmap does not open yet (piggy bank,
// card collection, task chest, journey, clubs, league, personal rudevav) log a warning naming
// the feature and open nothing; any other slug does nothing.
//
// Rules: main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/feature/BaseFeature.h"
#include "features/progression/levelroadmap/LevelRoadmapDataController.h"

namespace features::progression::LevelRoadmap {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view MainSceneAddress = "levelroadmap/scenes/LevelRoadMap";
    static constexpr std::string_view TeaserAddress = "levelroadmap/teaser/Feature Teaser";
    static constexpr std::string_view LobbyCategory = "joker-rudevav";
    static constexpr double LobbyScrollDelay = 1.0;

    // Absent before the feature initialised.
    LevelRoadmapDataController* DataController() const { return _dataController.get(); }

    void OpenRoadmap();
    void OpenMainScene(const std::string& parameter) override;
    void OnLevelUpCheck();
    void OpenFeatureBySlug(const std::string& slug);

    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    void OpenLobbyCategory();

    std::unique_ptr<LevelRoadmapDataController> _dataController;
};

}  // namespace features::progression::LevelRoadmap
