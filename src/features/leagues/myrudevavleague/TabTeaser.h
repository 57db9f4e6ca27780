#pragma once
// MyRudevavLeague::TabTeaser: the leaderboard's tab beside a running game (namespace
// features::leagues::MyRudevavLeague); its badge shows while the event has a notification.
//
// Rules: main thread only. Follows the event from initialisation until destroyed.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::leagues::MyRudevavLeague {

class Event;

class TabTeaser : public ui::DefaultProgressTeaser {
public:
    void Initialize(core::Teasers::Teaser& teaser) override;
    void OnDataUpdate(const Event& event);

protected:
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::leagues::MyRudevavLeague
