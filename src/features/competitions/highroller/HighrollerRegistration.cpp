// The high-roller status: the feature, its popups, its lines and log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/competitions/highroller/HighrollerContent.h"
#include "features/competitions/highroller/HighrollerFeature.h"
#include "features/competitions/highroller/HighrollerLine.h"
#include "features/competitions/highroller/HighrollerLogChannel.h"
#include "features/competitions/highroller/LoungeLine.h"

// The component and both lines go in as types, the content function as a pointer for the registry
// to call. LoungeLine checks for a missing feature on each update, so it does not rely on the
// feature being there first.
CASINO_FEATURE_REGISTRATION(competitions, highroller) {
    namespace Highroller = features::competitions::Highroller;
    registration.AddComponent<Highroller::Feature>("Highroller", "highroller", 220);
    registration.AddContent(&Highroller::RegisterHighrollerContent);
    registration.AddLogChannel(Highroller::LogChannelName);
    registration.AddPlayerLine<Highroller::HighrollerLine>();
    registration.AddPlayerLine<Highroller::LoungeLine>();
}
