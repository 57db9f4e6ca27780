/*
 * Builds the bingo round, the help popup and the teasers in code, and registers a builder for each
 * under an address taken from BlitzBingoEvent. RegisterBlitzBingoContent is the one entry point;
 * it hands over functions, and a builder fills the root or scene it is given when it is called. A
 * builder makes the objects, attaches the feature's components and points their fields at the
 * parts just made, so a part that is not assigned here is not reachable through those fields.
 * Parts that start out of sight are made inactive and left for the components to show. Button
 * handlers hold a Ref to their component and look it up at the tap.
 */
#include "features/minigames/blitzbingo/BlitzBingoContent.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/minigames/blitzbingo/Ball.h"
#include "features/minigames/blitzbingo/BallBouncer.h"
#include "features/minigames/blitzbingo/BingoScene.h"
#include "features/minigames/blitzbingo/BlitzBingoEvent.h"
#include "features/minigames/blitzbingo/FeatureTeaser.h"
#include "features/minigames/blitzbingo/GameTeaser.h"
#include "features/minigames/blitzbingo/HelpScene.h"
#include "features/minigames/blitzbingo/NumberField.h"
#include "features/minigames/blitzbingo/PlayableView.h"
#include "features/minigames/blitzbingo/RunningView.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/device/physics/PhysicsBody.h"
#include "platform/device/physics/PhysicsWorld.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/SwitchViewManager.h"
#include "ui/layout/ImageFX.h"

namespace features::minigames::BlitzBingo {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;

constexpr Color Backdrop{0.07, 0.1, 0.24, 1};
constexpr Color Card{0.22, 0.3, 0.62, 1};
constexpr Color Gold{0.95, 0.75, 0.15, 1};
constexpr Color Dark{0.05, 0.05, 0.1, 1};
constexpr Color Green{0.2, 0.65, 0.3, 1};
constexpr Color Red{0.75, 0.2, 0.2, 1};
// The order counts: BuildBingoScene binds entries 0 to 4 to the red, orange, yellow, green and
// blue ball templates by index. Reordering the colours here would give a template a colour that
// its field name denies.
constexpr std::array<Color, 5> BallColors{{{0.85, 0.2, 0.2, 1},
                                           {0.95, 0.55, 0.15, 1},
                                           {0.95, 0.85, 0.2, 1},
                                           {0.25, 0.7, 0.3, 1},
                                           {0.2, 0.4, 0.85, 1}}};
// BuildNumberField makes one overlay letter per entry and stores it at the same index, so 0 is B
// and 4 is O.
constexpr std::array<const char*, 5> Letters{{"B", "I", "N", "G", "O"}};

// Adds a label whose text comes from a translation slug. AddLabel takes no x, so the anchored
// position is set again afterwards with both coordinates. The text component is returned so that a
// caller can reach the object, for example to give a longer text a taller rectangle.
ui::LocalizedText& AddText(Object& parent, std::string name, double x, double y, double width,
                           double size, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    platform::ui::EnsureRect(label.GetObject()).SetAnchoredPosition({x, y});
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// The counterpart of AddText for values filled in at run time: no slug is attached, and the
// returned label is what the components keep in their fields.
foundation::SkinableText& AddLabelAt(Object& parent, std::string name, double x, double y,
                                     double width, double size) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    platform::ui::EnsureRect(label.GetObject()).SetAnchoredPosition({x, y});
    return label;
}

// Height is fixed at 52 and the caption is 10 narrower than the button, which leaves 5 units free
// on either side. The action is a template parameter, so a lambda goes to Subscribe without being
// wrapped first.
template <class Action>
ui::DefaultButton& AddButton(Object& parent, std::string name, double x, double y, double width,
                             Color color, std::string slug, Action action) {
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width, 52, color);
    AddText(button.GetObject(), "Label", 0, 0, width - 10, 20, std::move(slug));
    button.Clicked.Subscribe(std::move(action));
    return button;
}

