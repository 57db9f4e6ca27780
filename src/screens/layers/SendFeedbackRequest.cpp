/*
 * Joins rating and text into one string field, so the backend gets no separate rating value.
 */
#include "screens/layers/SendFeedbackRequest.h"

#include "foundation/json/JsonValue.h"

namespace screens::layers {

SendFeedbackRequest::SendFeedbackRequest(const std::string& rating, const std::string& text,
                                         const std::string& origin)
    : GenericRequest(Path, true, true, false) {
    // Rating "4" and text "Nice" give "[4]: Nice"; an unset rating gives "[]: Nice".
    AddField("feedback", foundation::json::Value("[" + rating + "]: " + text));
    AddField("origin", foundation::json::Value(origin));
}

}  // namespace screens::layers
