/*
 * Builds the minigame's scenes, teasers and notification in code and registers each builder under
 * its address. RegisterRamsesBugContent is the entry point; the builders it hands over create
 * objects, add components and fill in the fields that the component classes expect from their
 * template. In the game scene one board, win overlay, jukebox and backdrop are built first and
 * then wired into both games, and the menu follows because its buttons start those games. Button
 * handlers hold a Ref to their target and test it on each click.
 */
#include "features/minigames/ramsesbug/RamsesBugContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/minigames/ramsesbug/BigTeaser.h"
#include "features/minigames/ramsesbug/BugBar.h"
#include "features/minigames/ramsesbug/BugsCollectedNotification.h"
#include "features/minigames/ramsesbug/BugsCollectedNotificationPrefab.h"
#include "features/minigames/ramsesbug/Bumper.h"
#include "features/minigames/ramsesbug/FieldAnimator.h"
#include "features/minigames/ramsesbug/GameTeaser.h"
#include "features/minigames/ramsesbug/HelpLayerScene.h"
#include "features/minigames/ramsesbug/HieroglyphScanner.h"
#include "features/minigames/ramsesbug/ManaBowl.h"
#include "features/minigames/ramsesbug/Menu.h"
#include "features/minigames/ramsesbug/NormalGame.h"
#include "features/minigames/ramsesbug/Prize.h"
#include "features/minigames/ramsesbug/ProgressBug.h"
#include "features/minigames/ramsesbug/RamsesBugEvent.h"
#include "features/minigames/ramsesbug/RamsesBugScene.h"
#include "features/minigames/ramsesbug/RiskGame.h"
#include "features/minigames/ramsesbug/RiskSettings.h"
#include "features/minigames/ramsesbug/Teaser.h"
#include "features/minigames/ramsesbug/WinOverlay.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/Fades.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/device/physics/PhysicsBody.h"
#include "platform/device/physics/PhysicsWorld.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::minigames::RamsesBug {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;

// Shared palette. kBug also colours the progress bar's filler and the mana bowl's mask, so
// changing it recolours those with the bugs.
constexpr Color kSand{0.55, 0.42, 0.2, 1};
constexpr Color kStone{0.3, 0.24, 0.16, 1};
constexpr Color kGold{0.95, 0.75, 0.15, 1};
constexpr Color kBug{0.2, 0.6, 0.75, 1};
constexpr Color kRisk{0.6, 0.12, 0.15, 1};
constexpr Color kButton{0.85, 0.6, 0.1, 1};

// The wall's grid: drop positions above it, bumpers in rows, prize slots below.
constexpr int kDropPositions = 5;
constexpr int kDrivers = 5;
// Besides the slots this sets the wall's width, 62 * 7 = 434, and the number of bumpers in a row,
// 6 or 5.
constexpr int kPrizeSlots = 6;
// Horizontal pitch shared by drop buttons, bumpers and prize slots, which keeps their columns
// aligned. The vertical step between bumper rows is a separate 65.
constexpr double kCell = 62;

// The LocalizedText sits on the same object as the label it fills, so a caller can get the
// SkinableText back from the returned component's object, as BuildWinOverlay does.
ui::LocalizedText& AddText(Object& parent, std::string name, double y, double width, double size,
                           std::string slug) {
    auto& text = content::AddLabel(parent, std::move(name), y, width, size)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

template <class Action>
ui::DefaultButton& AddButton(Object& parent, std::string name, double x, double y, double width,
                             double height, Color color, Action action) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width,
                                                            height, color);
    // The subscription is not kept, so nothing here can detach the handler later. An action must
    // therefore cope with its target being gone, which is why callers pass lambdas that test a
    // Ref.
    button.onClickEvent.Subscribe(std::move(action));
    return button;
}

// Calls the method of the component while it lives.
template <class T, class Method>
auto Call(T& target, Method method) {
    // The method must take no arguments. For a virtual one such as NormalGame::Play the call
    // through the pointer still reaches the override of the live object.
    return [to = Ref<T>(target), method] {
        if (auto* live = to.Get()) {
            (live->*method)();
        }
    };
}

// Alpha and click blocking are independent, so a group that starts invisible needs blocks = false
// too, or it would swallow clicks meant for what lies beneath it.
platform::ui::CanvasGroup& AddGroup(Object& object, double alpha, bool blocks) {
    auto& group = object.AddComponent<platform::ui::CanvasGroup>();
    group.SetAlpha(alpha);
    group.SetBlocksRaycasts(blocks);
    return group;
}

