/*
 * Builds the welcome report: the constructor sets the fixed path and action, so callers pass
 * nothing.
 */
#include "features/bonuses/welcomelayer/UserActionRequest.h"

#include <string>

#include "foundation/json/JsonValue.h"

namespace features::bonuses::WelcomeLayer {

UserActionRequest::UserActionRequest() : GenericRequest(std::string(Path), true, true, false) {
    AddField("action", foundation::json::Value(std::string(Action)));
}

}  // namespace features::bonuses::WelcomeLayer
