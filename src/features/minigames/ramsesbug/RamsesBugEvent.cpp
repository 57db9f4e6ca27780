/*
 * Keeps the wall event's state and works out its risk bets. Activation starts the push listener
 * and then requests the data; the answer and later pushes both end in SetData, which replaces the
 * bug count, progress, prizes and limits together and marks the event dirty. The risk figures are
 * not stored: they are computed from the current wallet at each call, with only the chosen step
 * kept. Static variants take the wallet as a parameter, so the same maths runs without a data
 * manager.
 */
#include "features/minigames/ramsesbug/RamsesBugEvent.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/feature/TeaserType.h"
#include "core/network/socket/PushEnvelope.h"
#include "core/scenes/Notification.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/ramsesbug/BugsCollectedNotification.h"
#include "features/minigames/ramsesbug/RamsesBugLogChannel.h"
#include "features/minigames/ramsesbug/RamsesBugRequests.h"
#include "foundation/Log.h"
#include "foundation/extensions/Numbers.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::minigames::RamsesBug {

namespace {

using foundation::Log;

// A function-local static is built on first use, so SetServices works however early it is called.
Event::Services& Installed() {
    static Event::Services services;
    return services;
}

// The single-precision factors as the backend's client computes them, and an exact half.
constexpr std::array<double, Event::RiskBetStepsTotal> kStepFactors = {
    static_cast<double>(0.1f), static_cast<double>(0.2f), static_cast<double>(0.3f),
    static_cast<double>(0.4f), 0.5};

// Round half to even (the default rounding mode).
double RoundEven(double value) {
    // Follows the thread's current rounding mode; under the default one 2.5 gives 2 and 3.5 gives
    // 4.
    return std::nearbyint(value);
}

void ShowToast(std::shared_ptr<core::scenes::NotificationBase> toast) {
    // An installed hook replaces the toast service entirely. With neither a hook nor a running
    // service the toast is dropped.
    if (const auto& hook = Installed().showNotification) {
        hook(std::move(toast));
        return;
    }
    if (auto* notifications = core::scenes::Notification::Running()) {
        notifications->ShowNotification(std::move(toast));
    }
}

}  // namespace

void Event::SetServices(Services services) {
    Installed() = std::move(services);
}

bool Event::IsEvent(const Config& config) const {
    return config.EventType == EventTypeName;
}

// The parameter is ignored: the base always gets false, and the teasers are added once the data
// request has ended.
void Event::Activate(bool) {
    BaseEvent<Event>::Activate(false);
    // Listening starts before the request goes out, so a push that comes in while the answer is
    // pending is still applied.
    ListenToPush(std::string(PushKey), [this](const auto& message) { ParseMessage(message); });
    // The answer may arrive after the event is gone; the Ref then yields null, where a plain
    // pointer would dangle.
    const platform::engine::Ref<Event> self(this);
    const auto addTeasers = [self] {
        if (auto* event = self.Get()) {
            event->AddTeaser();
        }
    };
    // Neither callback touches the state, because DataRequest::HandleResponse applies the answer.
    std::make_shared<DataRequest>()->Request([addTeasers](const auto&) { addTeasers(); },
                                             [addTeasers](const auto&) { addTeasers(); });
}

void Event::SetData(const Data& data) {
    _bugsCollected = data.BallsCollected;
    // NaN or infinity counts as 0, since converting it to int would be undefined. Flooring keeps
    // an unfinished bug below 100: 57.9 becomes 57 and 99.9 becomes 99.
    const double progress = std::isfinite(data.BallProgress)
                                ? std::clamp(std::floor(data.BallProgress), 0.0, 100.0)
                                : 0.0;
    _bugProgress = foundation::ExtensionMethods::ToFloatPercent(static_cast<int>(progress));
    _prizes = data.Prizes;
    _riskPrizes = data.RiskPrizes;
    _minBugs = data.BallsMin;
    _maxBugs = data.BallsMax;
    _minRiskBugs = data.BallsRiskMin;
    _maxRiskBugs = data.BallsRiskMax;
    SetDirty();
}

// The raw count is stored and limited on reading, so a backend count of 5 reads as 3 and a
// negative one as 0.
int Event::BugsCollected() const {
    return std::clamp(_bugsCollected, 0, MaxCollected);
}

void Event::SetRiskPrizes(std::vector<std::int64_t> prizes) {
    _riskPrizes = std::move(prizes);
    SetDirty();
}

bool Event::EnoughBugsCollected() const {
    // Before any data the minimum is 0, and 0 >= 0 would pass as enough; the first test prevents
    // that.
    return _minBugs >= 1 && BugsCollected() >= _minBugs;
}