// Prepares a scale tween that waits for its owner. Auto play is off so nothing moves when the
// scene opens, and auto kill is off so the tween outlives its first run: NormalGame plays its
// settings animation forward in Setup and backwards in Play.
platform::tween::TweenAnimation& AddScaleAnimation(Object& object, std::string id,
                                                   platform::engine::Vector3 to, double seconds) {
    auto& animation = object.AddComponent<platform::tween::TweenAnimation>();
    animation.SetId(std::move(id));
    animation.Settings().kind = platform::tween::TweenAnimationKind::Scale;
    animation.Settings().to = to;
    animation.Settings().duration = seconds;
    animation.SetAutoPlay(false);
    animation.SetAutoKill(false);
    return animation;
}

// The name serves as the child object's name and as the end of the clip's path. Code that plays or
// fades a track spells the same name, such as "Ramses Intro" in NormalGame::Play, so a rename has
// to be made in both places.
struct Track {
    const char* name;
    double seconds;
};

// This platform's clips carry only a length.
ui::Jukebox& AddJukebox(Object& parent, const char* name, std::initializer_list<Track> tracks) {
    Object& sounds = Object::Create(name, &parent);
    // Each track gets its own child with its own audio source. The Jukebox is added after the
    // loop, when all its sources are already in place.
    for (const auto& track : tracks) {
        auto& source =
            Object::Create(track.name, &sounds).AddComponent<platform::device::AudioSource>();
        source.SetClip(std::make_shared<platform::device::AudioClip>(
            std::string("ramsesbug/sounds/") + track.name, track.seconds));
    }
    return sounds.AddComponent<ui::Jukebox>();
}

foundation::SkinableImage& AddPicture(Object& object) {
    auto& picture = object.AddComponent<foundation::SkinableImage>();
    // Keeps the size the builder gave the rect, such as 680 by 400 for the win frame, whatever
    // picture is put in.
    picture.autoSetNativeSize = false;
    return picture;
}

// The filler is created after the background, so it is drawn over it, and starts at the bar's full
// width. The text size follows the height: a bar 22 high gets text of 15.4.
ui::ProgressBar& AddBar(Object& parent, double y, double width, double height) {
    Object& barObject = content::AddRect(parent, "ProgressBar", 0, y, width, height);
    content::AddBox(barObject, "Background", 0, 0, width, height, {0.1, 0.1, 0.15, 1});
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, width, height, kBug);
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    bar.filler = &filler;
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, width, height * 0.7);
    return bar;
}

// The board: bumpers, drivers, prize labels and the bug bar above.
struct Board {
    // These pointers are borrowed from objects that belong to the window and serve to carry them
    // from BuildBoard to WireGame. The games keep Refs instead.
    BugBar* bar = nullptr;
    FieldAnimator* animator = nullptr;
    std::vector<Ref<Prize>> prizes;
};

