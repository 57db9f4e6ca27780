#pragma once
// TutorialBubble: the speech bubble's layout in the tutorial overlay (namespace
// screens::layers::TutorialStory): its text takes "tutorial_story." + the given slug, and its
// holder follows the bubble's own size.
//
// Rules: main thread only.

#include <string>

#include "platform/engine/Component.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace platform::ui
namespace ui {
class LocalizedText;
}

namespace screens::layers::TutorialStory {

class TutorialBubble : public platform::engine::Component {
public:
    static constexpr const char* SlugPrefix = "tutorial_story.";

    // --- Set in the content
    ui::LocalizedText* bubbleText = nullptr;
    platform::ui::RectTransform* holder = nullptr;
    platform::engine::Object* root = nullptr;
    platform::ui::HorizontalLayoutGroup* layoutGroup = nullptr;

    void UpdateText(const std::string& slug);
    void SetParent(platform::engine::Object& parent);
    double Width() const;
    platform::ui::HorizontalLayoutGroup* Layout() const { return layoutGroup; }

protected:
    void OnRectTransformDimensionsChange() override;
};

}  // namespace screens::layers::TutorialStory
