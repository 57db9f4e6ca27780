#pragma once
// DefaultListItem: one stage in the game teaser's list (namespace
// features::calendars::PlusCalendar): its number, up to four free and four Plus reward icons,
// lock icons, check marks, the collect button and the joker price. TodayListItem and
// GiftListItem add today's progress and the gift's countdown.
//
//   item.Initialize(&teaser, stage, /*wasReplaced*/ true);   // a fresh collection animates
//   item.Stage();            // the held record of the same number, looked up anew
//
// Rules: main thread only. Every object is optional.

#include <vector>

#include "features/calendars/pluscalendar/PlusCalendarData.h"
#include "platform/engine/Component.h"

namespace platform::ui {
class Text;
}

namespace features::calendars::PlusCalendar {

class CollectButton;
class GameTeaser;
class JokerUnlock;
class RewardIcon;

class DefaultListItem : public platform::engine::Component {
public:
    static constexpr const char* EntryAnimationId = "entry";

    // --- Set in the template
    platform::engine::Object* activePlusBg = nullptr;
    platform::engine::Object* activeBg = nullptr;
    platform::ui::Text* dayLabel = nullptr;
    platform::engine::Object* lockIcon = nullptr;
    platform::engine::Object* plusLockIcon = nullptr;
    platform::engine::Object* checkMark = nullptr;
    platform::engine::Object* checkMarkPlus = nullptr;
    std::vector<RewardIcon*> plusRewardIcons;
    std::vector<RewardIcon*> freeRewardIcons;
    JokerUnlock* jokerUnlockDisplay = nullptr;
    CollectButton* collectButtonDisplay = nullptr;

    virtual void Initialize(GameTeaser* gameTeaser, const Network::Stage& initialStage,
                            bool wasReplaced);

    const Network::Stage& InitialStage() const { return _initialStage; }
    // The held record of the same number; nullptr when the calendar no longer has it.
    const Network::Stage* Stage() const;
    void UpdateStatus();
    void OnTabInfoButton();
    void OnTabUnlockButton();

protected:
    GameTeaser* Teaser() const { return _gameTeaser; }

private:
    Network::Stage _initialStage;
    GameTeaser* _gameTeaser = nullptr;
};

}  // namespace features::calendars::PlusCalendar
