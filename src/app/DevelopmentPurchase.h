#pragma once
// DevelopmentPurchase: the client's development way to buy (--buy POINT --store-answer ANSWER).
// Once start-up has ended and the store is ready, it buys the offer product of the price point
// through the running PaymentManager and reports what a player sees as "[player]" lines. The
// answer at the sheet is the store stand-in's standing answer (AnswerEverySheet), which answers
// every sheet of the run alike, this one and those a tap opens:
//
//   paid       the player pays               cancelled  the player closes the sheet
//   declined   the bank declines             deferred   paid later (Play Store pending state)
//   none       the sheet stays open: the run ends there, standing for a kill
//
// It is finished after the purchase's Success or Fail and two more seconds (the lobby reload
// goes out), for "deferred" five seconds after the sheet, for "none" at the sheet. ExitCode is
// 4 when nothing happened within 30 seconds of the purchase, else 0.
//
// Rules: main thread only; Tick once per frame.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Event.h"

namespace platform::device {
class StoreStandIn;
}

namespace app {

class DevelopmentPurchase {
public:
    using Writer = std::function<void(const std::string& text)>;

    // The answers --store-answer takes.
    static bool IsStoreAnswer(const std::string& answer);
    // Makes answer the store's standing answer; each sheet is reported ("Payment sheet: ...").
    static void AnswerEverySheet(platform::device::StoreStandIn& store, const std::string& answer,
                                 Writer write);

    DevelopmentPurchase(std::int32_t pricePoint, std::string storeAnswer, Writer write);
    ~DevelopmentPurchase();
    DevelopmentPurchase(const DevelopmentPurchase&) = delete;
    DevelopmentPurchase& operator=(const DevelopmentPurchase&) = delete;

    // startUpEnded: start-up completed (or stopped at a popup).
    void Tick(bool startUpEnded);
    bool Finished() const { return _state == State::Finished; }
    int ExitCode() const { return _exitCode; }

private:
    enum class State { WaitingForStore, WaitingForSheet, WaitingForOutcome, Lingering, Finished };

    void Finish(int exitCode);
    double Now() const;

    std::int32_t _pricePoint;
    std::string _storeAnswer;
    Writer _write;
    State _state = State::WaitingForStore;
    double _since = 0;
    double _lingerUntil = 0;
    int _sheetsBefore = 0;
    int _exitCode = 0;
    bool _outcome = false;
    platform::engine::Subscription _success;
    platform::engine::Subscription _fail;
};

}  // namespace app
