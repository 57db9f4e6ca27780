#pragma once
// DefaultFeatureTeaser: a progress teaser view of a feature that unlocks at a player level
// (namespace ui).
//
//   view.levelLock = &lockBox;                 // set in the template
//   view.levelLockLabel = &lockText;           // "From level {level}"
//   view.unlockedContent = &normalBox;
//   view.onUnlocked.Subscribe([&] { PlayUnlockSparkle(); });
//
// From initialisation on it follows the player's level: levelLock shows exactly while the
// feature is locked (its label's "level" is the unlock level), unlockedContent exactly while
// it is not. The level change that unlocks it raises onUnlocked and FeatureUnlocked once and
// stops following. While locked, teaserActionLockBlock keeps the action from running.
//
// Rules: main thread only.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace ui {

class LocalizedText;

class DefaultFeatureTeaser : public DefaultProgressTeaser {
public:
    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> unlockedContent;
    platform::engine::Ref<platform::engine::Object> levelLock;
    platform::engine::Ref<ui::LocalizedText> levelLockLabel;
    platform::engine::Event<> onUnlocked;

    void Initialize(core::Teasers::Teaser& teaser) override;
    void SetLevelLockStatus(bool locked, int level);
    void TeaserActionClicked() override;
    bool IsLocked() const { return _isLocked; }

protected:
    virtual void FeatureUnlocked() {}
    void OnDestroy() override;

private:
    void OnLevelChanged();

    bool _isLocked = false;
    platform::engine::Subscription _levelChanged;
};

}  // namespace ui
