/*
 * Packs a win into the notification's data map for MyRudevavNotificationPrefab to read back by
 * key.
 */
#include "features/leagues/myrudevav/MyRudevavNotification.h"

namespace features::leagues::MyRudevav {

MyRudevavNotification::MyRudevavNotification(const std::optional<std::string>& userName,
                                             std::optional<std::int32_t> hits,
                                             std::optional<std::int64_t> winAmount) {
    PrefabAddress = std::string(Address);
    if (userName) {
        Data.emplace(std::string(UserNameKey), *userName);
    }
    if (hits) {
        // The stored types are part of the contract: the prefab reads hits as std::int32_t and the
        // win as std::int64_t.
        Data.emplace(std::string(HitsKey), *hits);
    }
    if (winAmount) {
        Data.emplace(std::string(WinAmountKey), *winAmount);
    }
}

}  // namespace features::leagues::MyRudevav
