// The dice board's game scene: a board of 24 fields in a snake of four rows, the figure, the
// treasure chest, the throw board with the roll button and the throw animation's steps.

#include <string>
#include <vector>

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "features/minigames/treasurequest/AnimationsController.h"
#include "features/minigames/treasurequest/AudioController.h"
#include "features/minigames/treasurequest/Field.h"
#include "features/minigames/treasurequest/FieldsController.h"
#include "features/minigames/treasurequest/GameBoard.h"
#include "features/minigames/treasurequest/GameMap.h"
#include "features/minigames/treasurequest/GameScene.h"
#include "features/minigames/treasurequest/Player.h"
#include "features/minigames/treasurequest/ThrowAnimationContent.h"
#include "features/minigames/treasurequest/TreasureQuestContent.h"
#include "foundation/assets/SkinableText.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/device/animation/SkeletonData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "ui/CloseButton.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"

namespace features::minigames::TreasureQuest {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;

constexpr int FieldCount = 24;
// Rows of 6 put the column centres from -250 to 250, which with boxes 84 wide fits the 660 wide
// map panel; FieldPlace also uses it to find where the snake turns.
constexpr int FieldsPerRow = 6;
constexpr Color Jungle{0.2, 0.5, 0.25, 1};
constexpr Color Temple{0.55, 0.45, 0.3, 1};
constexpr Color Water{0.2, 0.4, 0.65, 1};
constexpr Color ButtonColor{0.85, 0.6, 0.1, 1};

// Stages 0 to 3 have an idle and an open clip each. GameMap puts the stage number into the clip
// name, so a further stage needs both clips here.
constexpr const char* MapSkeleton = R"({"skeleton": "treasurequest-map", "animations": {
    "idle_chest0": {"duration": 2}, "idle_chest1": {"duration": 2}, "idle_chest2": {"duration": 2},
    "idle_chest3": {"duration": 2}, "open_chest0": {"duration": 1.5},
    "open_chest1": {"duration": 1.5}, "open_chest2": {"duration": 1.5},
    "open_chest3": {"duration": 1.5}}})";
// One clip for each FieldBlink value that AddField hands out.
constexpr const char* BlinkSkeleton = R"({"skeleton": "treasurequest-field", "animations": {
    "blink-normal": {"duration": 0.6}, "blink-green": {"duration": 0.6},
    "blink-red": {"duration": 0.6}, "blink-gold": {"duration": 0.8}}})";

// Lists the addresses of the sounds for the scene's jukebox. The loop relies on the SfxNames
// values from 1 up to jungleambienceloop having no gaps; a name placed after jungleambienceloop is
// left out, and so is value 0.
std::vector<std::string> SceneTracks() {
    std::vector<std::string> tracks;
    for (int sound = 1; sound <= static_cast<int>(SfxNames::jungleambienceloop); ++sound) {
        const auto name = static_cast<SfxNames>(sound);
        // The plain name is skipped because chimpchill is listed as chimpchill1 to chimpchill3 by
        // the loop below, like the three walking sounds.
        if (name != SfxNames::chimpchill) {
            tracks.push_back(std::string(AudioController::BaseAddress) + "/" +
                             std::string(ToString(name)));
        }
    }
    for (const char* family : {"chimpchill", "junglewalk", "templewalk", "waterwalk"}) {
        for (int variant = 1; variant <= 3; ++variant) {
            tracks.push_back(std::string(AudioController::BaseAddress) + "/" + family +
                             std::to_string(variant));
        }
    }
    return tracks;
}

// The snake: row 0 left to right from the bottom, row 1 right to left, and so on.
platform::engine::Vector2 FieldPlace(int index) {
    // Index 5 is row 0, column 5, at (250, -150). Index 6 is row 1, column 5 - 0 = 5, at (250,
    // -50), straight above it. A step to the next index is therefore 100 units long, also where a
    // row turns.
    const int row = index / FieldsPerRow;
    const int column =
        row % 2 == 0 ? index % FieldsPerRow : FieldsPerRow - 1 - index % FieldsPerRow;
    return {-250.0 + 100.0 * column, -150.0 + 100.0 * row};
}

Field& AddField(Object& parent, int index) {
    const auto place = FieldPlace(index);
    // Zones are eight fields long: 0 to 7 jungle, 8 to 15 temple, 16 to 23 water. The bounds are
    // fixed numbers, so a change of FieldCount does not move them, and a zone can change in mid
    // row: field 8 is the third of row 1.
    const bool water = index >= 16;
    const bool temple = index >= 8 && !water;
    Object& box = content::AddBox(parent, "Field" + std::to_string(index), place.x, place.y, 84, 72,
                                  water    ? Water
                                  : temple ? Temple
                                           : Jungle);
    auto& field = box.AddComponent<Field>();
    field.indexTxt = &content::AddLabel(box, "Index", -20, 80, 18);
    Object& blink = content::AddBox(box, "Blink", 0, 0, 84, 72, {1, 1, 0.6, 0.5});
    field.graphic = &blink.AddComponent<platform::device::SkeletonAnimation>(
        platform::device::SkeletonData::Parse(BlinkSkeleton));
    constexpr FieldBlink blinks[] = {FieldBlink::Normal, FieldBlink::Green, FieldBlink::Red,
                                     FieldBlink::Gold};
    // The four blinks repeat along the path: field 6 gives 6 % 4 = 2, which is Red.
    field.blink = blinks[index % 4];
    // Temple fields have their own walking sound but share the jungle's ambient loop; only water
    // has a separate one.
    field.walkSfx = water ? WalkSfx::Water : temple ? WalkSfx::Temple : WalkSfx::Jungle;
    field.ambient = water ? SfxNames::waterloop : SfxNames::jungleambienceloop;
    // Keyed by the kind of jump and not by zone, so the table is the same for every field.
    field.staySfx = {{JumpType::Normal, SfxNames::tree1},
                     {JumpType::JumpUp, SfxNames::chimprage},
                     {JumpType::JumpDown, SfxNames::fail1}};
    return field;
}

