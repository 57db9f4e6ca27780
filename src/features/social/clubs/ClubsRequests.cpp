/*
 * Builds the fields of each club request and takes the answers into the live Feature. Constructors
 * read Feature::Instance() where they need the current club, so those fields reflect the moment
 * the object was made, not the moment it is sent. Answers with a whole club state go through
 * StateRequest::HandleResponse, and some subclasses add a popup before or after it; narrower
 * answers touch one member, message, task or vault. Handlers look the feature up again and test it
 * for null instead of holding on to it. The JSON maps of the answer types stand at the end.
 */
#include "features/social/clubs/ClubsRequests.h"

#include <utility>

#include "core/l10n/LocalizationManager.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "features/social/clubs/PopupLayouts.h"
#include "foundation/Log.h"
#include "foundation/json/JsonValue.h"

namespace features::social::Clubs {

namespace {

using foundation::Log;
using foundation::json::Value;

// Error status of a join that found no club; JoinClubRequest::HandleError turns it into a popup.
constexpr int NoClubFoundCode = 421;

// Adds "userId" only for the club's leader; anyone else gets the error line and no field.
void AddLeaderField(core::network::BaseRequest& request, const std::string& userId,
                    std::string_view refusal) {
    // Without a live feature nobody counts as the leader, so the field is left out then too.
    const auto* feature = Feature::Instance();
    if (feature && feature->IsUserClubLeader()) {
        request.AddField("userId", Value(userId));
    } else {
        Log::Error(refusal, LogChannelName);
    }
}

// Converts the code to a culture and back, so the backend gets the localization manager's own
// spelling. A code the manager can't convert is passed on unchanged.
std::string NormalisedLocale(const std::string& locale) {
    const auto culture = core::l10n::LocalizationManager::LocaleLongToCulturalInfo(locale);
    return culture ? core::l10n::LocalizationManager::CulturalInfoToLocaleLong(*culture) : locale;
}

// Length in bytes of the UTF-8 sequence starting with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    // The tests run from the largest lead byte down, because a lower threshold also admits the
    // higher ones: 0xF0 starts four bytes, 0xE2 three, 0xC3 two. ASCII and a stray continuation
    // byte such as 0x80 count as one, so CutText moves forward on malformed text as well.
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

}  // namespace

// An answer without data leaves the feature's club state as it was.
void StateRequest::HandleResponse(ClubGetResponseData& response) {
    if (auto* feature = Feature::Instance(); feature && response.Data) {
        feature->SetUserClub(*response.Data);
    }
}

void GetClubOptionsRequest::HandleResponse(GetClubOptionsResponseData& response) {
    if (auto* feature = Feature::Instance(); feature && response.Data) {
        feature->SetOptions(*response.Data);
    }
}

void GetUserSettingsRequest::HandleResponse(RawResponse& response) {
    const auto& data = response.Data;
    // A missing "data", or one that is not an object, gives no value here and is then treated like
    // an absent field.
    const std::optional<Value> value =
        data && data->IsObject() ? data->Find("purchaseAnonymize") : std::nullopt;
    // Stays empty only for a value that is present but is neither a bool nor 0 or 1, for example 2
    // or "yes".
    std::optional<bool> anonymize;
    if (!value || value->IsNull()) {
        anonymize = false;
    } else if (value->IsBool()) {
        anonymize = value->AsBool();
    } else if (value->IsNumber() && (value->AsDouble() == 0 || value->AsDouble() == 1)) {
        anonymize = value->AsDouble() == 1;
    }
    if (!anonymize) {
        // Reading `value` is valid here, because an absent or null one has already become false
        // above.
        Log::Warning("Clubs settings: \"purchaseAnonymize\" " + value->Dump() +
                         " is no choice, the stored one is kept",
                     LogChannelName);
        return;
    }
    Feature::SetAnonymizePayments(anonymize);
}

SetUserSettingsRequest::SetUserSettingsRequest(bool anonymize)
    : ClubsRequest(ApiEndpoints::SETSettings) {
    // The choice goes out as the number 1 or 0; GetUserSettingsRequest accepts that form as well
    // as a JSON boolean.
    AddField("purchaseAnonymize", Value(anonymize ? 1 : 0));
}

GetClubInfoRequest::GetClubInfoRequest(const std::string& uuid)
    : ClubsRequest(ApiEndpoints::GETClubInfo) {
    AddField("uuid", Value(uuid));
}

SearchClubRequest::SearchClubRequest(const std::string& query)
    : ClubsRequest(ApiEndpoints::SearchClub) {
    AddField("query", Value(query));
}

JoinClubRequest::JoinClubRequest(const Club& club) : StateRequest(ApiEndpoints::JoinClub) {
    AddField("clubId", Value(club.clubId));
}

JoinClubRequest::JoinClubRequest(bool autoJoin, bool skipAutoCreate)
    : StateRequest(ApiEndpoints::JoinClub) {
    AddField("autoJoin", Value(autoJoin));
    AddField("skipAutoCreate", Value(skipAutoCreate));
}

void JoinClubRequest::HandleResponse(ClubGetResponseData& response) {
    // The state has to be stored first: MyStatus() below asks the feature and would otherwise
    // still give the status from before the join.
    StateRequest::HandleResponse(response);
    const auto* feature = Feature::Instance();
    if (!feature || !response.Data) {
        return;
    }
    // Requested means the club has yet to accept the player, Confirmed that the player is in. Any
    // other status shows no popup.
    if (feature->MyStatus() == Member::UserStatus::Requested) {
        Feature::ShowPopup(PopupLayouts::NotificationRequestSent());
    } else if (feature->MyStatus() == Member::UserStatus::Confirmed) {
        Feature::ShowPopup(PopupLayouts::NotificationJoined());
    }
}

void JoinClubRequest::HandleError(const core::network::RequestError& error) {
    if (error.ErrorStatusCode == NoClubFoundCode) {
        Feature::ShowPopup(PopupLayouts::NotificationNoClubFound());
    }
}

LeaveClubRequest::LeaveClubRequest() : StateRequest(ApiEndpoints::LeaveClub) {
    const auto* feature = Feature::Instance();
    // Decided before sending, because the answer replaces the club state this test needs. A leader
    // in a member list of size 1 closes the club by leaving; with 2 members, or for anyone but the
    // leader, it is a plain leave.
    _deletesClub = feature && feature->IsUserClubLeader() && feature->ClubMembers().size() == 1;
}

void LeaveClubRequest::HandleResponse(ClubGetResponseData& response) {
    StateRequest::HandleResponse(response);
    Feature::ShowPopup(_deletesClub ? PopupLayouts::NotificationClubClosed()
                                    : PopupLayouts::NotificationClubLeft());
}

ClubSettingsRequest::ClubSettingsRequest(std::string_view path, const ClubSettings& settings)
    : StateRequest(path) {
    AddField("name", Value(settings.name));
    AddField("logo", Value(settings.logo));
    // Any rule other than Private goes out as "public".
    AddField("accessRule",
             Value(settings.accessRule == Club::ClubAccessRule::Private ? "private" : "public"));
    AddField("locale", Value(NormalisedLocale(settings.locale)));
    // Values below 2 are sent as 1, so 0 and -5 both become 1, while 2 and above pass unchanged.
    AddField("levelMin", Value(settings.levelMin < 2 ? 1 : settings.levelMin));
    // An empty description sends no field at all, not an empty string.
    if (!settings.description.empty()) {
        AddField("description", Value(settings.description));
    }
}

// Founding and editing show a popup for whatever error comes, while joining picks out a single
// code.
void ClubSettingsRequest::HandleError(const core::network::RequestError& error) {
    Feature::ShowPopup(PopupLayouts::NotificationRequestError(error));
}

void CreateClubRequest::HandleResponse(ClubGetResponseData& response) {
    // Here the popup comes before the state, the reverse of joining and leaving. Its layout is
    // given nothing from the answer, so it does not need the new state passed in.
    Feature::ShowPopup(PopupLayouts::NotificationCreated());
    StateRequest::HandleResponse(response);
}

void EditClubRequest::HandleResponse(ClubGetResponseData& response) {
    Feature::ShowPopup(PopupLayouts::NotificationEdited());
    StateRequest::HandleResponse(response);
}

MemberConfirmRequest::MemberConfirmRequest(const std::string& userId)
    : ClubsRequest(ApiEndpoints::MemberConfirm) {
    AddLeaderField(*this, userId, "Only the Club Leader can accept new Members!");
}

void MemberConfirmRequest::HandleResponse(MemberResponse& response) {
    // Two separate tests on the data: the optional may be empty, and the pointer inside it may be
    // null.
    if (auto* feature = Feature::Instance(); feature && response.Data && *response.Data) {
        feature->UpdateMember(*response.Data);
    }
}

MemberRefuseRequest::MemberRefuseRequest(const std::string& userId)
    : ClubsRequest(ApiEndpoints::MemberRefuse) {
    AddLeaderField(*this, userId, "Only the Club Leader can refuse a Member!");
}

void MemberRefuseRequest::HandleResponse(MemberResponse& response) {
    auto* feature = Feature::Instance();
    if (!feature || !response.Data || !*response.Data) {
        return;
    }
    std::vector<std::shared_ptr<Member>> members;
    // Rebuilds the list without the member named in the answer, not the id the request was made
    // with. If nobody matches, everyone is kept and the popup still appears.
    for (auto& member : feature->ClubMembers()) {
        if (member->userId != (*response.Data)->userId) {
            members.push_back(std::move(member));
        }
    }
    feature->SetClubMembers(std::move(members));
    Feature::ShowPopup(PopupLayouts::NotificationUserRemoved());
}

TransferLeaderRequest::TransferLeaderRequest(const std::string& userId)
    : StateRequest(ApiEndpoints::TransferLeader) {
    AddLeaderField(*this, userId, "Only the Club Leader can transfer the Leader position!");
}

GetMessagesRequest::GetMessagesRequest(std::int64_t createdBefore, bool add,
                                       std::optional<std::vector<std::string>> typeFilters)
    : ClubsRequest(ApiEndpoints::GETMessages), _add(add) {
    const auto* feature = Feature::Instance();
    AddField("createdBefore", Value(createdBefore));
    // Without a live feature there is no configured page size, and the limit is sent as 0.
    AddField("limit", Value(feature ? feature->Config().messageReadLimit : 0));
    // No filter means no field. An empty vector is still a filter and is sent.
    if (typeFilters) {
        AddField("typeFilters", foundation::json::Write(*typeFilters));
    }
}

void GetMessagesRequest::HandleResponse(MessagesResponse& response) {
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    // Copied rather than moved, so the caller's callback, which runs after this hook, still finds
    // the messages in the response.
    std::vector<Message> page = response.Data ? *response.Data : std::vector<Message>{};
    // A fresh load replaces the list even with an empty page, so an answer without data clears it.
    if (!_add) {
        feature->SetMessages(std::move(page));
        return;
    }
    if (page.empty()) {
        return;
    }
    // The new page goes in front of the held messages: page {1, 2} and held {3, 4} give {1, 2, 3,
    // 4}. Duplicates are not removed, so this relies on `createdBefore` leaving out what is
    // already held.
    if (const auto held = feature->Messages()) {
        page.insert(page.end(), held->begin(), held->end());
    }
    feature->SetMessages(std::move(page));
}

std::string PostMessageRequest::CutText(const std::string& text) {
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
        // Characters of four UTF-8 bytes need a surrogate pair in UTF-16, hence two units; shorter
        // sequences take one.
        const std::size_t characterUnits = length == 4 ? 2 : 1;
        // Tested before the character is taken, so a pair is never split: after 299 ASCII letters
        // an emoji would make 301, and the text ends at 299 units.
        if (units + characterUnits > MaxTextUnits) {
            break;
        }
        units += characterUnits;
        at += length;
    }
    // A sequence broken off at the end of the text can carry `at` past the size: a text of the
    // single byte 0xF0 gives 4, which is brought back to 1.
    return text.substr(0, std::min(at, text.size()));
}

