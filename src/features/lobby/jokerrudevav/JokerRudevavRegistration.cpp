// The joker rudevav: the feature, its scenes and its log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/lobby/jokerrudevav/JokerRudevavContent.h"
#include "features/lobby/jokerrudevav/JokerRudevavFeature.h"
#include "features/lobby/jokerrudevav/JokerRudevavLogChannel.h"

// Ties the feature to the application's registry: its component, the function that registers its
// row and popup, and the log channel, whose name is the same constant its log lines use.
CASINO_FEATURE_REGISTRATION(lobby, jokerrudevav) {
    namespace JokerRudevav = features::lobby::JokerRudevav;
    registration.AddComponent<JokerRudevav::Feature>("JokerRudevav", "joker-rudevav", 240);
    registration.AddContent(&JokerRudevav::RegisterJokerRudevavContent);
    registration.AddLogChannel(JokerRudevav::LogChannelName);
}
