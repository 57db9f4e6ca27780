// Feeds arbitrary shop pushes and answers to the features that read them: a "suite_user_offer"
// message to the native offers, a "suite_user_bailout2" message to the bail-outs, an answer
// body to the bail-out collect, a "suite_user_payment-box" message or a chest list answer to the
// payment box, a "_user_piggy-bank" message or a "piggy-bank/get", "buy" or "crack" answer to
// the piggy bank. An offer that gets through is read the way its popups read it (bonuses, expiry,
// best card, card themes); a bail-out must name one of the three layouts; every chest the
// payment box keeps must read its status and index (the views read them unguarded).
// Failures that the parts report by throwing (a payload that does not map, a step out of range,
// a bonus that is no whole number) are fine; crashes and other exceptions are not.
//
// Input: [kind][message or answer body...]; kind % 9: 0 an offer push, 1 a bail-out push,
// 2 a collect answer, 3 a payment box push, 4 a payment box answer, 5 a piggy-bank push, 6 a
// piggy-bank "get" answer, 7 a buy answer (bought for free or in the store), 8 a crack answer.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FuzzFixture.h"
#include "features/shop/bailout/BailoutFeature.h"
#include "features/shop/nativeoffers/NativeOffersFeature.h"
#include "features/shop/nativeoffers/OfferBaseScene.h"
#include "features/shop/nativeoffers/OfferCardBaseScene.h"
#include "features/shop/paymentbox/PaymentBoxFeature.h"
#include "features/shop/piggybank/PiggybankFeature.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/net/http/HttpResponse.h"

namespace Bailout = features::shop::Bailout;
namespace NativeOffers = features::shop::NativeOffers;
namespace PaymentBox = features::shop::PaymentBox;
namespace Piggybank = features::shop::Piggybank;
namespace json = foundation::json;

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The offer as the popups read it.
void ReadOffer(const NativeOffers::NativeOfferResponse& offer) {
    Check(NativeOffers::Feature::ValidateOfferData(offer));
    try {
        (void)NativeOffers::OfferBaseScene::OfferExpire(offer);
        if (const auto* multipliers =
                NativeOffers::OfferBaseScene::GetMultipliersOfferData(&offer)) {
            (void)multipliers->ShopValue();
            (void)multipliers->LoyaltyValue();
            (void)multipliers->SaleValue();
        }
    } catch (const std::invalid_argument&) {
        return;
    }
    (void)NativeOffers::OfferBaseScene::GetHiddenSecondaries(&offer);
    const auto* best = NativeOffers::OfferCardBaseScene::GetBestOffer(offer);
    Check(best == nullptr || (offer.PricePoints && !offer.PricePoints->empty()));
    for (const auto& pricePoint : *offer.PricePoints) {
        (void)NativeOffers::OfferCardBaseScene::CardTheme(pricePoint);
        (void)NativeOffers::PrimaryAmount(pricePoint);
    }
}

// Every chest the feature keeps, as its teasers and scenes read it.
void ReadChests(const PaymentBox::Feature& feature) {
    if (const auto* active = feature.ActiveBox()) {
        (void)PaymentBox::BoxStatusName(active->Status());
        (void)active->IsXMasBox();
    }
    if (const auto& data = feature.RequestData()) {
        for (const auto* list : {&data->Active, &data->Open}) {
            for (const auto& box : *list) {
                (void)box.Status();
                (void)box.IsXMasBox();
            }
        }
    }
}

// The piggy bank's data as its scene and teasers read it.
void ReadPig(const Piggybank::Feature& feature) {
    const auto& data = feature.Data();
    const int max = data.MaxAvailableStage();
    Check(max >= 0 && max <= Piggybank::StageCount);
    (void)data.Info(data.SelectedStage);
    (void)data.Info(max);
    (void)data.GetChipMultiplier();
    Check(!feature.DefaultScenePath().empty());
}

