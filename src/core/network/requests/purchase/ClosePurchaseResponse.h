#pragma once
// ClosePurchaseResponse: the answer of every store's close call (the backend checked the
// receipt and granted the goods), with the payment bar, a shop progress bar toward extra
// rewards, as this purchase left it.
//
//   {"status": 200, "transactionId": "t-1", "goods": [{"type": "chips", "amount": "5000"}],
//    "user": {"wallet": {"chips": 125000}}, "paymentBar": {"enabled": true, ...}}
//
// Members are read by name without regard to case; the payment bar's "progressBefore" and
// "diff" have keys of their own.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/base/Wallet.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"

namespace core::network {

struct PaymentBarStatus {
    struct PaymentBarReward {
        std::string Currency;
        std::int32_t Amount = 0;
        data::SerializedReward Reward;
        static void Map(foundation::json::Mapper<PaymentBarReward>& m) {
            m.Field("Currency", &PaymentBarReward::Currency);
            m.Field("Amount", &PaymentBarReward::Amount);
            m.Field("Reward", &PaymentBarReward::Reward);
        }
    };

    struct StatusThreshold {
        std::int32_t Amount = 0;
        std::string CurrencySymbol;
        std::int32_t Progress = 0;
        // Progress before this purchase.
        std::int32_t PreviousProgress = 0;
        // The difference as display text.
        std::string Difference = "0";
        data::SerializedReward Reward;
        // Unix seconds.
        std::int32_t EndTime = 0;

        foundation::DateTime EndDate() const { return foundation::UnixTime::ToDateTime(EndTime); }

        static void Map(foundation::json::Mapper<StatusThreshold>& m) {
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
    };

    bool Enabled = false;
    std::int32_t EndTime = 0;
    std::string PriceFormat;
    std::int32_t StartTime = 0;
    std::vector<PaymentBarReward> Rewards;
    std::vector<StatusThreshold> Thresholds;

    // --- Derived, never read from JSON
    foundation::DateTime EndDate() const { return foundation::UnixTime::ToDateTime(EndTime); }
    foundation::DateTime StartDate() const { return foundation::UnixTime::ToDateTime(StartTime); }
    // The end minus the server's time now (DataManager::CurrentServerTime); negative once ended.
    std::chrono::seconds TimeLeft(const foundation::DateTime& serverNow) const;

    static void Map(foundation::json::Mapper<PaymentBarStatus>& m) {
        m.Field("Enabled", &PaymentBarStatus::Enabled);
        m.Field("EndTime", &PaymentBarStatus::EndTime);
        m.Field("PriceFormat", &PaymentBarStatus::PriceFormat);
        m.Field("StartTime", &PaymentBarStatus::StartTime);
        m.Field("Rewards", &PaymentBarStatus::Rewards);
        m.Field("Thresholds", &PaymentBarStatus::Thresholds);
    }
};

struct ClosePurchaseResponse : BaseResponse {
    struct PurchaseError {
        std::int32_t Code = 0;
        std::string Message;
        static void Map(foundation::json::Mapper<PurchaseError>& m) {
            m.Field("Code", &PurchaseError::Code);
            m.Field("Message", &PurchaseError::Message);
        }
    };
    struct UserUpdate {
        network::Wallet Wallet;
        static void Map(foundation::json::Mapper<UserUpdate>& m) {
            m.Field("Wallet", &UserUpdate::Wallet);
        }
    };

    std::vector<PurchaseError> Errors;
    std::optional<UserUpdate> User;
    std::string TransactionId;
    std::vector<data::SerializedReward> Goods;
    std::optional<PaymentBarStatus> PaymentBar;

    static void Map(foundation::json::Mapper<ClosePurchaseResponse>& m) {
        m.Field("Errors", &ClosePurchaseResponse::Errors);
        m.Field("User", &ClosePurchaseResponse::User);
        m.Field("TransactionId", &ClosePurchaseResponse::TransactionId);
        m.Field("Goods", &ClosePurchaseResponse::Goods);
        m.Field("PaymentBar", &ClosePurchaseResponse::PaymentBar);
    }
};

}  // namespace core::network
