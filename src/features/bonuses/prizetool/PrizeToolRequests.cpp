/*
 * Builds the bodies of the three prize tool calls and maps their answers. An open prize goes
 * straight from OpenRequest to the running feature, while the other two answers are left to
 * whoever passed a callback.
 */
#include "features/bonuses/prizetool/PrizeToolRequests.h"

#include "features/bonuses/prizetool/PrizeToolFeature.h"
#include "foundation/json/JsonValue.h"

namespace features::bonuses::PrizeTool {

namespace {

using foundation::json::Value;

// An empty text is left out of the body, as a null one would be.
Value TextOrNull(const std::string& text) {
    return text.empty() ? Value() : Value(text);
}

}  // namespace

OpenRequest::OpenRequest() : GenericRequest(std::string(Path), true, true, false) {}

// No prize is a normal answer and ends here quietly; the popup opens only with a prize and while
// the feature is running.
void OpenRequest::HandleResponse(OpenResponse& response) {
    if (!response.Open) {
        return;
    }
    if (auto* feature = Feature::Instance()) {
        feature->OpenMainScene(*response.Open);
    }
}

ChipsRequest::ChipsRequest(std::int32_t id) : GenericRequest(std::string(Path), true, true, false) {
    AddField("id", Value(id));
}

// Picks the new balance from the raw answer, since the mapping below covers Success alone. An
// answer with user.wallet.chips of 1200 gives WalletChips 1200; a missing level, a level that is
// no object or a value that is no number leaves it empty, and WonChips::Collect then keeps the old
// wallet.
std::shared_ptr<ChipsResponse> ChipsRequest::FinalizeResponse(
    std::shared_ptr<ChipsResponse> response, const foundation::json::Value& object,
    const std::string&) {
    const auto user = object.FindIgnoreCase("user");
    const auto wallet = user && user->IsObject() ? user->FindIgnoreCase("wallet") : std::nullopt;
    const auto chips =
        wallet && wallet->IsObject() ? wallet->FindIgnoreCase("chips") : std::nullopt;
    if (chips && chips->IsNumber()) {
        response->WalletChips = chips->AsInt64();
    }
    return response;
}

// Built on first use and kept for the rest of the run, so the returned reference stays valid.
const std::vector<std::string_view>& UpdateRequest::PersonalFields() {
    static const std::vector<std::string_view> fields = {
        "firstName",  "lastName", "email",   "street",   "streetNumber", "city",
        "postalCode", "state",    "country", "birthDay", "birthMonth",   "birthYear"};
    return fields;
}

UpdateRequest::UpdateRequest(const UserInformation& information, std::int32_t id)
    : GenericRequest(std::string(Path), true, true, false) {
    AddField("id", Value(id));
    AddField("firstName", TextOrNull(information.FirstName));
    AddField("lastName", TextOrNull(information.LastName));
    AddField("email", TextOrNull(information.Mail));
    AddField("street", TextOrNull(information.Street));
    AddField("streetNumber", TextOrNull(information.StreetNumber));
    AddField("city", TextOrNull(information.City));
    AddField("postalCode", TextOrNull(information.PostalCode));
    AddField("state", TextOrNull(information.State));
    AddField("country", TextOrNull(information.Country));
    // Numbers have no empty form here: an unset birthday is sent as 0, 0, 0, while empty texts are
    // left out.
    AddField("birthDay", Value(information.Birthday.Day));
    AddField("birthMonth", Value(information.Birthday.Month));
    AddField("birthYear", Value(information.Birthday.Year));
    // Keep PersonalFields in step with the AddField calls above: an entry missing from that list
    // would show up in the logged body. The id is not listed and stays readable there.
    for (const auto field : PersonalFields()) {
        PostData().LeaveOutOfLog(field);
    }
}

}  // namespace features::bonuses::PrizeTool

namespace features::bonuses::PrizeTool {

void OpenResponse::Map(foundation::json::Mapper<OpenResponse>& m) {
    m.Field("Open", &OpenResponse::Open);
}

void ChipsResponse::Map(foundation::json::Mapper<ChipsResponse>& m) {
    // Key gives the name used in the answer, so Success is read from "close" here and from
    // "update" in UpdateResponse.
    m.Field("Success", &ChipsResponse::Success).Key("close");
}

void UpdateResponse::Map(foundation::json::Mapper<UpdateResponse>& m) {
    m.Field("Success", &UpdateResponse::Success).Key("update");
    m.Field("Missing", &UpdateResponse::Missing).Key("missing");
}

}  // namespace features::bonuses::PrizeTool
