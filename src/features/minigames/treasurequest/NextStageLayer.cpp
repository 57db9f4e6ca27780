/*
 * Fills the popup from the held stage, then passes the tap on through a static event, so the game
 * scene needs no reference to the popup.
 */
#include "features/minigames/treasurequest/NextStageLayer.h"

#include "core/l10n/LocalizationManager.h"
#include "features/minigames/treasurequest/PopupSounds.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "foundation/assets/SkinableImage.h"
#include "ui/LocalizedText.h"

namespace features::minigames::TreasureQuest {

void NextStageLayer::Initialize(const core::scenes::SceneParameter&) {
    PlayTrackAt(jukebox, 2);
    const auto* event = Event::Instance();
    // Falls back to stage 0 when there is no event or no data. Stage 2 gives the chest address
    // ending in treasure_2 and the goal slug with the same ending.
    _stage = event && event->Data() ? event->Data()->Stage() : 0;
    if (auto* image = chest.Get()) {
        image->SetAddress(std::string(ChestAddressPrefix) + std::to_string(_stage));
    }
    if (auto* text = nextTask.Get()) {
        const std::string slug = std::string(GoalSlugPrefix) + std::to_string(_stage);
        auto* l10n = core::l10n::LocalizationManager::Running();
        // Without a running localization manager the raw slug goes in.
        text->AddReplacement("type", l10n ? l10n->GetTranslatedText(slug) : slug);
    }
}

void NextStageLayer::OnTapNext() {
    CloseScene();
    if (!OnTapNextEvent.Empty()) {
        OnTapNextEvent.Raise();
    }
}

void NextStageLayer::PlayTreasureFallSfx() {
    PlayTrackAt(jukebox, 0);
}

void NextStageLayer::PlayTreasureFlightSfx() {
    PlayTrackAt(jukebox, 1);
}

}  // namespace features::minigames::TreasureQuest
