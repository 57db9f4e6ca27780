// The personal rudevav: the feature, its scenes, teasers and toast, its lines and log channel.

#include "core/feature/AppCommands.h"
#include "core/feature/FeatureRegistry.h"
#include "features/leagues/myrudevav/MyRudevavContent.h"
#include "features/leagues/myrudevav/MyRudevavDrawLine.h"
#include "features/leagues/myrudevav/MyRudevavFeature.h"
#include "features/leagues/myrudevav/MyRudevavLine.h"
#include "features/leagues/myrudevav/MyRudevavLogChannel.h"

// Plugs the personal rudevav into the app's registry and binds two commands that open its wheel.
// Both commands look the feature up when they run instead of capturing it here, so one issued
// while no instance exists does nothing. They differ in their condition: "open_myrudevav" needs
// the full set of numbers and is otherwise silent, while "open_myrudevav_all" needs one number and
// shows the not-enough popup without any.
CASINO_FEATURE_REGISTRATION(leagues, myrudevav) {
    namespace MyRudevav = features::leagues::MyRudevav;
    registration.AddComponent<MyRudevav::Feature>("MyRudevav", "my-rudevav", 600);
    registration.AddContent(&MyRudevav::RegisterMyRudevavContent);
    registration.AddLogChannel(MyRudevav::LogChannelName);
    registration.AddPlayerLine<MyRudevav::MyRudevavLine>();
    registration.AddPlayerLine<MyRudevav::MyRudevavDrawLine>();
    registration.AddHooks([] {
        using core::feature::AppCommands;
        AppCommands::Bind("open_myrudevav", [](const std::string&) {
            if (auto* rudevav = MyRudevav::Feature::Instance()) {
                rudevav->OpenWheelOnlyIfMaxNumberCollected();
            }
        });
        AppCommands::Bind("open_myrudevav_all", [](const std::string&) {
            if (auto* rudevav = MyRudevav::Feature::Instance()) {
                rudevav->OpenWheel();
            }
        });
    });
}