PostMessageRequest::PostMessageRequest(const std::string& text, bool pinned)
    : ClubsRequest(ApiEndpoints::PostMessage) {
    AddField("text", Value(CutText(text)));
    AddField("pinned", Value(pinned));
}

PinMessageRequest::PinMessageRequest(int messageId, bool pin)
    : ClubsRequest(pin ? ApiEndpoints::PinMessage : ApiEndpoints::UnpinMessage) {
    AddField("messageId", Value(messageId));
}

void PinMessageRequest::HandleResponse(NestedMessagesResponse& response) {
    if (auto* feature = Feature::Instance(); feature && response.Data) {
        feature->SetMessages(response.Data->Messages);
    }
}

CollectMessageRewardRequest::CollectMessageRewardRequest(int messageId)
    : ClubsRequest(ApiEndpoints::MessageRewardCollect) {
    AddField("messageId", Value(messageId));
}

void CollectMessageRewardRequest::HandleResponse(MessageResponse& response) {
    if (auto* feature = Feature::Instance(); feature && response.Data) {
        // The id is taken from the answer, so the message replaced is the one the backend reports.
        feature->ReplaceMessage(response.Data->messageId, *response.Data, true);
    }
}

PurchasePostRequest::PurchasePostRequest(const std::string& transactionId, bool anonymize,
                                         bool remember)
    : ClubsRequest(ApiEndpoints::PurchasePost) {
    AddField("transactionId", Value(transactionId));
    AddField("anonymize", Value(anonymize ? 1 : 0));
    AddField("remember", Value(remember));
}

