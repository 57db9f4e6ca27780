#pragma once
// SubHeaderView: the line above a list (namespace features::profile::Achievements): the area's
// title (with an extra part after " / "), the category's points and stages and a button that
// starts the category's game.
//
//   header.UpdateDataCategory("features");          // the totals; grows to 150 with a filter
//   header.SetAdditionalTitle("Daily bonus");       // "<title> / Daily bonus"
//   header.SetAdditionalGameSlug("book-of-vantaro");
//
// A slug without a category record logs "CatData is null! Slug: <slug>" and keeps the texts.
//
// Rules: main thread only.

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class LayoutElement;
}
namespace core::data::Data {
class Game;
}
namespace ui {
class DefaultButton;
class LocalizedText;
}  // namespace ui

namespace features::profile::Achievements {

class SubHeaderView : public platform::engine::Component {
public:
    static constexpr double FilterHeight = 150;
    static constexpr double HeightSeconds = 0.3;

    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> headerTitle;
    platform::engine::Ref<foundation::SkinableText> achievementPointProgress;
    platform::engine::Ref<foundation::SkinableText> achievementStageProgress;
    platform::engine::Ref<ui::DefaultButton> gameButton;
    platform::engine::Ref<foundation::SkinableText> gameButtonText;

    void UpdateDataCategory(const std::string& slug);
    void SetAdditionalTitle(const std::string& text);
    void SetAdditionalGameSlug(const std::string& gameSlug);
    void ResetSetAdditionalTitle();
    void OnPressGameButton();

    // The minimum height it tweens towards last.
    double TargetHeight() const { return _targetHeight; }
    double StartHeight() const { return _startPosY; }

protected:
    void Awake() override;

private:
    platform::ui::LayoutElement& Layout();

    std::shared_ptr<core::data::Data::Game> _selectedGame;
    double _startPosY = 0;
    double _targetHeight = 0;
};

}  // namespace features::profile::Achievements
