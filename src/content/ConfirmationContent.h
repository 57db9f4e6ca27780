#pragma once
// The compiled-in scene of the address group "confirmation" (namespace content): the
// confirmation popup "confirmation/confirmation".
//
//   content::RegisterConfirmationContent({"default"});   // before the skin index is built
//
// The popup: a dimmed backdrop and a window with the icon (Icon), the headline (Headline),
// the description (Description) and three buttons (CustomButton, ConfirmButton,
// CancelButton), each with its label (Text). A tap runs the button's callback and then closes
// the popup; the window scales away ("exit") when it closes.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class Scene;
}

namespace content {

inline constexpr std::string_view ConfirmationSceneAddress = "confirmation/confirmation";

void RegisterConfirmationContent(std::vector<std::string> skinLabels);
void BuildConfirmationScene(platform::engine::Scene& scene);

}  // namespace content
