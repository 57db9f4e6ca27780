#pragma once
// BlitzBingo::RunningView: the side view's page while balls are collected (namespace
// features::minigames::BlitzBingo). Pending shows the opt-in button; otherwise the count
// "3/10" with its icon effect and punch. Without an active "bingo2-booster" the info and the
// booster offer take turns every 10 s (the first swap at once); once the player has one the
// turns stop at the next swap and the info stays.
//
// Rules: main thread only. Follows the event's Updated from its wake on; the turns belong to
// the view.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class ImageFX;
}

namespace features::minigames::BlitzBingo {

class BlitzBingoEvent;

class RunningView : public ui::SwitchViewController {
public:
    static constexpr double SwitchSeconds = 10;
    static constexpr std::string_view SwitchTimer = "switchbooster";

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> optInButton;
    platform::engine::Ref<platform::engine::Object> collectionStatus;
    platform::engine::Ref<platform::engine::Object> infoContent;
    platform::engine::Ref<platform::engine::Object> boosterOfferContent;
    platform::engine::Ref<foundation::SkinableText> amountLabel;
    platform::engine::Ref<ui::ImageFX> amountIconFx;

    void OnDataUpdated(BlitzBingoEvent& event);
    void SwitchBoosterOffer();
    static bool UserHasActiveBingoBooster();
    void OnTapShop();
    void OnTapOptIn();
    bool OfferRotationRunning() const { return _switchInfoBoosterRoutine; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowInfo();

    bool _switchInfoBoosterRoutine = false;
    platform::engine::Subscription _updated;
};

}  // namespace features::minigames::BlitzBingo
