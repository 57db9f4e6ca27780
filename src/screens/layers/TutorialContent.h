#pragma once
// The tutorial overlays' compiled-in templates (namespace screens::layers::TutorialStory): one
// per tutorial of the content, each with its bubble text and mascot animation.

#include <string>
#include <vector>

namespace screens::layers::TutorialStory {

// The support scene's delete button.
inline constexpr const char* SupportDeleteTutorialAddress = "tutorialstory/prefabs/SupportDelete";

void RegisterTutorialContent(std::vector<std::string> skinLabels);

}  // namespace screens::layers::TutorialStory
