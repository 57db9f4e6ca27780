/*
 * Packs the winner's name, game and win into Data under fixed keys; RudevavNotificationView reads
 * them back by key and type, so both sides must change together.
 */
#include "features/lobby/rudevavwheel/RudevavNotification.h"

#include <utility>

namespace features::lobby::RudevavWheel {

RudevavNotification::RudevavNotification(std::string userName,
                                         std::shared_ptr<core::data::Data::Game> game,
                                         std::int64_t winAmount) {
    PrefabAddress = std::string(Address);
    Data.emplace(std::string(UserNameKey), std::move(userName));
    Data.emplace(std::string(GameKey), std::move(game));
    Data.emplace(std::string(WinAmountKey), winAmount);
}

}  // namespace features::lobby::RudevavWheel
