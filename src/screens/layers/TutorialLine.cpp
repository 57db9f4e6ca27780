/*
 * Follows the chain from the feature to the newest overlay's bubble text on each Update, and
 * treats a missing link as an empty text.
 */
#include "screens/layers/TutorialLine.h"

#include <string>

#include "platform/ui/Text.h"
#include "screens/layers/TutorialBubble.h"
#include "screens/layers/TutorialPrefab.h"
#include "screens/layers/TutorialStoryFeature.h"
#include "ui/LocalizedText.h"

namespace screens::layers::TutorialStory {

void TutorialLine::Update() {
    const auto* feature = Feature::Instance();
    const auto* overlay = feature ? feature->Shown() : nullptr;
    const auto* bubble = overlay ? overlay->bubbleLayout : nullptr;
    const auto* text = bubble && bubble->bubbleText ? bubble->bubbleText->TextField() : nullptr;
    const std::string shown = text ? text->PlainText() : "";
    // Forgetting the last text while none shows lets a later overlay write its line even with the
    // same words.
    if (shown.empty()) {
        _bubble.Clear();
    } else if (_bubble.Changed(shown)) {
        WriteLine("Tutorial: " + shown);
    }
}

}  // namespace screens::layers::TutorialStory
