/*
 * Builds the wall event's four backend calls and feeds two of the answers into the running Event.
 * The data and risk bet requests do so in HandleResponse; the two play requests have no such hook,
 * so their answer is left to the caller.
 */
#include "features/minigames/ramsesbug/RamsesBugRequests.h"

#include <string>

#include "features/minigames/ramsesbug/RamsesBugEvent.h"
#include "foundation/json/JsonValue.h"

namespace features::minigames::RamsesBug {

namespace {

// Keeps order and duplicates: 3, 1, 5 is sent as [3,1,5].
foundation::json::Value Positions(const std::vector<int>& positions) {
    auto list = foundation::json::Value::Array();
    for (const int position : positions) {
        list.Push(foundation::json::Value(position));
    }
    return list;
}

}  // namespace

DataRequest::DataRequest() : GenericRequest(std::string(ApiEndpoints::Data), true, true, false) {}

void DataRequest::HandleResponse(DataResponse& response) {
    auto* event = Event::Instance();
    // An answer without BallData, or one that finds no event, leaves the state as it was.
    if (event && response.BallData) {
        event->SetData(*response.BallData);
    }
}

PlayNormalRequest::PlayNormalRequest(const std::vector<int>& positions)
    : GenericRequest(std::string(ApiEndpoints::Play), true, true, false) {
    AddField("positions", Positions(positions));
}

PlayRiskRequest::PlayRiskRequest(const std::vector<int>& positions)
    : GenericRequest(std::string(ApiEndpoints::PlayRisk), true, true, false) {
    AddField("positions", Positions(positions));
}

SetRiskBetRequest::SetRiskBetRequest(int betStep, std::int64_t betAmount)
    : GenericRequest(std::string(ApiEndpoints::SetRiskBet), true, true, false) {
    AddField("betStep", foundation::json::Value(betStep));
    AddField("betAmount", foundation::json::Value(betAmount));
}

void SetRiskBetRequest::HandleResponse(SetRiskBetResponse& response) {
    auto* event = Event::Instance();
    if (!event || !response.BallData) {
        return;
    }
    std::vector<std::int64_t> prizes;
    for (const auto& step : response.BallData->Steps) {
        prizes.push_back(step.Chips);
    }
    // Replaces the whole list in the order of the steps; an answer with no steps empties it.
    event->SetRiskPrizes(std::move(prizes));
}

}  // namespace features::minigames::RamsesBug
