// The competition events' shared service: no component, the channels of the four events that
// build on it.

#include "core/feature/FeatureRegistry.h"
#include "features/competitions/shared/CompetitionLogChannels.h"

CASINO_FEATURE_REGISTRATION(competitions, shared) {
    namespace competitions = features::competitions;
    registration.AddLogChannel(competitions::SlotRaceLogChannel);
    registration.AddLogChannel(competitions::SpinCupLogChannel);
    registration.AddLogChannel(competitions::DerbyLogChannel);
    registration.AddLogChannel(competitions::DiamondBashLogChannel);
}
