#pragma once
// GameProgression: the game teaser's progress (namespace features::minigames::RichSpoils): the
// record's Progress on the bar, the check mark while full, the title's "amount" = Max. The
// effects play once when the progress reaches 1, not again while it stays there.
//
// Rules: main thread only.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class ImageFX;
class LocalizedText;
class ProgressBar;
}  // namespace ui

namespace features::minigames::RichSpoils {

struct DataResponse;

class GameProgression : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<ui::LocalizedText> titleTxt;
    platform::engine::Ref<ui::ProgressBar> progressBar;
    platform::engine::Ref<platform::engine::Object> checkMark;
    std::vector<platform::engine::Ref<ui::ImageFX>> imageFx;

    void UpdateProgression(const DataResponse& record);
    void PlayFx();
    // Times the effects were played.
    int FxPlays() const { return _fxPlays; }

private:
    bool _isFull = false;
    int _fxPlays = 0;
};

}  // namespace features::minigames::RichSpoils