void Event::SetRiskBetStep(int step) {
    // RiskBetAmount uses the step as an array index without a check, so it must stay within 0..4.
    _riskBetStep = std::clamp(step, 0, RiskBetStepsTotal - 1);
    SetDirty();
}

std::int64_t Event::WalletChips() {
    const auto* data = core::data::DataManager::Running();
    return data ? data->User().WalletChips() : 0;
}

std::array<std::int64_t, Event::RiskBetStepsTotal> Event::RiskBetStepsFor(std::int64_t wallet) {
    std::array<std::int64_t, RiskBetStepsTotal> steps{};
    if (wallet <= 0) {
        return steps;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The widened float factors lie slightly above their decimal values, which shows at large
        // balances: a wallet of 1 000 000 000 gives a first step of 100 000 001. Plain 0.1 would
        // give a different amount.
        steps[i] =
            static_cast<std::int64_t>(RoundEven(static_cast<double>(wallet) * kStepFactors[i]));
    }
    return steps;
}

// Gives the bet's share of the wallet in whole percent. A bet of 125 000 from 1 000 000 is 12.5,
// which rounds to the even 12.
int Event::BetStepFor(std::int64_t betAmount, std::int64_t wallet) {
    if (wallet <= 0) {
        return 0;
    }
    const auto share =
        static_cast<float>(static_cast<long double>(betAmount) / static_cast<long double>(wallet));
    const float percent = share * 100.0f;
    if (!std::isfinite(percent)) {
        return 0;
    }
    return static_cast<int>(std::nearbyint(percent));
}

std::int64_t Event::MaxWinFor(std::int64_t betAmount, std::int64_t wallet) {
    const double v =
        static_cast<double>(betAmount) * static_cast<double>(BetStepFor(betAmount, wallet));
    // Also catches NaN, and keeps 0 and negative values away from log10.
    if (!(v > 0)) {
        return 0;
    }
    const double power = std::pow(10.0, std::floor(std::log10(v)) + 1);
    // Below 40 the granularity would round to 0; one chip keeps the division defined.
    const double g = std::max(1.0, RoundEven(power * 0.025));
    // Rounds to a multiple of g. A bet of 123 456 from 1 000 000 is 12%, so v = 1 481 472, power =
    // 10 000 000 and g = 250 000; v / g = 5.93 rounds to 6, giving 1 500 000.
    return static_cast<std::int64_t>(g * RoundEven(v / g));
}

std::array<std::int64_t, Event::RiskBetStepsTotal> Event::RiskBetSteps() const {
    return RiskBetStepsFor(WalletChips());
}

std::int64_t Event::RiskBetAmount() const {
    // Follows the wallet: the same step yields another amount once the balance changes.
    return RiskBetSteps()[static_cast<std::size_t>(_riskBetStep)];
}

int Event::BetStepFromBetAmount(std::int64_t betAmount) const {
    return BetStepFor(betAmount, WalletChips());
}

std::int64_t Event::MaxWinAmountFromBetAmount(std::int64_t betAmount) const {
    return MaxWinFor(betAmount, WalletChips());
}

void Event::ParseMessage(const foundation::json::Value& message) {
    const auto payload = core::network::PushEnvelope::Read(message).ObjectPayload();
    if (!payload) {
        Log::Warning("Wall push without an object payload; ignored", LogChannelName);
        return;
    }
    const auto type = payload->FindIgnoreCase("type");
    // Other payload types under this key are skipped without a log line.
    if (!type || !type->IsString() || type->AsString() != PayloadType) {
        return;
    }
    Data data;
    try {
        // Read into a local record first, so a failed read cannot leave the event half updated.
        data = foundation::json::Read<Data>(*payload, PushKey);
    } catch (const std::exception& e) {
        Log::Warning(std::string("Wall push not readable, state kept: ") + e.what(),
                     LogChannelName);
        return;
    }
    // Both counts are the limited ones, so a raw rise from 3 to 4 shows no toast.
    const int before = BugsCollected();
    SetData(data);
    const int after = BugsCollected();
    if (after > before) {
        // The second argument is the number of bugs still missing; it is 0 or negative once the
        // minimum is reached.
        ShowToast(std::make_shared<BugsCollectedNotification>(after, _minBugs - after));
    }
}

void Event::OpenGameScene() {
    // Without a running scenes manager the call does nothing.
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(GameSceneAddress));
    }
}

void Event::OpenHelpPopup() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(HelpSceneAddress));
    }
}

std::optional<core::feature::TeaserList> Event::GetGameTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Game, std::string(GameTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetTabTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Tab, std::string(TabTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetBigTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Big, std::string(BigTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetBarTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(BarTeaserAddress));
}

}  // namespace features::minigames::RamsesBug
