/*
 * Builds and grows one stack out of chip instances. _spawnedChips counts a chip from the moment it
 * is created, and _nextPos holds the resting place of the following one, so chips still in the air
 * never confuse the arithmetic. Initialize lays the bottom chip and the rest at rest, UpdateStack
 * drops in what is missing, and both go through AddChips, which also refreshes the particle
 * values. Clear destroys the chips and brings those values to the empty state.
 */
#include "features/competitions/highrollerduel/ChipsStack.h"

#include <algorithm>
#include <cmath>

#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/layout/ImageFX.h"

namespace features::competitions::HighrollerDuel {

namespace {

using platform::engine::Object;
using platform::engine::Random;
using platform::engine::Ref;
using platform::engine::Vector2;
using platform::tween::Tweens;

double Draw(const ChipsStack::Range& range) {
    return Random::Range(range.min, range.max);
}

void Place(Object& object, Vector2 at) {
    platform::ui::EnsureRect(object).SetAnchoredPosition(at);
}

}  // namespace

std::int32_t ChipsStack::CalculateChipsAmount(std::int32_t progress) {
    // Progress 0 gives 1 chip, 10 gives 2.22, rounded to 2, so 3 chips, and 12 gives 2.67, rounded
    // to 3, so 4 chips.
    const float steps = static_cast<float>(progress) / 4.5F;
    return static_cast<std::int32_t>(std::nearbyint(steps)) + 1;
}

Vector2 ChipsStack::NextAfter(double y) const {
    // The sideways draw starts from startPos.x each time, so the stack wobbles without drifting;
    // the height builds on the y passed in.
    return {startPos.x + Draw(offsetX), y + Draw(offsetY)};
}

void ChipsStack::Initialize(std::int32_t startProgress) {
    // Drops the references only; destroying the chip objects is the work of Clear.
    _spawnedChips.clear();
    const std::int32_t count = CalculateChipsAmount(startProgress);
    if (chipTemplate) {
        Object& first = platform::engine::Instantiate(chipTemplate, "Chip", &GetObject());
        Place(first, startPos);
        _spawnedChips.emplace_back(&first);
    }
    SetUpParticles();
    _nextPos = NextAfter(startPos.y);
    for (std::int32_t i = 1; i < count; ++i) {
        AddChips(false, 0);
    }
}

void ChipsStack::UpdateStack(std::int32_t progress) {
    // Falling chips already count in Amount, so a second call during a fall adds no duplicates.
    // With 3 chips, progress 20 asks for 5: two fall, after 0 and 0.15 s. A negative difference
    // skips the loop.
    const std::int32_t missing = CalculateChipsAmount(progress) - Amount();
    for (std::int32_t i = 0; i < missing; ++i) {
        AddChips(true, i * FallStep);
    }
}

void ChipsStack::AddChips(bool falling, double delay) {
    if (!chipTemplate) {
        return;
    }
    Object& chip = platform::engine::Instantiate(chipTemplate, "Chip", &GetObject());
    _spawnedChips.emplace_back(&chip);
    // Copied now, because _nextPos moves on below while this chip may still be waiting or falling.
    const Vector2 target = _nextPos;
    if (falling) {
        if (auto* group = chip.GetComponent<platform::ui::CanvasGroup>()) {
            // Keeps the chip invisible at fallingPos until its delay is over.
            group->SetAlpha(0);
            const Ref<platform::ui::CanvasGroup> fade(*group);
            Tweens::Float(0, 1, fallingDuration,
                          [fade](double alpha) {
                              if (auto* g = fade.Get()) {
                                  g->SetAlpha(alpha);
                              }
                          })
                .SetDelay(delay)
                .SetTarget(*group);
        }
        if (auto* fx = chip.GetComponent<ui::ImageFX>()) {
            if (delay <= 0) {
                fx->Play();
            } else {
                const Ref<ui::ImageFX> effect(*fx);
                foundation::ExtensionMethods::DelayAction(
                    *this,
                    [effect] {
                        if (auto* e = effect.Get()) {
                            e->Play();
                        }
                    },
                    delay);
            }
        }
        Place(chip, fallingPos);
        auto& rect = platform::ui::EnsureRect(chip);
        // The tween outlives this call and Clear may destroy the chip meanwhile, hence the Ref
        // checked at each step.
        const Ref<Object> moved(chip);
        const Vector2 from = fallingPos;
        Tweens::Float(
            0, 1, fallingDuration,
            [moved, from, target](double t) {
                if (auto* o = moved.Get()) {
                    Place(*o, {from.x + (target.x - from.x) * t, from.y + (target.y - from.y) * t});
                }
            })
            .SetEase(fallingCurve)
            .SetDelay(delay)
            .SetTarget(rect)
            .OnComplete([] { OnChipsAdded.Raise(); });
    } else {
        Place(chip, target);
    }
    // Counts from the resting height, not from where the falling chip is now.
    _nextPos = NextAfter(_nextPos.y);
    UpdateParticles();
}

void ChipsStack::Clear() {
    for (const auto& chip : _spawnedChips) {
        if (auto* object = chip.Get()) {
            Object::Destroy(*object);
        }
    }
    _spawnedChips.clear();
    SetUpParticles();
    // Switching on runs UpdateParticles for zero chips (rate 4, shape height 0.1, total height 0),
    // which it would partly skip while hidden; the next line hides the effect again.
    SetParticlesVisibility(true);
    SetParticlesVisibility(false);
}

void ChipsStack::PreCollected(std::int32_t amount) {
    // The bottom chip counts as one: on a stack of 1, an amount of 5 adds 4. An amount of 1 or
    // less adds nothing.
    for (std::int32_t i = 0; i < amount - 1; ++i) {
        AddChips(false, 0);
    }
}

void ChipsStack::SetUpParticles() {
    // The same values UpdateParticles computes for a single chip.
    _particlePos = startPos.y + offsetY.max * 0.5;
    _totalHeight = offsetY.max;
    if (auto* effect = particles.Get()) {
        effect->SetAsLastSibling();
        auto& rect = platform::ui::EnsureRect(*effect);
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, _particlePos});
    }
    SetParticlesVisibility(false);
}

void ChipsStack::SetParticlesVisibility(bool on) {
    // Set before the update below, which stops early while the flag is off.
    _particlesVisibility = on;
    if (auto* effect = particles.Get()) {
        effect->SetActive(on);
    }
    if (on) {
        UpdateParticles();
    }
}

void ChipsStack::UpdateParticles() {
    const double amount = Amount();
    // Takes the largest step for each chip, so the height is an upper estimate. With offsetY.max
    // 10 and 5 chips it is 50, centred 25 above startPos.y.
    _particlePos = startPos.y + offsetY.max * amount * 0.5;
    _totalHeight = offsetY.max * amount;
    if (!_particlesVisibility) {
        return;
    }
    // 1 chip gives 4, 5 chips give 8, and 7 or more stay at 10.
    _particleRate = std::clamp(amount + 3, 4.0, 10.0);
    _particleShape = {0.65, (amount - 1) * 0.1 + 0.2, 1};
    if (auto* effect = particles.Get()) {
        const std::size_t children = GetObject().ChildCount();
        // With the effect among the children, 5 chips make 6 children: index 4 puts it right below
        // the newest chip at 5. The check keeps the unsigned subtraction from wrapping.
        effect->SetSiblingIndex(children >= 2 ? children - 2 : 0);
        auto& rect = platform::ui::EnsureRect(*effect);
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, _particlePos});
    }
}

}  // namespace features::competitions::HighrollerDuel