void BuildMap(Object& canvas, GameScene& scene) {
    Object& panel = content::AddBox(canvas, "GameMap", -160, 20, 660, 500, {0.1, 0.25, 0.15, 1});
    auto& map = panel.AddComponent<GameMap>();
    // Same x as the panel built above, so the start position lies straight below it.
    map.startPosition = {-160, -700};
    map.startScale = {0.6, 0.6, 1};
    Object& background = content::AddRect(panel, "MapBackground", 0, 0, 660, 500);
    map.mapBackground = &background.AddComponent<platform::device::SkeletonAnimation>(
        platform::device::SkeletonData::Parse(MapSkeleton));
    Object& board = content::AddRect(panel, "Fields", 0, 0, 660, 500);
    auto& fields = board.AddComponent<FieldsController>();
    for (int i = 0; i < FieldCount; ++i) {
        // Fields are appended in index order, so position i in the list is the field that
        // FieldPlace put at step i.
        fields.fields.emplace_back(&AddField(board, i));
    }
    // The figure shares the fields' parent, so a field's anchored position can be used for it
    // unchanged.
    Object& figure = content::AddBox(board, "Player", 0, 0, 40, 40, {0.95, 0.3, 0.2, 1});
    fields.player = &figure.AddComponent<Player>();
    map.fieldsController = &fields;
    auto& treasure = content::AddBoxButton<ui::DefaultButton>(panel, "OpenTreasureButton", 250, 215,
                                                              120, 56, {0.9, 0.75, 0.15, 1});
    content::AddLabel(treasure.GetObject(), "Label", 0, 110, 18)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "treasurequest.open_treasure";
    map.openTreasureBtn = &treasure;
    Object& toggleObject =
        content::AddBox(panel, "VolumeToggle", -290, 215, 56, 56, {0.3, 0.3, 0.35, 1});
    auto& toggle = toggleObject.AddComponent<platform::ui::Toggle>();
    // Sets the starting state without raising the toggle's change event.
    toggle.SetIsOnWithoutNotify(true);
    map.volumeToggle = &toggle;
    auto& help = content::AddBoxButton<ui::DefaultButton>(panel, "HelpButton", -220, 215, 56, 56,
                                                          {0.3, 0.3, 0.6, 1});
    content::AddLabel(help.GetObject(), "Text", 0, 50, 28).SetText("?");
    // GameMap has no member for the help button, so its click is wired here; the treasure button
    // and the toggle are handed to the map instead. The Ref covers a click that comes after the
    // map is gone.
    const Ref<GameMap> to(map);
    help.Clicked.Subscribe([to] {
        if (auto* shown = to.Get()) {
            shown->OnTapHelp();
        }
    });
    scene.gameMap = &map;
}

void BuildBoard(Object& canvas, GameScene& scene) {
    Object& panel = content::AddBox(canvas, "GameBoard", 420, -120, 300, 260, {0.2, 0.12, 0.3, 1});
    auto& board = panel.AddComponent<GameBoard>();
    // Straight below the built place, as with the map.
    board.startPosition = {420, -800};
    content::AddLabel(panel, "Title", 95, 280, 22)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "treasurequest.throws";
    board.rollsAmountTxt = &content::AddLabel(panel, "RollsAmount", 50, 200, 34);
    auto& roll =
        content::AddBoxButton<ui::DefaultButton>(panel, "RollButton", 0, -20, 220, 64, ButtonColor);
    content::AddLabel(roll.GetObject(), "Label", 0, 200, 26)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "treasurequest.roll";
    board.rollBtn = &roll;
    auto& buy = content::AddBoxButton<ui::DefaultButton>(panel, "BuyDiceButton", 0, -95, 220, 48,
                                                         {0.3, 0.55, 0.3, 1});
    content::AddLabel(buy.GetObject(), "Label", 0, 200, 20)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "treasurequest.buy_dice";
    // Only the buy click is wired here; the roll button goes to the board through rollBtn.
    const Ref<GameBoard> to(board);
    buy.Clicked.Subscribe([to] {
        if (auto* shown = to.Get()) {
            shown->OnTapBuyRolls();
        }
    });
    scene.gameBoard = &board;
}

}  // namespace

void BuildGameScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "TreasureQuestGame");
    // Added before the panels are built, because BuildMap and BuildBoard write their components
    // into its references.
    auto& game = skeleton.root->AddComponent<GameScene>();
    content::AddPanel(*skeleton.canvas, "Background", {0.05, 0.12, 0.08, 1});
    content::AddLabel(*skeleton.canvas, "Title", 320, 700, 34)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "treasurequest.title";
    BuildMap(*skeleton.canvas, game);
    BuildBoard(*skeleton.canvas, game);
    Object& steps =
        content::AddRect(*skeleton.canvas, "ShakeAndThrowAnimation", 420, 120, 300, 300);
    game.shakeAndThrowAnimation = &steps.AddComponent<AnimationsController>();
    BuildThrowSteps(steps);
    // GameScene::JBox hands out this jukebox, so the tracks it can offer are those listed by
    // SceneTracks.
    game.jukebox =
        contentparts::AddSounds(*skeleton.root, SceneTracks()).GetComponent<ui::Jukebox>();
    auto& close = content::AddBoxButton<ui::CloseButton>(*skeleton.canvas, "CloseButton", 600, 320,
                                                         60, 60, {0.55, 0.2, 0.2, 1});
    content::AddCloseMark(close.GetObject());
}

}  // namespace features::minigames::TreasureQuest
