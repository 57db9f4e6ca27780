// The journey: the feature with its pushes, scenes, teasers, player lines and log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/leagues/rudevavjourney/RudevavJourneyContent.h"
#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"
#include "features/leagues/rudevavjourney/RudevavJourneyLine.h"
#include "features/leagues/rudevavjourney/RudevavJourneyLogChannel.h"

CASINO_FEATURE_REGISTRATION(leagues, rudevavjourney) {
    namespace RudevavJourney = features::leagues::RudevavJourney;
    // "journey": the name the mailbox's actions and the remote switches know it by.
    registration.AddComponent<RudevavJourney::Feature>("RudevavJourney", "journey", 640);
    registration.AddContent(&RudevavJourney::RegisterRudevavJourneyContent);
    registration.AddLogChannel(RudevavJourney::LogChannelName);
    registration.AddPlayerLine<RudevavJourney::RudevavJourneyLine>();
    registration.AddPlayerLine<RudevavJourney::JourneyTasksLine>();
}
