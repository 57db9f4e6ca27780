#include "features/minigames/richspoils/GameProgression.h"

#include <string>

#include "features/minigames/richspoils/RichSpoilsData.h"
#include "features/minigames/richspoils/RichSpoilsProgress.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/layout/ImageFX.h"

namespace features::minigames::RichSpoils {

void GameProgression::PlayFx() {
    ++_fxPlays;
    for (const auto& ref : imageFx) {
        if (auto* fx = ref.Get()) {
            fx->Play();
        }
    }
}

void GameProgression::UpdateProgression(const DataResponse& record) {
    const float progress = ClampedProgress(record);
    if (auto* bar = progressBar.Get()) {
        bar->SetProgress(progress);
    }
    const bool full = progress >= 1;
    if (full && !_isFull) {
        PlayFx();
    }
    _isFull = full;
    if (auto* mark = checkMark.Get()) {
        mark->SetActive(full);
    }
    if (auto* title = titleTxt.Get()) {
        title->SetReplacements("amount", std::to_string(record.Max), "", "");
    }
}

}  // namespace features::minigames::RichSpoils
