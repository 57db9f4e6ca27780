#pragma once
// IUserAnswerSink: what the answers of the user calls write into the player's data: the locale,
// the uploaded avatar, the equipped cosmetics and the daily chips bonus with the chip balance
// it raises. The data manager's user record implements it; each setter behaves exactly as the
// record's own setter of that name. UserAnswers finds the record that takes an answer.
//
// Rules: main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/AvatarCosmeticData.h"

namespace core::network {

class IUserAnswerSink {
public:
    virtual ~IUserAnswerSink() = default;

    virtual void SetLocaleLong(std::string localeLong) = 0;
    virtual void SetAvatar(const std::string& avatar) = 0;
    virtual void SetCosmetics(std::optional<std::vector<AvatarCosmeticData>> cosmetics) = 0;
    virtual void SetDailyChipsBonus(std::int32_t amount, std::int32_t nextBook) = 0;
    virtual std::int64_t WalletChips() const = 0;
    virtual void SetWalletChips(std::int64_t chips) = 0;
};

}  // namespace core::network
