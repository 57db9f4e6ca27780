#pragma once
// SpinCup::PendingView: the cup's result (namespace features::competitions::SpinCup): the
// place and the trophies won; collect sends the collect command. Without a result it sends the
// collect command at once.
//
// Rules: main thread only.

#include <optional>

#include "features/competitions/shared/CompetitionRecords.h"
#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace platform::ui {
class Text;
}

namespace features::competitions::SpinCup {

class PendingView : public ui::SwitchViewController {
public:
    // --- Set in the template
    platform::engine::Ref<platform::ui::Text> placeLabel;
    platform::engine::Ref<platform::ui::Text> amountLabel;

    using SwitchViewController::Activate;
    void Activate(const std::optional<Competition2Shared::ClientReward>& reward);
    // Bound to the collect button.
    void OnTapCollect();
};

}  // namespace features::competitions::SpinCup
