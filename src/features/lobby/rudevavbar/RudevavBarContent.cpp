/*
 * Builds the bar and its rows in code and registers two of the row templates. BuildRudevavBarRow
 * is the shared builder: the templates reach it through BuildTemplateRow, which then recolours the
 * background, and the fixed rows through BuildRudevavBar. The bar gets its template addresses,
 * holder and fixed rows here and is left inactive, so nothing shows until RudevavBar::SetGameAsync
 * picks the rows for a game.
 */
#include "features/lobby/rudevavbar/RudevavBarContent.h"

#include "content/SceneSkeleton.h"
#include "features/lobby/rudevavbar/RudevavBar.h"
#include "features/lobby/rudevavbar/RudevavBarRow.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/RayCastTarget.h"

namespace features::lobby {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

// Shared by the rows and the bar's own rectangle, so changing the size here keeps the two equal.
constexpr double RowWidth = 300;
constexpr double RowHeight = 90;

// The colour is set after the build because BuildRudevavBarRow adds the background image with its
// default colour.
void BuildTemplateRow(Object& root, std::string_view title, platform::engine::Color color) {
    BuildRudevavBarRow(root, title);
    if (auto* background = root.GetComponent<platform::ui::Image>()) {
        background->SetColor(color);
    }
}

}  // namespace

// Adds the components in place on root, which the caller creates and names. A given addRow must
// add its row component to root and return it, since the labels and panels below are stored in
// that row's fields.
RudevavBarRow& BuildRudevavBarRow(Object& root, std::string_view title, AddRudevavBarRow addRow) {
    auto& rect = EnsureRect(root);
    rect.SetSizeDelta({RowWidth, RowHeight});
    root.AddComponent<platform::ui::Image>().SetColor({0.15, 0.1, 0.3, 1});
    root.AddComponent<ui::RayCastTarget>();
    auto& button = root.AddComponent<ui::DefaultButton>();
    button.clickSound = false;
    auto& row = addRow ? addRow(root) : root.AddComponent<RudevavBarRow>();

    content::AddLabel(root, "Title", 25, RowWidth, 20).SetText(std::string(title));
    row.amountLabel = &content::AddLabel(root, "AmountLabel", -10, RowWidth, 30);
    row.lockedBackground = &content::AddPanel(root, "LockedBackground", {0, 0, 0, 0.6});
    row.lockedContent = &content::AddPanel(root, "LockedContent", {0.4, 0.4, 0.4, 0.5});
    row.lockedLabel = &content::AddLabel(root, "LockedLabel", -10, RowWidth, 22);
    // The locked parts start hidden, so IsLocked is false until DisplayAsLocked shows them.
    row.lockedBackground->SetActive(false);
    row.lockedContent->SetActive(false);
    row.lockedLabel->GetObject().SetActive(false);

    // The click handler holds a Ref instead of the reference, so a tap that arrives after the row
    // is destroyed does nothing.
    platform::engine::Ref<RudevavBarRow> target(row);
    button.Clicked.Subscribe([target] {
        // OnTap is virtual, so a row kind supplied through addRow can react to the tap in its own
        // way.
        if (auto* tapped = target.Get()) {
            tapped->OnTap();
        }
    });
    return row;
}

RudevavBar& BuildRudevavBar(Object& parent) {
    Object& object = Object::Create("RudevavBar", &parent);
    auto& rect = EnsureRect(object);
    // Against its parent's right edge: the bottom bar's right part ends at the screen's edge.
    rect.SetPivot({1, 0.5});
    rect.SetPlacement({1, 0.5}, {1, 0.5}, {0, 0}, {RowWidth, RowHeight});
    auto& bar = object.AddComponent<RudevavBar>();
    bar.normalRudevavRowAddress = std::string(NormalRudevavRowAddress);
    bar.jokerRudevavRowAddress = std::string(JokerRudevavRowAddress);
    bar.jumboRudevavRowAddress = std::string(JumboRudevavRowAddress);
    bar.clubsRudevavRowAddress = std::string(ClubsRudevavRowAddress);
    bar.megaEventRudevavRowAddress = std::string(MegaEventRudevavRowAddress);

    Object& holder = Object::Create("RudevavHolder", &object);
    EnsureRect(holder).StretchToParent();
    bar.rudevavHolder = &holder;
    // Each fixed row is a direct child of the bar, not of RudevavHolder, and is made inactive
    // before its components are added. The bar keeps plain pointers to these rows, which
    // DestroyTemplateRows leaves alone.
    auto fixedRow = [&object](const char* name, std::string_view title) -> RudevavBarRowBase* {
        Object& row = Object::Create(name, &object);
        row.SetActive(false);
        return &BuildRudevavBarRow(row, title);
    };
    bar.megaRudevav = fixedRow("MegaRudevav", "MEGA");
    bar.superRudevav = fixedRow("SuperRudevav", "SUPER");
    bar.turboRudevav = fixedRow("TurboRudevav", "TURBO");
    // Deactivated last; SetGameAsync activates the bar again for a game with one or three
    // rudevavs.
    object.SetActive(false);
    return bar;
}

// Registers the normal and mega event templates under the same skin labels. RowAddressFor falls
// back to the normal one, so that template also serves kinds without a row of their own.
void RegisterRudevavBarContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterTemplate(content::RegistryAddress(NormalRudevavRowAddress), skinLabels,
                                     [](Object& root) {
                                         BuildTemplateRow(root, "RUDEVAV", {0.15, 0.1, 0.3, 1});
                                     });
    // The labels are copied for the first registration and moved only into this last one; a
    // further registration must go before it or copy them here.
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(MegaEventRudevavRowAddress), std::move(skinLabels),
        [](Object& root) {
            BuildTemplateRow(root, "MEGA RUDEVAV", {0.35, 0.1, 0.1, 1});
        });
}

}  // namespace features::lobby
