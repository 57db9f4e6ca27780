// The derby: the event under the root object, its teasers and scenes and its player-view line.
// Its log channel "event_derby" is the competitions' shared one.

#include "core/feature/FeatureRegistry.h"
#include "features/competitions/derby/DerbyContent.h"
#include "features/competitions/derby/DerbyEvent.h"
#include "features/competitions/derby/DerbyLine.h"

CASINO_FEATURE_REGISTRATION(competitions, derby) {
    namespace Derby = features::competitions::Derby;
    registration.AddComponent<Derby::Event>("Derby", "derby", 233);
    registration.AddContent(&Derby::RegisterDerbyContent);
    registration.AddPlayerLine<Derby::DerbyLine>();
}
