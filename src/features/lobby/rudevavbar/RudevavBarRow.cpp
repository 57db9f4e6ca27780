/*
 * Draws one rudevav as active with its amount or locked with its minimum bet. SetRudevav and each
 * round bet go through OnGameRoundBetUpdate, which picks one of the two looks; catalogue changes
 * go straight to UpdateChips. The rudevav is fetched through GetRudevav each time, so slug and
 * index must be stored before anything is drawn. _lastAmount holds the target amount, while the
 * label may still be counting towards it.
 */
#include "features/lobby/rudevavbar/RudevavBarRow.h"

#include <string>
#include <utility>
#include <vector>

#include "core/data/GamesManager.h"
#include "core/data/Rudevav.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/rudevavbar/RudevavCatalogue.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/Text.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/SetShown.h"

namespace features::lobby {

namespace {

using core::l10n::CoreExtensionMethods;

std::string Translate(std::string_view slug) {
    auto* localization = core::l10n::LocalizationManager::Running();
    // Without a running localization the slug itself is shown between marks, such as
    // "###rudevav.minbet###".
    return localization ? localization->GetTranslatedText(slug) : "###" + std::string(slug) + "###";
}

}  // namespace

void RudevavBarRow::Awake() {
    auto* games = RudevavCatalogue::Get();
    if (!games) {
        return;
    }
    // Both handlers capture this, so the subscriptions must not outlive the row; OnDestroy resets
    // them.
    _betSubscription = games->GameRoundBetReceived.SubscribeScoped(
        [this](std::int64_t bet) { OnGameRoundBetUpdate(bet); });
    _rudevavSubscription = games->RudevavChanged.SubscribeScoped(
        [this](const RudevavPtr& rudevav) { OnRudevavChanged(rudevav); });
}

void RudevavBarRow::OnDestroy() {
    _countTween.Kill();
    _betSubscription.Reset();
    _rudevavSubscription.Reset();
}

void RudevavBarRow::SetRudevav(const std::string& gameSlug, int index,
                               std::int64_t userDefinedBet) {
    // The base call comes first because the redraw below looks the rudevav up by the slug and
    // index stored there.
    RudevavBarRowBase::SetRudevav(gameSlug, index, userDefinedBet);
    OnGameRoundBetUpdate(userDefinedBet);
}

void RudevavBarRow::OnGameRoundBetUpdate(std::int64_t bet) {
    const RudevavPtr rudevav = GetRudevav();
    if (!rudevav) {
        return;
    }
    // A bet equal to the minimum is enough. With a minimum of 500, a bet of 499 locks the row and
    // 500 activates it; the value 0 for no chosen bet locks it too.
    if (bet < rudevav->MinBetAmount()) {
        DisplayAsLocked(*rudevav);
    } else {
        DisplayAsActive(*rudevav);
    }
}

void RudevavBarRow::OnRudevavChanged(const RudevavPtr& rudevav) {
    // The null test matters: GetRudevav returns null for a row without a rudevav, and a null
    // notification would otherwise match it. The comparison is by object, not by slug.
    if (rudevav && rudevav == GetRudevav()) {
        UpdateChips(rudevav->Amount());
    }
}

void RudevavBarRow::DisplayAsLocked(const core::data::Data::Rudevav& rudevav) {
    ui::SetShown(lockedContent, true);
    ui::SetShown(lockedBackground, true);
    ui::SetShown(lockedLabel, true);
    if (lockedLabel) {
        lockedLabel->SetText(Translate(MinBetSlug) + " " +
                             CoreExtensionMethods::ToChipString(rudevav.MinBetAmount()));
    }
    ui::SetShown(amountLabel, false);
}

void RudevavBarRow::DisplayAsActive(const core::data::Data::Rudevav& rudevav) {
    ui::SetShown(amountLabel, true);
    UpdateChips(rudevav.Amount());
    ui::SetShown(lockedLabel, false);
    ui::SetShown(lockedContent, false);
    ui::SetShown(lockedBackground, false);
}

bool RudevavBarRow::IsLocked() const {
    // The locked label's own active flag is the only record of the state, so a row without that
    // label never counts as locked. ActiveSelf keeps the answer independent of whether the
    // rotation has hidden the row.
    return lockedLabel && lockedLabel->GetObject().ActiveSelf();
}

std::string RudevavBarRow::Summary() const {
    const RudevavPtr rudevav = GetRudevav();
    if (!rudevav) {
        return {};
    }
    // Uses the target amount instead of the label's text, so the summary does not change with
    // every step of a count-up.
    return IsLocked() ? rudevav->Slug() + " locked below " + std::to_string(rudevav->MinBetAmount())
                      : rudevav->Slug() + " " + std::to_string(_lastAmount);
}

void RudevavBarRow::UpdateChips(std::int64_t amount) {
    if (amount == _lastAmount) {
        return;
    }
    // The old count-up must stop before the label is read, or two of them would write to it. If a
    // count from 1000 to 1500 is stopped at 1200 and the new amount is 1800, the next one runs
    // from 1200 to 1800.
    _countTween.Kill();
    if (amountLabel) {
        const std::int64_t shown = foundation::ExtensionMethods::ToLong(amountLabel->GetText());
        if (shown != 0) {
            // The tween holds a Ref to the label, so a step that runs after the label is gone
            // writes nothing.
            const platform::engine::Ref<foundation::SkinableText> label(amountLabel);
            _countTween = foundation::GelvUtils::NumberStreamEffect(
                shown, amount, CountUpSeconds, [label](std::int64_t value) {
                    if (auto* text = label.Get()) {
                        text->SetText(CoreExtensionMethods::ToChipString(value, true));
                    }
                });
        } else {
            amountLabel->SetText(CoreExtensionMethods::ToChipString(amount));
        }
    }
    // Stored at once, not when the count ends, so a repeated notice of the same amount does not
    // restart a running count-up.
    _lastAmount = amount;
}

void RudevavBarRow::OnTap() {
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes) {
        return;
    }
    scenes->ShowOverlayScene(
        std::string(InfoSceneAddress),
        foundation::SceneParameter("game", CoreExtensionMethods::ToGame(GameSlug())), {}, true);
}

}  // namespace features::lobby
