/*
 * Turns one wire record into a task object in two stages. Build picks the concrete class from the
 * type string and fills the values special to it; Create then writes the values shared by the
 * kinds onto the result. Types that need no options are settled before the options are checked, so
 * WithOptions can rely on having them. A null from Build passes straight through Create, so
 * callers must check for it.
 */
#include "features/collection/vovedarochest/TaskFactory.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "features/collection/vovedarochest/Tasks.h"
#include "foundation/Log.h"

namespace features::collection::VovedaroChest {

namespace {

using Options = ChestResponse::Options;

std::string Slug(const Options& options) {
    return options.GameSlug.value_or(std::string());
}

// Works on its own copy, character by character: "Wild Star" becomes "wild-star". The cast to
// unsigned char is needed because tolower is undefined for negative char values, which bytes
// outside ASCII can be.
std::string SymbolKey(std::string name) {
    for (char& c : name) {
        c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

template <class T>
std::shared_ptr<Task> Counted(const Options& options) {
    auto task = std::make_shared<T>();
    task->Amount = options.Amount;
    return task;
}

// Returns the concrete type, not Task, so WithOptions can still set fields such as MinBet or
// SymbolName. A missing slug becomes an empty one, and the task is built all the same.
template <class T>
std::shared_ptr<T> InGame(const Options& options) {
    auto task = std::make_shared<T>(Slug(options));
    task->Amount = options.Amount;
    return task;
}

std::shared_ptr<Task> WithOptions(const std::string& type, const Options& options) {
    if (type == "make-spins") {
        auto task = InGame<MakeSpins>(options);
        task->MinBet = options.MinBet.value_or(0);
        return task;
    }
    if (type == "win-chips") {
        auto task = InGame<WinChips>(options);
        task->SingleWin = options.SingleWin;
        return task;
    }
    if (type == "magic-bonus-wheel") {
        return Counted<MagicBonusWheel>(options);
    }
    if (type == "special-win") {
        auto task = InGame<SpecialWin>(options);
        task->Type = options.Type;
        return task;
    }
    if (type == "collect-symbols") {
        auto task = InGame<CollectSymbols>(options);
        task->SymbolName = SymbolKey(options.SymbolName);
        return task;
    }
    if (type == "win-streak") {
        return InGame<WinStreak>(options);
    }
    if (type == "watch-videos") {
        return Counted<WatchVideos>(options);
    }
    if (type == "collect-treasure-cards") {
        return Counted<CollectCards>(options);
    }
    if (type == "collect-stars") {
        return Counted<CollectStars>(options);
    }
    if (type == "collect-daily-league-bonus") {
        return Counted<LeagueBonusCollect>(options);
    }
    // An unknown type is not an error. The slug alone decides which generic class carries it, and
    // that class later forms its translation key from the type.
    if (Slug(options).empty()) {
        return Counted<GenericTask>(options);
    }
    return InGame<GenericGameTask>(options);
}

std::shared_ptr<Task> Build(const ChestResponse::Task& record) {
    const std::string& type = record.Type;
    if (type == "verify-email") {
        return std::make_shared<VerifyMail>();
    }
    if (type == "level-up") {
        return std::make_shared<LevelUp>();
    }
    // The singular type carries no amount of its own, so 1 is set here; WatchVideos::Text then
    // picks its singular text.
    if (type == "watch-video") {
        auto task = std::make_shared<WatchVideos>();
        task->Amount = 1;
        return task;
    }
    if (!record.Options) {
        foundation::Log::Breadcrumb("Invalid fortuna chest task: " + type);
        return nullptr;
    }
    return WithOptions(type, *record.Options);
}

}  // namespace

double ClampPercent(double percent) {
    // NaN is tested first because clamp compares values, and comparisons with NaN are false, so it
    // would come out unchanged.
    return std::isnan(percent) ? 0.0 : std::clamp(percent, 0.0, 100.0);
}

std::shared_ptr<Task> TaskFactory::Create(const ChestResponse::Task& record) {
    auto task = Build(record);
    if (!task) {
        return nullptr;
    }
    // Set only after Build, yet the generic kinds read TaskType in Text, so a task's text must not
    // be asked for before this point.
    task->TaskType = record.Type;
    task->Id = record.Id;
    // Percent becomes a fraction: 45 gives 0.45, and 130 is first cut to 100 and gives 1.
    task->Progress = static_cast<float>(ClampPercent(record.Progress) / 100.0);
    task->Finished = record.State != 0;
    task->IsGoldenSlotUsable = record.IsGoldenSlotUsable;
    return task;
}

}  // namespace features::collection::VovedaroChest
