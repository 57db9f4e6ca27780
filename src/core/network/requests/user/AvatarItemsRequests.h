#pragma once
// The cosmetic-item calls: the player's items with the catalogue, buying with jokers, and
// equipping. Each carries the session, is resent on a bad connection and shows no error; all
// answer AvatarItemsResponse.
//
//   auto buy = std::make_shared<AvatarItemsBuyRequest>("hat_red");       // "itemSlugs":
//   ["hat_red"] auto wear =
//   std::make_shared<AvatarItemsActivateRequest>(std::vector<std::string>{"hat_red"}); co_await
//   wear->RequestAsync();    // the user data now wears the answer's CosmeticsActive
//
// | class                       | path                     | body        |
// |-----------------------------|--------------------------|-------------|
// | AvatarItemsGetRequest       | cosmetic-items/get       | none        |
// | AvatarItemsBuyRequest       | /cosmetic-items/buy      | "itemSlugs" |
// | AvatarItemsActivateRequest  | cosmetic-items/activate  | "itemSlugs" |
//
// Buying changes nothing in the user data (the shop reloads what it shows); equipping sets the
// equipped items to what the backend says it equipped, which may be fewer than asked for.
//
// Rules: main thread only; one call per object.

#include <string>
#include <vector>

#include "core/network/requests/user/AvatarItemsResponse.h"
#include "core/network/transport/GenericRequest.h"

namespace core::network {

class AvatarItemsGetRequest : public GenericRequest<AvatarItemsResponse> {
public:
    AvatarItemsGetRequest();
};

class AvatarItemsBuyRequest : public GenericRequest<AvatarItemsResponse> {
public:
    explicit AvatarItemsBuyRequest(const std::vector<std::string>& slugsToBuy);
    explicit AvatarItemsBuyRequest(const std::string& slugToBuy);
};

class AvatarItemsActivateRequest : public GenericRequest<AvatarItemsResponse> {
public:
    explicit AvatarItemsActivateRequest(const std::vector<std::string>& slugsToActivate);

protected:
    void HandleResponse(AvatarItemsResponse& response) override;
};

}  // namespace core::network
