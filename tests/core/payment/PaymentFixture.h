/*
 * Lets a test play the player, the store and the backend around one PaymentManager. The
 * constructor fills process-wide hooks that point into the fixture and the destructor empties them
 * again, while the manager reaches the store and settings through the lambdas of Services.
 * Whatever the code reports lands in tracked, crumbs and the counters. A usual run is
 * StartManager, OpenSheet, a payment completed on the store, a few frames and then an answer to
 * the close.
 */
#pragma once
// A purchase manager on the manual clock with the store stand-in (Google Play, data in a
// fresh folder) and the request framework's exchanges answered by the test.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/Config.h"
#include "core/network/ApiFixture.h"
#include "core/network/requests/purchase/PurchaseCloseRequests.h"
#include "core/payment/PaymentManager.h"
#include "core/payment/PaymentTracking.h"
#include "platform/device/services/store/StoreStandIn.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

namespace paymenttest {

using core::payment::PaymentKpi;
using core::payment::PaymentManager;
using platform::device::StoreKind;
using platform::device::StoreProduct;
using platform::device::StoreStandIn;

inline constexpr const char* kOffer499 = "offer_499_playstore";
inline constexpr const char* kOffer999 = "offer_999_playstore";
// Holds one reward, which a paid purchase logs as "Found 1 rewards:".
inline constexpr const char* kCloseOk =
    R"({"status":200,"transactionId":"vt-000001","goods":[{"type":"chips","amount":"1750000"}]})";

class PaymentTest : public apitest::ApiTest {
protected:
    PaymentTest() {
        // The manager's initialisation state is static, so it would otherwise carry over from the
        // test before.
        PaymentManager::ForgetStore();
        foundation::LogSettings logSettings;
        logSettings.tags = {"mapi", "payment"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"payment"}});
        core::Configuration::ConfigServices config;
        // The product ids end in this name: loading price point 499 yields offer_499_playstore.
        config.androidTargetStoreName = [] { return std::string("playstore"); };
        core::Configuration::Config::SetServices(std::move(config));
        core::payment::PaymentTracking::SetHook(
            [this](const PaymentKpi& kpi) { tracked.push_back(kpi); });
        core::network::PurchaseCloseRequest::SetSessionRefresh([this] { ++sessionRefreshes; });
        foundation::Log::BreadcrumbTraceImpl =
            [this](const std::string& type, const std::optional<foundation::BreadcrumbMetadata>&) {
                crumbs.push_back(type);
            };
        MakeStore();
    }
    ~PaymentTest() override {
        // The manager goes first because it works on a raw pointer to the store. The hooks below
        // are emptied because their lambdas hold this fixture's address.
        manager.reset();
        store.reset();
        PaymentManager::ForgetStore();
        core::Configuration::Config::SetServices({});
        core::payment::PaymentTracking::SetHook({});
        core::network::PurchaseCloseRequest::SetSessionRefresh({});
        foundation::Log::BreadcrumbTraceImpl = {};
    }

    // A store on the same data folder, as after a restart of the device.
    void MakeStore() {
        // The new store reads the folder of the old one, so unconfirmed payments are still there,
        // while the catalogue has to be added again. The assignment destroys the old store, so
        // pointers into it must not be used afterwards.
        store = std::make_unique<StoreStandIn>(loop, StoreKind::GooglePlay, dir.path,
                                               "com.example.vantaro");
        store->AddCatalogProduct({"offer_299_playstore", 2.99, "EUR", "1,000,000 chips", ""});
        store->AddCatalogProduct({kOffer499, 4.99, "EUR", "1,750,000 chips", ""});
        store->AddCatalogProduct({kOffer999, 9.99, "EUR", "4,000,000 chips", ""});
    }

    // Leaves reconnectSocket and whenSessionReady unset. A test that needs to hold back the
    // session adds its own hook to the returned value.
    PaymentManager::Services Services() {
        PaymentManager::Services services;
        // Looks the store up on each call, so a running manager sees the store that a later
        // MakeStore put in place.
        services.store = [this]() -> platform::device::IStoreService* { return store.get(); };
        services.settings = [this] { return &settings; };
        services.now = [] {
            return std::chrono::system_clock::from_time_t(1'704'031'500);  // 31.12.2023 14:05 UTC
        };
        services.showPurchaseResult = [this](const core::network::ClosePurchaseResponse&) {
            ++resultPopups;
        };
        services.reloadClusters = [this] { ++clusterReloads; };
        return services;
    }

    // A new manager (an app start or reload), stepped until the store has answered.
    void StartManager() {
        // Destroys the old manager before the new one is built; the assignment alone would let
        // both exist for a moment.
        manager.reset();
        manager = std::make_unique<PaymentManager>(Services());
        loop.RunFrames(3);
    }

    std::vector<std::string> TrackedEvents() const {
        std::vector<std::string> events;
        for (const auto& kpi : tracked) {
            events.push_back(kpi.event);
        }
        return events;
    }

    bool Crumb(const std::string& text) const {
        return std::find(crumbs.begin(), crumbs.end(), text) != crumbs.end();
    }

    // The paths of the exchanges sent so far.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : sent) {
            // Cuts off the host, leaving for example "/purchase/playstore/open". An address
            // without "/purchase/" is kept whole.
            const auto at = request.url.find("/purchase/");
            paths.push_back(at == std::string::npos ? request.url : request.url.substr(at));
        }
        return paths;
    }

    // Purchase of a catalogue product up to its open payment sheet.
    void OpenSheet(const std::string& id, bool showSummary = true) {
        // Needs a started manager. The answer below goes to the exchange at the front of pending,
        // so no earlier one may still be waiting.
        manager->Purchase(id, "chips-499", "cart-1", showSummary, false);
        loop.RunFrames(2);
        AnswerJson(R"({"status":200})");
        RunUntilSheet();
    }
    // The open's answer travels up a few awaiting tasks, a frame each.
    void RunUntilSheet() {
        // Gives up silently after 20 frames, so a test that depends on the sheet has to check that
        // it is open.
        for (int frame = 0; frame < 20 && !store->IsPaymentSheetOpen(); ++frame) {
            loop.RunFrame();
        }
    }

    // Declared before settings and store because both use its path; members are built in this
    // order and destroyed in reverse.
    testsupport::TempDir dir{"payment-test"};
    platform::storage::SettingsStore settings{dir.path};
    std::unique_ptr<StoreStandIn> store;
    std::unique_ptr<PaymentManager> manager;
    std::vector<PaymentKpi> tracked;
    std::vector<std::string> crumbs;
    int sessionRefreshes = 0;
    int resultPopups = 0;
    int clusterReloads = 0;
};

}  // namespace paymenttest
