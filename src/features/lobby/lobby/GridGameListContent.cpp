/*
 * Builds a grid category as a tree of objects and registers that builder as a template. The root
 * gets its layout and its GridGameCategory first; then each part builder adds one row under the
 * root and stores pointers to what the category has to reach later. The rows stand in the order of
 * those calls: header, grid, show-more button. Registering only hands over the builder's address,
 * so no object exists until the template is built.
 */
#include "features/lobby/lobby/GridGameListContent.h"

#include <utility>

#include "content/SceneSkeleton.h"
#include "features/lobby/lobby/GameListCategoryLabel.h"
#include "features/lobby/lobby/GameListContent.h"
#include "features/lobby/lobby/GridGameCategory.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::lobby {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

void PreferHeight(Object& object, double height) {
    object.AddComponent<platform::ui::LayoutElement>().SetPreferredHeight(height);
}

void BuildHeader(Object& root, GridGameCategory& category) {
    auto& text = content::AddLabel(root, "Header", 0, 1000, 36);
    text.SetAlignment(platform::ui::TextAnchor::MiddleLeft);
    Object& header = text.GetObject();
    PreferHeight(header, 60);
    auto& label = header.AddComponent<GameListCategoryLabel>();
    label.label = &header.AddComponent<ui::LocalizedText>();
    category.label = &label;
}

// The cells have a fixed size, so the width decides how many fit in a row: four tiles take 4 x 256
// + 3 x 20 = 1084 units, and a fifth needs 1360.
void BuildGrid(Object& root, GridGameCategory& category) {
    Object& grid = Object::Create("Grid", &root);
    EnsureRect(grid);
    auto& layout = grid.AddComponent<platform::ui::GridLayoutGroup>();
    layout.SetCellSize({256, 140});
    layout.SetSpacing({20, 20});
    layout.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    category.gridLayout = &layout;
}

void BuildShowMore(Object& root, GridGameCategory& category) {
    Object& section = Object::Create("ShowMore", &root);
    EnsureRect(section);
    PreferHeight(section, 80);
    Object& button = Object::Create("Button", &section);
    EnsureRect(button).SetSizeDelta({320, 70});
    button.AddComponent<platform::ui::Image>().SetColor({0.25, 0.2, 0.45, 1});
    auto& text = content::AddLabel(button, "Text", 0, 300, 28);
    auto& localized = text.GetObject().AddComponent<ui::LocalizedText>();
    localized.translationSlug = "div.button_showmore";
    auto& toggle = button.AddComponent<ui::DefaultButton>();
    // The handler keeps a Ref and looks the category up on each click, so a click that comes after
    // the category is gone does nothing.
    const platform::engine::Ref<GridGameCategory> owner(category);
    toggle.Clicked.Subscribe([owner] {
        if (auto* c = owner.Get()) {
            c->ToggleExpanded();
        }
    });
    category.showMoreSection = &section;
    category.expandButtonTxt = &localized;
}

void BuildGridGameCategory(Object& root) {
    auto& rect = EnsureRect(root);
    rect.SetPivot({0.5, 1});
    // Anchors from (0, 1) to (1, 1) with a zero size give the category the full width of its
    // parent.
    rect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
    auto& layout = root.AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetPadding({.left = 0, .right = 0, .top = 0, .bottom = 20});
    // Spare height is not shared out among the rows; the header keeps its 60 units and the
    // show-more row its 80.
    layout.SetChildForceExpandHeight(false);
    auto& category = root.AddComponent<GridGameCategory>();
    category.rectGameIconPrefab = std::string(RectGameIconAddress);
    BuildHeader(root, category);
    BuildGrid(root, category);
    BuildShowMore(root, category);
}

}  // namespace

void RegisterGridGameListContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterTemplate(
        std::string(GridGameCategoryAddress), std::move(skinLabels), &BuildGridGameCategory);
}

}  // namespace features::lobby
