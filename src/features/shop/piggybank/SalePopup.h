#pragma once
// SalePopup: the three sale popups of the piggy bank (namespace features::shop::Piggybank),
// with the sale's countdown ("piggytimerpopupid", every 0.95 s, "-" once it ends) and a button
// that closes the topmost popup and opens the piggy bank.
//
// Rules: main thread only. The countdown goes with the popup.

#include <string_view>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class LocalizedText;
}

namespace features::shop::Piggybank {

class Feature;

class SalePopup : public core::scenes::SceneController {
public:
    static constexpr std::string_view TimerId = "piggytimerpopupid";
    static constexpr double TimerInterval = 0.95;

    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> timer;

    // The popup's button.
    void OpenPiggyBank();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    void OnFeatureUpdated(Feature& feature);
    void UpdateTimerText();

    platform::engine::Subscription _updated;
};

}  // namespace features::shop::Piggybank
