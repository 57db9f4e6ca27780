// The gem race: the event under the root object, its teasers and info overlay, and its
// player-view line. Its log channel "event_diamond_bash" is the competitions' shared one.

#include "core/feature/FeatureRegistry.h"
#include "features/competitions/diamondbash/DiamondBashContent.h"
#include "features/competitions/diamondbash/DiamondBashEvent.h"
#include "features/competitions/diamondbash/DiamondBashLine.h"

CASINO_FEATURE_REGISTRATION(competitions, diamondbash) {
    namespace DiamondBash = features::competitions::DiamondBash;
    registration.AddComponent<DiamondBash::Event>("DiamondBash", "diamond-bash", 227);
    registration.AddContent(&DiamondBash::RegisterDiamondBashContent);
    registration.AddPlayerLine<DiamondBash::DiamondBashLine>();
}
