/*
 * StartAnimation first gives the images and sprite sheets their addresses from the race result,
 * then starts the crossing and chains two delays that swap it for the photo and reveal the
 * summary. The helpers above it accept null targets, so a template may leave references unset.
 */
#include "features/competitions/derby/FinishLine.h"

#include <algorithm>
#include <string>

#include "foundation/Action.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableSpriteSheetAnimator.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "ui/SetShown.h"

namespace features::competitions::Derby {

namespace {

void PlayStart(platform::engine::Object* object) {
    if (auto* tween = object ? object->GetComponent<platform::tween::TweenAnimation>() : nullptr) {
        tween->RestartById(FinishLine::StartState);
    }
}

// Searches by Place, so the order of the list does not matter; the first match wins, and a place
// nobody holds gives an empty name.
std::string ColorAt(const RacerResults& horses, int place) {
    const auto found = std::find_if(horses.begin(), horses.end(),
                                    [place](const RacerResult& h) { return h.Place == place; });
    return found == horses.end() ? std::string() : ColorName(found->Color);
}

void SetImage(foundation::SkinableImage* image, const std::string& address) {
    if (image) {
        image->SetAddress(address);
    }
}

void SetSheet(foundation::SkinableSpriteSheetAnimator* sheet, const std::string& address) {
    if (sheet) {
        sheet->SetAddress(address);
    }
}

}  // namespace

void FinishLine::StartAnimation(const RacerResults& horses) {
    // This path leaves the images untouched and starts no timers.
    if (horses.size() < 4) {
        ui::SetShown(summary.Get(), true);
        return;
    }
    const std::string folder(WinFolder);
    const std::string c2 = ColorAt(horses, 2);
    const std::string c3 = ColorAt(horses, 3);
    const std::string c4 = ColorAt(horses, 4);
    // The photo of place 2 has two images: index 0 takes the colour of place 2 and index 1 that of
    // place 3.
    if (!place2PolaroidHorses.empty()) {
        SetImage(place2PolaroidHorses[0].Get(), folder + c2);
    }
    if (place2PolaroidHorses.size() > 1) {
        SetImage(place2PolaroidHorses[1].Get(), folder + c3);
    }
    SetImage(place3PolaroidHorse.Get(), folder + c3);
    SetImage(place4PolaroidHorse.Get(), folder + c4);
    SetSheet(runningHorsePlace2.Get(), folder + "horseanim_" + c2);
    SetSheet(runningHorsePlace3.Get(), folder + "horseanim_" + c3);
    SetSheet(runningHorsePlace4.Get(), folder + "horseanim_" + c4);
    PlayStart(horseAnimation.Get());
    // The second delay starts only once the photo is shown, so the summary comes 1.3 + 2.1 = 3.4
    // seconds after the crossing begins.
    foundation::ExtensionMethods::DelayAction(*this, foundation::Action([this] {
        ui::SetShown(horseAnimation.Get(), false);
        ui::SetShown(polaroidAnimation.Get(), true);
        PlayStart(polaroidAnimation.Get());
        foundation::ExtensionMethods::DelayAction(
            *this, foundation::Action([this] { ui::SetShown(summary.Get(), true); }),
            SummaryAfterPhoto);
    }),
                                              CrossingSeconds);
}

}  // namespace features::competitions::Derby