// Builds everything both games play on. The wall is one cell wider than its six slots, 434 against
// 372, which leaves 31 free on each side.
Board BuildBoard(Object& window, ui::Jukebox& bumperSounds) {
    Board board;
    Object& wall =
        content::AddBox(window, "Wall", -150, -20, kCell * (kPrizeSlots + 1), 470, kStone);
    // Without gravity the bodies do not fall by themselves. The drivers' motion comes from their
    // transforms, and physics serves to notice what they touch.
    wall.AddComponent<platform::device::PhysicsWorld>().SetGravity({0, 0});
    platform::device::ShapeOptions sensor;
    // A sensor reports a touch without pushing back, so a bumper can ring while the driver keeps
    // to its path.
    sensor.isSensor = true;
    for (int row = 0; row < 5; ++row) {
        // Even rows hold 5 pins and odd rows 6. The half-cell offset puts even rows at x = 62 * (i
        // - 2), from -124 to 124, in line with the drop buttons; odd rows run from -155 to 155,
        // right above the prize slots.
        const int count = row % 2 == 0 ? kPrizeSlots - 1 : kPrizeSlots;
        for (int i = 0; i < count; ++i) {
            const double offset = row % 2 == 0 ? 0.5 : 0;
            // The five rows stand at y = 150, 85, 20, -45 and -110, which keeps the last one clear
            // of the slots at -205.
            Object& pin =
                content::AddBox(wall, "Bumper", kCell * (i - (kPrizeSlots - 1) / 2.0 + offset),
                                150 - 65.0 * row, 16, 16, kSand);
            // Every other row holds bumpers that ring; the others are plain pins.
            if (row % 2 == 1) {
                // The radius of 8 is half the 16-wide box, so the touch area matches what is seen.
                // The body is static because bumpers stay where they are.
                pin.AddComponent<platform::device::PhysicsBody>(platform::device::BodyType::Static)
                    .AddCircle(8, {}, sensor);
                auto& bumper = pin.AddComponent<Bumper>();
                bumper.jukebox = &bumperSounds;
                auto& punch = pin.AddComponent<platform::tween::TweenAnimation>();
                // A punch swings the scale out and back to rest, so the bumper ends at its own
                // size after each hit. It can run again since auto kill is off.
                punch.Settings().kind = platform::tween::TweenAnimationKind::PunchScale;
                punch.Settings().to = {0.4, 0.4, 0};
                punch.Settings().duration = 0.25;
                punch.SetAutoPlay(false);
                punch.SetAutoKill(false);
                bumper.anim = &punch;
            }
        }
    }
    // Path coordinates start at the wall's top left drop position.
    Object& origin = content::AddRect(wall, "Field", -kCell * 2, 200, 0, 0);
    // The origin's x of -124 is that of drop button 0, because the bug bar and the wall share x =
    // -150 in the window. Moving one without the other would shift the paths against the buttons.
    auto& animator = origin.AddComponent<FieldAnimator>();
    for (int i = 0; i < kDrivers; ++i) {
        Object& driver = content::AddRect(origin, "Driver" + std::to_string(i), 0, 0, 0, 0);
        // A driver is an empty rect with a circle of radius 12. The body takes its position from
        // the transform, so moving the object also moves the shape that meets the bumpers.
        auto& body = driver.AddComponent<platform::device::PhysicsBody>();
        body.AddCircle(12);
        body.SetFollowsTransform(true);
        animator.driver.emplace_back(&driver);
    }
    board.animator = &animator;
    // Slots are stored from left to right, slot 0 at x = -155 and slot 5 at 155. The order in
    // board.prizes is thus the order on screen.
    for (int i = 0; i < kPrizeSlots; ++i) {
        Object& slot = content::AddBox(wall, "PrizeSlot" + std::to_string(i),
                                       kCell * (i - (kPrizeSlots - 1) / 2.0), -205, kCell - 6, 44,
                                       {0.15, 0.12, 0.08, 1});
        auto& prize = slot.AddComponent<Prize>();
        prize.text = &content::AddLabel(slot, "Amount", 0, kCell - 8, 16);
        board.prizes.emplace_back(&prize);
    }
    Object& barObject = content::AddRect(window, "BugBar", -150, 260, kCell * kDropPositions, 60);
    auto& bar = barObject.AddComponent<BugBar>();
    for (int i = 0; i < kDropPositions; ++i) {
        // The index is captured by value, since the loop variable is gone by the time of a click.
        // Buttons 54 wide at a pitch of 62 leave a gap of 8.
        auto& drop = AddButton(barObject, "Drop" + std::to_string(i), kCell * (i - 2), 0, 54, 54,
                               {0.25, 0.2, 0.12, 1}, [to = Ref<BugBar>(bar), i] {
                                   if (auto* live = to.Get()) {
                                       live->ToggleBug(i);
                                   }
                               });
        // The light is created before the bug so that the bug is drawn on top of it.
        Object& light =
            content::AddBox(drop.GetObject(), "RingLight", 0, 0, 44, 44, {1, 0.9, 0.5, 0.35});
        Object& bug = content::AddBox(drop.GetObject(), "Bug", 0, 0, 30, 30, kBug);
        // The two lists grow together, so entry i of each belongs to the button that calls
        // ToggleBug(i).
        bar.ringLights.emplace_back(&light);
        bar.bugs.emplace_back(&bug);
    }
    board.bar = &bar;
    return board;
}

// Gives a game its links to the shared objects. Both games receive the same bar, animator, overlay
// and labels, so what one changes there the other sees too. It is a template so that one body
// serves NormalGame and RiskGame.
template <class G>
void WireGame(G& game, RamsesBugScene& scene, const Board& board, WinOverlay& win,
              ui::Jukebox& jukebox, platform::ui::Image& backdrop) {
    game.scene = &scene;
    game.bugBar = board.bar;
    game.fieldAnimator = board.animator;
    game.winOverlay = &win;
    game.jukebox = &jukebox;
    game.backdrop = &backdrop;
    // Copies the list of Refs, not the labels, so both games write to the same six slots.
    game.prizes = board.prizes;
}

