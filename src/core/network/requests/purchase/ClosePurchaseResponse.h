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
        static void Map(foundation::json::Mapper<PaymentBarReward>& m);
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

        static void Map(foundation::json::Mapper<StatusThreshold>& m);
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

    static void Map(foundation::json::Mapper<PaymentBarStatus>& m);
};

struct ClosePurchaseResponse : BaseResponse {
    struct PurchaseError {
        std::int32_t Code = 0;
        std::string Message;
        static void Map(foundation::json::Mapper<PurchaseError>& m);
    };
    struct UserUpdate {
        network::Wallet Wallet;
        static void Map(foundation::json::Mapper<UserUpdate>& m);
    };

    std::vector<PurchaseError> Errors;
    std::optional<UserUpdate> User;
    std::string TransactionId;
    std::vector<data::SerializedReward> Goods;
    std::optional<PaymentBarStatus> PaymentBar;

    static void Map(foundation::json::Mapper<ClosePurchaseResponse>& m);
};

}  // namespace core::network
