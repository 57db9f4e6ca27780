/*
 * Switches a teaser between its locked and unlocked looks as the player's level changes.
 * Initialize subscribes to level changes and sets the first state; OnLevelChanged asks the feature
 * again and handles the step from locked to unlocked. Both draw through SetLevelLockStatus, while
 * _isLocked remembers the last state for that step and for the click check.
 */
#include "ui/teasers/DefaultFeatureTeaser.h"

#include <string>

#include "core/feature/BaseTeaserable.h"
#include "core/feature/FeatureServices.h"
#include "core/feature/IFeature.h"
#include "core/l10n/TextReplacement.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace ui {

namespace {

core::feature::IFeature* FeatureOf(core::feature::BaseTeaserable* teaserable) {
    return dynamic_cast<core::feature::IFeature*>(teaserable);
}

}  // namespace

void DefaultFeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultProgressTeaser::Initialize(teaser);
    // The service may be unset; the view then keeps the lock state found below.
    if (const auto& subscribe = core::feature::Services().subscribeLevelChanged) {
        _levelChanged = subscribe([this] { OnLevelChanged(); });
    }
    auto* feature = FeatureOf(AssociatedTeaserable());
    // A teaserable that is no feature counts as unlocked, and its level 0 is never shown, since
    // the label is written only while locked.
    _isLocked = feature && !feature->IsUnlocked();
    SetLevelLockStatus(_isLocked, feature ? feature->UnlockLevel() : 0);
}

void DefaultFeatureTeaser::SetLevelLockStatus(bool locked, int level) {
    if (auto* lock = levelLock.Get()) {
        lock->SetActive(locked);
    }
    if (auto* content = unlockedContent.Get()) {
        content->SetActive(!locked);
    }
    if (auto* label = levelLockLabel.Get(); locked && label) {
        label->SetReplacements(core::l10n::TextReplacement("level", std::to_string(level)));
    }
}

void DefaultFeatureTeaser::OnLevelChanged() {
    auto* feature = FeatureOf(AssociatedTeaserable());
    if (!feature) {
        return;
    }
    const bool unlocked = feature->IsUnlocked();
    SetLevelLockStatus(!unlocked, feature->UnlockLevel());
    // Only a view that was locked gets here, so one that starts unlocked never raises onUnlocked.
    // _isLocked is cleared last: handlers of onUnlocked and FeatureUnlocked still see IsLocked()
    // as true.
    if (_isLocked && unlocked) {
        _levelChanged.Reset();
        onUnlocked.Raise();
        FeatureUnlocked();
        _isLocked = false;
    }
}

void DefaultFeatureTeaser::TeaserActionClicked() {
    if (_isLocked && teaserActionLockBlock) {
        return;
    }
    DefaultProgressTeaser::TeaserActionClicked();
}

void DefaultFeatureTeaser::OnDestroy() {
    _levelChanged.Reset();
    DefaultProgressTeaser::OnDestroy();
}

}  // namespace ui
