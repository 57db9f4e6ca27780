/*
 * Builds the game search in code: the scene with its keyboard, result list and close button, the
 * tile template and the rudevav overlays. RegisterLobbyGameSearchContent hands the scene and
 * overlay builders to BuiltInContent, while the tile builder goes straight to the list as its
 * template. The scene builder creates the objects and stores plain pointers to them in the
 * controller, the keyboard, the pad sets and the list. It starts nothing itself:
 * LobbyGameSearchScene::Initialize later works through those pointers, so they must be set here
 * first.
 */
#include "features/lobby/search/LobbyGameSearchContent.h"

#include <array>
#include <string>
#include <utility>

#include "content/SceneSkeleton.h"
#include "features/lobby/gameicons/GameIconContent.h"
#include "features/lobby/gameicons/RudevavLabel.h"
#include "features/lobby/gameicons/RudevavOverlay.h"
#include "features/lobby/search/GameList2.h"
#include "features/lobby/search/LobbyGameSearchScene.h"
#include "features/lobby/search/Pads.h"
#include "features/lobby/search/RectGameIcon.h"
#include "features/lobby/search/RectIconAnimation.h"
#include "features/lobby/search/SearchGameGrid.h"
#include "features/lobby/search/SearchKey.h"
#include "features/lobby/search/SearchKeyboard.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/CloseButton.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RayCastTarget.h"
#include "ui/RemoteImage.h"

namespace features::lobby {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Vector2;
using platform::ui::EnsureRect;

// Shared by the keyboard panel, the left edge of the results and the start point of the
// recommended animation. The panel spans x 20 to 780 and the results begin at 800, so a change
// here moves all of them.
constexpr double KeyboardWidth = 760;
// With KeyGap this gives a step of 74 from key to key. Ten keys take 10 * 66 + 9 * 8 = 732 and fit
// the 760 of the panel; an eleventh would need 806.
constexpr Vector2 KeySize{66, 80};
constexpr double KeyGap = 8;
// Height kept free above the results, where the close button sits.
constexpr double TopBar = 110;
constexpr Color KeyColor{0.22, 0.18, 0.38, 1};
constexpr Color ActionKeyColor{0.35, 0.25, 0.55, 1};
// Rows of tiles around the scroll position that get tiles.
constexpr double ViewRange = 4;
// Width over height of the catalogue's rectangular artwork.
constexpr double TileRatio = 1.8;

Object& Stretched(const char* name, Object& parent) {
    Object& object = Object::Create(name, &parent);
    EnsureRect(object).StretchToParent();
    return object;
}

// The size serves the key and the width of its label. The action keys are bound through the
// DefaultButton added here, so Pads relies on it.
Object& KeyObject(Object& parent, const std::string& name, Vector2 position, Vector2 size,
                  Color color, const std::string& text) {
    Object& key = Object::Create(name, &parent);
    auto& rect = EnsureRect(key);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    key.AddComponent<platform::ui::Image>().SetColor(color);
    key.AddComponent<ui::DefaultButton>();
    content::AddLabel(key, "Text", 0, size.x, 30).SetText(text);
    return key;
}

// A pad set: rows of keys from the top of its object, then the action row.
Pads& BuildPads(Object& keyboard, const char* name, PadsType brings,
                const std::vector<std::string>& rows, const char* switchText) {
    Object& object = Stretched(name, keyboard);
    auto& pads = object.AddComponent<Pads>();
    pads.type = brings;
    const double step = KeySize.x + KeyGap;
    double y = 120;
    for (const auto& row : rows) {
        // Centres the row on x 0: ten letters run from -9 * 74 / 2 = -333 to 333, seven from -222
        // to 222. The size is turned into a double before the subtraction, so the arithmetic is
        // signed.
        const double left = -(static_cast<double>(row.size()) - 1) * step / 2;
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Makes one key per byte, so a row can hold only single-byte characters.
            const std::string text(1, row[i]);
            Object& key =
                KeyObject(object, "Key_" + text, {left + static_cast<double>(i) * step, y}, KeySize,
                          KeyColor, text);
            auto& searchKey = key.AddComponent<SearchKey>();
            searchKey.output = text;
            // Pads::Initialize walks this list to attach the keys to their set; a key missing from
            // it would stay unattached.
            pads.keys.push_back(&searchKey);
        }
        y -= KeySize.y + KeyGap;
    }
    // Fixed instead of following the last row, so the action keys stay in place when the pad sets
    // change. The third letter row ends at -56 - 40 = -96 and this row begins at -220 + 40 = -180.
    const double actionY = -220;
    auto action = [&](const char* keyName, double x, double width, const char* text) {
        return KeyObject(object, keyName, {x, actionY}, {width, KeySize.y}, ActionKeyColor, text)
            .GetComponent<ui::DefaultButton>();
    };
    // The four keys span -360 to -220, -210 to 70, 80 to 220 and 230 to 370: gaps of 10, inside
    // the panel's half width of 380. Widening one means shifting its neighbours.
    pads.switchBtn = action("Key_Switch", -290, 140, switchText);
    pads.spaceBtn = action("Key_Space", -70, 280, "SPACE");
    pads.backspaceBtn = action("Key_Backspace", 150, 140, "DEL");
    pads.recommendedBtn = action("Key_Recommended", 300, 140, "TOP");
    return pads;
}

