// The fortune wheel: the feature, its teaser and scenes, its player lines and its log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/collection/vovedarowheel/VovedaroWheelContent.h"
#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "features/collection/vovedarowheel/VovedaroWheelLine.h"
#include "features/collection/vovedarowheel/VovedaroWheelLogChannel.h"
#include "features/collection/vovedarowheel/WheelSpinLine.h"

// Hooks the fortune wheel into the program: the feature as a component, its content function, two
// player lines and the log channel.
CASINO_FEATURE_REGISTRATION(collection, vovedarowheel) {
    namespace VovedaroWheel = features::collection::VovedaroWheel;
    registration.AddComponent<VovedaroWheel::Feature>("VovedaroWheel", "vovedaro-wheel", 810);
    // Passed by address; nothing is registered as content until the function is called.
    registration.AddContent(&VovedaroWheel::RegisterVovedaroWheelContent);
    registration.AddPlayerLine<VovedaroWheel::VovedaroWheelLine>();
    registration.AddPlayerLine<VovedaroWheel::WheelSpinLine>();
    // Shares its constant with the wheel's background tasks, so both use one name.
    registration.AddLogChannel(VovedaroWheel::LogChannelName);
}
