#pragma once
// VovedaroWheel::Zodiac: a drifting star-sign decoration of the wheel's scenes (namespace
// features::collection::VovedaroWheel). Each sign waits 0 to 10 s, then drifts for 10 to 15 s
// from its place by about 50 units in a random direction and a random angle, glowing up to
// 20 % opacity in the first half and fading out in the second; then it starts again from its
// place with another frame of its sheet.
//
//   auto& sign = object.AddComponent<Zodiac>();     // next to its image
//   sign.ZodiacSpriteSheet = Ref(sheet);            // the star signs as frames
//
// Rules: main thread only. The random values come from platform::engine::Random; the
// movement, turns and fades end with the object.

#include <functional>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"

namespace foundation {
class SkinableSpriteSheetAnimator;
}

namespace features::collection::VovedaroWheel {

class Zodiac : public platform::engine::Component {
public:
    // The scenes' sheet of star signs.
    static constexpr std::string_view SheetAddress = "vovedarowheel/graphics/zodiac/signs";
    static constexpr double GlowOpacity = 0.2;
    static constexpr double MaxWait = 10;
    static constexpr double MinDrift = 10;
    static constexpr double MaxDrift = 15;

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableSpriteSheetAnimator> ZodiacSpriteSheet;

    // Stops the frames, hides the sign at its place and picks another frame.
    void ResetAnimation();
    void SelectRandomFrame();
    // One drift of animTime seconds; at its end the next one waits and starts.
    void PlayAnimation(double animTime);
    void FadeInOut(double animTime, std::function<void()> onComplete);
    void FadeIn(double animTime, std::function<void()> onComplete);
    void FadeOut(double animTime, std::function<void()> onComplete);

    platform::engine::Vector3 StartingLocalPosition() const { return _startingLocalPosition; }

protected:
    void Start() override;

private:
    platform::engine::Routine WaitAndPlay();
    void FadeTo(double opacity, double animTime, std::function<void()> onComplete);

    platform::engine::Vector3 _startingLocalPosition;
};

}  // namespace features::collection::VovedaroWheel
