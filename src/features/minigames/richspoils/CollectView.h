#pragma once
// CollectView: the board view of the game scene (namespace features::minigames::RichSpoils):
// the board, the round text, and the lock text (no own suitcase yet) or the pick text (how
// many suitcases the round asks for).
//
//   view.Initialize();              // the board is set up once
//   view.Open([] { ... });          // texts set; the action after the entry and the falls
//   view.UpdateView();              // the board and the pick text follow the record
//
// The pick text follows Needed every frame; while an offer stands both texts hide.
//
// Rules: main thread only.

#include "features/minigames/richspoils/AnimationData.h"
#include "features/minigames/richspoils/CustomSwitchViewController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class LocalizedText;
}

namespace features::minigames::RichSpoils {

class CollectableManager;

class CollectView : public CustomSwitchViewController {
public:
    // --- Set in the scene
    platform::engine::Ref<CollectableManager> manager;
    platform::engine::Ref<ui::LocalizedText> roundTxt;
    platform::engine::Ref<ui::LocalizedText> lockTxt;
    platform::engine::Ref<ui::LocalizedText> pickTxt;
    AnimationData roundTxtAnim;
    AnimationData lockTxtAnim;
    AnimationData pickOpenTxtAnim;
    AnimationData pickScaleTxtAnim;

    void Initialize() override;
    void Open(std::function<void()> completion) override;
    void UpdateView();
    // True when the pick text changed.
    bool UpdatePickText();
    void UpdateText();

protected:
    void Update() override;
    void OnEnterComplete(ui::SwitchViewController& view) override;
    void OnExitComplete(ui::SwitchViewController& view, bool instant) override;

private:
    void ShowLockOrPick();
    void Pulse();

    int _needed = 0;
    platform::engine::Subscription _tapped;
    bool _tappedSubscribed = false;
};

}  // namespace features::minigames::RichSpoils
