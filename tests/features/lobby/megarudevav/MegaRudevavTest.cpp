// The mega rudevav event: the lobby's game lists are rebuilt right after it is activated and
// right after it is deactivated, and only for its own event type.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/feature/FeatureFixture.h"
#include "features/lobby/megarudevav/MegaRudevavEvent.h"

namespace megarudevavtest {
namespace {

using features::lobby::MegaRudevav::Event;

featuretest::EventConfigResponseData MegaEntry(std::string slug, std::int32_t end = 2000) {
    auto config = featuretest::Entry(std::move(slug), end);
    config.EventType = std::string(Event::EventType);
    return config;
}

class MegaRudevavTest : public featuretest::FeatureTest {
protected:
    MegaRudevavTest() {
        Event::Services services;
        // Whether the base's own operation (the teaser registration) had run.
        services.rebuildLobby = [this] {
            rebuilds.push_back(teasers->IsRegistered(event) ? "registered" : "unregistered");
        };
        Event::SetServices(std::move(services));
        StartUp(event);
    }
    ~MegaRudevavTest() override { Event::SetServices({}); }

    Event& event = AddFeature<Event>("MegaRudevav", "mega-rudevav");
    std::vector<std::string> rebuilds;
};

TEST_F(MegaRudevavTest, TheLobbyIsRebuiltAfterActivationAndAfterDeactivation) {
    struct Case {
        const char* label;
        std::vector<featuretest::EventConfigResponseData> events;
        std::vector<std::string> rebuilds;
    };
    const Case beats[] = {
        {"another event type", {featuretest::Entry("race-1")}, {}},
        {"listed", {MegaEntry("mega-1")}, {"registered"}},
        {"unchanged", {MegaEntry("mega-1")}, {}},
        {"changed end: off and on again",
         {MegaEntry("mega-1", 3000)},
         {"unregistered", "registered"}},
        {"ended", {featuretest::Entry("race-1")}, {"unregistered"}},
        {"still ended", {}, {}},
    };
    for (const auto& beat : beats) {
        SCOPED_TRACE(beat.label);
        rebuilds.clear();
        Beat(beat.events);
        EXPECT_EQ(rebuilds, beat.rebuilds);
    }
}

}  // namespace
}  // namespace megarudevavtest