// BuildNumberField uses such results without a null check, so pass only objects that carry an
// Image, as the boxes made here do.
platform::ui::Image* ImageOf(Object& object) {
    return object.GetComponent<platform::ui::Image>();
}

// Returns its argument so that a creation call can be wrapped in place and its result still be
// bound or passed on.
Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

// Makes one audio source per track of BingoSounds. The same path names the child object and its
// clip, so a new track needs both a constant there and an entry in this table.
ui::Jukebox& AddJukebox(Object& parent) {
    Object& sounds = Object::Create("Jukebox", &parent);
    const std::array<std::pair<std::string_view, double>, 4> tracks{{
        {BingoSounds::Lightning, 0.8},
        {BingoSounds::ReleaseBall, 0.4},
        {BingoSounds::CountdownStep, 0.3},
        {BingoSounds::CountdownEnd, 0.6},
    }};
    for (const auto& [name, seconds] : tracks) {
        auto& source = Object::Create(std::string(name), &sounds)
                           .AddComponent<platform::device::AudioSource>();
        source.SetClip(std::make_shared<platform::device::AudioClip>(std::string(name), seconds));
    }
    // Added last, when the sources already exist as children of this object.
    return sounds.AddComponent<ui::Jukebox>();
}

// One card cell: the number, the drawn, hit and bingo overlays, the five letters, the flash.
void BuildNumberField(Object& root) {
    // Same size as the grid cell set in BuildBingoScene; change both together, along with the
    // overlays below that are also 72 wide.
    platform::ui::EnsureRect(root).SetSizeDelta({72, 72});
    root.AddComponent<platform::ui::Image>().SetColor(Card);
    root.AddComponent<ui::RayCastTarget>();
    auto& cell = root.AddComponent<NumberField>();
    cell.clickSound = false;
    cell.drawnOverlay =
        ImageOf(Hidden(content::AddBox(root, "DrawnOverlay", 0, 0, 72, 72, {0.55, 0.55, 0.6, 1})));
    // At 64 in a cell of 72, the hit mark leaves a rim of 4 units on which the layer beneath stays
    // visible.
    cell.hitOverlay = ImageOf(Hidden(content::AddBox(root, "HitOverlay", 0, 0, 64, 64, Gold)));
    cell.numberLabel = &AddLabelAt(root, "NumberLabel", 0, 0, 70, 28);
    // A cell of a complete line shows its letter over the number.
    Object& bingo = Hidden(content::AddBox(root, "BingoOverlay", 0, 0, 72, 72, Green));
    cell.bingoOverlay = &bingo;
    // A letter is inactive in its own right as well as under the inactive overlay, so activating
    // the overlay alone shows no letter; the wanted one must be activated too. The letter boxes
    // are fully transparent and serve to hold the text.
    for (std::size_t i = 0; i < Letters.size(); ++i) {
        Object& letter = Hidden(
            content::AddBox(bingo, std::string("Letter") + Letters[i], 0, 0, 60, 60, {0, 0, 0, 0}));
        AddLabelAt(letter, "Text", 0, 0, 60, 34).SetText(Letters[i]);
        cell.letters[i] = ImageOf(letter);
    }
    // Left active, unlike the overlays. It reaches 4 units past the cell on each side, which stays
    // inside the 6 units between grid cells and so does not touch a neighbour.
    cell.flash = ImageOf(content::AddBox(root, "Flash", 0, 0, 80, 80, {1, 1, 1, 1}));
    // These images lie over the cell, and the flash covers it completely. With raycasts on they
    // would catch the taps meant for the target on the root.
    for (auto* image : {cell.flash.Get(), cell.hitOverlay.Get(), cell.drawnOverlay.Get()}) {
        image->SetRaycastTarget(false);
    }
}

// The ball is as large as a place of the track, 64 by 64. The colour is a parameter because the
// five templates differ in nothing else.
void BuildBall(Object& root, Color color) {
    platform::ui::EnsureRect(root).SetSizeDelta({64, 64});
    root.AddComponent<platform::ui::Image>().SetColor(color);
    auto& ball = root.AddComponent<Ball>();
    ball.numberLabel = &AddLabelAt(root, "NumberLabel", 0, 0, 60, 26);
}

