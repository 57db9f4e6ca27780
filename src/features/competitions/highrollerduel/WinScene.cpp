/*
 * Fills the win overlay from the scene parameters and runs the collect sequence. Initialize writes
 * the texts, hooks up the button and reports the summary through ViewShown. OnCollect then sends
 * the command and starts the chip rain and the popup's exit side by side; the end of the rain, not
 * of the exit, closes the scene.
 */
#include "features/competitions/highrollerduel/WinScene.h"

#include <any>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"
#include "features/competitions/highrollerduel/SceneEffects.h"
#include "features/competitions/shared/CompetitionMessageReading.h"
#include "foundation/assets/SkinableText.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultButton.h"
#include "ui/effects/FallingAnimation.h"

namespace features::competitions::HighrollerDuel {

namespace {

std::string TextOf(const core::scenes::SceneParameter& parameter, std::string_view key) {
    const std::any* stored = parameter.Find(key);
    // The pointer form of any_cast gives null on another type, so a missing key and a value not
    // stored as std::string, such as a const char*, both yield an empty text.
    const auto* text = stored ? std::any_cast<std::string>(stored) : nullptr;
    return text ? *text : std::string();
}

}  // namespace

void WinScene::Initialize(const core::scenes::SceneParameter& parameter) {
    const auto amount = Competition2Shared::Reading::PlainParse(TextOf(parameter, "chips"));
    const auto chipsText = core::l10n::CoreExtensionMethods::ToChipString(amount, false);
    const auto loyalty = TextOf(parameter, "loyalty");
    if (auto* text = chips.Get()) {
        text->SetText(chipsText);
    }
    if (auto* text = loyaltyPoints.Get()) {
        text->SetText(loyalty);
    }
    _summary = std::to_string(amount) + " chips | " + loyalty + " loyalty points";
    if (auto* button = collectButton.Get()) {
        const platform::engine::Ref<WinScene> self(*this);
        _click = button->Clicked.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                scene->OnCollect();
            }
        });
    }
    PlaySound(jukebox.Get(), "highrollerduel/sounds/win");
    if (auto* event = Event::Instance()) {
        event->ViewShown.Raise("Won " + _summary);
    }
}

void WinScene::OnCollect() {
    auto* button = collectButton.Get();
    // The disabled button marks a collect already under way, so a second tap sends nothing.
    if (button && !button->Interactable()) {
        return;
    }
    if (button) {
        button->SetInteractable(false);
    }
    if (auto* event = Event::Instance(); event && event->Service()) {
        event->Service()->SendCollectCommand();
    }
    const platform::engine::Ref<WinScene> self(*this);
    auto close = [self] {
        if (auto* scene = self.Get(); scene && !scene->IsClosing()) {
            scene->CloseScene();
        }
    };
    if (auto* rain = fallingChips.Get()) {
        // Subscribed before Play, so that a completion raised during that call is not missed.
        _rainDone = rain->onComplete.SubscribeScoped(close);
        rain->Play();
    } else {
        close();
    }
    PlaySound(jukebox.Get(), "highrollerduel/sounds/big_chip_fall");
    if (auto* group = popup.Get()) {
        // Drop and narrowing end at 0.6 + 0.65 = 1.25 seconds, the fade at 0.65 + 0.65 = 1.3. No
        // callback is passed, as closing belongs to the rain.
        PlayPopupExit(*group, 0.6, 0.65, {});
    }
}

}  // namespace features::competitions::HighrollerDuel
