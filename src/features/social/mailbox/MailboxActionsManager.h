#pragma once
// MailboxActionsManager: what a message's open button does, by the action name and parameter
// object of its mobile emitter (namespace features::social::Mailbox).
//
//   MailboxActionsManager::GetAction(record.MobileEmitterType)(record.MobileEmitterParams);
//
// Five actions: "no_action", "start_last_game", "start_game" {"slug"}, "trigger-offer"
// {"slug"} and "open-feature-or-event" {"id", "category"}. An unknown name warns on
// "eventsystem" and answers "no_action". The ids of "open-feature-or-event" name features of
// App::Features by FeatureName (the table in the source); a feature that is not there does nothing
// after the popup closed. The scene, game and offer calls are TeaserActionsManager's services.
//
// Rules: main thread only. The table holds no feature: every call looks them up anew.

#include <functional>
#include <string>
#include <vector>

#include "foundation/json/JsonValue.h"

namespace features::social::Mailbox {

class MailboxActionsManager {
public:
    using Action = std::function<void(const foundation::json::Value& parameters)>;

    static Action GetAction(const std::string& name);
    static std::vector<std::string> AllActionKeys();
    // Closes the popup and plays the last game with the named feature's event; an empty name
    // plays without one, a name no feature has does nothing.
    static void StartLastGameWithEvent(const std::string& featureName);
};

}  // namespace features::social::Mailbox