CollectTaskRewardRequest::CollectTaskRewardRequest(int taskId)
    : ClubsRequest(ApiEndpoints::CollectTaskReward) {
    AddField("taskId", Value(taskId));
}

void CollectTaskRewardRequest::HandleResponse(CollectTaskRewardResponse& response) {
    auto* feature = Feature::Instance();
    // Null both without a feature and without a challenge, so the one test below covers the two
    // cases.
    const auto challenge = feature ? feature->Challenge() : nullptr;
    if (!challenge || !response.Data || !*response.Data) {
        return;
    }
    for (auto& task : challenge->tasks) {
        // Entries may be null. `task` is a reference, so the assignment changes the challenge
        // itself, and SetDirty() then marks the feature because no setter was involved. An id that
        // is not in the list changes nothing.
        if (task && task->taskId == (*response.Data)->taskId) {
            task = *response.Data;
            feature->SetDirty();
            return;
        }
    }
}

void VaultRequest::HandleResponse(VaultResponse& response) {
    auto* feature = Feature::Instance();
    const auto challenge = feature ? feature->Challenge() : nullptr;
    if (challenge && response.Data) {
        // Written straight into the shared challenge, so SetDirty() has to follow, just as for a
        // collected task.
        challenge->vault = *response.Data;
        feature->SetDirty();
    }
}

