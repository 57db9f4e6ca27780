#pragma once
// GiftListItem: the season's closing gift stage (namespace features::calendars::PlusCalendar):
// its badge, the countdown to the last goal while it is locked, its collect button (a locked
// gift may be collected too) and the information "<free collections>/<stages - 1> " before
// its text.
//
// Rules: main thread only. Follows the event from initialisation until destroyed; the
// countdown belongs to the component.

#include <string>

#include "features/calendars/pluscalendar/DefaultListItem.h"
#include "platform/engine/Event.h"

namespace ui {
class LocalizedText;
}

namespace features::calendars::PlusCalendar {

class GiftListItem : public DefaultListItem {
public:
    static constexpr const char* CountdownId = "gift-countdown";

    // --- Set in the template
    platform::engine::Object* giftBadgeActive = nullptr;
    platform::engine::Object* giftBadge = nullptr;
    platform::engine::Object* durationTimerBg = nullptr;
    platform::ui::Text* durationTimer = nullptr;
    ui::LocalizedText* infoText = nullptr;

    void Initialize(GameTeaser* gameTeaser, const Network::Stage& initialStage,
                    bool wasReplaced) override;
    // "<collected>/<stages - 1> " of the held calendar.
    static std::string InfoPrefix(const Network::Data& data);

protected:
    void OnDestroy() override;

private:
    void OnUpdate();
    void Tick();
    void StopCountdown();

    platform::engine::Subscription _updated;
};

}  // namespace features::calendars::PlusCalendar