// The decorative balls of the logo area, bouncing in a box of their own.
void BuildBouncers(Object& canvas) {
    Object& area = content::AddRect(canvas, "Bouncers", 330, 200, 280, 160);
    // Without gravity the balls drift in any direction instead of settling on the lower wall.
    area.AddComponent<platform::device::PhysicsWorld>().SetGravity({0, 0});
    // Full restitution and no friction, on walls and balls alike, keep a bounce from eating up
    // speed.
    platform::device::ShapeOptions bouncy;
    bouncy.restitution = 1;
    bouncy.friction = 0;
    // Centre x and y, then half width and half height. The inner faces lie exactly on the edges of
    // the 280 by 160 area: 90 - 10 = 80 above and below, 150 - 10 = 140 at the sides. The walls
    // overlap in the corners, so there is no gap to slip through.
    const std::array<std::array<double, 4>, 4> walls{
        {{0, 90, 150, 10}, {0, -90, 150, 10}, {-150, 0, 10, 90}, {150, 0, 10, 90}}};
    for (const auto& [x, y, halfWidth, halfHeight] : walls) {
        // The rectangle takes full sizes but the physics box takes half sizes, hence the doubling
        // here only.
        Object& wall = content::AddRect(area, "Wall", x, y, halfWidth * 2, halfHeight * 2);
        wall.AddComponent<platform::device::PhysicsBody>(platform::device::BodyType::Static)
            .AddBox(halfWidth, halfHeight, {}, 0, bouncy);
    }
    // Three balls start in a row at x = -80, 0 and 80, clear of each other and of the walls. The
    // colour index i * 2 % 5 gives 0, 2 and 4: red, yellow and blue.
    for (int i = 0; i < 3; ++i) {
        Object& object =
            content::AddBox(area, "ball", -80.0 + 80 * i, 0, 36, 36, BallColors[i * 2 % 5]);
        auto& body = object.AddComponent<platform::device::PhysicsBody>();
        body.SetGravityScale(0);
        // The radius is half of the 36 unit box, so the body touches a wall where the picture
        // does.
        body.AddCircle(18, {}, bouncy);
        auto& bouncer = object.AddComponent<BallBouncer>();
        bouncer.startSpeed = 60;
        bouncer.minVelocity = 40;
    }
}

// Fills the statistics fields of the scene. The box itself doubles as the flash image, so whatever
// the scene does to statsFlash affects the background of the whole panel.
void BuildStats(BingoScene& scene, Object& canvas) {
    Object& stats = content::AddBox(canvas, "Stats", 330, -60, 280, 300, {0.1, 0.14, 0.32, 1});
    scene.statsFlash = ImageOf(stats);
    // Adds a title and a value on one line and returns the value label for the scene. The title
    // spans x from -135 to 15 and the value from 20 to 140, so they do not overlap and both fit in
    // the width of 280. Rows are 50 apart.
    const auto row = [&](const char* name, const char* slug, double y) {
        AddText(stats, std::string(name) + "Title", -60, y, 150, 20, slug);
        return &AddLabelAt(stats, name, 80, y, 120, 22);
    };
    scene.hitCount = row("HitCount", "blitzbingo.hits", 110);
    scene.missCount = row("MissCount", "blitzbingo.missed", 60);
    scene.hitAmount = row("HitAmount", "blitzbingo.hit_bonus", 10);
    scene.bingoCount = row("BingoCount", "blitzbingo.bingos", -40);
    scene.bingoReward = row("BingoReward", "blitzbingo.bingo_prize", -90);
}

