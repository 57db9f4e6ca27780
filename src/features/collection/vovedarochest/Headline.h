#pragma once
// VovedaroChest::Components::Headline: the main scene's title block (namespace
// features::collection::VovedaroChest::Components): the title, and an explanation ("amount" =
// "3") that replaces it hideTitleAfter seconds after the scene starts and whenever the upgrade
// panel closes.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class LocalizedText;
}

namespace features::collection::VovedaroChest::Components {

class Headline : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> title;
    platform::engine::Ref<ui::LocalizedText> explanation;
    double transitionSpeed = 1;
    double hideTitleAfter = 3;

    void Initialize();
    void ShowTitle();
    void ShowExplanation();
    bool ExplanationShown() const { return _explanationShown; }

protected:
    void Start() override;

private:
    platform::engine::Routine ExplainLater();
    platform::ui::CanvasGroup* ExplanationGroup();

    bool _explanationShown = false;
};

}  // namespace features::collection::VovedaroChest::Components