NormalGame& BuildNormalGame(Object& window, RamsesBugScene& scene) {
    Object& panel = content::AddRect(window, "NormalGame", 330, -20, 300, 470);
    // This panel starts visible and clickable. The risk panel has the same place and size, so the
    // two groups, listed in normalSkinned and riskSkinned, must not both take clicks.
    auto& group = AddGroup(panel, 1, true);
    scene.normalSkinned.emplace_back(&group);
    auto& game = panel.AddComponent<NormalGame>();
    game.settingsAnimations = &AddScaleAnimation(panel, "settings", {1, 1, 1}, 0.3);
    Object& counter = content::AddRect(panel, "BugCounter", 0, 120, 280, 120);
    // The counter is display only, so its group lets clicks through.
    game.bugCounter = &AddGroup(counter, 1, false);
    AddText(counter, "Title", 30, 260, 22, "ramsesbug.bugs_left");
    // A plain label without a translation slug, because NormalGame::UpdatePrompt writes a bare
    // number into it.
    game.bugsLeft = &content::AddLabel(counter, "BugsLeft", -20, 200, 40);
    auto& play = AddButton(panel, "NormalPlayButton", 0, -120, 240, 70, kButton,
                           Call(game, &NormalGame::Play));
    AddText(play.GetObject(), "Text", 0, 220, 26, "ramsesbug.drop_bugs");
    game.playButton = &play;
    return game;
}

RiskGame& BuildRiskGame(Object& window, RamsesBugScene& scene) {
    Object& panel = content::AddRect(window, "RiskGame", 330, -20, 300, 470);
    // Starts transparent and without blocking clicks, since it lies exactly over the normal panel.
    auto& group = AddGroup(panel, 0, false);
    scene.riskSkinned.emplace_back(&group);
    auto& game = panel.AddComponent<RiskGame>();
    auto& entry = AddScaleAnimation(panel, "entry", {1, 1, 1}, 0.3);
    game.settingsAnimations = &entry;
    Object& betPrompt = content::AddRect(panel, "SetBetPrompt", 0, 120, 300, 220);
    // Of the panel's three prompt groups this one alone starts opaque, so setting the bet comes
    // first once the panel itself is shown.
    game.setBetPrompt = &AddGroup(betPrompt, 1, true);
    AddText(betPrompt, "Title", 90, 280, 22, "ramsesbug.set_bet");
    // The bet controls have their own component on the prompt: plus and minus call RiskSettings,
    // while confirming goes to RiskGame.
    auto& settings = betPrompt.AddComponent<RiskSettings>();
    settings.betAmount = &content::AddLabel(betPrompt, "BetAmount", 40, 180, 26);
    AddText(betPrompt, "MaxWinTitle", 0, 280, 18, "ramsesbug.max_win");
    settings.maxWinning = &content::AddLabel(betPrompt, "MaxWinning", -30, 240, 24);
    settings.minus = &AddButton(betPrompt, "MinusButton", -120, 40, 50, 50, kButton,
                                Call(settings, &RiskSettings::DecreaseRiskBet));
    content::AddLabel(settings.minus->GetObject(), "Text", 0, 40, 30).SetText("-");
    settings.plus = &AddButton(betPrompt, "PlusButton", 120, 40, 50, 50, kButton,
                               Call(settings, &RiskSettings::IncreaseRiskBet));
    content::AddLabel(settings.plus->GetObject(), "Text", 0, 40, 30).SetText("+");
    auto& confirm = AddButton(betPrompt, "ConfirmRiskBetButton", 0, -85, 240, 54, kRisk,
                              Call(game, &RiskGame::ConfirmRiskBet));
    AddText(confirm.GetObject(), "Text", 0, 220, 22, "ramsesbug.confirm_bet");
    Object& prizeHolder = content::AddRect(panel, "PrizeHolder", 0, -20, 280, 40);
    game.prizeHolder = &AddGroup(prizeHolder, 0, false);
    AddText(prizeHolder, "Title", 0, 280, 20, "ramsesbug.risk_prizes");
    Object& bugPrompt = content::AddRect(panel, "SetBugPrompt", 0, -70, 280, 40);
    game.setBugPrompt = &AddGroup(bugPrompt, 0, false);
    AddText(bugPrompt, "Title", 0, 280, 20, "ramsesbug.place_bugs");
    // Switched off as well as transparent, so raising the group's alpha alone does not bring it
    // up; the object has to be activated too.
    bugPrompt.SetActive(false);
    auto& play =
        AddButton(panel, "RiskPlayButton", 0, -160, 240, 70, kRisk, Call(game, &RiskGame::Play));
    AddText(play.GetObject(), "Text", 0, 220, 26, "ramsesbug.drop_bugs");
    // Both start buttons exist from the beginning. This one stays inactive until the bet and the
    // bugs are dealt with by other code.
    play.GetObject().SetActive(false);
    game.playButton = &play;
    return game;
}