SearchKeyboard& BuildKeyboard(Object& canvas) {
    Object& panel = Object::Create("Keyboard", &canvas);
    auto& rect = EnsureRect(panel);
    // Anchored to the canvas's left edge over its full height. The negative height is relative to
    // that stretch, so the panel is TopBar shorter than the canvas.
    rect.SetPlacement({0, 0}, {0, 1}, {KeyboardWidth / 2 + 20, 0}, {KeyboardWidth, -TopBar});
    panel.AddComponent<platform::ui::Image>().SetColor({0.12, 0.09, 0.24, 1});
    auto& keyboard = panel.AddComponent<SearchKeyboard>();
    keyboard.preventFrequentInvoke = true;

    auto& output = content::AddLabel(panel, "Output", 300, KeyboardWidth - 40, 44);
    keyboard.output = &output;
    auto& hint = content::AddLabel(panel, "TapToSearch", 300, KeyboardWidth - 40, 32);
    hint.GetObject().AddComponent<ui::LocalizedText>().translationSlug =
        "lobbygamesearch.tap_to_search";
    keyboard.tapToSearchMsg = &hint.GetObject();

    keyboard.charPads =
        &BuildPads(panel, "CharPads", PadsType::Num, {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}, "123");
    keyboard.numPads = &BuildPads(panel, "NumPads", PadsType::Char, {"1234567890"}, "ABC");
    return keyboard;
}

