/*
 * Builds the objects and components of the throw animation in code and fills in their timings,
 * poses and picture addresses. BuildThrowSteps adds the four steps to the container in playing
 * order, then the cup, and last connects the cup to the steps that need it. The helpers above it
 * make the parts that recur: pictures, shines, dice and frame clips. The order of the children
 * matters, since it is the order of play.
 */
#include "features/minigames/treasurequest/ThrowAnimationContent.h"

#include <string>

#include "content/SceneSkeleton.h"
#include "features/minigames/treasurequest/Dice.h"
#include "features/minigames/treasurequest/FallingDicesAnimation.h"
#include "features/minigames/treasurequest/FloatScale.h"
#include "features/minigames/treasurequest/ShakeCupAnimation.h"
#include "features/minigames/treasurequest/ThrowDicesAnimation.h"
#include "features/minigames/treasurequest/ThrowResultAnimation.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/device/animation/FrameAnimator.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/layout/ImageFX.h"

namespace features::minigames::TreasureQuest {

namespace {

using platform::engine::Object;

constexpr platform::engine::Color CupColor{0.5, 0.3, 0.15, 1};
constexpr int Faces = 6;

// Adds a square picture at the parent's centre. Native sizing is switched off so that the loaded
// image keeps the given size instead of taking its own.
foundation::SkinableImage& AddPicture(Object& parent, const std::string& name, double size,
                                      const std::string& address) {
    auto& picture =
        content::AddRect(parent, name, 0, 0, size, size).AddComponent<foundation::SkinableImage>();
    picture.autoSetNativeSize = false;
    picture.SetAddress(address);
    return picture;
}

ui::ImageFX& AddShine(foundation::SkinableImage& picture) {
    auto& shine = picture.GetObject().AddComponent<ui::ImageFX>();
    shine.effect = ui::ImageFX::Effect::Shine;
    // The shine must not start by itself when the object wakes; it waits to be started.
    shine.tweenOnAwake = false;
    return shine;
}

// Builds one die and its flight. side is -1 for the left die and 1 for the right and mirrors only
// the x values and the spin: the left die goes from (-20, 60) by way of (-90, 140) to (-60, -40)
// and starts turned by -200 degrees, the right one has the same values with positive x and 200
// degrees. The heights are equal for both.
DiceAnimationData AddDie(Object& holder, const char* name, double side) {
    Object& object = content::AddRect(holder, name, 0, 0, 56, 56);
    auto& die = object.AddComponent<Dice>();
    // Faces are added in rising order, so face n lies at index n - 1 of diceAddresses.
    for (int face = 1; face <= Faces; ++face) {
        // The sixth face is the fourth drawn mirrored.
        die.diceAddresses.push_back(
            face == Faces ? DiceAddress{"treasurequest/dice/face_4", true}
                          : DiceAddress{"treasurequest/dice/face_" + std::to_string(face), false});
    }
    // Face 1 is only the picture to begin with; the die has the addresses of all six.
    auto& number = AddPicture(object, "Number", 56, "treasurequest/dice/face_1");
    die.xDice = &number;
    die.numberShine = &AddShine(number);
    auto& reward = AddPicture(object, "Reward", 56, "treasurequest/dice/reward");
    die.rewardDice = &reward;
    die.rewardShine = &AddShine(reward);
    object.AddComponent<FloatScale>();
    DiceAnimationData data;
    data.dice = &die;
    data.startPosition = {side * 20, 60};
    data.midPosition = {side * 90, 140};
    data.endPosition = {side * 60, -40};
    data.startRotation = {0, 0, side * 200};
    return data;
}

// Gives the step a one-state clip that carries just two events: the sound after a quarter of the
// length and the completion at its end. For a length of 0.6 these fall at 0.15 and 0.6 seconds.
// Without the second event the clip would never report its end.
platform::device::FrameAnimator& AddClip(Object& step, const char* state, double length) {
    auto& animator = step.AddComponent<platform::device::FrameAnimator>();
    animator.AddState(
        {state,
         length,
         {{length / 4, FrameByFrameAnim::SfxEvent}, {length, FrameByFrameAnim::CompletedEvent}}});
    return animator;
}

}  // namespace

void BuildThrowSteps(Object& container) {
    Object& falling = content::AddRect(container, "FallingDices", 0, 0, 300, 300);
    AddClip(falling, "dices_fall", 0.6);
    auto& fall = falling.AddComponent<FallingDicesAnimation>();
    // Has to be the same name as the state given to AddClip above, since the clip is registered
    // under it.
    fall.stateName = "dices_fall";
    fall.targetImage =
        &content::AddBox(falling, "FallingFrames", 0, 60, 120, 120, {0.95, 0.95, 0.9, 0.6});
    fall.targetPosition = {0, 20};
    fall.targetRotation = {0, 0, -25};

    Object& shaking = content::AddRect(container, "ShakeCup", 0, 0, 300, 300);
    auto& shake = shaking.AddComponent<ShakeCupAnimation>();
    // The indices run from 0 without a gap, because the first missing one ends the shake. With one
    // entry in each part they play strictly one after another: four turns of 0.12 and a lift of
    // 0.15 make 0.63 seconds. The cup blurs during the first 0.12 seconds and sharpens during the
    // last 0.15. A further entry needs index 5, and the sharpening then moves to that part.
    shake.sequenceData = {
        {0, SfxNames::dice_shake, TweenType::Rotation, {0, 0, 20}, 0.12},
        {1, SfxNames::None, TweenType::Rotation, {0, 0, -20}, 0.12},
        {2, SfxNames::dice_shake, TweenType::Rotation, {0, 0, 20}, 0.12},
        {3, SfxNames::None, TweenType::Rotation, {0, 0, -15}, 0.12},
        {4, SfxNames::None, TweenType::Position, {0, 40, 0}, 0.15},
    };

    Object& throwing = content::AddRect(container, "ThrowDices", 0, 0, 300, 300);
    AddClip(throwing, "dices_throw", 0.5);
    auto& toss = throwing.AddComponent<ThrowDicesAnimation>();
    toss.stateName = "dices_throw";
    toss.targetImage =
        &content::AddBox(throwing, "ThrowFrames", 0, 0, 160, 120, {0.95, 0.95, 0.9, 0.6});

    Object& result = content::AddRect(container, "ThrowResult", 0, 0, 300, 300);
    auto& show = result.AddComponent<ThrowResultAnimation>();
    // Both dice hang under one holder, so the result step can address them together.
    Object& holder = content::AddRect(result, "Holder", 0, 0, 300, 300);
    show.holder = &holder;
    show.leftDice = AddDie(holder, "LeftDice", -1);
    show.rightDice = AddDie(holder, "RightDice", 1);

    // Not a step: the cup that the first three steps move. It comes after them, so the
    // sequence ends at it.
    Object& cupObject = content::AddRect(container, "Cup", 0, 0, 110, 130);
    auto& cup = cupObject.AddComponent<Cup>();
    // The two pictures are separate children with a canvas group each, because Cup fades one in
    // while it fades the other out. The blurred one is wider, 130 against 110, and half
    // transparent, which suggests the motion.
    Object& sharp = content::AddBox(cupObject, "Clear", 0, 0, 110, 130, CupColor);
    cup.clear = &sharp.AddComponent<platform::ui::CanvasGroup>();
    Object& blur = content::AddBox(cupObject, "Blurred", 0, 0, 130, 130, {0.5, 0.3, 0.15, 0.5});
    cup.blurred = &blur.AddComponent<platform::ui::CanvasGroup>();
    // Connected last because the cup is created after the steps. The falling step takes the cup's
    // object, the shaking step its Cup component, which it needs for the fades.
    fall.cup = &cupObject;
    shake.cup = &cup;
}

}  // namespace features::minigames::TreasureQuest