WinOverlay& BuildWinOverlay(Object& window, RamsesBugScene& scene) {
    Object& overlay =
        content::AddBox(window, "WinOverlay", 0, 0, 700, 420, {0.08, 0.06, 0.04, 0.97});
    auto& win = overlay.AddComponent<WinOverlay>();
    win.scene = &scene;
    Object& frame = content::AddRect(overlay, "Frame", 0, 0, 680, 400);
    win.outline = &AddPicture(frame);
    Object& bug = content::AddRect(overlay, "WinBug", 0, 110, 120, 90);
    win.bug = &AddPicture(bug);
    // The overlay needs the text component itself, so it is fetched from the object that AddText
    // built the headline on.
    auto& headline = AddText(overlay, "Fantastic", 30, 600, 40, "ramsesbug.fantastic");
    win.fantastic = headline.GetObject().GetComponent<foundation::SkinableText>();
    win.winAmount = &content::AddLabel(overlay, "WinAmount", -40, 600, 44);
    // Collecting closes the whole scene, not just the overlay, so there is no way back to the menu
    // from here.
    auto& collect = AddButton(overlay, "WinCollectButton", 0, -140, 260, 64, kButton,
                              Call(scene, &RamsesBugScene::CloseScene));
    // The picture is added before the text and fills the button's 260 by 64, so the label is drawn
    // over it.
    win.button = &AddPicture(content::AddRect(collect.GetObject(), "Cta", 0, 0, 260, 64));
    AddText(collect.GetObject(), "Text", 0, 240, 26, "ramsesbug.collect");
    // Hidden last, once all fields are set. A finished normal game brings it up through ShowWin.
    overlay.SetActive(false);
    return win;
}

// Builds the opening panel, 1040 by 620, large enough to cover the board and both game panels
// until a choice is made.
Menu& BuildMenu(Object& window, RamsesBugScene& scene, NormalGame& normal, RiskGame& risk) {
    Object& panel = content::AddBox(window, "Menu", 0, -10, 1040, 620, {0.18, 0.13, 0.08, 1});
    auto& menu = panel.AddComponent<Menu>();
    // HideMenu plays this tween, which shrinks the panel to nothing and so uncovers the board.
    menu.hideAnimations.emplace_back(&AddScaleAnimation(panel, "hide", {0, 0, 0}, 0.3));
    AddText(panel, "Title", 220, 900, 40, "ramsesbug.title");
    for (int i = 0; i < Event::MaxCollected; ++i) {
        // Slot 1 is the centre: slots 0, 1 and 2 land at -110, 0 and 110. The row is centred for
        // three slots, so another MaxCollected needs a new offset.
        const double x = 110.0 * (i - 1);
        // The outline comes first and has the same place and size as the bug, so it is covered by
        // a shown bug and left visible by a hidden one.
        Object& outline = content::AddBox(panel, "BugOutline" + std::to_string(i), x, 90, 80, 80,
                                          {0.35, 0.3, 0.25, 1});
        Object& bug = content::AddBox(panel, "Bug" + std::to_string(i), x, 90, 80, 80, kBug);
        menu.bugOutlines.emplace_back(&outline);
        menu.bugs.emplace_back(&bug);
    }
    // Hides the menu, then sets up the chosen game. The two Refs are tested separately, so a
    // missing menu does not keep the game from starting.
    auto& play = AddButton(panel, "PlayNormalButton", -200, -110, 340, 80, kButton,
                           [to = Ref<Menu>(menu), game = Ref<NormalGame>(normal)] {
                               if (auto* live = to.Get()) {
                                   live->HideMenu();
                               }
                               if (auto* live = game.Get()) {
                                   live->Setup();
                               }
                           });
    // A starting text; Menu::Render replaces it according to how many bugs are still needed.
    AddText(play.GetObject(), "Text", 0, 320, 24, "ramsesbug.play_now");
    menu.playButtonNormal = &play;
    auto& riskButton = AddButton(panel, "PlayRiskButton", 200, -110, 340, 80, kRisk,
                                 [to = Ref<Menu>(menu), game = Ref<RiskGame>(risk)] {
                                     if (auto* live = to.Get()) {
                                         live->HideMenu();
                                     }
                                     if (auto* live = game.Get()) {
                                         live->Setup();
                                     }
                                 });
    AddText(riskButton.GetObject(), "Text", 0, 320, 24, "ramsesbug.risk_game");
    // This button goes to the scene controller, as Menu has a field for the normal button but none
    // for this one.
    scene.riskGameButton = &riskButton;
    AddText(panel, "RiskHint", -180, 900, 18, "ramsesbug.risk_hint");
    return menu;
}

