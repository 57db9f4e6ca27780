/*
 * Keeps a decoration looping through wait, drift and reset. Start stores the resting place that
 * later drifts and resets are measured from, then starts the waiting routine, which calls
 * PlayAnimation. The end of the movement tween resets the sign and starts the next wait, so that
 * tween drives the loop. The fades are separate tweens on the image and only run beside it.
 */
#include "features/collection/vovedarowheel/Zodiac.h"

#include <cmath>
#include <utility>

#include "foundation/assets/SkinableSpriteSheetAnimator.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace features::collection::VovedaroWheel {

namespace {

using platform::engine::Random;
using platform::engine::Vector3;

// A random point inside the unit circle, normalised; zero when too short to normalise.
Vector3 RandomDirection() {
    double x = 0;
    double y = 0;
    // Points outside the circle are drawn again; keeping the corners of the square would make
    // diagonal directions more frequent.
    do {
        x = Random::Range(-1.0, 1.0);
        y = Random::Range(-1.0, 1.0);
    } while (x * x + y * y > 1);
    const double length = std::sqrt(x * x + y * y);
    if (length < 0.00001) {
        return {0, 0, 0};
    }
    return {x / length, y / length, 0};
}

}  // namespace

void Zodiac::Start() {
    // Must come before ResetAnimation, which moves the sign to this stored position.
    _startingLocalPosition = GetObject().GetTransform().LocalPosition();
    ResetAnimation();
    StartRoutine(WaitAndPlay());
}

platform::engine::Routine Zodiac::WaitAndPlay() {
    co_await platform::engine::WaitForSeconds{Random::Range(0.0, MaxWait)};
    PlayAnimation(Random::Range(MinDrift, MaxDrift));
}

void Zodiac::ResetAnimation() {
    auto* sheet = ZodiacSpriteSheet.Get();
    if (sheet) {
        sheet->StopAnimation(false);
        if (auto* image = sheet->Img()) {
            // The fade targets the image and the drift targets the transform, so each is stopped
            // separately, and before its value is set. A tween still running would write over the
            // reset.
            platform::tween::Tweens::Kill(*image);
            auto color = image->GetColor();
            color.a = 0;
            image->SetColor(color);
        }
    }
    auto& transform = GetObject().GetTransform();
    platform::tween::Tweens::Kill(transform);
    transform.SetLocalPosition(_startingLocalPosition);
    SelectRandomFrame();
}

void Zodiac::SelectRandomFrame() {
    auto* sheet = ZodiacSpriteSheet.Get();
    // With no sheet or no frames the current picture stays, and no index is drawn from an empty
    // list.
    if (!sheet || !sheet->Spritesheet() || sheet->Spritesheet()->empty()) {
        return;
    }
    const auto& frames = *sheet->Spritesheet();
    sheet->SetSprite(
        frames[static_cast<std::size_t>(Random::Range(0, static_cast<int>(frames.size())))]);
    if (auto* image = sheet->Img()) {
        // Fits the rect to the new frame, which need not be as large as the last one.
        image->SetNativeSize();
    }
}

void Zodiac::PlayAnimation(double animTime) {
    auto& transform = GetObject().GetTransform();
    const Vector3 first = RandomDirection();
    const Vector3 second = RandomDirection();
    const double length = Random::Range(10.0, 25.0);
    // The end lies 50 units along one direction plus 10 to 25 along another. With two unit
    // directions that is between 25 units away, when they oppose at full length, and 75, when they
    // agree.
    const Vector3 end{_startingLocalPosition.x + first.x * 50 + second.x * length,
                      _startingLocalPosition.y + first.y * 50 + second.y * length,
                      _startingLocalPosition.z};
    const platform::engine::Ref<Zodiac> self(this);
    platform::tween::Tweens::To<Vector3>(
        [self] {
            auto* sign = self.Get();
            return sign ? sign->GetObject().GetTransform().LocalPosition() : Vector3{};
        },
        [self](Vector3 position) {
            if (auto* sign = self.Get()) {
                sign->GetObject().GetTransform().SetLocalPosition(position);
            }
        },
        end, animTime)
        .SetTarget(transform)
        .OnComplete([self] {
            if (auto* sign = self.Get()) {
                // Resetting first keeps the sign hidden at its place during the next wait.
                sign->ResetAnimation();
                sign->StartRoutine(sign->WaitAndPlay());
            }
        });
    transform.SetLocalEulerAngles({0, 0, Random::Range(0.0, 120.0)});
    // Each fade gets half the drift: 12 s of movement means 6 s in and 6 s out. No completion is
    // passed because the movement tween continues the loop.
    FadeInOut(animTime * 0.5, nullptr);
}

void Zodiac::FadeInOut(double animTime, std::function<void()> onComplete) {
    const platform::engine::Ref<Zodiac> self(this);
    // The lambda is mutable so that the completion can be moved on into FadeOut.
    FadeIn(animTime, [self, animTime, onComplete = std::move(onComplete)]() mutable {
        if (auto* sign = self.Get()) {
            sign->FadeOut(animTime, std::move(onComplete));
        }
    });
}

void Zodiac::FadeIn(double animTime, std::function<void()> onComplete) {
    FadeTo(GlowOpacity, animTime, std::move(onComplete));
}

void Zodiac::FadeOut(double animTime, std::function<void()> onComplete) {
    FadeTo(0, animTime, std::move(onComplete));
}

void Zodiac::FadeTo(double opacity, double animTime, std::function<void()> onComplete) {
    auto* sheet = ZodiacSpriteSheet.Get();
    auto* image = sheet ? sheet->Img() : nullptr;
    // Without an image onComplete is not called either, so a FadeInOut stops here while the drift
    // goes on.
    if (!image) {
        return;
    }
    const platform::engine::Ref<platform::ui::Image> picture(*image);
    // Starts from the alpha the image has now, so the fade out continues from where the fade in
    // ended.
    platform::tween::Tweens::Float(image->GetColor().a, opacity, animTime,
                                   [picture](double alpha) {
                                       if (auto* shown = picture.Get()) {
                                           auto color = shown->GetColor();
                                           color.a = alpha;
                                           shown->SetColor(color);
                                       }
                                   })
        .SetTarget(*image)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) {
                onComplete();
            }
        });
}

}  // namespace features::collection::VovedaroWheel
