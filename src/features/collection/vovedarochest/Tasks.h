/*
 * Declares one class per wording of a task, split by whether the task belongs to a slot game.
 * Those that do inherit GameTask's constructor and so cannot be made without a slug argument; the
 * rest are default constructed. The factory fills the public fields after construction, and Text
 * reads them at the time it is called.
 */
#pragma once
// The concrete task kinds of the chest (namespace features::collection::VovedaroChest), each
// with its own text (the translation key and replacements it names).

#include <cstdint>
#include <string>

#include "features/collection/vovedarochest/Task.h"

namespace features::collection::VovedaroChest {

class MakeSpins : public GameTask {
public:
    using GameTask::GameTask;
    // 0 stands for no minimum bet and selects the shorter text.
    std::int32_t MinBet = 0;
    TaskText Text() const override;
};

class WinChips : public GameTask {
public:
    using GameTask::GameTask;
    // Only chooses between the two win-chips wordings; the amount is shown in both.
    bool SingleWin = false;
    TaskText Text() const override;
};

class SpecialWin : public GameTask {
public:
    using GameTask::GameTask;
    // Used unchanged as the end of a translation key, so its spelling and case must match the key.
    std::string Type;
    TaskText Text() const override;
};

class CollectSymbols : public GameTask {
public:
    using GameTask::GameTask;
    // Lower case, blanks as "-".
    std::string SymbolName;
    TaskText Text() const override;
};

class WinStreak : public GameTask {
public:
    using GameTask::GameTask;
    TaskText Text() const override;
};

// Fallback for a type without a class of its own that does name a game. Its text depends on
// TaskType being set.
class GenericGameTask : public GameTask {
public:
    using GameTask::GameTask;
    TaskText Text() const override;
};

class VerifyMail : public Task {
public:
    TaskText Text() const override;
};

class MagicBonusWheel : public Task {
public:
    TaskText Text() const override;
};

class LevelUp : public Task {
public:
    TaskText Text() const override;
};

// Serves both the singular and the plural wire type; Amount tells them apart.
class WatchVideos : public Task {
public:
    TaskText Text() const override;
};

class CollectCards : public Task {
public:
    TaskText Text() const override;
};

class CollectStars : public Task {
public:
    TaskText Text() const override;
};

class LeagueBonusCollect : public Task {
public:
    TaskText Text() const override;
};

class GenericTask : public Task {
public:
    TaskText Text() const override;
};

}  // namespace features::collection::VovedaroChest
