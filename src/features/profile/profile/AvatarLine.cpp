/*
 * Describes the open avatar tab as text for the headless player view. Update finds the view,
 * builds the tab and preview lines from the current cells and cosmetics, and writes a line only
 * when it differs from the last one.
 */
#include "features/profile/profile/AvatarLine.h"

#include "features/profile/profile/AvatarTab.h"
#include "features/profile/profile/AvatarView.h"
#include "features/profile/profile/ProfileScene.h"
#include "features/profile/profile/ProfileViewsManager.h"
#include "features/profile/profile/TabBody.h"
#include "features/profile/profile/ViewItem.h"
#include "ui/Avatar.h"

namespace features::profile::ProfileV2 {

namespace {

// Groups without a case of their own, Tournament among them, share the default name.
std::string TabName(AvatarView::GroupType group) {
    switch (group) {
        case AvatarView::GroupType::Hat:
            return "Hats";
        case AvatarView::GroupType::Frame:
            return "Frames";
        case AvatarView::GroupType::Effect:
            return "Effects";
        case AvatarView::GroupType::Profile:
            return "Pictures";
        default:
            return "Tournament";
    }
}

// Null when the scene, its views manager or the avatar view is missing, which Update treats as a
// closed tab.
AvatarView* OpenView() {
    auto* scene = ProfileScene::Current();
    auto* views = scene ? scene->viewsManager.Get() : nullptr;
    return views ? dynamic_cast<AvatarView*>((*views)[ViewType::Avatar]) : nullptr;
}

}  // namespace

// With cells "cap" (selected) and "crown" (unowned, price 50) in the hat tab the result is "Avatar
// tab Hats: cap (worn), crown 50 jokers". Cells hidden by the filter are left out.
std::string AvatarLine::TabLine(const AvatarView& view) {
    auto* tab = view.SelectedTab();
    auto* body = tab ? tab->targetBody.Get() : nullptr;
    if (!body) {
        return {};
    }
    std::string cells;
    for (auto* item : body->Items()) {
        if (!item->IsVisible()) {
            continue;
        }
        std::string cell;
        if (const auto* cosmetic = item->CosmeticData()) {
            cell = cosmetic->ItemSlug;
        } else if (const auto* picture = item->PictureData()) {
            cell = picture->Id;
        }
        if (item->IsSelected()) {
            cell += " (worn)";
        }
        // An unowned cosmetic with price 0 gets no price text.
        if (const auto* cosmetic = item->CosmeticData();
            cosmetic && !cosmetic->Purchased() && cosmetic->JokerPrice() > 0) {
            cell += " " + std::to_string(cosmetic->JokerPrice()) + " jokers";
        }
        cells += (cells.empty() ? "" : ", ") + cell;
    }
    return "Avatar tab " + TabName(tab->group) + ": " + cells;
}

// Empty text means there is nothing to report yet; a preview that has a cosmetics list with no
// entries gives "Avatar: none".
std::string AvatarLine::PreviewLine(const AvatarView& view) {
    const auto* preview = view.avatarPreview.Get();
    if (!preview || !view.SelectedTab() || !preview->AvatarCosmetics()) {
        return {};
    }
    std::string line;
    for (const auto& cosmetic : *preview->AvatarCosmetics()) {
        line += (line.empty() ? "" : " | ") + cosmetic.ItemSlug;
    }
    return "Avatar: " + (line.empty() ? std::string("none") : line);
}

void AvatarLine::Update() {
    auto* view = OpenView();
    if (!view) {
        // Forgetting both lines makes them appear again when the tab is reopened, even if nothing
        // changed.
        _tab.Clear();
        _preview.Clear();
        return;
    }
    // The empty test comes first, so a view without a shown tab does not replace the remembered
    // line.
    if (const auto tab = TabLine(*view); !tab.empty() && _tab.Changed(tab)) {
        WriteLine(tab);
    }
    if (const auto preview = PreviewLine(*view); !preview.empty() && _preview.Changed(preview)) {
        WriteLine(preview);
    }
}

}  // namespace features::profile::ProfileV2
