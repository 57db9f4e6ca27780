/*
 * Turns presses and holds of two buttons into a bounded level number. A tap and each pass of the
 * hold routine go through SetMinLevel, which asks ViewRules before Apply stores and announces the
 * value; FillMinLevel skips that check and asks just for a value above zero. Releasing a button
 * stops the routine.
 */
#include "features/social/clubs/LevelSetting.h"

#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsViewRules.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"

namespace features::social::Clubs {

void LevelSetting::Awake() {
    Bind(plus, 1);
    Bind(minus, -1);
}

void LevelSetting::Bind(ui::DefaultButton* button, int step) {
    if (!button) {
        return;
    }
    const platform::engine::Ref<LevelSetting> self(this);
    // The handlers hold a Ref and look it up at each event, so one that fires after the component
    // is gone does nothing.
    button->Clicked.Subscribe([self, step] {
        if (auto* setting = self.Get()) {
            setting->SetMinLevel(setting->MinLevel() + step);
        }
    });
    button->HoldDown.Subscribe([self, step] {
        if (auto* setting = self.Get()) {
            step > 0 ? setting->SweepUp() : setting->SweepDown();
        }
    });
    button->Released.Subscribe([self] {
        if (auto* setting = self.Get()) {
            setting->CancelSweep();
        }
    });
}

void LevelSetting::SetMinLevel(int value) {
    if (ViewRules::AcceptsMinLevel(value, maxLevelIsUserLevel, Feature::UserLevel())) {
        Apply(value);
    }
}

void LevelSetting::FillMinLevel(int value) {
    if (value > 0) {
        Apply(value);
    }
}

void LevelSetting::Apply(int value) {
    _minLevel = value;
    if (level) {
        level->SetText(std::to_string(value));
    }
    // Raised after the store, so a listener that reads MinLevel() gets the new value.
    onLevelChanged.Raise(value);
}

void LevelSetting::SweepUp() {
    StartRoutine(Sweep(1));
}

void LevelSetting::SweepDown() {
    StartRoutine(Sweep(-1));
}

void LevelSetting::CancelSweep() {
    StopAllRoutines();
}

platform::engine::Routine LevelSetting::Sweep(int step) {
    double wait = FirstSweepWait;
    for (bool first = true;; first = false) {
        if (!first) {
            wait = ViewRules::NextSweepWait(wait);
        }
        // Steps before waiting, so a hold acts at once. A refused step leaves the value alone and
        // the loop runs on until CancelSweep.
        SetMinLevel(_minLevel + step);
        co_await platform::engine::WaitForSeconds{wait};
    }
}

}  // namespace features::social::Clubs