// The scroll view fills searchContent and follows its size. The parking place and the animation's
// start point hang from the canvas instead, outside the viewport's mask and the scrolled content.
GameList2& BuildResults(Object& canvas, Object& searchContent) {
    Object& results = Stretched("Results", searchContent);
    auto& scroll = results.AddComponent<platform::ui::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(platform::ui::MovementType::Clamped);

    Object& viewport = Stretched("Viewport", results);
    viewport.AddComponent<platform::ui::Image>().SetColor({0, 0, 0, 0.2});
    viewport.AddComponent<platform::ui::RectMask2D>();
    viewport.AddComponent<platform::ui::Canvas>();
    Object& contentObject = Object::Create("Content", &viewport);
    auto& contentRect = EnsureRect(contentObject);
    // A pivot on the upper edge, with anchors along the viewport's top, lets the content grow
    // downwards as rows are added, keeping the first row at the top.
    contentRect.SetPivot({0.5, 1});
    contentRect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
    contentObject.AddComponent<SearchGameGrid>().goldenRatio = TileRatio;
    scroll.SetViewport(&EnsureRect(viewport));
    scroll.SetContent(&contentRect);

    auto& list = results.AddComponent<GameList2>();
    list.gameIconPrefab = {"SearchGameIcon", &BuildSearchGameIcon};
    list.content = &contentRect;
    Object& parked = Object::Create("Parked", &canvas);
    // An inactive parent keeps whatever is parked below it from being drawn, without deactivating
    // each tile.
    parked.SetActive(false);
    list.offScreenParent = &parked;
    list.viewRange = ViewRange;

    Object& from = Object::Create("RecommendedFrom", &canvas);
    // A point without size, 760 right of and 120 above the canvas's lower-left corner. Only its
    // position matters to the list.
    EnsureRect(from).SetPlacement({0, 0}, {0, 0}, {KeyboardWidth, 120}, {0, 0});
    list.recommendedAnimationPos = &from.GetTransform();

    auto& none = content::AddLabel(searchContent, "NoResults", 0, 800, 36);
    none.GetObject().AddComponent<ui::LocalizedText>().translationSlug =
        "lobbygamesearch.no_result";
    // Starts hidden, so the message doesn't show before a search has run.
    none.GetObject().SetActive(false);
    list.noResultMsg = &none.GetObject();
    return list;
}

void BuildLobbyGameSearch(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "LobbyGameSearch");
    auto& controller = skeleton.root->AddComponent<LobbyGameSearchScene>();
    Object& canvas = *skeleton.canvas;

    // Created first, so it lies behind everything added to the canvas after it.
    Stretched("Backdrop", canvas)
        .AddComponent<platform::ui::Image>()
        .SetColor({0.06, 0.04, 0.14, 1});
    controller.keyboard = &BuildKeyboard(canvas);

    Object& searchContent = Object::Create("SearchContent", &canvas);
    auto& contentRect = EnsureRect(searchContent);
    // Stretches with the canvas, keeping 800 free on the left for the keyboard, 20 below and
    // TopBar above. The right offset of 0 is provisional: LobbyGameSearchScene::UpdateSize
    // replaces its x and keeps its y.
    contentRect.SetAnchors({0, 0}, {1, 1});
    contentRect.SetOffsetMin({KeyboardWidth + 40, 20});
    contentRect.SetOffsetMax({0, -TopBar});
    controller.content = &contentRect;
    controller.gameList2 = &BuildResults(canvas, searchContent);

    Object& close = Object::Create("CloseButton", &canvas);
    // Hangs from the upper-right corner. The centre at 55 is half of TopBar, so the 80 high button
    // keeps 15 free above and below within that bar.
    EnsureRect(close).SetPlacement({1, 1}, {1, 1}, {-60, -55}, {80, 80});
    close.AddComponent<platform::ui::Image>().SetColor({0.55, 0.2, 0.2, 1});
    close.AddComponent<ui::CloseButton>();
    content::AddCloseMark(close);
}

// Serves every registered rudevav overlay; only the colour differs between them. The label
// component sits on the text's own object, which starts inactive.
void BuildSearchRudevavOverlay(Object& root, platform::engine::Color color) {
    EnsureRect(root).SetSizeDelta({230, 40});
    root.AddComponent<platform::ui::Image>().SetColor(color);
    auto& overlay = root.AddComponent<GameIcons::RudevavOverlay>();
    overlay.position = 7;
    auto& text = content::AddLabel(root, "Amount", 0, 220, 24);
    overlay.label = &text.GetObject().AddComponent<GameIcons::RudevavLabel>();
    text.GetObject().SetActive(false);
}

}  // namespace

