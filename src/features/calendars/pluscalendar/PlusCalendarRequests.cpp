/*
 * Builds the calendar calls, turns their answers into event state and stamps relative expiry times
 * with server time. A calendar read passes FinalizeCalendar first, which throws unless the answer
 * is complete, and only then does HandleResponse move the result into the event. Collect and
 * reward-buy calls share one handler that asks the event for a fresh read instead of patching its
 * state. Handlers that reach the event do nothing when no instance exists.
 */
#include "features/calendars/pluscalendar/PlusCalendarRequests.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "core/data/DataManager.h"
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "features/calendars/pluscalendar/PlusCalendarLogChannel.h"
#include "foundation/json/JsonValue.h"

namespace features::calendars::PlusCalendar::Network {

namespace {

namespace json = foundation::json;

// Shifts the current server time by a signed offset, so a negative offset gives a moment already
// past. At server time 12:00:00, 90 gives 12:01:30.
foundation::DateTime ServerTimePlus(std::int32_t seconds) {
    foundation::DateTime date = core::data::DataManager::CurrentServerTime();
    date.reading += std::chrono::seconds(seconds);
    return date;
}

}  // namespace

std::shared_ptr<GetResponse> FinalizeCalendar(std::shared_ptr<GetResponse> response,
                                              const json::Value& object) {
    const auto data = object.IsObject() ? object.Find("data") : std::nullopt;
    const auto stages = data && data->IsObject() ? data->Find("stages") : std::nullopt;
    // The raw JSON is checked as well as the mapped object, so a missing or mistyped "stages" is
    // refused. An empty array passes, and the loop below then has nothing to stamp.
    if (!response->Data || !stages || !stages->IsArray()) {
        throw std::runtime_error("the calendar answer holds no \"data\" with \"stages\"");
    }
    for (auto& stage : response->Data->Stages) {
        stage.ExpireAbsolute = ServerTimePlus(stage.ExpireDiff);
    }
    response->Data->BoosterExpireAbsolute = ServerTimePlus(response->Data->BoosterExpireDiff);
    return response;
}

GetRequest::GetRequest() : GenericRequest(std::string(ApiEndpoints::Get), true, true, false) {}

std::shared_ptr<GetResponse> GetRequest::FinalizeResponse(std::shared_ptr<GetResponse> response,
                                                          const json::Value& object,
                                                          const std::string& /*text*/) {
    return FinalizeCalendar(std::move(response), object);
}

void GetRequest::HandleResponse(GetResponse& response) {
    if (auto* event = Event::Instance(); event && response.Data) {
        // The calendar is moved out, so response.Data must not be read for its contents after this
        // call.
        event->SetData(std::move(*response.Data));
    }
}

RereadingRequest::RereadingRequest(std::string_view path)
    : GenericRequest(std::string(path), true, true, false) {}

void RereadingRequest::HandleResponse(core::network::EmptyResponse& /*response*/) {
    if (auto* event = Event::Instance()) {
        // The handler returns without waiting for the reread, so the event may still hold the old
        // calendar when it ends.
        event->RequestData().Forget(LogChannelName);
    }
}

RewardCollectRequest::RewardCollectRequest(std::int32_t number)
    : RereadingRequest(ApiEndpoints::RewardCollect) {
    AddField("number", json::Value(number));
}

PlusRewardCollectRequest::PlusRewardCollectRequest(std::int32_t number)
    : RereadingRequest(ApiEndpoints::PlusRewardCollect) {
    AddField("number", json::Value(number));
}

RewardsCollectRequest::RewardsCollectRequest() : RereadingRequest(ApiEndpoints::RewardsCollect) {}

RewardBuyRequestRequest::RewardBuyRequestRequest(std::int32_t number, std::int32_t price)
    : RereadingRequest(ApiEndpoints::RewardBuy) {
    AddField("number", json::Value(number));
    AddField("price", json::Value(price));
}

// Overrides no response hook, so the absolute times of its mapped answer are not set here, unlike
// those of GetRequest.
UnlockAllBuyRequestRequest::UnlockAllBuyRequestRequest(std::int32_t price)
    : GenericRequest(std::string(ApiEndpoints::UnlockAllBuy), true, true, false) {
    AddField("price", json::Value(price));
}

BoosterBuyRequest::BoosterBuyRequest()
    : GenericRequest(std::string(ApiEndpoints::BoosterBuy), true, true, false) {}

void BoosterBuyRequest::HandleResponse(core::network::EmptyResponse& /*response*/) {
    // The needed value is taken from the raw answer, since the typed response parameter is not
    // used. If any level is missing or has the wrong type, the booster's end stays as it was.
    const json::Value object = ObjectResponse();
    const auto data = object.IsObject() ? object.Find("data") : std::nullopt;
    const auto diff = data && data->IsObject() ? data->Find("boosterExpireDiff") : std::nullopt;
    auto* event = Event::Instance();
    if (event && diff && diff->IsNumber()) {
        // The cast drops a fraction: 3600.9 becomes 3600 seconds.
        event->SetBoosterExpire(std::chrono::seconds(static_cast<std::int64_t>(diff->AsDouble())));
    }
}

}  // namespace features::calendars::PlusCalendar::Network
