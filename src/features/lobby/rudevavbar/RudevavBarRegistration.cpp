// The rudevav bar of the play scene.

#include "core/feature/FeatureRegistry.h"
#include "features/lobby/rudevavbar/RudevavBarContent.h"
#include "features/lobby/rudevavbar/RudevavBarLine.h"
#include "features/lobby/rudevavbar/RudevavBarLogChannel.h"

// Registers what the bar needs around it: its row templates, its player output line and its log
// channel; the bar object itself is made by BuildRudevavBar.
CASINO_FEATURE_REGISTRATION(lobby, rudevavbar) {
    registration.AddContent(&features::lobby::RegisterRudevavBarContent);
    registration.AddPlayerLine<features::lobby::RudevavBarLine>();
    registration.AddLogChannel(features::lobby::RudevavBarLogChannel);
}