// Assembles the game scene in the order of its dependencies: the controller and jukeboxes first,
// as the panels refer to them, then the board, the two games with their overlay, and last the
// menu.
void BuildGameScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "RamsesBug");
    auto& controller = skeleton.root->AddComponent<RamsesBugScene>();
    auto& jukebox = AddJukebox(*skeleton.root, "Jukebox",
                               {{"Ramses Intro", 4},
                                {"Counter", 1},
                                {"Release Balls", 1},
                                {"Risk Countdown", 4},
                                {"Win", 2},
                                {"Firework", 1.5}});
    // A second jukebox holds just the two bump sounds. The bumpers and the animator's collision
    // sounds share it.
    auto& bumperSounds =
        AddJukebox(*skeleton.root, "BumperSounds", {{"bumper_1", 0.2}, {"bumper_2", 0.2}});
    controller.jukebox = &jukebox;
    // The lambda captures this function's locals by reference, so it has to run before
    // BuildGameScene returns and must not be stored.
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {1100, 680},
         .color = {0.12, 0.09, 0.05, 1},
         .close = content::PopupCloseButton{.position = {510, 300}}},
        [&](Object& window) {
            Object& backdropObject = content::AddBox(window, "Backdrop", 0, -20, 1080, 600, kSand);
            auto& backdrop = *backdropObject.GetComponent<platform::ui::Image>();
            // The backdrop starts invisible but stays active, so the games can fade it in through
            // the reference they get from WireGame.
            foundation::ExtensionMethods::SetAlpha(backdrop, 0);
            const Board board = BuildBoard(window, bumperSounds);
            board.animator->collisionSounds = &bumperSounds;
            auto& normal = BuildNormalGame(window, controller);
            auto& risk = BuildRiskGame(window, controller);
            auto& win = BuildWinOverlay(window, controller);
            WireGame(normal, controller, board, win, jukebox, backdrop);
            WireGame(risk, controller, board, win, jukebox, backdrop);
            // Comes after both games because its handlers need them, and being a later sibling it
            // is drawn over their panels.
            BuildMenu(window, controller, normal, risk);
            // Added after the menu so that it stays visible and clickable on top of it, in the
            // corner opposite the close button.
            auto& help = AddButton(window, "HelpButton", -510, 300, 60, 60, {0.3, 0.3, 0.6, 1},
                                   Call(controller, &RamsesBugScene::ShowHelpLayer));
            content::AddLabel(help.GetObject(), "Text", 0, 50, 30).SetText("?");
        });
}

void BuildHelpScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "RamsesBugHelp");
    skeleton.root->AddComponent<HelpLayerScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {760, 520},
         .color = {0.18, 0.13, 0.08, 1},
         .title = content::PopupTitle{.slug = "ramsesbug.help_title", .y = 210, .width = 600},
         .close = content::PopupCloseButton{.position = {340, 210}}},
        [&](Object& window) {
            auto& desc = AddText(window, "Description", 0, 680, 22, "ramsesbug.help_desc");
            // Replaces the label's own size with one 300 high, which gives the help text room for
            // several lines.
            platform::ui::EnsureRect(desc.GetObject()).SetSizeDelta({680, 300});
        });
}

