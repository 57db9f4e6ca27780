/*
 * Fills the header above a list and animates its height. Awake records the resting height, and
 * UpdateDataCategory later tweens between that and FilterHeight. The extra title and the game
 * button share one reset, so setting either clears the other and the last call wins.
 */
#include "features/profile/achievements/SubHeaderView.h"

#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/profile/achievements/AchievementsDataController.h"
#include "features/profile/achievements/AchievementsLogChannel.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutElement.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::profile::Achievements {

// Adds a layout element on first use if the object has none, so callers get a valid reference.
platform::ui::LayoutElement& SubHeaderView::Layout() {
    auto* layout = GetObject().GetComponent<platform::ui::LayoutElement>();
    return layout ? *layout : GetObject().AddComponent<platform::ui::LayoutElement>();
}

void SubHeaderView::Awake() {
    // Must be read before any height tween runs, because this value is the height the header
    // returns to once no filter is set.
    _startPosY = Layout().MinHeight();
    _targetHeight = _startPosY;
    for (auto* text : {achievementPointProgress.Get(), achievementStageProgress.Get()}) {
        if (text) {
            text->SetText("- / -");
        }
    }
    ResetSetAdditionalTitle();
}

void SubHeaderView::ResetSetAdditionalTitle() {
    _selectedGame.reset();
    if (auto* button = gameButton.Get()) {
        button->GetObject().SetActive(false);
    }
    if (auto* text = gameButtonText.Get()) {
        text->SetText("");
    }
    // The text is restored only if the title has a slug that translates to something; otherwise it
    // stays as it is.
    if (auto* title = headerTitle.Get(); title && !title->TranslationSlug().empty()) {
        const std::string own = AchievementsUi::Translate(title->TranslationSlug());
        if (!own.empty()) {
            title->SetText(own);
        }
    }
}

void SubHeaderView::SetAdditionalTitle(const std::string& text) {
    // Restoring the title first keeps parts from piling up: "Bonus" after "Daily" gives "Title /
    // Bonus", not "Title / Daily / Bonus". An empty text just restores the title.
    ResetSetAdditionalTitle();
    if (auto* title = headerTitle.Get(); title && !text.empty()) {
        title->SetText(title->Text() + " / " + text);
    }
}

void SubHeaderView::SetAdditionalGameSlug(const std::string& gameSlug) {
    ResetSetAdditionalTitle();
    if (gameSlug.empty()) {
        return;
    }
    _selectedGame = core::l10n::CoreExtensionMethods::ToGame(gameSlug);
    // A slug that yields no game leaves the button hidden, as the reset has just set it.
    if (!_selectedGame) {
        return;
    }
    if (auto* button = gameButton.Get()) {
        button->GetObject().SetActive(true);
    }
    if (auto* text = gameButtonText.Get()) {
        text->SetText(_selectedGame->Name());
    }
}

void SubHeaderView::OnPressGameButton() {
    if (_selectedGame) {
        _selectedGame->Play();
    }
}

void SubHeaderView::UpdateDataCategory(const std::string& slug) {
    auto* controller = AchievementsUi::Controller();
    // A missing controller ends up as null too, and so takes the same error branch as an unknown
    // slug.
    const auto category = controller ? controller->GetCategoryState(slug) : nullptr;
    if (category) {
        if (auto* points = achievementPointProgress.Get()) {
            points->SetText(AchievementsUi::Progress(category->UserAchievementPoints,
                                                     category->TotalAchievementPoints));
        }
        if (auto* stages = achievementStageProgress.Get()) {
            stages->SetText(AchievementsUi::Progress(category->UserAchievementStages,
                                                     category->TotalAchievementStages));
        }
    } else {
        foundation::Log::Error("CatData is null! Slug: " + slug, LogChannelName);
    }
    // The height follows the filter state even when the category was not found. From a resting
    // height of 90, a filter leads to 150 and removing it back to 90.
    _targetHeight = controller && controller->HasFilterSet() ? FilterHeight : _startPosY;
    auto& layout = Layout();
    // Ends the earlier tween on this layout, so that two do not write the height at once; the new
    // one starts from the height reached so far.
    platform::tween::Tweens::Kill(layout);
    platform::tween::Tweens::Float(layout.MinHeight(), _targetHeight, HeightSeconds,
                                   [&layout](double value) { layout.SetMinHeight(value); })
        .SetTarget(layout);
}

}  // namespace features::profile::Achievements
