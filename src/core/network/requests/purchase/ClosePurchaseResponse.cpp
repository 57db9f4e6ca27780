/*
 * Maps the answer of a purchase's close call, from the outer response down to the wallet, the
 * goods and the payment bar with its rewards and thresholds, and works out how long the bar still
 * runs. Each nested type has its own Map, so a change in one JSON object touches one method. Times
 * are mapped as raw Unix seconds, and dates are derived from them on request.
 */
#include "core/network/requests/purchase/ClosePurchaseResponse.h"

namespace core::network {

std::chrono::seconds PaymentBarStatus::TimeLeft(const foundation::DateTime& serverNow) const {
    const int now = foundation::UnixTime::ToTimestamp(serverNow);
    // EndTime is widened to 64 bits first, so that subtracting two 32-bit times far apart cannot
    // overflow. With an end of 1000, a server time of 940 gives 60 seconds and one of 1030 gives
    // -30, which a countdown has to handle.
    return std::chrono::seconds(static_cast<std::int64_t>(EndTime) - now);
}

}  // namespace core::network

namespace core::network {

void PaymentBarStatus::PaymentBarReward::Map(foundation::json::Mapper<PaymentBarReward>& m) {
    m.Field("Currency", &PaymentBarReward::Currency);
    m.Field("Amount", &PaymentBarReward::Amount);
    m.Field("Reward", &PaymentBarReward::Reward);
}

void PaymentBarStatus::StatusThreshold::Map(foundation::json::Mapper<StatusThreshold>& m) {
    m.Field("Amount", &StatusThreshold::Amount);
    m.Field("CurrencySymbol", &StatusThreshold::CurrencySymbol);
    m.Field("Progress", &StatusThreshold::Progress);
    // The backend sends null before a first purchase: 0, quietly.
    m.Field("PreviousProgress", &StatusThreshold::PreviousProgress)
        .Key("progressBefore")
        .SuppressErrorLogging();
    m.Field("Difference", &StatusThreshold::Difference).Key("diff");
    m.Field("Reward", &StatusThreshold::Reward);
    m.Field("EndTime", &StatusThreshold::EndTime);
}

void PaymentBarStatus::Map(foundation::json::Mapper<PaymentBarStatus>& m) {
    m.Field("Enabled", &PaymentBarStatus::Enabled);
    m.Field("EndTime", &PaymentBarStatus::EndTime);
    m.Field("PriceFormat", &PaymentBarStatus::PriceFormat);
    m.Field("StartTime", &PaymentBarStatus::StartTime);
    m.Field("Rewards", &PaymentBarStatus::Rewards);
    m.Field("Thresholds", &PaymentBarStatus::Thresholds);
}

void ClosePurchaseResponse::PurchaseError::Map(foundation::json::Mapper<PurchaseError>& m) {
    m.Field("Code", &PurchaseError::Code);
    m.Field("Message", &PurchaseError::Message);
}

void ClosePurchaseResponse::UserUpdate::Map(foundation::json::Mapper<UserUpdate>& m) {
    m.Field("Wallet", &UserUpdate::Wallet);
}

void ClosePurchaseResponse::Map(foundation::json::Mapper<ClosePurchaseResponse>& m) {
    m.Field("Errors", &ClosePurchaseResponse::Errors);
    m.Field("User", &ClosePurchaseResponse::User);
    m.Field("TransactionId", &ClosePurchaseResponse::TransactionId);
    m.Field("Goods", &ClosePurchaseResponse::Goods);
    // PaymentBar, like User above, is optional and starts empty, so callers must test it before
    // reading it.
    m.Field("PaymentBar", &ClosePurchaseResponse::PaymentBar);
}

}  // namespace core::network
