/*
 * Models the club calls as small classes over one base, so that a call comes down to a path, its
 * fields and an answer type. The alias chosen from the DataResponse family decides what
 * HandleResponse receives. Calls with the same kind of answer share a handler by inheritance:
 * StateRequest for a whole club state, VaultRequest for the vault. A class with no handler of its
 * own or inherited from those two leaves the answer to its caller. Some constructors read the live
 * feature, so make such an object just before sending it.
 */
#pragma once
// The clubs' backend calls (namespace features::social::Clubs). Every one carries the
// session, is resent on a bad connection and shows no error itself. Most take their answer
// into the live Clubs::Feature in a hook that runs before the caller's callback; the table of
// paths is ApiEndpoints.
//
//   std::make_shared<JoinClubRequest>(club)->Request();     // hook: state, then a popup
//   std::make_shared<PostMessageRequest>("hello", false)->Request();
//
// Rules: main thread only; one call per object. Hooks change nothing without a live feature.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "features/social/clubs/ClubsData.h"
#include "foundation/json/JsonMapping.h"

namespace platform::device {
class CultureInfo;
}

namespace features::social::Clubs {

// The constants are views of string literals and stay valid for the whole run. Pinning and
// unpinning have separate paths but share one request class.
struct ApiEndpoints {
    static constexpr std::string_view GETClub = "clubs/user/get";
    static constexpr std::string_view GETClubInfo = "clubs/club/get";
    static constexpr std::string_view GETOptions = "clubs/club/options/get";
    static constexpr std::string_view SearchClub = "clubs/club/search";
    static constexpr std::string_view JoinClub = "clubs/club/join";
    static constexpr std::string_view LeaveClub = "clubs/club/leave";
    static constexpr std::string_view CloseClub = "clubs/club/close";
    static constexpr std::string_view CreateClub = "clubs/club/create";
    static constexpr std::string_view EditClub = "clubs/club/update";
    static constexpr std::string_view MemberConfirm = "clubs/club/member/confirm";
    static constexpr std::string_view MemberRefuse = "clubs/club/member/refuse";
    static constexpr std::string_view TransferLeader = "clubs/club/leader/transfer";
    static constexpr std::string_view GETMessages = "clubs/user/messages/get";
    static constexpr std::string_view PostMessage = "clubs/user/message/post";
    static constexpr std::string_view PinMessage = "clubs/user/message/pin";
    static constexpr std::string_view UnpinMessage = "clubs/user/message/unpin";
    static constexpr std::string_view MessageRewardCollect = "clubs/user/message/rewards/collect";
    static constexpr std::string_view PurchasePost = "clubs/user/message/purchase/post";
    static constexpr std::string_view MemberStatus = "clubs/user/status/get";
    static constexpr std::string_view CollectTaskReward = "clubs/user/task/rewards/collect";
    static constexpr std::string_view VaultCollect = "clubs/user/vault/collect";
    static constexpr std::string_view VaultUnlock = "clubs/user/vault/unlock";
    static constexpr std::string_view VaultCrack = "clubs/user/vault/crack";
    static constexpr std::string_view RudevavCollect = "clubs/user/rudevav/collect";
    static constexpr std::string_view RudevavHistory = "clubs/club/rudevav/history/get";
    static constexpr std::string_view GETSettings = "clubs/user/settings/get";
    static constexpr std::string_view SETSettings = "clubs/user/settings/set";
};

// The public-data cache's path, outside the table.
inline constexpr std::string_view PublicGetPath = "clubs/clubs/public/get";

// An answer whose "data" is one D (none when absent or null).
template <class D>
struct DataResponse : core::network::BaseResponse {
    // The optional lets a handler tell a missing payload from an empty one: "data" as an empty
    // message list is present, while an absent "data" is not.
    std::optional<D> Data;
    static void Map(foundation::json::Mapper<DataResponse<D>>& m) {
        // The key is spelled out because the JSON name is lower case and the member's name is not.
        m.Field("Data", &DataResponse<D>::Data).Key("data");
    }
};

// Messages wrapped in an object, as the answers to posting and pinning have them.
// GetMessagesRequest receives a bare list instead, hence the two aliases below.
struct NestedMessages {
    std::vector<Message> Messages;
    static void Map(foundation::json::Mapper<NestedMessages>& m);
};

struct CollectRudevavRoot {
    // The type is written as Clubs::Rudevav because the member has the same name and would hide
    // it. The pointer may be null.
    std::shared_ptr<Clubs::Rudevav> Rudevav;
    static void Map(foundation::json::Mapper<CollectRudevavRoot>& m);
};

struct SearchClubResponse : core::network::BaseResponse {
    // A plain vector, not an optional, so a caller can't tell an absent list from a search without
    // hits.
    std::vector<std::shared_ptr<Club>> Clubs;
    static void Map(foundation::json::Mapper<SearchClubResponse>& m);
};

// An answer read by the caller, if at all: "data" as it came.
using RawResponse = DataResponse<foundation::json::Value>;
using ClubGetResponseData = DataResponse<ClubGetResponse::Root>;
using GetClubInfoResponse = DataResponse<std::shared_ptr<Club>>;
using GetClubOptionsResponseData = DataResponse<GetClubOptionsResponse::Root>;
using MemberResponse = DataResponse<std::shared_ptr<Member>>;
using MessagesResponse = DataResponse<std::vector<Message>>;
using NestedMessagesResponse = DataResponse<NestedMessages>;
using MessageResponse = DataResponse<Message>;
using CollectTaskRewardResponse = DataResponse<std::shared_ptr<Task>>;
using VaultResponse = DataResponse<std::shared_ptr<Vault>>;
using CollectRudevavResponse = DataResponse<CollectRudevavRoot>;
using RudevavHistoryResponse = DataResponse<std::shared_ptr<Clubs::Rudevav>>;
using PublicGetResponseData = DataResponse<std::vector<PublicGetResponse::PublicClubData>>;

template <class R>
class ClubsRequest : public core::network::GenericRequest<R> {
public:
    // The transport flags are fixed here, so a derived class supplies only its path. The path is
    // copied into a std::string, and the view need not outlive the constructor.
    explicit ClubsRequest(std::string_view path)
        : core::network::GenericRequest<R>(std::string(path), true, true, false) {}
};

// Answers that are a whole clubs state go to Feature::SetUserClub.
class StateRequest : public ClubsRequest<ClubGetResponseData> {
public:
    using ClubsRequest::ClubsRequest;

protected:
    // An override in a subclass has to call this itself, as joining, leaving, founding and editing
    // do; otherwise the new state never reaches the feature.
    void HandleResponse(ClubGetResponseData& response) override;
};

// Sends no fields of its own: the session tells the backend whose club is meant.
class ClubGetRequest : public StateRequest {
public:
    ClubGetRequest() : StateRequest(ApiEndpoints::GETClub) {}
};

// The options go to Feature::SetOptions; an answer without data leaves the earlier ones in place.
class GetClubOptionsRequest : public ClubsRequest<GetClubOptionsResponseData> {
public:
    GetClubOptionsRequest() : ClubsRequest(ApiEndpoints::GETOptions) {}

protected:
    void HandleResponse(GetClubOptionsResponseData& response) override;
};

// "purchaseAnonymize" true/false or 1/0 goes to Feature::SetAnonymizePayments; absent reads as
// false; any other value keeps the stored choice (a warning).
class GetUserSettingsRequest : public ClubsRequest<RawResponse> {
public:
    GetUserSettingsRequest() : ClubsRequest(ApiEndpoints::GETSettings) {}

protected:
    void HandleResponse(RawResponse& response) override;
};

// Has no handler, so the answer does not change the choice held by Feature. A caller that wants
// the new choice to count at once has to set it there as well.
class SetUserSettingsRequest : public ClubsRequest<RawResponse> {
public:
    explicit SetUserSettingsRequest(bool anonymize);
};

// Looks the club up by `uuid`, whereas JoinClubRequest sends `clubId`; the two are separate fields
// of Club. The club found is left to the caller and does not replace the player's own.
class GetClubInfoRequest : public ClubsRequest<GetClubInfoResponse> {
public:
    explicit GetClubInfoRequest(const std::string& uuid);
    explicit GetClubInfoRequest(const Club& club) : GetClubInfoRequest(club.uuid) {}
};

// The hits are in the answer's Clubs for the caller to read; the feature keeps no search results.
class SearchClubRequest : public ClubsRequest<SearchClubResponse> {
public:
    explicit SearchClubRequest(const std::string& query);
};

// Answer: the state, then the joined or request-sent popup; error 421: the no-club popup.
class JoinClubRequest : public StateRequest {
public:
    // Joins the one club given, by its id; the other constructor sends two flags and no club id.
    explicit JoinClubRequest(const Club& club);
    // The random join.
    JoinClubRequest(bool autoJoin, bool skipAutoCreate);

protected:
    void HandleResponse(ClubGetResponseData& response) override;
    void HandleError(const core::network::RequestError& error) override;
};

// DeletesClub() has its answer from construction on, so a caller can ask it before sending. It
// does not follow later changes: if someone joins between construction and Request(), the flag and
// the popup chosen from it stay the same.
class LeaveClubRequest : public StateRequest {
public:
    LeaveClubRequest();
    bool DeletesClub() const { return _deletesClub; }

protected:
    void HandleResponse(ClubGetResponseData& response) override;

private:
    // Remains false when there is no live feature at construction.
    bool _deletesClub = false;
};

// The fields of founding and editing a club.
struct ClubSettings {
    std::string name;
    std::string logo;
    Club::ClubAccessRule accessRule = Club::ClubAccessRule::Public;
    std::string locale;  // a long locale code
    int levelMin = 1;
    std::string description;
};

// Common part of founding and editing: the constructor writes the fields and HandleError shows the
// failure, while the subclasses add the path and the success popup.
class ClubSettingsRequest : public StateRequest {
public:
    ClubSettingsRequest(std::string_view path, const ClubSettings& settings);

protected:
    void HandleError(const core::network::RequestError& error) override;
};

class CreateClubRequest : public ClubSettingsRequest {
public:
    explicit CreateClubRequest(const ClubSettings& settings)
        : ClubSettingsRequest(ApiEndpoints::CreateClub, settings) {}

protected:
    void HandleResponse(ClubGetResponseData& response) override;
};

// Takes the complete settings, not a difference. Name, logo, access rule, locale and level go out
// each time, so fill in the unchanged ones too: a levelMin left at its default is sent as 1.
class EditClubRequest : public ClubSettingsRequest {
public:
    explicit EditClubRequest(const ClubSettings& settings)
        : ClubSettingsRequest(ApiEndpoints::EditClub, settings) {}

protected:
    void HandleResponse(ClubGetResponseData& response) override;
};

// The leader test runs in the constructor, against the club held at that moment. The member in the
// answer goes to Feature::UpdateMember, and no popup follows.
class MemberConfirmRequest : public ClubsRequest<MemberResponse> {
public:
    explicit MemberConfirmRequest(const std::string& userId);

protected:
    void HandleResponse(MemberResponse& response) override;
};

// Follows the same leader rule as confirming, but the answered member is dropped from the held
// list and a popup reports it.
class MemberRefuseRequest : public ClubsRequest<MemberResponse> {
public:
    explicit MemberRefuseRequest(const std::string& userId);

protected:
    void HandleResponse(MemberResponse& response) override;
};

// Needs no handler of its own: the answer is a whole state, so the inherited one brings in the
// change of leader.
class TransferLeaderRequest : public StateRequest {
public:
    explicit TransferLeaderRequest(const std::string& userId);
};

// `createdBefore` bounds the page in time. `add` decides where the page goes: true puts it in
// front of the held messages, for scrolling back, and false replaces them.
class GetMessagesRequest : public ClubsRequest<MessagesResponse> {
public:
    GetMessagesRequest(std::int64_t createdBefore, bool add,
                       std::optional<std::vector<std::string>> typeFilters = std::nullopt);

protected:
    void HandleResponse(MessagesResponse& response) override;

private:
    // Kept from the constructor, because the answer itself does not tell a first page from a
    // further one.
    bool _add;
};

// The text is cut to its first 300 UTF-16 units, never inside a character.
class PostMessageRequest : public ClubsRequest<NestedMessagesResponse> {
public:
    // Counted in UTF-16 units, not bytes: 300 two-byte letters fit although they take 600 bytes,
    // and 150 emoji of two units each fill the limit.
    static constexpr std::size_t MaxTextUnits = 300;
    PostMessageRequest(const std::string& text, bool pinned);
    // Static and dependent on its argument alone, so the cut can be worked out without making a
    // request.
    static std::string CutText(const std::string& text);
};

// `pin` selects only the path; the field is the same both ways. The answer's list replaces all
// held messages, so older pages loaded before stay only if the answer has them.
class PinMessageRequest : public ClubsRequest<NestedMessagesResponse> {
public:
    PinMessageRequest(int messageId, bool pin);

protected:
    void HandleResponse(NestedMessagesResponse& response) override;
};

class CollectMessageRewardRequest : public ClubsRequest<MessageResponse> {
public:
    explicit CollectMessageRewardRequest(int messageId);

protected:
    void HandleResponse(MessageResponse& response) override;
};

// The answer is kept raw and not stored, so whatever the post changes in the chat has to reach the
// feature by another call.
class PurchasePostRequest : public ClubsRequest<RawResponse> {
public:
    PurchasePostRequest(const std::string& transactionId, bool anonymize, bool remember);
};

// Swaps one task inside the current challenge. An answer that arrives once the challenge is gone,
// or that names an unknown task, is dropped.
class CollectTaskRewardRequest : public ClubsRequest<CollectTaskRewardResponse> {
public:
    explicit CollectTaskRewardRequest(int taskId);

protected:
    void HandleResponse(CollectTaskRewardResponse& response) override;
};

// Collecting and unlocking both answer with the vault, which replaces the one in the current
// challenge. Without a challenge the answer is dropped.
class VaultRequest : public ClubsRequest<VaultResponse> {
public:
    using ClubsRequest::ClubsRequest;

protected:
    void HandleResponse(VaultResponse& response) override;
};

class VaultCollectRequest : public VaultRequest {
public:
    VaultCollectRequest() : VaultRequest(ApiEndpoints::VaultCollect) {}
};

class VaultUnlockRequest : public VaultRequest {
public:
    // The price is sent exactly as the caller gives it.
    explicit VaultUnlockRequest(int unlockJokerPrice);
};

class CollectRudevavRequest : public ClubsRequest<CollectRudevavResponse> {
public:
    CollectRudevavRequest() : ClubsRequest(ApiEndpoints::RudevavCollect) {}

protected:
    void HandleResponse(CollectRudevavResponse& response) override;
};

// Its answer is not taken into the feature, so looking at a past entry does not overwrite the
// current rudevav.
class RudevavHistoryRequest : public ClubsRequest<RudevavHistoryResponse> {
public:
    explicit RudevavHistoryRequest(int historyPosition);
};

// Asks for several clubs in one call, with the ids as one list field. The results are for the
// caller and do not touch the player's club state.
class PublicGetRequest : public ClubsRequest<PublicGetResponseData> {
public:
    explicit PublicGetRequest(const std::vector<std::string>& clubIds);
};

}  // namespace features::social::Clubs