// Wires up a round before any of its logic runs: the scene gets its containers, templates and
// labels, but no card cell or track ball is made here. The order of the calls on the canvas is
// also the stacking order, with later parts lying over earlier ones.
void BuildBingoScene(platform::engine::Scene& unityScene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(unityScene, "Bingo");
    auto& scene = skeleton.root->AddComponent<BingoScene>();
    Object& canvas = *skeleton.canvas;
    content::AddPanel(canvas, "Backdrop", Backdrop);
    Object& logo = content::AddBox(canvas, "Logo", -150, 300, 420, 60, {0.2, 0.25, 0.55, 1});
    AddText(logo, "Title", 0, 0, 400, 32, "blitzbingo.title");
    scene.logo = ImageOf(logo);

    // Five cells of 72 and four gaps of 6 make 384, which fits the 400 unit square with 8 to spare
    // on each side.
    Object& card = content::AddRect(canvas, "Card", -150, -40, 400, 400);
    auto& grid = card.AddComponent<platform::ui::GridLayoutGroup>();
    grid.SetCellSize({72, 72});
    grid.SetSpacing({6, 6});
    grid.SetConstraint(platform::ui::GridConstraint::FixedColumnCount);
    // The fixed count of 5 columns makes the cells wrap into rows of five in child order.
    grid.SetConstraintCount(5);
    grid.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
    scene.fieldContent = &card;
    // The function is stored, not called; the scene uses it when it needs a cell.
    scene.numberFieldPrefab = &BuildNumberField;

    Object& track = content::AddBox(canvas, "Track", -150, 220, 420, 84, Dark);
    scene.ballContainer = &track;
    // Places are 90 apart, at x = -240, -150, -60, 30 and 120. The track's left edge is at -210,
    // so place 0 lies wholly outside it and the other four inside.
    for (int place = 0; place < 5; ++place) {
        // Place 0 is off the left end, where a ball comes in small.
        Object& spot = content::AddRect(track, "Place" + std::to_string(place), -240.0 + 90 * place,
                                        0, 64, 64);
        const double scale = place == 0 ? 0.4 : 1.0;
        // The scale is set on the place itself, so the place describes both where a ball belongs
        // and how large it is there: 64 * 0.4 = 25.6 units at place 0, full size afterwards.
        spot.GetTransform().SetLocalScale({scale, scale, 1});
        // Appended in order, so the index in the vector is the place number.
        scene.ballTransforms.emplace_back(&spot);
    }
    // A template builder receives only the root, so each lambda fixes one colour. The scene
    // chooses between the five by column, in BallTemplateOf.
    scene.redBallPrefab = [](Object& root) { BuildBall(root, BallColors[0]); };
    scene.orangeBallPrefab = [](Object& root) { BuildBall(root, BallColors[1]); };
    scene.yellowBallPrefab = [](Object& root) { BuildBall(root, BallColors[2]); };
    scene.greenBallPrefab = [](Object& root) { BuildBall(root, BallColors[3]); };
    scene.blueBallPrefab = [](Object& root) { BuildBall(root, BallColors[4]); };

    BuildStats(scene, canvas);
    BuildBouncers(canvas);

    Object& countdown = content::AddRect(canvas, "Countdown", -150, -40, 160, 160);
    // The number is centred over the card, so its image must not take the taps aimed at the cells
    // under it.
    countdown.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    auto& countdownImage = countdown.AddComponent<foundation::SkinableImage>();
    // Each number shrinks from 1.6 times its size to normal in 0.4 s. Auto play is off so that the
    // scene decides when it starts, and auto kill is off so that the one animation outlasts its
    // first run and can serve the next number.
    auto& pop = countdown.AddComponent<platform::tween::TweenAnimation>("pop");
    pop.Settings().kind = platform::tween::TweenAnimationKind::Scale;
    pop.Settings().from = platform::engine::Vector3{1.6, 1.6, 1};
    pop.Settings().to = {1, 1, 1};
    pop.Settings().duration = 0.4;
    pop.SetAutoPlay(false);
    pop.SetAutoKill(false);
    scene.countdownNumber = &countdownImage;

    // Covers the canvas content with a dark, partly transparent sheet. It starts inactive, and its
    // title, amount and button are children, so the scene shows or hides them all through
    // collectLayerContent.
    Object& layer =
        Hidden(content::AddBox(canvas, "CollectLayer", 0, 0, 1000, 700, {0, 0, 0, 0.75}));
    AddText(layer, "CollectTitle", 0, 120, 600, 34, "blitzbingo.round_over");
    scene.collectAmountLabel = &AddLabelAt(layer, "CollectAmount", 0, 30, 500, 44);
    // Shared by the collect and close handlers. They copy the Ref and not a plain reference, so a
    // click that comes when the controller no longer exists finds null and does nothing.
    const Ref<BingoScene> to(scene);
    AddButton(layer, "CollectButton", 0, -100, 260, Green, "blitzbingo.collect", [to] {
        if (auto* controller = to.Get()) {
            controller->OnTapCollect();
        }
    });
    scene.collectLayerContent = &layer;
    scene.jukebox = &AddJukebox(*skeleton.root);

    // Added after the collect layer on purpose of order: the layer reaches to 500 by 350 from the
    // centre and so covers this corner, and a button created earlier would end up beneath it.
    auto& close =
        content::AddBoxButton<ui::DefaultButton>(canvas, "CloseButton", 470, 320, 56, 56, Red);
    content::AddCloseMark(close.GetObject());
    close.Clicked.Subscribe([to] {
        if (auto* controller = to.Get()) {
            controller->CloseScene();
        }
    });
}

