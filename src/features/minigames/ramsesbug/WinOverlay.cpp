/*
 * Presents the final win in the look of the game that was played. ShowWin takes the skin from the
 * scene's Appearance, so the scene must have its skin set before the call; it then picks the
 * matching material and images and starts the count-up. The sounds and the counter run on after
 * ShowWin returns.
 */
#include "features/minigames/ramsesbug/WinOverlay.h"

#include "features/minigames/ramsesbug/RamsesBugScene.h"
#include "features/minigames/ramsesbug/WallUi.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::minigames::RamsesBug {

namespace {

void SetImage(const platform::engine::Ref<foundation::SkinableImage>& image, const char* address) {
    if (auto* shown = image.Get()) {
        shown->SetAddress(address);
    }
}

}  // namespace

void WinOverlay::ShowWin(std::int64_t amount) {
    // Holds the full amount from the start, so Shown() does not follow the running counter.
    _shown = amount;
    GetObject().SetActive(true);
    WallUi::PlayTrack(jukebox, "Win");
    WallUi::PlayTrackAfter(jukebox, "Firework", 0.5);
    const auto* shownScene = scene.Get();
    // Without a scene the normal look is used.
    const bool risk = shownScene && shownScene->Appearance() == RamsesBugScene::Skin::Risk;
    if (auto* headline = fantastic.Get()) {
        headline->SetMaterialAddress(risk ? riskOutline : normalOutline);
    }
    SetImage(bug, risk ? "ramsesbug/winlayer/win_bug_risk" : "ramsesbug/winlayer/win_bug_normal");
    SetImage(outline,
             risk ? "ramsesbug/winlayer/winframe_risk" : "ramsesbug/winlayer/winframe_normal");
    SetImage(button, risk ? "ramsesbug/game_risk/cta_risk" : "ramsesbug/game_normal/cta_normal");
    // The counter captures its own copy of the Ref rather than the overlay, and tests it at each
    // value, so a label that is gone is skipped. For a win of 5000 the label runs from 0 up to
    // 5000 over CountSeconds.
    const platform::engine::Ref<foundation::SkinableText> label = winAmount;
    foundation::GelvUtils::NumberStreamEffect(0, amount, static_cast<float>(CountSeconds),
                                              [label](std::int64_t value) {
                                                  if (auto* text = label.Get()) {
                                                      text->SetText(WallUi::PlainChips(value));
                                                  }
                                              });
}

}  // namespace features::minigames::RamsesBug
