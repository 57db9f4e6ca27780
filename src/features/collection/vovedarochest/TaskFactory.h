#pragma once
// TaskFactory: builds the chest's task of one wire record (namespace
// features::collection::VovedaroChest), by its type string:
//
//   "make-spins" MakeSpins, "win-chips" WinChips, "verify-email" VerifyMail,
//   "magic-bonus-wheel" MagicBonusWheel, "level-up" LevelUp, "special-win" SpecialWin,
//   "collect-symbols" CollectSymbols, "win-streak" WinStreak, "watch-video" WatchVideos of
//   amount 1, "watch-videos" WatchVideos, "collect-treasure-cards" CollectCards,
//   "collect-stars" CollectStars, "collect-daily-league-bonus" LeagueBonusCollect; any other
//   type GenericGameTask with a game slug, else GenericTask.
//
// A record without options is skipped (null, breadcrumb "Invalid fortuna chest task: <type>"),
// unless its type needs none ("verify-email", "level-up", "watch-video"). The common values
// follow: type, id, progress (percent clamped to 0..100, 0 when not a number, as 0..1),
// finished (state not 0) and the golden-slot flag.

#include <memory>

#include "features/collection/vovedarochest/ChestResponse.h"
#include "features/collection/vovedarochest/Task.h"

namespace features::collection::VovedaroChest {

class TaskFactory {
public:
    static std::shared_ptr<Task> Create(const ChestResponse::Task& record);
};

// A wire percent clamped to 0..100; 0 when not a number.
double ClampPercent(double percent);

}  // namespace features::collection::VovedaroChest
