#pragma once
// DorrikCharacter: the tutorial's mascot, a sprite-sheet animation chosen in the content
// (namespace screens::layers::TutorialStory).
//
//   character.dorrikAnimation = DorrikTutorialAnimations::tell_small;
//   character.Initialize();   // plays ".../anim_tell_small/anim_sheet" from frame 0
//
// Rules: main thread only.

#include <string>

#include "platform/engine/Component.h"

namespace foundation {
class SkinableSpriteSheetAnimator;
}

namespace screens::layers::TutorialStory {

// The mascot's clips; the names are part of the sheets' addresses.
enum class DorrikTutorialAnimations {
    None = 0,
    clap_small = 1,
    hello_big = 2,
    idle_big = 3,
    idle_small = 4,
    look_small = 5,
    show_mid_small = 6,
    show_up_small = 7,
    tell_small = 8,
    yay_small = 9,
};

class DorrikCharacter : public platform::engine::Component {
public:
    // --- Set in the content
    foundation::SkinableSpriteSheetAnimator* animator = nullptr;
    DorrikTutorialAnimations dorrikAnimation = DorrikTutorialAnimations::None;

    // Empty for None.
    static std::string GetAnimationAddress(DorrikTutorialAnimations animation);

    void Initialize();
    void TestAnimation();
    void PlayAnimation(const std::string& address);
};

}  // namespace screens::layers::TutorialStory
