/*
 * Applies text, parent and size to the bubble's parts, and skips a part the content has not set.
 */
#include "screens/layers/TutorialBubble.h"

#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/LocalizedText.h"

namespace screens::layers::TutorialStory {

void TutorialBubble::UpdateText(const std::string& slug) {
    if (bubbleText) {
        bubbleText->SetTranslationSlug(SlugPrefix + slug);
    }
}

void TutorialBubble::SetParent(platform::engine::Object& parent) {
    if (root) {
        root->SetParent(&parent, false);
    }
}

double TutorialBubble::Width() const {
    // Measures the holder, not the bubble's own rect.
    return holder ? holder->GetRect().width : 0;
}

void TutorialBubble::OnRectTransformDimensionsChange() {
    // The transform need not be a RectTransform; the cast then gives null and the holder keeps its
    // size.
    const auto* own = dynamic_cast<const platform::ui::RectTransform*>(&GetTransform());
    if (holder && own) {
        const auto rect = own->GetRect();
        holder->SetSizeDelta({rect.width, rect.height});
    }
}

}  // namespace screens::layers::TutorialStory