VaultUnlockRequest::VaultUnlockRequest(int unlockJokerPrice)
    : VaultRequest(ApiEndpoints::VaultUnlock) {
    AddField("unlockJokerPrice", Value(unlockJokerPrice));
}

void CollectRudevavRequest::HandleResponse(CollectRudevavResponse& response) {
    if (auto* feature = Feature::Instance()) {
        // Missing data clears the held rudevav here, whereas a state or vault answer without data
        // keeps the old value.
        feature->SetClubRudevav(response.Data ? response.Data->Rudevav : nullptr);
    }
}

RudevavHistoryRequest::RudevavHistoryRequest(int historyPosition)
    : ClubsRequest(ApiEndpoints::RudevavHistory) {
    AddField("historyPosition", Value(historyPosition));
}

PublicGetRequest::PublicGetRequest(const std::vector<std::string>& clubIds)
    : ClubsRequest(PublicGetPath) {
    AddField("clubIds", foundation::json::Write(clubIds));
}

}  // namespace features::social::Clubs

namespace features::social::Clubs {

// Only the member name is given, so the JSON key is left to the mapper's own naming.
void NestedMessages::Map(foundation::json::Mapper<NestedMessages>& m) {
    m.Field("Messages", &NestedMessages::Messages);
}

void CollectRudevavRoot::Map(foundation::json::Mapper<CollectRudevavRoot>& m) {
    m.Field("Rudevav", &CollectRudevavRoot::Rudevav);
}

void SearchClubResponse::Map(foundation::json::Mapper<SearchClubResponse>& m) {
    // The list sits directly under "data", so the key is named here instead of wrapping the type
    // in DataResponse.
    m.Field("Clubs", &SearchClubResponse::Clubs).Key("data");
}

}  // namespace features::social::Clubs
