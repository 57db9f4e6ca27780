/*
 * Describes the objects of the horizontal game list in code and registers a builder for them under
 * fixed addresses. The tile builders share BuildTile, which assembles the common tree and hands
 * its parts to the tile component; they differ in component type and size, and the big-rudevav
 * tile adds a tower picture and labels. The builders work only on the root they are given and on
 * constants, so they keep no state between calls.
 */
#include "features/lobby/lobby/GameListContent.h"

#include "content/SceneSkeleton.h"
#include "features/lobby/gameicons/BigRudevavGameIcon.h"
#include "features/lobby/gameicons/GameIconColumn.h"
#include "features/lobby/gameicons/RectGameIcon.h"
#include "features/lobby/gameicons/RoundGameIcon.h"
#include "features/lobby/gameicons/RudevavLabel.h"
#include "features/lobby/lobby/GameListCategoryLabel.h"
#include "features/lobby/lobby/LobbySceneParts.h"
#include "features/lobby/lobby/OriginalGameList.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RayCastTarget.h"
#include "ui/RemoteImage.h"
#include "ui/SwapButton.h"

namespace features::lobby {

namespace {

using lobbyscene::Stretched;
using platform::engine::Object;
using platform::engine::Vector2;
using platform::ui::EnsureRect;

// The list and this registration name the column's address separately; if the two drift apart the
// build stops, instead of the list asking for an address that nothing here registers.
static_assert(GameListColumnAddress == OriginalGameList::ColumnTemplateAddress);

constexpr Vector2 RoundTileSize{240, 240};
constexpr Vector2 RectTileSize{330, 180};
constexpr Vector2 TowerTileSize{240, 500};
// Two round tiles and the gap need 240 + 20 + 240 = 500 of the 520 height. One tower tile is 500
// high as well, so it takes the room of both places.
constexpr Vector2 ColumnSize{260, 520};
constexpr double ColumnSpacing = 20;
constexpr Vector2 HeaderSize{220, 480};
constexpr Vector2 ExpanderSize{120, 120};

// What every tile needs: touch area and button on the root, a loader, the content with the
// artwork and the two layers of overlay slots (background below the content, foreground
// above); the tile makes a slot when an overlay first needs it.
template <class Tile>
Tile& BuildTile(Object& root, Vector2 size) {
    EnsureRect(root).SetSizeDelta(size);
    root.AddComponent<ui::RayCastTarget>();
    root.AddComponent<ui::DefaultButton>();
    auto& tile = root.AddComponent<Tile>();
    // The order in which the children are made sets how they overlap: background, content, loader,
    // foreground. The loader therefore covers the artwork while it is active, and moving a line
    // here changes what hides what.
    Object& background = Stretched("Background", root);
    Object& content = Object::Create("Content", &root);
    EnsureRect(content).SetSizeDelta(size);
    tile.content = &content;
    tile.remoteImage = &content.AddComponent<ui::RemoteImage>();
    tile.scaleToSpace = true;
    Object& loader = Stretched("Loader", root);
    loader.AddComponent<platform::ui::Image>().SetColor({0.25, 0.25, 0.3, 1});
    tile.loader = &loader;
    Object& foreground = Stretched("Foreground", root);
    tile.backgroundLayer = &background;
    tile.foregroundLayer = &foreground;
    return tile;
}

void BuildColumn(Object& root) {
    EnsureRect(root).SetSizeDelta(ColumnSize);
    auto& layout = root.AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.SetSpacing(ColumnSpacing);
    layout.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    // With control and forced expansion off, the layout only positions the tiles, and they keep
    // the size their own builder gave them.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    root.AddComponent<GameIcons::GameIconColumn>().supportedGameIcons = 2;
}

// Extends the common tile: BuildTile must run first, because the tower picture goes under the
// content object it creates.
void BuildBigRudevavTile(Object& root) {
    auto& tile = BuildTile<GameIcons::BigRudevavGameIcon>(root, TowerTileSize);
    Object& back = Stretched("Tower", *tile.content);
    tile.background = &back.AddComponent<ui::RemoteImage>();
    // First among its siblings, so that the tower stays behind whatever else the content holds.
    back.SetSiblingIndex(0);
    // These are the addresses of the tile's own pointer fields, so the loop fills the fields
    // directly. Labels and names are matched by index and must keep the same order; the offsets
    // come out as -120, -180 and -240.
    GameIcons::RudevavLabel** labels[] = {&tile.superLabel, &tile.turboLabel, &tile.megaLabel};
    const char* names[] = {"SuperLabel", "TurboLabel", "MegaLabel"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto& text = content::AddLabel(root, names[i], -120 - 60 * static_cast<double>(i),
                                       TowerTileSize.x, 26);
        *labels[i] = &text.GetObject().AddComponent<GameIcons::RudevavLabel>();
    }
}

// The text is 220 - 20 = 200 wide, narrower than the header. The localized text sits on the same
// object as the label it drives.
void BuildCategoryLabel(Object& root) {
    EnsureRect(root).SetSizeDelta(HeaderSize);
    auto& header = root.AddComponent<GameListCategoryLabel>();
    auto& text = content::AddLabel(root, "Label", 0, HeaderSize.x - 20, 30);
    header.label = &text.GetObject().AddComponent<ui::LocalizedText>();
}

// Makes two faces that fill the same area, "+" and "-", and gives both to the swap button as its
// default and its active state.
void BuildExpander(Object& root) {
    EnsureRect(root).SetSizeDelta(ExpanderSize);
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.2, 0.3, 0.8});
    auto& button = root.AddComponent<ui::SwapButton>();
    Object& more = Stretched("More", root);
    content::AddLabel(more, "Text", 0, ExpanderSize.x, 60).SetText("+");
    Object& less = Stretched("Less", root);
    content::AddLabel(less, "Text", 0, ExpanderSize.x, 60).SetText("-");
    button.defaultSwap = &more;
    button.activeSwap = &less;
}

}  // namespace

void RegisterGameListContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // This helper borrows skinLabels and must not outlive the call. The builders capture nothing,
    // so they can run long after it has returned.
    auto add = [&skinLabels](std::string_view address, platform::engine::TemplateBuilder builder) {
        BuiltInContent::RegisterTemplate(std::string(address), skinLabels, std::move(builder));
    };
    add(GameListColumnAddress, &BuildColumn);
    add(RoundGameIconAddress,
        [](Object& root) { BuildTile<GameIcons::RoundGameIcon>(root, RoundTileSize); });
    add(RectGameIconAddress,
        [](Object& root) { BuildTile<GameIcons::RectGameIcon>(root, RectTileSize); });
    add(BigRudevavGameIconAddress, &BuildBigRudevavTile);
    add(CategoryLabelAddress, &BuildCategoryLabel);
    // The holder has no header component, only the 220 by 480 room that the default header takes.
    add(CategoryHolderAddress, [](Object& root) { EnsureRect(root).SetSizeDelta(HeaderSize); });
    add(CategoryExpanderAddress, &BuildExpander);
}

}  // namespace features::lobby