// One layout for three teaser sizes, with positions derived from width and height. At 200 by 150
// the title sits at y = 57, the bar at -57 with a width of 180, and the badge at (88, 63), where
// its 24 by 24 box just touches the top right corner.
void BuildProgressTeaser(Object& root, const char* name, double width, double height) {
    platform::ui::EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor(kStone);
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<Teaser>();
    // A transparent box that carries the caller's name, so the three variants differ in the
    // hierarchy while the view code stays the same.
    Object& content = content::AddBox(root, name, 0, 0, width, height, {0, 0, 0, 0});
    AddText(content, "Title", height / 2 - 18, width - 10, 18, "ramsesbug.teaser_title");
    content::AddBox(content, "Bug", 0, 4, 40, 30, kBug);
    view.progressBar = &AddBar(content, -height / 2 + 18, width - 20, 22);
    Object& badge = content::AddBox(content, "Badge", width / 2 - 12, height / 2 - 12, 24, 24,
                                    {0.9, 0.1, 0.1, 1});
    // Hidden at first; the view gets the reference to switch it on.
    badge.SetActive(false);
    view.badge = &badge;
}

void BuildBigTeaser(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({300, 420});
    root.AddComponent<platform::ui::Image>().SetColor(kStone);
    root.AddComponent<ui::DefaultButton>();
    // No fields are filled in here, since the rest of this teaser is fixed text and boxes.
    root.AddComponent<BigTeaser>();
    AddText(root, "Title", 160, 280, 28, "ramsesbug.teaser_title");
    content::AddBox(root, "Wall", 0, 10, 200, 200, kSand);
    AddText(root, "Description", -160, 280, 20, "ramsesbug.teaser_desc");
}

// Splits the screen: the teaser panel takes a strip of 280 at the left edge and the page area gets
// what remains.
void BuildGameTeaser(Object& root) {
    constexpr double kPanelWidth = 280;
    platform::ui::EnsureRect(root).StretchToParent();
    auto& view = root.AddComponent<GameTeaser>();
    Object& page = Object::Create("PageArea", &root);
    auto& pageRect = platform::ui::EnsureRect(page);
    pageRect.StretchToParent();
    // Moves just the left edge in by the panel's width; the other three stay stretched to the
    // parent, so the page follows any change of screen size.
    pageRect.SetOffsetMin({kPanelWidth, 0});
    view.webViewViewport = &page;
    Object& panel = Object::Create("WallGameTeaser", &root);
    auto& panelRect = platform::ui::EnsureRect(panel);
    panelRect.SetPivot({0, 0.5});
    // Both anchors and the pivot are at the left middle, so position 0 puts the panel flush with
    // the left edge and centred in height.
    panelRect.SetPlacement({0, 0.5}, {0, 0.5}, {0, 0}, {kPanelWidth, 340});
    panel.AddComponent<platform::ui::Image>().SetColor({0.2, 0.15, 0.08, 0.95});
    AddText(panel, "Title", 140, 240, 22, "ramsesbug.teaser_title");
    Object& glyphs = content::AddBox(panel, "HieroGlow", 0, 105, 200, 8, kGold);
    auto& glow = AddScaleAnimation(glyphs, "glow", {1.1, 1, 1}, 0.4);
    glyphs.AddComponent<HieroglyphScanner>().images.emplace_back(
        glyphs.GetComponent<platform::ui::Image>());
    view.hieroGlow = &glow;
    Object& bowlObject = content::AddRect(panel, "ManaBowl", 0, 40, 120, 110);
    auto& bowl = bowlObject.AddComponent<ManaBowl>();
    content::AddBox(bowlObject, "Bowl", 0, 0, 120, 110, {0.1, 0.08, 0.05, 1});
    // The mask's y runs from the bowl's top edge: localMin is its bottom, localMax its brim.
    Object& level = content::AddRect(bowlObject, "Level", 0, 55, 110, 0);
    // Starting at localMin shows the bowl at its lowest level until ManaBowl moves the mask.
    Object& mask = content::AddBox(level, "Mask", 0, bowl.localMin, 110, 10, kBug);
    bowl.maskHandle = &mask;
    Object& bubbles = content::AddRect(bowlObject, "Bubbles", 0, 0, 110, 100);
    bowl.bubbles = &bubbles;
    view.manaBowl = &bowl;
    for (int i = 0; i < Event::MaxCollected; ++i) {
        Object& holder = content::AddBox(panel, "ProgressBug" + std::to_string(i), -80 + 80.0 * i,
                                         -45, 60, 60, {0.3, 0.25, 0.2, 1});
        auto& progress = holder.AddComponent<ProgressBug>();
        Object& bug = content::AddBox(holder, "Bug", 0, 0, 44, 44, kBug);
        // Must start hidden to match ProgressBug's initial _collected = false. SetCollected(false)
        // on a fresh badge returns early and would leave a visible bug on screen.
        bug.SetActive(false);
        progress.bug = &bug;
        progress.percent = &content::AddLabel(holder, "Percent", -40, 60, 16);
        view.progressBugs.emplace_back(&progress);
    }
    auto& description = AddText(panel, "Description", -100, 240, 16, "ramsesbug.teaser_desc");
    // The view takes the objects of the description and of the play text, not their components,
    // which lets it switch them as a whole.
    view.description = &description.GetObject();
    auto& play = AddButton(panel, "WallGameTeaserPlayButton", 0, -120, 180, 44, kButton,
                           Call(view, &GameTeaser::ToEvent));
    view.playButton = &play.GetObject();
    auto& playNow = AddText(play.GetObject(), "PlayNow", 0, 170, 20, "ramsesbug.play_now");
    view.playNow = &playNow.GetObject();
    // The small open button leads to the same ToEvent as the play button, so a change there
    // affects both.
    auto& open = AddButton(panel, "WallGameTeaserOpenButton", 105, 140, 30, 30, {0.3, 0.6, 0.3, 1},
                           Call(view, &GameTeaser::ToEvent));
    content::AddLabel(open.GetObject(), "Text", 0, 28, 18).SetText(">");
    auto& help = AddButton(panel, "WallGameTeaserHelpButton", -105, 140, 30, 30, {0.3, 0.3, 0.6, 1},
                           Call(view, &GameTeaser::ToHelpLayer));
    content::AddLabel(help.GetObject(), "Text", 0, 28, 18).SetText("?");
}

