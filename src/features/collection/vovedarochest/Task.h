#pragma once
// VovedaroChest::Task: one task of the chest, and GameTask, the base of the tasks tied to one
// slot game (namespace features::collection::VovedaroChest). The concrete kinds are in
// Tasks.h; TaskFactory builds them from the wire.
//
//   auto task = TaskFactory::Create(record);           // null for a record it skips
//   label.SetText(task->Description());                 // Text() translated
//
// Text() names the translation key and its replacements; Description translates them with the
// running LocalizationManager (the key itself without one).
//
// Rules: main thread only; a task is a value, replaced whole by the next chest update.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/l10n/TextReplacement.h"

namespace core::data::Data {
class Game;
}

namespace features::collection::VovedaroChest {

struct TaskText {
    std::string key;
    std::optional<core::l10n::TextReplacement> replacements;
};

class Task {
public:
    static constexpr std::string_view IconPrefix = "fortunachest/icons/icon_";

    virtual ~Task() = default;

    std::int32_t Id = 0;
    std::string TaskType;
    // 0 to 1.
    float Progress = 0;
    bool Finished = false;
    std::int64_t Amount = 0;
    bool IsGoldenSlotUsable = false;

    virtual TaskText Text() const = 0;
    std::string Description() const;
    // "fortunachest/icons/icon_" + TaskType.
    virtual std::string ImageAddress() const;
    // Not finished, and the feature's tutorial is finished.
    bool IsSwitchable() const;

protected:
    Task() = default;
};

class GameTask : public Task {
public:
    explicit GameTask(std::string gameSlug) : _gameSlug(std::move(gameSlug)) {}

    const std::string& GameSlug() const { return _gameSlug; }
    // Null for an empty slug, a placeholder for one the catalogue lacks.
    std::shared_ptr<core::data::Data::Game> Game() const;
    // The game's name, "" without a game.
    std::string GameName() const;
    // "games-live/<slug>/thumbnail[_<locale>].png", the locale only for a multilingual game.
    std::string ImageAddress() const override;

protected:
    // The "slotname" replacement, then the others.
    core::l10n::TextReplacement SlotReplacement() const;

private:
    std::string _gameSlug;
};

// The chip text of an amount as task texts show it.
std::string ChipText(std::int64_t amount);

}  // namespace features::collection::VovedaroChest
