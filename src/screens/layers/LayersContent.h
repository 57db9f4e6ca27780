#pragma once
// The compiled-in scenes of the small layers (namespace screens::layers): the update reminder
// "update-reminder/scenes/UpdateReminder", the rating box "feedback/scenes/Feedback" and the
// web layer "weblayer/WebLayerScene".

#include <string>
#include <vector>

namespace screens::layers {

void RegisterLayersContent(std::vector<std::string> skinLabels);

}  // namespace screens::layers
