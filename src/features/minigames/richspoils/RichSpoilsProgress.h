#pragma once
// The collection's progress as the teasers show it (namespace features::minigames::RichSpoils):
// Amount / Max as a fraction (0 for a Max of 0 or less, at most 1) and "Amount/Max".

#include <string>

#include "features/minigames/richspoils/RichSpoilsData.h"

namespace features::minigames::RichSpoils {

float CollectedFraction(const DataResponse& record);
std::string CollectedText(const DataResponse& record);
// The record's Progress clamped to 0..1 (0 when it is no number).
float ClampedProgress(const DataResponse& record);

}  // namespace features::minigames::RichSpoils
