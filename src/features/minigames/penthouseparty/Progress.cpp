/*
 * Fills the floor's panel from the event's record and moves it in and out of view. Show and Hide
 * share one tween handle and stop its running slide before they act, so the latest call decides
 * where the panel ends. Two flags carry a Show that comes before Awake, which would otherwise hide
 * the panel again.
 */
#include "features/minigames/penthouseparty/Progress.h"

#include <string>

#include "features/minigames/penthouseparty/PenthousePartyEvent.h"
#include "features/minigames/penthouseparty/PenthouseTweens.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::minigames::PenthouseParty {

namespace {

// The amount goes in as a replacement of the translated text, which needs a LocalizedText on the
// label's own object. Without the label or that component nothing is changed.
void ShowSlug(foundation::SkinableText* text, std::string_view slug, const std::string& amount) {
    auto* localized = text ? text->GetObject().GetComponent<ui::LocalizedText>() : nullptr;
    if (!localized) {
        return;
    }
    localized->SetTranslationSlug(std::string(slug));
    localized->SetReplacements("amount", amount, "", "");
}

}  // namespace

void Progress::Awake() {
    _woken = true;
    // A scene may show the panel before the panel's own part of the scene wakes.
    if (!_shownBeforeWake) {
        Hide(true);
    }
}

void Progress::Refresh() {
    const auto* event = Event::Instance();
    if (!event) {
        return;
    }
    const auto& data = event->Data();
    Refresh(data.MaxAttempts, data.Attempts, data.Target, data.AbsoluteChipsWonOverAllAttempts,
            data.RelativeChipsWonOverAllAttempts);
}

void Progress::Refresh(int maxAttempts, int attempts, std::int64_t chipTarget,
                       std::int64_t chipsWon, int percent) {
    if (auto* won = wonOverAllAttempts.Get()) {
        won->SetText(std::to_string(chipsWon));
    }
    // In 64 bits: two far-apart counts from the backend must not overflow.
    ShowSlug(attemptsLeft.Get(), AttemptsLeftLocaKey,
             std::to_string(static_cast<std::int64_t>(maxAttempts) - attempts));
    ShowSlug(target.Get(), TargetLocaKey, std::to_string(chipTarget));
    if (auto* bar = fill.Get()) {
        // The bar takes a fraction: 45 percent fills 0.45 of it.
        bar->SetFillAmount(static_cast<double>(percent) / 100.0);
    }
}

void Progress::Show(bool instant) {
    // Set before the activation, which may itself wake the panel; Awake then finds the flag and
    // leaves the panel visible.
    _shownBeforeWake = !_woken;
    GetObject().SetActive(true);
    // A slide out still running would deactivate the panel at its end, so it is stopped first.
    _slide.Kill();
    if (instant) {
        // Shown where it stands in: an earlier slide out must not leave it out of view.
        PlaceY(GetObject(), InPositionY);
        return;
    }
    // Starts from the present position, so a panel caught halfway out at -224 turns back from
    // there.
    _slide = MoveY(GetObject(), InPositionY, InTweenDuration);
}

void Progress::Hide(bool instant) {
    _shownBeforeWake = false;
    _slide.Kill();
    if (instant) {
        GetObject().SetActive(false);
        return;
    }
    // The panel stays active until the slide out has ended, or the movement would not be seen. The
    // Ref covers an object destroyed in the meantime.
    const platform::engine::Ref<platform::engine::Object> self(&GetObject());
    _slide = MoveY(GetObject(), OutPositionY, OutTweenDuration).OnComplete([self] {
        if (auto* object = self.Get()) {
            object->SetActive(false);
        }
    });
}

// The tween is not kept in _slide, so Show and Hide do not stop it, and it does not activate the
// panel; both are left to the caller.
platform::tween::TweenHandle Progress::GetInTween() {
    auto tween = MoveY(GetObject(), InPositionY, InTweenDuration);
    tween.Pause();
    return tween;
}

}  // namespace features::minigames::PenthouseParty
