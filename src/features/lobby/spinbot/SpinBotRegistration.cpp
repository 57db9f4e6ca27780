// The spin bot: the feature, its scenes and teaser, and its log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/lobby/spinbot/SpinBotContent.h"
#include "features/lobby/spinbot/SpinBotFeature.h"
#include "features/lobby/spinbot/SpinBotLine.h"
#include "features/lobby/spinbot/SpinBotLogChannel.h"

CASINO_FEATURE_REGISTRATION(lobby, spinbot) {
    namespace SpinBot = features::lobby::SpinBot;
    registration.AddComponent<SpinBot::Feature>("SpinBot", "spinbot", 320);
    registration.AddContent(&SpinBot::RegisterSpinBotContent);
    registration.AddLogChannel(SpinBot::LogChannelName);
    registration.AddPlayerLine<SpinBot::SpinBotLine>();
}
