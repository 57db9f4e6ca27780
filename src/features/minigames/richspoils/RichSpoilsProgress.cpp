/*
 * Derives the numbers and text that show how far the collection is, from Amount and Max or from
 * the record's own Progress.
 */
#include "features/minigames/richspoils/RichSpoilsProgress.h"

#include <algorithm>
#include <cmath>

namespace features::minigames::RichSpoils {

float CollectedFraction(const DataResponse& record) {
    if (record.Max <= 0) {
        return 0;
    }
    // The cast avoids integer division: 3 of 10 gives 0.3, while 12 of 10 is held at 1.
    return std::clamp(static_cast<float>(record.Amount) / static_cast<float>(record.Max), 0.0f,
                      1.0f);
}

std::string CollectedText(const DataResponse& record) {
    return std::to_string(record.Amount) + "/" + std::to_string(record.Max);
}

float ClampedProgress(const DataResponse& record) {
    // std::clamp would let NaN through; infinity gives 0 here too, not 1.
    if (!std::isfinite(record.Progress)) {
        return 0;
    }
    return static_cast<float>(std::clamp(record.Progress, 0.0, 1.0));
}

}  // namespace features::minigames::RichSpoils
