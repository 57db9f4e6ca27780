#pragma once
// CollectSuitcasesView: the collection display of the game teaser (namespace
// features::minigames::RichSpoils): the rack, the count "<color=#D483F2>4</color> /10", the
// door and the progress. While the status is Running a raised Amount lets the newest suitcase
// fall in with a toast (a lowered one rebuilds the rack the same way); otherwise the rack and
// the count hide and the door opens.
//
// Rules: main thread only. Set up on its first enabling with the record's Amount shown in place.

#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace foundation {
class SkinableText;
}

namespace features::minigames::RichSpoils {

class Door;
class GameProgression;
class SuitcasesHandler;
struct DataResponse;

class CollectSuitcasesView : public ui::SwitchViewController {
public:
    // --- Set in the template
    platform::engine::Ref<GameProgression> progression;
    platform::engine::Ref<SuitcasesHandler> suitcasesHandler;
    platform::engine::Ref<foundation::SkinableText> amountTxt;
    platform::engine::Ref<Door> door;

    void Initialize();
    void UpdateView();
    void OnCollectableStatus();
    void UpdateSuitcases(bool lastFalls);
    // Suitcases on display; -1 before set-up.
    int ShownAmount() const { return _amount; }

protected:
    void OnEnable() override;

private:
    void ShowAmountText(bool shown);

    bool _isInitialized = false;
    int _amount = -1;
};

}  // namespace features::minigames::RichSpoils
