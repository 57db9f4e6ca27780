/*
 * Turns answers of the draw and payout calls into changes of the feature: a draw answer sets its
 * status, a successful payout requests the whole state anew. Two lookups find a prize's index in
 * the answer.
 */
#include "features/leagues/myrudevav/MyRudevavDrawRequests.h"

#include <memory>
#include <string>

#include "features/leagues/myrudevav/MyRudevavFeature.h"
#include "features/leagues/myrudevav/MyRudevavRequests.h"

namespace features::leagues::MyRudevav {

// With Current false, true, true the result is 1; later matches are ignored.
int InitResponse::RudevavData::CurrentSafeWinField() const {
    for (std::size_t i = 0; i < DrawPrizes.size(); ++i) {
        if (DrawPrizes[i].Current) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int InitResponse::RudevavData::PossibleWinField() const {
    for (std::size_t i = 0; i < DrawPrizes.size(); ++i) {
        if (DrawPrizes[i].Possible) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

DrawRequest::DrawRequest(std::string_view path)
    : GenericRequest(std::string(path), true, true, false) {}

void DrawRequest::HandleResponse(InitResponse& response) {
    // An answer without Data leaves the status as it was.
    if (auto* feature = Feature::Instance(); feature && response.Data) {
        feature->SetStatus(StatusOf(response.Data->Status));
    }
}

PayoutRequest::PayoutRequest(std::string_view path)
    : GenericRequest(std::string(path), true, true, false) {}

void PayoutRequest::HandleResponse(core::network::EmptyResponse& /*response*/) {
    std::make_shared<GetRequest>()->Request();
}

}  // namespace features::leagues::MyRudevav
