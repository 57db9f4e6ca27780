/*
 * Restyles the text and image on its own object when it wakes, provided the player is a high
 * roller at that moment. The answer comes from a replaceable check or, without one, from the
 * running user's data.
 */
#include "features/competitions/highroller/SkinableAddressChanger.h"

#include <utility>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::competitions::Highroller {

namespace {

// A static inside the function exists from its first use, so the check can be set however early
// the caller runs.
std::function<bool()>& Check() {
    static std::function<bool()> check;
    return check;
}

bool IsHighroller() {
    // A check that is set decides alone, even when it answers false. Without a running data
    // manager the answer is no.
    if (const auto& check = Check()) {
        return check();
    }
    const auto* data = core::data::DataManager::Running();
    return data && data->User().IsHighroller();
}

}  // namespace

void SkinableAddressChanger::SetHighrollerCheck(std::function<bool()> isHighroller) {
    // Affects only components that wake afterwards; those already awake keep their look.
    Check() = std::move(isHighroller);
}

void SkinableAddressChanger::Awake() {
    if (!IsHighroller()) {
        return;
    }
    if (auto* text = GetObject().GetComponent<foundation::SkinableText>()) {
        if (!colorTintAddress.empty()) {
            text->SetColorAddress(colorTintAddress);
        }
        if (!materialAddress.empty()) {
            text->SetMaterialAddress(materialAddress);
        }
        // Alpha 0, the default, means no colour was set, so a fully transparent colour cannot be
        // asked for here.
        if (rawTextColor.a > 0) {
            text->SetColor(rawTextColor);
        }
    }
    if (auto* image = GetObject().GetComponent<foundation::SkinableImage>();
        image && !imageAddress.empty()) {
        image->SetAddress(imageAddress);
    }
}

}  // namespace features::competitions::Highroller