// The root takes the taps and carries the tile and its animation, while everything visible goes
// below Animated. The order in which the layers are created is their drawing order: background,
// artwork, loader, foreground, header.
void BuildSearchGameIcon(Object& root) {
    auto& rect = EnsureRect(root);
    rect.SetAnchors({0.5, 0.5}, {0.5, 0.5});
    rect.SetSizeDelta({330, 254});
    root.AddComponent<ui::RayCastTarget>();
    root.AddComponent<ui::DefaultButton>();
    auto& tile = root.AddComponent<LobbyGameSearch::RectGameIcon>();
    auto& animation = root.AddComponent<RectIconAnimation>();
    animation.enterAnimation = {0.35, platform::tween::Ease::OutBack};
    animation.searchAnimation = {0.3, platform::tween::Ease::OutQuad};
    animation.recommendedAnimation = {0.45, platform::tween::Ease::OutCubic};

    // The animation moves and scales this child and not the root, so the place that the root has
    // in the grid stays untouched. The CanvasGroup is what RectIconAnimation fades; without it
    // Fade does nothing.
    Object& animated = Stretched("Animated", root);
    animation.animated = &EnsureRect(animated);
    animated.AddComponent<platform::ui::CanvasGroup>();
    Object& background = Stretched("Background", animated);
    Object& art = Stretched("Content", animated);
    tile.content = &art;
    tile.remoteImage = &art.AddComponent<ui::RemoteImage>();
    tile.scaleToSpace = true;
    Object& loader = Stretched("Loader", animated);
    loader.AddComponent<platform::ui::Image>().SetColor({0.25, 0.25, 0.3, 1});
    tile.loader = &loader;
    Object& foreground = Stretched("Foreground", animated);
    // Row by row from the upper left: index 0 is the upper-left corner, 4 the centre and 8 the
    // lower-right corner. The index is also the slot's number in both layers, so reordering the
    // table moves what is placed in the slots.
    constexpr std::array<Vector2, 9> anchors{
        {{0, 1}, {0.5, 1}, {1, 1}, {0, 0.5}, {0.5, 0.5}, {1, 0.5}, {0, 0}, {0.5, 0}, {1, 0}}};
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        // Each position gets one slot behind the artwork and one in front of it, under the same
        // index.
        for (auto [layer, slots] : {std::pair{&background, &tile.backgroundSlots},
                                    std::pair{&foreground, &tile.foregroundSlots}}) {
            Object& slot = Object::Create("Slot" + std::to_string(i), layer);
            auto& slotRect = EnsureRect(slot);
            slotRect.SetAnchors(anchors[i], anchors[i]);
            // Without a size the slot is just an anchor point.
            slotRect.SetSizeDelta({0, 0});
            (*slots)[i] = &slot;
        }
    }
    Object& header = Object::Create("RudevavHeader", &animated);
    EnsureRect(header).SetPlacement({0.5, 1}, {0.5, 1}, {0, -20}, {200, 40});
    tile.rudevavHeader = &header.AddComponent<foundation::SkinableImage>();
    // Keeps the header at the 200 by 40 set above, whichever image is loaded into it.
    tile.rudevavHeader->autoSetNativeSize = false;
    // RectGameIcon::GetOverlaysTemplateAddresses switches it on for a game with a single rudevav
    // of a known kind.
    header.SetActive(false);
}

void RegisterLobbyGameSearchContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(std::string(LobbyGameSearchAddress), skinLabels,
                                  &BuildLobbyGameSearch);
    // The look is dereferenced directly, so each type listed in RudevavOverlayLooks needs a case
    // in RectGameIcon::RudevavLookOf. Taking the address from there keeps what is registered equal
    // to what the tile asks for. The colour is captured by value because the builder runs after
    // this loop has ended.
    for (const auto& [type, color] : GameIcons::RudevavOverlayLooks) {
        BuiltInContent::RegisterTemplate(
            content::RegistryAddress(LobbyGameSearch::RectGameIcon::RudevavLookOf(type)->overlay),
            skinLabels, [look = color](Object& root) { BuildSearchRudevavOverlay(root, look); });
    }
}

}  // namespace features::lobby
