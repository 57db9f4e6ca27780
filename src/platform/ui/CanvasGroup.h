#pragma once
// CanvasGroup: alpha, interaction and hit settings for a whole subtree of UI.
//
//   auto& group = panel.AddComponent<CanvasGroup>();
//   group.SetAlpha(0.5);                 // everything below draws at half alpha
//   group.SetBlocksRaycasts(false);      // touches pass through the panel
//   group.SetInteractable(false);        // buttons below stop reacting
//   CanvasGroup::EffectiveAlpha(button); // 0.5 x the alphas of groups further up
//
// Effective values combine every enabled group from the object up to the root: alphas
// multiply, interactable and blocks-raycasts AND together. A group with IgnoreParentGroups
// ends the walk (groups above it do not count).
//
// Rules: main thread only. A disabled group has no effect; the object's active state does
// not matter (inactive UI is neither drawn nor hit anyway).

#include "platform/engine/Component.h"

namespace platform::ui {

class CanvasGroup : public engine::Component {
public:
    double Alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(double alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    static double EffectiveAlpha(const engine::Object& object);
    static bool AllowsInteraction(const engine::Object& object);
    static bool AllowsRaycasts(const engine::Object& object);

private:
    double _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace platform::ui
