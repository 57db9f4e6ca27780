/*
 * Turns a place number into an image address and does nothing while the number is unchanged, so
 * that it can be called every frame without restarting the tween.
 */
#include "features/competitions/derby/Place.h"

#include <string>

#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"

namespace features::competitions::Derby {

void Place::SetPlace(int place) {
    if (place == _currentPlace) {
        return;
    }
    if (auto* image = GetObject().GetComponent<foundation::SkinableImage>()) {
        image->SetAddress(std::string(RankImage) + std::to_string(place));
    }
    if (auto* animation = GetObject().GetComponent<platform::tween::TweenAnimation>()) {
        animation->Restart();
    }
    _currentPlace = place;
    if (!GetObject().ActiveSelf()) {
        GetObject().SetActive(true);
    }
}

void Place::Reset() {
    if (auto* image = GetObject().GetComponent<foundation::SkinableImage>()) {
        image->SetAddress("");
    }
    // Zero equals the starting value, so the next SetPlace(1) counts as a change and shows the
    // object again.
    _currentPlace = 0;
    GetObject().SetActive(false);
}

}  // namespace features::competitions::Derby
