// The bet-select popups.

#include "core/feature/FeatureRegistry.h"
#include "features/lobby/betselect/BetSelectContent.h"
#include "features/lobby/betselect/BetSelectLogChannel.h"

CASINO_FEATURE_REGISTRATION(lobby, betselect) {
    registration.AddContent(&features::lobby::RegisterBetSelectContent);
    registration.AddLogChannel(features::lobby::BetSelectLogChannel);
}