platform::engine::Task<bool> Preloaded(std::string) {
    co_return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        fuzzsupport::QuietProcess();
        return true;
    }();
    (void)quiet;
    if (size < 1) {
        return 0;
    }
    const std::uint8_t kind = data[0] % 9;
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);

    NativeOffers::Feature::Services offers;
    offers.preloadBundle = &Preloaded;
    offers.queuePopupScene = [](const std::string&, foundation::SceneParameter parameter) {
        const auto* offer = std::any_cast<NativeOffers::NativeOfferResponse>(
            parameter.Find(NativeOffers::Feature::DataKey));
        Check(offer != nullptr);
        ReadOffer(*offer);
    };
    offers.storeInitialized = [] { return true; };
    NativeOffers::Feature::SetServices(std::move(offers));
    Bailout::Feature::Services bailouts;
    bailouts.queueOverlayScene = [](const std::string& address, foundation::SceneParameter) {
        Check(address == Bailout::Feature::Single01LayerAddress ||
              address == Bailout::Feature::Single02LayerAddress ||
              address == Bailout::Feature::DoubleLayerAddress);
    };
    bailouts.reloadSession = [](bool force) { Check(!force); };
    Bailout::Feature::SetServices(std::move(bailouts));
    PaymentBox::Feature::Services boxes;
    boxes.showOverlayScene = [](const std::string&, std::optional<foundation::SceneParameter>) {};
    PaymentBox::Feature::SetServices(std::move(boxes));
    Piggybank::Feature::Services pigs;
    pigs.showOverlayScene = [](const std::string&, std::optional<foundation::SceneParameter>,
                               bool) {};
    pigs.purchase = [](const std::string&, const std::string&, const std::string&, bool, bool) {};
    pigs.productIdentifier = [](std::int32_t point) { return "offer_" + std::to_string(point); };
    pigs.popupAutoStart = [] { return true; };
    Piggybank::Feature::SetServices(std::move(pigs));

    fuzzsupport::FuzzInput input;
    auto& loop = input.Loop();
    {
        auto& backend = input.Backend();
        auto& root = platform::engine::Object::Create("Shop");
        auto& nativeOffers = root.AddComponent<NativeOffers::Feature>();
        auto& bailout = root.AddComponent<Bailout::Feature>();
        auto& paymentBox = root.AddComponent<PaymentBox::Feature>();
        auto& piggy = root.AddComponent<Piggybank::Feature>();
        loop.RunFrame();
        if (kind >= 6) {
            if (kind == 6) {
                piggy.RequestInitData(true);
            } else if (kind == 7) {
                piggy.StartBuyProcess();
            } else {
                piggy.CollectBoughtReward();
            }
            backend.AnswerEveryExchange(fuzzsupport::OkAnswer(body), 20);
            ReadPig(piggy);
        } else if (kind == 2) {
            Bailout::Feature::SendCollectBailoutRequest([](bool) {}).Forget();
            backend.AnswerEveryExchange(fuzzsupport::OkAnswer(body), 20);
        } else if (kind == 4) {
            paymentBox.SendGetDataRequest(
                [&paymentBox](const PaymentBox::PaymentBoxData&) { ReadChests(paymentBox); });
            backend.AnswerEveryExchange(fuzzsupport::OkAnswer(body), 20);
            ReadChests(paymentBox);
        } else {
            std::optional<json::Value> message;
            try {
                message = json::Value::Parse(body);
            } catch (const std::exception&) {
                message.reset();
            }
            if (message) {
                try {
                    if (kind == 0) {
                        nativeOffers.ParseMessage(*message);
                    } else if (kind == 1) {
                        bailout.ParseMessage(*message);
                    } else if (kind == 5) {
                        piggy.ParseMessage(*message);
                        ReadPig(piggy);
                    } else {
                        paymentBox.ParseMessage(*message);
                        ReadChests(paymentBox);
                    }
                } catch (const json::TypeError&) {
                } catch (const std::out_of_range&) {
                }
            }
            loop.RunFrames(3);
        }
    }
    loop.RunFrames(2);
    NativeOffers::Feature::SetServices({});
    Bailout::Feature::SetServices({});
    PaymentBox::Feature::SetServices({});
    Piggybank::Feature::SetServices({});
    return 0;
}
