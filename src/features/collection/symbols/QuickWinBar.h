#pragma once
// QuickWinBar: the quick-win progress bar of the album and the cards-found popup (namespace
// features::collection::Symbols). It fills with QuickWinProgress and reads "<amount>x"; a tap
// shows the quick-win popup "symbols/scenes/QuickWinSlot".
//
// Rules: main thread only. Follows the feature's Updated while it exists.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace ui {
class ProgressBar;
}

namespace features::collection::Symbols {

class Feature;

class QuickWinBar : public ui::DefaultButton {
public:
    static constexpr std::string_view QuickWinScenePath = "symbols/scenes/QuickWinSlot";

    // --- Set in the template
    platform::engine::Ref<ui::ProgressBar> progressBar;

    void Start() override;
    void DataUpdated(const Feature& feature);

protected:
    void ActualClick() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::collection::Symbols
