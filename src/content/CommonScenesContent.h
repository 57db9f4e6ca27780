#pragma once
// The compiled-in scenes of the address group "common" (namespace content): the error popup
// "common/scenes/Error" and the video-ad curtain "common/scenes/VideoAd".
//
//   content::RegisterCommonScenesContent({"default"});   // before the skin index is built:
//                                                        // the labels of the skins with them
//
// The error popup: a dimmed backdrop and a window with the message (Label), the code line
// (ErrorCode) and a continue button (ContinueButton, labelled with the text "div.ok") that
// closes the popup; the window scales away ("exit") when it closes, and then the continue
// action runs. The video-ad curtain is an opaque popup that hides everything while an
// advertisement plays.
//
// Rules: main thread only; registrations are process-wide. Registering again replaces the
// labels.

#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class Scene;
}

namespace content {

// The registry addresses (content addresses are lower-case).
inline constexpr std::string_view ErrorSceneAddress = "common/scenes/error";
inline constexpr std::string_view VideoAdSceneAddress = "common/scenes/videoad";

void RegisterCommonScenesContent(std::vector<std::string> skinLabels);
void BuildErrorScene(platform::engine::Scene& scene);
void BuildVideoAdScene(platform::engine::Scene& scene);

}  // namespace content
