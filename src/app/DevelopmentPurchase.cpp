/*
 * Carries out one purchase as a state machine that Tick moves on, at most one state per call.
 * PurchaseOffer starts the payment; after that two signals drive the states: the store's count of
 * answered sheets, compared with a snapshot taken beforehand, and the _outcome flag set by the
 * Success and Fail handlers. The handlers only write a line and set that flag, so the state
 * changes in Tick and in Finish, which Tick calls. Finish records the exit code and drops both
 * subscriptions.
 */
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

// Applies twice: from the purchase to the sheet, then afresh from the sheet to the outcome. The
// two messages in Tick spell out 30 s, so change them together with this value.
constexpr double kOutcomeLimitSeconds = 30;
constexpr double kLingerSeconds = 2;
constexpr double kDeferredLingerSeconds = 5;
using SheetAnswer = platform::device::StoreStandIn::SheetAnswer;

struct NamedAnswer {
    const char* name;
    SheetAnswer answer;
};

// Serves both directions, from the flag's text to the SheetAnswer and back for the log. A name
// added here is accepted by IsStoreAnswer at once, but Tick compares "none" and "deferred" by
// their text.
constexpr std::array<NamedAnswer, 5> kAnswers = {{{"paid", SheetAnswer::Paid},
                                                  {"cancelled", SheetAnswer::Cancelled},
                                                  {"declined", SheetAnswer::Declined},
                                                  {"deferred", SheetAnswer::Deferred},
                                                  {"none", SheetAnswer::None}}};

const char* NameOf(SheetAnswer answer) {
    for (const auto& known : kAnswers) {
        if (known.answer == answer) {
            return known.name;
        }
    }
    return "?";
}

}  // namespace

bool DevelopmentPurchase::IsStoreAnswer(const std::string& answer) {
    for (const auto& known : kAnswers) {
        if (answer == known.name) {
            return true;
        }
    }
    return false;
}

// An answer that is not in kAnswers leaves the store as it was and reports nothing.
void DevelopmentPurchase::AnswerEverySheet(platform::device::StoreStandIn& store,
                                           const std::string& answer, Writer write) {
    for (const auto& known : kAnswers) {
        if (answer == known.name) {
            // write is moved away here, so the loop must not come to this call a second time; the
            // return below ensures that.
            store.AnswerSheetsWith(known.answer, [write = std::move(write)](
                                                     const platform::device::StoreProduct& product,
                                                     SheetAnswer given) {
                write("Payment sheet: " + product.definition.storeSpecificId + " for " +
                      product.metadata.localizedPriceString + ", the player answers " +
                      NameOf(given));
            });
            return;
        }
    }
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
            // While any of these is lacking, Tick changes nothing and no limit runs, because
            // _since is set only when the purchase starts.
            if (!startUpEnded || !platform || !payment ||
                !core::payment::PaymentManager::IsInitialized()) {
                return;
            }
            const std::string id =
                core::payment::StoreHelper::GetProductIdentifier(_pricePoint, true);
            _write("Buying " + id + " (price point " + std::to_string(_pricePoint) +
                   "), the store will answer " + _storeAnswer);
            // The handlers capture this, so they must not outlive the object: copying is deleted,
            // and the scoped subscriptions end in Finish or with the object.
            const auto outcome = [this](const char* what) {
                return [this, what](platform::device::StoreProduct& product) {
                    _write(std::string("Purchase ") + what + ": " +
                           product.definition.storeSpecificId);
                    _outcome = true;
                };
            };
            _success = payment->Success.SubscribeScoped(outcome("succeeded"));
            _fail = payment->Fail.SubscribeScoped(outcome("failed"));
            // The subscriptions and this snapshot come before PurchaseOffer, so an outcome or an
            // answered sheet that arrives during that call still counts. With 2 sheets answered
            // earlier, the next state waits until the count is no longer 2.
            _sheetsBefore = platform->Store().SheetsAnswered();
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
            if (!platform || platform->Store().SheetsAnswered() == _sheetsBefore) {
                if (Now() - _since > kOutcomeLimitSeconds) {
                    _write("No payment sheet opened within 30 s");
                    Finish(4);
                }
                return;
            }
            if (_storeAnswer == "none") {
                _write("The run ends with the sheet open (the app is killed)");
                Finish(0);
                return;
            }
            _since = Now();
            _state = State::WaitingForOutcome;
            // Skips WaitingForOutcome, so a deferred payment without Success or Fail does not end
            // with code 4. A sheet seen at 12 s finishes at the first Tick from 17 s on.
            if (_storeAnswer == "deferred") {
                _state = State::Lingering;
                _lingerUntil = Now() + kDeferredLingerSeconds;
            }
            return;
        }
        case State::WaitingForOutcome:
            // The outcome is tested before the limit, so one that arrives in the frame where the
            // limit runs out still leads to code 0.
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
