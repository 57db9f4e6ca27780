// The jumbo rudevav: the feature, its scenes and its log channel. Its store purchases go to
// the running payment manager by default.

#include "core/feature/FeatureRegistry.h"
#include "features/lobby/jumborudevav/JumboRudevavContent.h"
#include "features/lobby/jumborudevav/JumboRudevavFeature.h"
#include "features/lobby/jumborudevav/JumboRudevavLine.h"
#include "features/lobby/jumborudevav/JumboRudevavLogChannel.h"

CASINO_FEATURE_REGISTRATION(lobby, jumborudevav) {
    namespace JumboRudevav = features::lobby::JumboRudevav;
    registration.AddComponent<JumboRudevav::Feature>("JumboRudevav", "jumbo-rudevav", 250);
    registration.AddContent(&JumboRudevav::RegisterJumboRudevavContent);
    registration.AddLogChannel(JumboRudevav::LogChannelName);
    registration.AddPlayerLine<JumboRudevav::JumboRudevavLine>();
}
