/*
 * Turns a task's data into what a view shows: its text, its image path and whether it can be
 * switched. Description asks the concrete kind for a key and replacements through the virtual
 * Text, then has the running localization translate them. Game tasks keep just the slug and look
 * the game up on each call, so name and image go by the lookup's present result.
 */
#include "features/collection/vovedarochest/Task.h"

#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "features/collection/vovedarochest/VovedaroChestFeature.h"

namespace features::collection::VovedaroChest {

std::string ChipText(std::int64_t amount) {
    return core::l10n::CoreExtensionMethods::ToChipString(amount, false, false, false);
}

std::string Task::Description() const {
    const TaskText text = Text();
    auto* localization = core::l10n::LocalizationManager::Running();
    return localization ? localization->GetTranslatedText(text.key, text.replacements) : text.key;
}

std::string Task::ImageAddress() const {
    return std::string(IconPrefix) + TaskType;
}

// Without a feature instance the answer is false.
bool Task::IsSwitchable() const {
    const auto* feature = Feature::Instance();
    return !Finished && feature && feature->TutorialFinished();
}

std::shared_ptr<core::data::Data::Game> GameTask::Game() const {
    return core::l10n::CoreExtensionMethods::ToGame(_gameSlug);
}

std::string GameTask::GameName() const {
    const auto game = Game();
    return game ? game->Name() : std::string();
}

std::string GameTask::ImageAddress() const {
    std::string address = "games-live/" + _gameSlug + "/thumbnail";
    const auto game = Game();
    auto* localization = core::l10n::LocalizationManager::Running();
    // The locale suffix needs both a multilingual game and a running localization: slug "abc" with
    // locale "de" gives "games-live/abc/thumbnail_de.png", otherwise
    // "games-live/abc/thumbnail.png".
    if (game && game->IsMultilingual() && localization) {
        address += "_" + localization->Locale();
    }
    return address + ".png";
}

core::l10n::TextReplacement GameTask::SlotReplacement() const {
    return core::l10n::TextReplacement("slotname", GameName());
}

}  // namespace features::collection::VovedaroChest
