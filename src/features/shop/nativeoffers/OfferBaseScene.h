#pragma once
// OfferBaseScene: the big-offer popup "nativeoffers/OfferScene" (namespace
// features::shop::NativeOffers). Opened with the scene parameter "data" (a
// NativeOfferResponse); without it the popup closes at once. It sends the impression, loads the
// pack "nativeoffers/<slug>_<theme>", places the pack's template "offer_prefab" under its
// canvas and fills it: the bonus panel (shown from a total of 1 on), the hidden secondaries of
// the first price point, the countdown (closing the popup when it runs out) and one slot per
// price point, the slot of the largest amount moved behind the others. It then has the store
// load the products and closes on any successful purchase.
//
// Failures: no pack closes the popup; a template whose slot count differs from the offer's
// logs "Offer template pricePoints do not match server count! <theme>" and closes it; a fill
// that throws logs the offer and the failure, traces "NativeOffer error while setting offer
// data" and closes it.
//
// Rules: main thread only. The pack is held until the scene is destroyed; a load that ends
// after that releases what it got.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/shop/nativeoffers/NativeOfferResponse.h"
#include "features/shop/nativeoffers/OfferScenesServices.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace platform::content {
class ContentPack;
}
namespace platform::engine {
class Object;
}

namespace features::shop::NativeOffers {

class OfferPrefab;

// The object template "offer_prefab" of a pack placed under parent, or nullptr when the pack has
// none.
platform::engine::Object* InstantiateOfferPrefab(const platform::content::ContentPack& pack,
                                                 platform::engine::Object& parent);

class OfferBaseScene : public core::scenes::SceneController {
public:
    OfferBaseScene();
    ~OfferBaseScene() override;
    // Those that exist, in the order they were made (the player view reads them).
    static const std::vector<OfferBaseScene*>& Live();

    static constexpr const char* PrefabName = "offer_prefab";
    static constexpr const char* SetUpTrace = "NativeOffer error while setting offer data";

    // The multipliers of the only price point, else those of the highest total (the earlier on
    // a tie); none without price points.
    static const MultipliersOfferData* GetMultipliersOfferData(const NativeOfferResponse* offer);
    static const std::vector<SecondariesHidden>* GetHiddenSecondaries(
        const NativeOfferResponse* offer);
    // The first "expire" of the price points, in list order.
    static std::pair<bool, std::int64_t> OfferExpire(const NativeOfferResponse& offer);

    const std::optional<NativeOfferResponse>& Data() const { return _data; }
    OfferPrefab* Prefab() const { return _prefab; }
    void UpdatePrefab(OfferPrefab& prefab);
    void OnPayment(platform::device::StoreProduct& product);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
    void OnDestroy() override;

private:
    platform::engine::Task<void> Load();

    std::optional<NativeOfferResponse> _data;
    OfferScenesServices::PackRef _loadedOfferBundle;
    OfferPrefab* _prefab = nullptr;
    platform::engine::Subscription _paymentSuccess;
};

// Logs a failed template fill of the offer and closes the scene.
void ReportSetUpFailure(core::scenes::SceneController& scene, const NativeOfferResponse& offer,
                        const std::exception& error);

}  // namespace features::shop::NativeOffers
