#include "core/network/requests/user/AvatarItemsRequests.h"

#include "core/network/requests/user/UserAnswers.h"
#include "core/network/transport/ApiEndpoints.h"

namespace core::network {
namespace {

namespace json = foundation::json;

json::Value Slugs(const std::vector<std::string>& slugs) {
    auto array = json::Value::Array();
    for (const auto& slug : slugs) {
        array.Push(json::Value(slug));
    }
    return array;
}

}  // namespace

AvatarItemsGetRequest::AvatarItemsGetRequest()
    : GenericRequest(std::string(ApiEndpoints::CosmeticItemsGet), true, true, false) {}

AvatarItemsBuyRequest::AvatarItemsBuyRequest(const std::vector<std::string>& slugsToBuy)
    : GenericRequest(std::string(ApiEndpoints::CosmeticItemsBuy), true, true, false) {
    AddField("itemSlugs", Slugs(slugsToBuy));
}

AvatarItemsBuyRequest::AvatarItemsBuyRequest(const std::string& slugToBuy)
    : AvatarItemsBuyRequest(std::vector<std::string>{slugToBuy}) {}

AvatarItemsActivateRequest::AvatarItemsActivateRequest(
    const std::vector<std::string>& slugsToActivate)
    : GenericRequest(std::string(ApiEndpoints::CosmeticItemsActivate), true, true, false) {
    AddField("itemSlugs", Slugs(slugsToActivate));
}

void AvatarItemsActivateRequest::HandleResponse(AvatarItemsResponse& response) {
    if (auto* user = UserAnswers::For(Path())) {
        user->SetCosmetics(response.CosmeticsActive);
    }
}

}  // namespace core::network
