#pragma once
// The compiled-in start-up screen, the engine scene "Loading" (namespace content). Start-up
// loads it by name before its first step and removes it by name; it is not opened through the
// scene manager, so it has no scene loader.
//
//   content::RegisterLoadingContent();                    // before start-up begins
//   loop.Scenes().LoadAdditive(std::string(content::LoadingSceneName));
//
// The layout, under the root canvas "Canvas" (screen-space overlay, drawn below every scene):
// Background (an image with an aspect-ratio fitter, envelope-parent), Splash, Logo,
// ProgressBar and DownloadProgressBar (hidden), each a ui::ProgressBar with Background and a
// clipping Mask around its sliding Filler, StatusText, DownloadText (hidden), StagingWarnColor
// (hidden) and ExternalLogo. Texts are plain texts: the skin's fonts are not loaded yet while
// the screen shows. The root object "Loading" carries the screen's controller,
// ui::LoadingScene, wired to these parts, with one LoadingScreenAssets entry for every
// language (its image lists are empty until the content carries loading-screen artwork).
//
// Rules: main thread only; the registration is process-wide.

#include <string_view>

namespace platform::engine {
class Scene;
}

namespace content {

inline constexpr std::string_view LoadingSceneName = "Loading";

void RegisterLoadingContent();
void BuildLoadingScene(platform::engine::Scene& scene);

}  // namespace content