// The popup kit supplies window, title and close button from the options; only the body text is
// added by the callback.
void BuildHelpScene(platform::engine::Scene& unityScene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(unityScene, "Help");
    skeleton.root->AddComponent<HelpScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {820, 540},
         .color = Backdrop,
         .title = content::PopupTitle{.slug = "blitzbingo.help_title", .y = 220, .width = 700},
         .close = content::PopupCloseButton{.position = {370, 230}}},
        [](Object& window) {
            auto& text = AddText(window, "HelpText", 0, 0, 720, 24, "blitzbingo.help_text");
            // The label is made for a single line, so it gets a height of 300 for the full help
            // text. In the 820 by 540 window that leaves 50 units at each side and keeps the text
            // below the title at y = 220.
            platform::ui::EnsureRect(text.GetObject()).SetSizeDelta({720, 300});
        });
}

// One layout for all four small teasers. Positions are worked out from the edges: at 300 by 200
// the title sits at y = 82, the bar at y = -82 with a width of 280. A new size must leave room
// between them for the row of balls, which keeps its size and place.
void BuildSmallTeaser(Object& root, const char* name, double width, double height) {
    platform::ui::EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor(Backdrop);
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<FeatureTeaser>();
    // The variable shares its name with the namespace. This compiles because before :: C++ looks
    // up only namespaces, types and templates, so content::AddBox still means the namespace.
    Object& content = content::AddBox(root, name, 0, 0, width, height, {0, 0, 0, 0});
    AddText(content, "Title", 0, height / 2 - 18, width - 10, 20, "blitzbingo.title");
    for (int i = 0; i < 3; ++i) {
        content::AddBox(content, "Ball" + std::to_string(i), -30.0 + 30 * i, 6, 26, 26,
                        BallColors[i * 2 % 5]);
    }
    Object& barObject =
        content::AddRect(content, "ProgressBar", 0, -height / 2 + 18, width - 20, 20);
    content::AddBox(barObject, "Background", 0, 0, width - 20, 20, Dark);
    // Built at the full width of the bar and handed to ProgressBar, which is given no separate
    // reference to the background.
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, width - 20, 20, Gold);
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    bar.filler = &filler;
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, width - 20, 14);
    view.progressBar = &bar;
    // The centre is 12 in from the top right corner and the box is 22 wide, so the badge stays 1
    // unit inside the teaser.
    Object& badge =
        Hidden(content::AddBox(content, "Badge", width / 2 - 12, height / 2 - 12, 22, 22, Red));
    view.badge = &badge;
}

// Pages are made inactive and all at the same spot, so showing two at once would draw one over the
// other.
Object& AddPage(Object& parent, const char* name) {
    Object& page = Hidden(content::AddRect(parent, name, 0, -10, 260, 300));
    page.AddComponent<platform::ui::CanvasGroup>();
    return page;
}

