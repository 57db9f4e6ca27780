// The magic bonus wheel: the feature, its popup and teasers, its player line and its log
// channel.

#include "core/feature/AppCommands.h"
#include "core/feature/FeatureRegistry.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelContent.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelFeature.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelLine.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelLogChannel.h"

CASINO_FEATURE_REGISTRATION(bonuses, magicbonuswheel) {
    namespace MagicBonusWheel = features::bonuses::MagicBonusWheel;
    registration.AddComponent<MagicBonusWheel::Feature>("MagicBonusWheel", "magic-wheel", 450);
    registration.AddContent(&MagicBonusWheel::RegisterMagicBonusWheelContent);
    registration.AddPlayerLine<MagicBonusWheel::MagicBonusWheelLine>();
    registration.AddLogChannel(MagicBonusWheel::LogChannelName);
    registration.AddHooks([] {
        // The feature is looked up when the command runs, so the command does nothing while there
        // is no instance. It calls OpenMainLayer directly: the activation level tested by
        // OpenMainScene does not apply here, but a wheel block must have arrived. The command's
        // parameter is ignored.
        core::feature::AppCommands::Bind("collect_magicbonus", [](const std::string&) {
            if (auto* wheel = MagicBonusWheel::Feature::Instance()) {
                wheel->OpenMainLayer();
            }
        });
    });
}
