#pragma once
// MainHeader: the first daily login bonus main layer's header (namespace
// features::bonuses::DailyLoginBonus): the status line and the information and back buttons,
// one shown at a time. The status follows the feature's data: collectable, else generic
// without a missed day, else missed with the unlock price.
//
// Rules: main thread only. It follows the feature's Updated from Initialize until destroyed.

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace platform::ui {
class CanvasGroup;
}

namespace ui {
class LocalizedText;
}

namespace features::bonuses::DailyLoginBonus {

class MainHeader : public platform::engine::Component {
public:
    static constexpr std::string_view CollectableMessageSlug = "dailyLoginBonus.title_collectable";
    static constexpr std::string_view MissedDayMessageSlug = "dailyLoginBonus.title_missed";
    static constexpr std::string_view GenericMessageSlug = "dailyLoginBonus.title_generic";

    // --- Set in the scene
    platform::ui::CanvasGroup* backBtnCg = nullptr;
    platform::ui::CanvasGroup* infoBtnCg = nullptr;
    ui::LocalizedText* subTitleTxt = nullptr;
    double transitionSpeed = 0.25;

    void Initialize();
    void UpdateMessage();
    void ShowBackBtn();
    void ShowInfoBtn();

protected:
    void OnDestroy() override;

private:
    void Switch(platform::ui::CanvasGroup* shown, platform::ui::CanvasGroup* hidden);

    platform::engine::Subscription _updated;
};

}  // namespace features::bonuses::DailyLoginBonus