// Two pairs of parts share a place: the opt-in button and the collection status at y = 60, the
// info text and the booster offer at y = -60. The second of each pair starts inactive; showing it
// means hiding its partner.
RunningView& BuildRunningView(Object& pages) {
    Object& page = AddPage(pages, "RunningView");
    auto& view = page.AddComponent<RunningView>();
    // Created before the buttons because their handlers capture it.
    const Ref<RunningView> to(view);
    view.optInButton =
        &AddButton(page, "OptInButton", 0, 60, 200, Green, "blitzbingo.opt_in", [to] {
             if (auto* shown = to.Get()) {
                 shown->OnTapOptIn();
             }
         }).GetObject();
    Object& status = Hidden(content::AddRect(page, "CollectionStatus", 0, 60, 240, 80));
    AddText(status, "StatusTitle", 0, 24, 230, 18, "blitzbingo.balls_collected");
    Object& icon = content::AddBox(status, "BallIcon", -70, -14, 34, 34, BallColors[0]);
    view.amountIconFx = &icon.AddComponent<ui::ImageFX>();
    auto& amount = AddLabelAt(status, "AmountLabel", 30, -14, 140, 26);
    // A punch swings out and comes back, so the vector is its strength, 0.2 in x and y, and not a
    // final scale. As with the countdown, it waits to be started and is kept for further runs.
    auto& punch = amount.GetObject().AddComponent<platform::tween::TweenAnimation>("punch");
    punch.Settings().kind = platform::tween::TweenAnimationKind::PunchScale;
    punch.Settings().to = {0.2, 0.2, 0};
    punch.Settings().duration = 0.4;
    punch.SetAutoPlay(false);
    punch.SetAutoKill(false);
    view.amountLabel = &amount;
    view.collectionStatus = &status;
    Object& info = content::AddRect(page, "InfoContent", 0, -60, 240, 110);
    auto& infoText = AddText(info, "InfoText", 0, 0, 230, 18, "blitzbingo.collect_hint");
    // Gives the hint room for more than one line; the booster offer text below gets the same size.
    platform::ui::EnsureRect(infoText.GetObject()).SetSizeDelta({230, 50});
    view.infoContent = &info;
    Object& offer = Hidden(content::AddRect(page, "BoosterOfferContent", 0, -60, 240, 110));
    auto& offerText = AddText(offer, "OfferText", 0, 24, 230, 18, "blitzbingo.booster_offer");
    platform::ui::EnsureRect(offerText.GetObject()).SetSizeDelta({230, 50});
    AddButton(offer, "ShopButton", 0, -24, 180, Gold, "blitzbingo.to_shop", [to] {
        if (auto* shown = to.Get()) {
            shown->OnTapShop();
        }
    });
    view.boosterOfferContent = &offer;
    return view;
}

// Shows the prize with the play button, and under it the upgraded prize with the wager button. The
// three amounts are plain labels for PlayableView to fill; the captions are translated.
PlayableView& BuildPlayableView(Object& pages) {
    Object& page = AddPage(pages, "PlayableView");
    auto& view = page.AddComponent<PlayableView>();
    const Ref<PlayableView> to(view);
    AddText(page, "RewardTitle", 0, 120, 240, 18, "blitzbingo.bingo_prize");
    view.rewardAmount = &AddLabelAt(page, "RewardAmount", 0, 92, 240, 26);
    AddButton(page, "PlayButton", 0, 44, 200, Green, "blitzbingo.play", [to] {
        if (auto* shown = to.Get()) {
            shown->OnTapPlay();
        }
    });
    AddText(page, "UpgradeTitle", 0, -14, 240, 18, "blitzbingo.upgraded_prize");
    view.rewardUpgradeAmount = &AddLabelAt(page, "RewardUpgradeAmount", 0, -42, 240, 26);
    auto& wager = AddButton(page, "WagerButton", 0, -94, 220, Gold, "blitzbingo.wager", [to] {
        if (auto* shown = to.Get()) {
            shown->OnTapWager();
        }
    });
    // A child of the button, so it moves and hides with it. The button is 52 high and ends at y =
    // -26, which puts the cost at y = -36 just under it and clear of the caption.
    view.rewardUpgradeCost = &AddLabelAt(wager.GetObject(), "RewardUpgradeCost", 0, -36, 220, 18);
    return view;
}

