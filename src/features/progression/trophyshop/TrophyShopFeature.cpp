#include "features/progression/trophyshop/TrophyShopFeature.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Ref.h"

namespace features::progression::TrophyShop {

namespace {

struct CurrenciesData {
    std::int64_t Amount = 0;
    std::string Currency;

    static void Map(foundation::json::Mapper<CurrenciesData>& m) {
        m.Field("Amount", &CurrenciesData::Amount);
        m.Field("Currency", &CurrenciesData::Currency);
    }
};

struct ShopInitData {
    std::int64_t Amount = 0;
    std::string UserId;
    std::vector<CurrenciesData> Currencies;

    static void Map(foundation::json::Mapper<ShopInitData>& m) {
        m.Field("Amount", &ShopInitData::Amount);
        m.Field("UserId", &ShopInitData::UserId);
        m.Field("Currencies", &ShopInitData::Currencies);
    }
};

struct DataResponse {
    std::optional<ShopInitData> Wallet;

    static void Map(foundation::json::Mapper<DataResponse>& m) {
        m.Field("Wallet", &DataResponse::Wallet);
    }
};

struct ShopUserInitResponse : core::network::BaseResponse {
    std::optional<DataResponse> Payload;

    static void Map(foundation::json::Mapper<ShopUserInitResponse>& m) {
        m.Field("Payload", &ShopUserInitResponse::Payload);
    }
};

class GetUserTrophiesRequest : public core::network::GenericRequest<ShopUserInitResponse> {
public:
    GetUserTrophiesRequest() : GenericRequest("premiumshop/userinit", true, true, false) {}
};

}  // namespace

void Feature::SetWallet(std::int64_t value) {
    _wallet = value;
    SetDirty();
}

void Feature::SetGemsWallet(std::int64_t value) {
    _gemsWallet = value;
    SetDirty();
}

void Feature::RequestWallet() {
    const platform::engine::Ref<Feature> self(this);
    std::make_shared<GetUserTrophiesRequest>()->Request(
        [self](const std::shared_ptr<ShopUserInitResponse>& answer) {
            auto* feature = self.Get();
            if (!feature || !answer) {
                return;
            }
            const auto& wallet =
                answer->Payload ? answer->Payload->Wallet : std::optional<ShopInitData>();
            feature->SetWallet(wallet ? wallet->Amount : 0);
            std::int64_t gems = 0;
            if (wallet) {
                for (const auto& currency : wallet->Currencies) {
                    if (currency.Currency == GemsCurrency) {
                        gems = currency.Amount;
                        break;
                    }
                }
            }
            feature->SetGemsWallet(gems);
        });
}

platform::engine::Task<void> Feature::InitializeAsync() {
    RequestWallet();
    co_return;
}

}  // namespace features::progression::TrophyShop
