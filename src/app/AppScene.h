#pragma once
// The two compiled-in scenes of the program itself (namespace app): the boot scene "Boot",
// whose one object carries Main, and the root scene "App", whose root object carries App with
// its children (camera, config, device, data, scenes, localisation, teasers, priorities) and
// one child object per feature.
//
//   AppSceneOptions options;
//   options.logSettings.forceShowAll = true;
//   SetAppSceneOptions(options);        // before the boot scene opens; kept across reloads
//   RegisterAppScenes();                // AppPlatform does this
//
// Rules: main thread only; process-wide.

#include "app/StartUp.h"
#include "foundation/Log.h"

namespace app {

struct AppSceneOptions {
    StartUp::Mode mode = StartUp::Mode::AutoLoadLobby;
    foundation::LogSettings logSettings;
    // The loop's pace; 0 runs frames as fast as they come (a test that only waits on work).
    int targetFramerate = 60;
};

void SetAppSceneOptions(AppSceneOptions options);
void RegisterAppScenes();

}  // namespace app