// The side view: the panel at the left, the game page beside it.
void BuildGameTeaser(Object& root) {
    constexpr double kPanelWidth = 280;
    platform::ui::EnsureRect(root).StretchToParent();
    auto& teaser = root.AddComponent<GameTeaser>();
    const Ref<GameTeaser> to(teaser);
    Object& page = Object::Create("PageArea", &root);
    auto& pageRect = platform::ui::EnsureRect(page);
    pageRect.StretchToParent();
    // Moves only the left edge in by the panel width, so the page takes the rest of the parent:
    // 1000 units if the parent is 1280 wide. Using the same constant for the panel keeps the two
    // side by side.
    pageRect.SetOffsetMin({kPanelWidth, 0});
    teaser.webViewViewport = &page;
    Object& panel = Object::Create("BingoSideView", &root);
    auto& panelRect = platform::ui::EnsureRect(panel);
    // With the pivot at the left middle, position 0 puts the panel's left edge on the parent's. A
    // centred pivot would push half of it, 140 units, out of view.
    panelRect.SetPivot({0, 0.5});
    panelRect.SetPlacement({0, 0.5}, {0, 0.5}, {0, 0}, {kPanelWidth, 380});
    panel.AddComponent<platform::ui::Image>().SetColor(Backdrop);
    AddText(panel, "Title", 0, 165, 220, 22, "blitzbingo.title");
    Object& pages = content::AddRect(panel, "Pages", 0, 0, 260, 320);
    // Sits on the parent of both pages, which are added beneath it next and start inactive.
    pages.AddComponent<ui::SwitchViewManager>();
    teaser.runningView = &BuildRunningView(pages);
    teaser.playableView = &BuildPlayableView(pages);
    auto& help =
        content::AddBoxButton<ui::DefaultButton>(panel, "BingoHelpButton", 120, 165, 28, 28, Dark);
    AddText(help.GetObject(), "Label", 0, 0, 24, 18, "blitzbingo.help");
    help.Clicked.Subscribe([to] {
        if (auto* view = to.Get()) {
            view->OnTapHelp();
        }
    });
}

}  // namespace

// Registers five templates and two scenes, all under the same skin labels. The addresses come from
// the constants of BlitzBingoEvent, so a changed address needs no edit here.
void RegisterBlitzBingoContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(BlitzBingoEvent::LobbyTeaserAddress), skinLabels,
        [](Object& root) { BuildSmallTeaser(root, "BingoLobbyTeaser", 300, 200); });
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(BlitzBingoEvent::FeatureTeaserAddress), skinLabels,
        [](Object& root) { BuildSmallTeaser(root, "BingoTeaser", 220, 160); });
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(BlitzBingoEvent::BarTeaserAddress), skinLabels,
        [](Object& root) { BuildSmallTeaser(root, "BingoBarTeaser", 120, 120); });
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(BlitzBingoEvent::TabTeaserAddress), skinLabels,
        [](Object& root) { BuildSmallTeaser(root, "BingoTabTeaser", 120, 90); });
    BuiltInContent::RegisterTemplate(content::RegistryAddress(BlitzBingoEvent::GameTeaserAddress),
                                     skinLabels, &BuildGameTeaser);
    BuiltInContent::RegisterScene(content::RegistryAddress(BlitzBingoEvent::BingoSceneAddress),
                                  skinLabels, &BuildBingoScene);
    // The labels are copied for the earlier registrations and moved into this one, which must
    // therefore stay last: after the move the vector's contents are unspecified. Add new
    // registrations above it.
    BuiltInContent::RegisterScene(content::RegistryAddress(BlitzBingoEvent::HelpSceneAddress),
                                  std::move(skinLabels), &BuildHelpScene);
}

}  // namespace features::minigames::BlitzBingo
