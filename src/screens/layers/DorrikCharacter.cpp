/*
 * Maps the chosen tutorial clip to the address of its sprite sheet and plays it on the animator.
 * Initialize and TestAnimation both take the clip from dorrikAnimation, while PlayAnimation
 * accepts a ready address.
 */
#include "screens/layers/DorrikCharacter.h"

#include "foundation/assets/SkinableSpriteSheetAnimator.h"

namespace screens::layers::TutorialStory {

namespace {

// The texts are part of asset addresses, so they must match the sheet folders exactly. None, or a
// value outside the enum, gives an empty text.
const char* Name(DorrikTutorialAnimations animation) {
    switch (animation) {
        case DorrikTutorialAnimations::clap_small:
            return "clap_small";
        case DorrikTutorialAnimations::hello_big:
            return "hello_big";
        case DorrikTutorialAnimations::idle_big:
            return "idle_big";
        case DorrikTutorialAnimations::idle_small:
            return "idle_small";
        case DorrikTutorialAnimations::look_small:
            return "look_small";
        case DorrikTutorialAnimations::show_mid_small:
            return "show_mid_small";
        case DorrikTutorialAnimations::show_up_small:
            return "show_up_small";
        case DorrikTutorialAnimations::tell_small:
            return "tell_small";
        case DorrikTutorialAnimations::yay_small:
            return "yay_small";
        case DorrikTutorialAnimations::None:
            break;
    }
    return "";
}

}  // namespace

std::string DorrikCharacter::GetAnimationAddress(DorrikTutorialAnimations animation) {
    const std::string name = Name(animation);
    // tell_small gives "tutorialstory/Images/character_view/dorrik/anim_tell_small/anim_sheet". An
    // empty name must not reach the concatenation, or it would yield the non-empty address
    // ".../anim_/anim_sheet" and pass the check in PlayAnimation.
    return name.empty() ? std::string()
                        : "tutorialstory/Images/character_view/dorrik/anim_" + name + "/anim_sheet";
}

void DorrikCharacter::Initialize() {
    PlayAnimation(GetAnimationAddress(dorrikAnimation));
}

void DorrikCharacter::TestAnimation() {
    Initialize();
}

void DorrikCharacter::PlayAnimation(const std::string& address) {
    // Without an address or animator, whatever is showing stays as it is.
    if (address.empty() || !animator) {
        return;
    }
    animator->SetAddress(address);
    animator->Animate(false);
}

}  // namespace screens::layers::TutorialStory
