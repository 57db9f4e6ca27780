// The mega rudevav event.

#include "core/feature/FeatureRegistry.h"
#include "features/lobby/megarudevav/MegaRudevavEvent.h"

// The second string has the same value as Event::EventType, which IsEvent compares with the
// config.
CASINO_FEATURE_REGISTRATION(lobby, megarudevav) {
    registration.AddComponent<features::lobby::MegaRudevav::Event>("MegaRudevav", "mega-rudevav",
                                                                   290);
}