void BuildNotification(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({720, 150});
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.15, 0.08, 0.95});
    auto& view = root.AddComponent<BugsCollectedNotificationPrefab>();
    // Bugs run to the right from x = -300 in steps of 50, at -300, -250, -200 and so on. A larger
    // MaxCollected extends the row towards the description, whose 380 wide text begins at -190.
    for (int i = 0; i < Event::MaxCollected; ++i) {
        Object& bug =
            content::AddBox(root, "Bug" + std::to_string(i), -300 + 50.0 * i, 0, 40, 40, kBug);
        view.bugs.emplace_back(&bug);
    }
    auto& text = AddText(root, "Description", 0, 380, 22, "ramsesbug.notification_need_desc");
    // The notification keeps the LocalizedText itself, so it can change what is said; the slug
    // above is a starting value.
    view.description = &text;
    auto& open = AddButton(root, "WallNotificationButton", 280, 0, 110, 70, kButton,
                           Call(view, &BugsCollectedNotificationPrefab::OpenEvent));
    AddText(open.GetObject(), "Text", 0, 100, 20, "ramsesbug.to_game");
}

}  // namespace

// Nothing is built here: each call stores a builder for its address. The labels are taken by value
// because every registration needs its own copy.
void RegisterRamsesBugContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::GameSceneAddress), skinLabels,
                                  &BuildGameScene);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::HelpSceneAddress), skinLabels,
                                  &BuildHelpScene);
    // The three small teasers share BuildProgressTeaser. A lambda without captures fixes the name
    // and size for each address, as a template builder receives nothing but the root object.
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Event::FeatureTeaserAddress), skinLabels,
        [](Object& root) { BuildProgressTeaser(root, "WallFeatureTeaser", 200, 150); });
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Event::BarTeaserAddress), skinLabels,
        [](Object& root) { BuildProgressTeaser(root, "WallBarTeaser", 120, 120); });
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Event::TabTeaserAddress), skinLabels,
        [](Object& root) { BuildProgressTeaser(root, "WallTabTeaser", 120, 90); });
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::BigTeaserAddress), skinLabels,
                                     &BuildBigTeaser);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::GameTeaserAddress), skinLabels,
                                     &BuildGameTeaser);
    // The labels are moved here, so this has to remain the last registration. One added below it
    // would pass on a moved-from list.
    BuiltInContent::RegisterTemplate(content::RegistryAddress(BugsCollectedNotification::Address),
                                     std::move(skinLabels), &BuildNotification);
}

}  // namespace features::minigames::RamsesBug
