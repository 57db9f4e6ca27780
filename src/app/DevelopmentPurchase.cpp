#include "app/DevelopmentPurchase.h"

#include <array>

#include "app/App.h"
#include "app/AppPlatform.h"
#include "core/payment/PaymentManager.h"
#include "core/payment/StoreHelper.h"
#include "platform/device/services/store/StoreStandIn.h"
#include "platform/engine/Time.h"

namespace app {
namespace {

constexpr double kOutcomeLimitSeconds = 30;
constexpr double kLingerSeconds = 2;
constexpr double kDeferredLingerSeconds = 5;
constexpr std::array<const char*, 5> kAnswers = {"paid", "cancelled", "declined", "deferred",
                                                 "none"};

}  // namespace

bool DevelopmentPurchase::IsStoreAnswer(const std::string& answer) {
    for (const char* known : kAnswers) {
        if (answer == known) {
            return true;
        }
    }
    return false;
}

DevelopmentPurchase::DevelopmentPurchase(std::int32_t pricePoint, std::string storeAnswer,
                                         Writer write)
    : _pricePoint(pricePoint), _storeAnswer(std::move(storeAnswer)), _write(std::move(write)) {}

DevelopmentPurchase::~DevelopmentPurchase() = default;

double DevelopmentPurchase::Now() const {
    return platform::engine::Time::UnscaledNow();
}

void DevelopmentPurchase::Finish(int exitCode) {
    _exitCode = exitCode;
    _state = State::Finished;
    _success.Reset();
    _fail.Reset();
}

void DevelopmentPurchase::Tick(bool startUpEnded) {
    auto* platform = AppPlatform::Current();
    auto* app = App::Instance();
    auto* payment = app ? app->Payment() : nullptr;
    switch (_state) {
        case State::WaitingForStore: {
            if (!startUpEnded || !platform || !payment ||
                !core::payment::PaymentManager::IsInitialized()) {
                return;
            }
            const std::string id =
                core::payment::StoreHelper::GetProductIdentifier(_pricePoint, true);
            _write("Buying " + id + " (price point " + std::to_string(_pricePoint) +
                   "), the store will answer " + _storeAnswer);
            const auto outcome = [this](const char* what) {
                return [this, what](platform::device::StoreProduct& product) {
                    _write(std::string("Purchase ") + what + ": " +
                           product.definition.storeSpecificId);
                    _outcome = true;
                };
            };
            _success = payment->Success.SubscribeScoped(outcome("succeeded"));
            _fail = payment->Fail.SubscribeScoped(outcome("failed"));
            payment->PurchaseOffer(_pricePoint, "");
            _state = State::WaitingForSheet;
            _since = Now();
            return;
        }
        case State::WaitingForSheet: {
            if (_outcome) {  // ended before any sheet (a payment still held closes again)
                _state = State::Lingering;
                _lingerUntil = Now() + kLingerSeconds;
                return;
            }
            if (!platform || !platform->Store().IsPaymentSheetOpen()) {
                if (Now() - _since > kOutcomeLimitSeconds) {
                    _write("No payment sheet opened within 30 s");
                    Finish(4);
                }
                return;
            }
            auto& store = platform->Store();
            const auto requests = store.PurchaseRequests();
            const std::string id = requests.empty() ? std::string() : requests.back();
            const auto* product = store.WithStoreSpecificId(id);
            _write("Payment sheet: " + id + " for " +
                   (product ? product->metadata.localizedPriceString : std::string("?")) +
                   ", the player answers " + _storeAnswer);
            if (_storeAnswer == "none") {
                _write("The run ends with the sheet open (the app is killed)");
                Finish(0);
                return;
            }
            if (_storeAnswer == "paid") {
                store.CompletePurchase();
            } else if (_storeAnswer == "deferred") {
                store.CompletePurchase(true);
            } else if (_storeAnswer == "cancelled") {
                store.CancelPurchase();
            } else {
                store.FailPurchase(platform::device::PurchaseFailureReason::PaymentDeclined);
            }
            _since = Now();
            _state = State::WaitingForOutcome;
            if (_storeAnswer == "deferred") {
                _state = State::Lingering;
                _lingerUntil = Now() + kDeferredLingerSeconds;
            }
            return;
        }
        case State::WaitingForOutcome:
            if (_outcome) {
                _state = State::Lingering;
                _lingerUntil = Now() + kLingerSeconds;
            } else if (Now() - _since > kOutcomeLimitSeconds) {
                _write("The purchase had no outcome within 30 s");
                Finish(4);
            }
            return;
        case State::Lingering:
            if (Now() >= _lingerUntil) {
                Finish(0);
            }
            return;
        case State::Finished:
            return;
    }
}

}  // namespace app
