/*
 * Fills one car's labels and moves its doors. Initialize resets the car for a floor: it hides the
 * level-completed panel, writes the amounts, restarts the reward count and opens the doors.
 * Closing is left to the caller, who gets a paused sequence, can hang the next step on its
 * completion and then plays it. Template references are tested before use, so a part that is not
 * set is skipped.
 */
#include "features/minigames/penthouseparty/Elevator.h"

#include <cstdio>

#include "core/l10n/LocalizationManager.h"
#include "features/minigames/penthouseparty/PenthouseTweens.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "ui/Jukebox.h"

namespace features::minigames::PenthouseParty {

namespace {

// Without a running localization manager the key itself stands in for the word.
std::string ChipsWord() {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText(Elevator::ChipsLocaKey)
                : std::string(Elevator::ChipsLocaKey);
}

std::string WithChips(std::int64_t amount) {
    return std::to_string(amount) + " " + ChipsWord();
}

}  // namespace

std::string Elevator::LevelText(int level) {
    // Three is the minimum width, not a limit: 7 gives "007" and 1234 stays "1234".
    char text[16];
    std::snprintf(text, sizeof text, "%03d", level);
    return text;
}

void Elevator::Initialize(std::int64_t target, std::int64_t reward, std::int64_t nextReward,
                          int level) {
    HideLevelCompleted();
    if (auto* text = targetAmount.Get()) {
        text->SetText(WithChips(target));
    }
    if (auto* text = nextRewardAmount.Get()) {
        text->SetText(WithChips(nextReward));
    }
    SetLevelIndependent(level);
    // An earlier count would otherwise keep writing to the same label beside the new one.
    _count.Kill();
    if (auto* text = rewardAmount.Get()) {
        text->SetText("0");
        // The count runs for 2.6 s and the label may go before it ends, so the callback keeps a
        // reference and looks it up for each value.
        const platform::engine::Ref<foundation::SkinableText> shown(text);
        _count = foundation::GelvUtils::NumberStreamEffect(
                     0, reward, static_cast<float>(GlobalOpenAnimationDuration),
                     [shown](std::int64_t value) {
                         if (auto* live = shown.Get()) {
                             live->SetText(std::to_string(value));
                         }
                     })
                     .SetTarget(*text);
    }
    OpenDoors();
}

void Elevator::OpenDoors() {
    Play(DoorOpenSfxPath);
    if (auto* door = doorLeft.Get()) {
        // Ends a close still running on this door, so that two tweens do not pull its x in
        // opposite directions.
        platform::tween::Tweens::Kill(*door);
        MoveX(*door, -DoorOpenPositionX, GlobalOpenAnimationDuration);
    }
    if (auto* door = doorRight.Get()) {
        platform::tween::Tweens::Kill(*door);
        MoveX(*door, DoorOpenPositionX, GlobalOpenAnimationDuration);
    }
}

platform::tween::SequenceHandle Elevator::GetCloseDoorsSequence() {
    Play(DoorCloseSfxPath);
    auto sequence = platform::tween::Tweens::Sequence();
    if (auto* door = doorLeft.Get()) {
        platform::tween::Tweens::Kill(*door);
        // Both doors are inserted at time 0, so they close together.
        sequence.Insert(0, MoveX(*door, -DoorClosePositionX, GlobalCloseAnimationDuration));
    }
    if (auto* door = doorRight.Get()) {
        platform::tween::Tweens::Kill(*door);
        sequence.Insert(0, MoveX(*door, DoorClosePositionX, GlobalCloseAnimationDuration));
    }
    // The sequence lasts the close even without doors, so what follows it keeps its time.
    sequence.Insert(
        0, platform::tween::Tweens::Float(0, 1, GlobalCloseAnimationDuration, [](double) {}));
    // Paused so the caller can attach its completion handler before anything moves.
    sequence.Pause();
    return sequence;
}

void Elevator::ShowLevelCompleted() {
    SetLevelCompletedShown(true);
}

void Elevator::HideLevelCompleted() {
    SetLevelCompletedShown(false);
}

void Elevator::SetLevelIndependent(int level) {
    if (auto* text = currentLevel.Get()) {
        text->SetText(LevelText(level));
    }
}

std::string Elevator::LevelLabel() const {
    const auto* text = currentLevel.Get();
    return text ? text->GetText() : std::string();
}

void Elevator::Play(std::string_view track) {
    if (auto* box = jukebox.Get(); box && box->GetTrack(track)) {
        box->PlayTrack(track);
    }
}

void Elevator::SetLevelCompletedShown(bool shown) {
    auto* text = nextRewardAmount.Get();
    // The panel is reached only through the text's parent; without the text or a parent the call
    // does nothing.
    if (auto* panel = text ? text->GetObject().Parent() : nullptr) {
        panel->SetActive(shown);
    }
}

}  // namespace features::minigames::PenthouseParty
