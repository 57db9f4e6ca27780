/*
 * Builds the object trees of the duel's two teasers and three overlay scenes in code, and
 * registers the builders under the event's addresses. A root builder calls the small Add and Build
 * helpers, which create objects under a given parent and return the main component; the caller
 * stores its address in the field of the component that will drive it. The behaviour lies in those
 * components: the code here sets up only the layout, the starting visibility, the references and a
 * few button clicks. The builders keep no state between calls, so each run makes a fresh tree.
 */
#include "features/competitions/highrollerduel/HighrollerDuelContent.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/competitions/highrollerduel/BetView.h"
#include "features/competitions/highrollerduel/ChipsStack.h"
#include "features/competitions/highrollerduel/DuelLight.h"
#include "features/competitions/highrollerduel/GameIntro.h"
#include "features/competitions/highrollerduel/GameResult.h"
#include "features/competitions/highrollerduel/GameTeaser.h"
#include "features/competitions/highrollerduel/GameTimer.h"
#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"
#include "features/competitions/highrollerduel/InfoScene.h"
#include "features/competitions/highrollerduel/LightsController.h"
#include "features/competitions/highrollerduel/LoseScene.h"
#include "features/competitions/highrollerduel/PaidView.h"
#include "features/competitions/highrollerduel/PlayerAvatar.h"
#include "features/competitions/highrollerduel/RaceTrack.h"
#include "features/competitions/highrollerduel/TeaserHeader.h"
#include "features/competitions/highrollerduel/WinScene.h"
#include "features/competitions/shared/CompetitionContentKit.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"
#include "ui/effects/AnimationParticle.h"
#include "ui/effects/FallingAnimation.h"
#include "ui/layout/ImageFX.h"
#include "ui/teasers/DefaultTeaser.h"

namespace features::competitions::HighrollerDuel {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;
namespace ContentKit = Competition2Shared::ContentKit;
using ContentKit::AddLocalized;

// Shared by the race and the intro. Both are 460 by 640 at y -40 in the same column, so the intro
// covers the race exactly; a change to one place or size needs the same change in the other.
constexpr double ViewHeight = 640;
constexpr Color Night{0.07, 0.05, 0.12, 1};
constexpr Color Gold{0.55, 0.4, 0.1, 1};

// The handler holds a Ref instead of a plain reference, and a click that finds no target does
// nothing. Both arguments must name the same class, because Target is deduced from each of them.
// Buttons that are not bound through this helper are only stored in a field of their view or
// scene, which has to attach the action itself.
template <class Target>
void Bind(ui::DefaultButton& button, Target& target, void (Target::*action)()) {
    const Ref<Target> self(target);
    button.Clicked.Subscribe([self, action] {
        if (auto* t = self.Get()) {
            (t->*action)();
        }
    });
}

// The label is 20 narrower than the button, which leaves 10 at each side: a 260 wide button gets a
// 240 wide text.
ui::DefaultButton& AddButton(Object& parent, const char* name, double x, double y, double width,
                             const char* slug) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, name, x, y, width, 64, Gold);
    AddLocalized(button.GetObject(), "Label", 0, width - 20, slug, 24);
    return button;
}

// A bet button's label is the amount the bet view writes, so it takes no translation (which
// would write over it whenever the view shows).
ui::DefaultButton& AddBetButton(Object& parent, const char* name, double y) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, name, 0, y, 300, 64, Gold);
    content::AddLabel(button.GetObject(), "Label", 0, 280, 24)
        .SetText(content::Translated("highrollerduel.bet"));
    return button;
}

// This platform's clips carry only a length.
ui::Jukebox& AddJukebox(Object& parent,
                        std::initializer_list<std::pair<const char*, double>> tracks) {
    // Each track becomes a child named after its clip, with an audio source of its own. No list of
    // tracks is passed to the Jukebox, so a new sound needs only another pair here, with its
    // length in seconds.
    Object& sounds = Object::Create("Jukebox", &parent);
    for (const auto& [name, seconds] : tracks) {
        Object::Create(name, &sounds)
            .AddComponent<platform::device::AudioSource>()
            .SetClip(std::make_shared<platform::device::AudioClip>(name, seconds));
    }
    return sounds.AddComponent<ui::Jukebox>();
}

// Always square. No picture is set here; the object carries only the plain image and the skinable
// component beside it.
foundation::SkinableImage& AddImage(Object& parent, const char* name, double x, double y,
                                    double size) {
    Object& object = content::AddRect(parent, name, x, y, size, size);
    object.AddComponent<platform::ui::Image>();
    return object.AddComponent<foundation::SkinableImage>();
}

// --- The tab teaser

void BuildTabTeaser(Object& root) {
    ContentKit::BuildTile<ui::DefaultTeaser>(root, "DuelTab", "highrollerduel.tab",
                                             {0.35, 0.22, 0.05, 1}, 30, ContentKit::TeaserSize);
}

// --- The game teaser

void BuildChip(Object& root) {
    // Makes one chip for a ChipsStack, which gets this function as its chipTemplate. The effect
    // does not start on waking, so creating a chip sets off no animation; it has to be started
    // from code.
    EnsureRect(root).SetSizeDelta({70, 16});
    root.AddComponent<platform::ui::Image>().SetColor({0.85, 0.65, 0.15, 1});
    root.AddComponent<platform::ui::CanvasGroup>();
    auto& fx = root.AddComponent<ui::ImageFX>();
    fx.tweenOnAwake = false;
}

ChipsStack& AddStack(Object& race, const char* name, double x) {
    Object& object = content::AddRect(race, name, x, -70, 160, 420);
    auto& stack = object.AddComponent<ChipsStack>();
    // Positions count from the middle of the parent. The stack is 420 high, so its edges are at
    // -210 and 210: the start lies 20 above the bottom edge and the falling position 10 below the
    // top one. The particles below share the start's y of -190, so move them together.
    stack.startPos = {0, -190};
    stack.offsetX = {-4, 4};
    // Both ends of this range are smaller than the height of 16 that BuildChip gives a chip; keep
    // that in mind when changing either.
    stack.offsetY = {10, 13};
    stack.fallingPos = {0, 200};
    stack.fallingDuration = 0.4;
    stack.chipTemplate = &BuildChip;
    Object& particles = content::AddRect(object, "Particles", 0, -190, 120, 40);
    // Created inactive, so no particles show before other code turns the object on.
    particles.SetActive(false);
    stack.particles = &particles;
    return stack;
}

// The same settings serve both duellists, with only the name and the x differing. The player's own
// avatar therefore gets userAvatar = false just as the opponent's does.
PlayerAvatar& AddAvatar(Object& race, const char* name, double x) {
    Object& object = content::AddRect(race, name, x, 120, 120, 150);
    auto& avatar = object.AddComponent<PlayerAvatar>();
    avatar.background = &AddImage(object, "Background", 0, 10, 110);
    Object& picture = content::AddRect(object, "Avatar", 0, 10, 90, 90);
    auto& widget = picture.AddComponent<ui::Avatar>();
    widget.userAvatar = false;
    avatar.avatar = &widget;
    avatar.rankImage = &AddImage(object, "Rank", 40, 50, 36);
    avatar.userName = &content::AddLabel(object, "Name", -60, 120, 18);
    return avatar;
}

LightsController& AddLights(Object& race) {
    Object& object = content::AddRect(race, "Lights", 0, 190, PanelWidth - 40, 60);
    auto& lights = object.AddComponent<LightsController>();
    // The x given here is both the beam's place and its startX, so the two cannot drift apart. The
    // returned pointer refers to a component held by the new object, not to a local, and so
    // outlives the lambda.
    auto light = [&object](const char* name, double x) {
        Object& beam = content::AddBox(object, name, x, 0, 30, 120, {1, 0.95, 0.7, 0.6});
        beam.AddComponent<platform::ui::CanvasGroup>();
        auto& component = beam.AddComponent<DuelLight>();
        component.startX = x;
        component.swingForce = 18;
        component.swingSpeed = 1.2;
        component.swingFrequency = 1;
        return &component;
    };
    lights.left = light("Left", -120);
    lights.middle = light("Middle", 0);
    lights.right = light("Right", 120);
    // Switches the whole group off at once; the three beams need no flags of their own.
    object.SetActive(false);
    return lights;
}

// Only the icon and the text start inactive. The timer's object has to stay active because its
// ticking action runs on it, and the starting state equals what GameTimer::SetVisibility(false)
// leaves.
GameTimer& AddTimer(Object& race) {
    Object& object = content::AddRect(race, "Timer", 0, 20, 160, 50);
    auto& timer = object.AddComponent<GameTimer>();
    Object& icon = content::AddBox(object, "Icon", -60, 0, 30, 30, {0.9, 0.9, 0.9, 1});
    icon.SetActive(false);
    timer.icon = &icon;
    auto& text = content::AddLabel(object, "Time", 0, 110, 28);
    text.GetObject().SetActive(false);
    timer.remainingTime = &text;
    return timer;
}

GameResult& AddResult(Object& race) {
    Object& object = content::AddRect(race, "Result", 0, 0, 240, 240);
    auto& result = object.AddComponent<GameResult>();
    result.rankImage = &AddImage(object, "Rank", 0, 0, 200);
    // Here the whole object starts inactive, the GameResult component with it, unlike the timer
    // above.
    object.SetActive(false);
    return result;
}

// Two nested objects of the same size: the outer one carries RaceTrack, the inner one everything
// visible. The race is hidden through the inner group's alpha of 0, so the track's own object
// stays active meanwhile.
RaceTrack& BuildRace(Object& column) {
    Object& object = content::AddRect(column, "Race", 0, -40, PanelWidth - 20, ViewHeight);
    auto& track = object.AddComponent<RaceTrack>();
    Object& shown = content::AddRect(object, "Content", 0, 0, PanelWidth - 20, ViewHeight);
    auto& group = shown.AddComponent<platform::ui::CanvasGroup>();
    group.SetAlpha(0);
    track.content = &group;
    content::AddPanel(shown, "Background", {0.1, 0.06, 0.02, 1});
    track.lightsController = &AddLights(shown);
    // Each stack shares its x with the avatar of the same side, -110 for the player and 110 for
    // the opponent. Move a pair together, or the chips no longer stand under their owner.
    track.playerStack = &AddStack(shown, "PlayerStack", -110);
    track.opponentStack = &AddStack(shown, "OpponentStack", 110);
    track.playerAvatar = &AddAvatar(shown, "PlayerAvatar", -110);
    track.opponentAvatar = &AddAvatar(shown, "OpponentAvatar", 110);
    track.gameTimer = &AddTimer(shown);
    track.gameResult = &AddResult(shown);
    return track;
}

GameIntro& BuildIntro(Object& column) {
    Object& object = content::AddRect(column, "Intro", 0, -40, PanelWidth - 20, ViewHeight);
    auto& intro = object.AddComponent<GameIntro>();
    auto& group = object.AddComponent<platform::ui::CanvasGroup>();
    intro.group = &group;
    // Black at 0.7 opacity, so the race behind is dimmed and not fully covered.
    content::AddPanel(object, "Background", {0, 0, 0, 0.7});
    auto avatar = [&object](const char* name, double x) {
        auto& widget = content::AddRect(object, name, x, 40, 140, 140).AddComponent<ui::Avatar>();
        widget.userAvatar = false;
        return &widget;
    };
    intro.userAvatar = avatar("UserAvatar", -120);
    intro.opponentAvatar = avatar("OpponentAvatar", 120);
    Object& versus = content::AddBox(object, "Versus", 0, 40, 80, 80, {0.9, 0.2, 0.2, 1});
    auto& fx = versus.AddComponent<ui::ImageFX>();
    // The versus sign must not animate as soon as it wakes; GameIntro holds the effect and can
    // start it at its own moment.
    fx.tweenOnAwake = false;
    intro.versus = &fx;
    intro.inScreenDuration = 1.5;
    object.SetActive(false);
    return intro;
}

TeaserHeader& BuildHeader(Object& column) {
    Object& object = content::AddRect(column, "Header", 0, 260, PanelWidth - 40, 60);
    auto& header = object.AddComponent<TeaserHeader>();
    Object& bonus = content::AddRect(object, "Bonus", -40, 0, 300, 60);
    AddLocalized(bonus, "Label", 12, 280, "highrollerduel.victory_bonus", 18);
    header.bonusText = &content::AddLabel(bonus, "Amount", -14, 280, 24);
    // Label and amount sit inside one holder, so hiding that holder hides both while the info
    // button beside it stays visible.
    bonus.SetActive(false);
    header.bonusHolder = &bonus;
    // The x works out to 480 / 2 - 50 = 190. With half its width of 22 the button ends at 212,
    // which is 8 inside the header's right edge at 220.
    auto& info = content::AddBoxButton<ui::DefaultButton>(object, "InfoButton", PanelWidth / 2 - 50,
                                                          0, 44, 44, {0.3, 0.5, 0.8, 1});
    content::AddLabel(info.GetObject(), "Label", 0, 40, 26).SetText("i");
    Bind(info, header, &TeaserHeader::OnTapInfo);
    return header;
}

// Gives the three views one size and colour, so switching between them does not change the panel's
// outline. The type parameter lets the caller get its concrete view back and fill in the fields.
template <class View>
View& AddView(Object& parent, const char* name, const char* titleSlug) {
    return ContentKit::AddView<View>(parent, name, titleSlug, {PanelWidth, 420, Night});
}

void BuildGameTeaser(Object& root) {
    auto [teaser, column] = ContentKit::BuildGameTeaserFrame<GameTeaser>(
        root, {PanelWidth, {0.08, 0.05, 0.02, 0.97}, "highrollerduel.title", PanelWidth - 60});
    // Creation order matters, as later siblings lie over earlier ones: the race at the bottom,
    // then the header and the views, and the intro last so that it covers them.
    teaser.raceTrack = &BuildRace(column);
    teaser.header = &BuildHeader(column);

    // The views' area reaches up to -60 + 230 = 170, while the header at y 260 ends at 230. The
    // header and its info button therefore stay uncovered whichever view is shown.
    Object& views = content::AddRect(column, "Views", 0, -60, PanelWidth, 460);
    auto& manager = views.AddComponent<ui::SwitchViewManager>();
    teaser.viewsManager = &manager;
    auto& bets = AddView<BetView>(views, "BetView", "highrollerduel.bet_title");
    Object& betObject = bets.GetObject();
    bets.highBet = &AddBetButton(betObject, "HighBet", 90);
    bets.midBet = &AddBetButton(betObject, "MidBet", 0);
    bets.lowBet = &AddBetButton(betObject, "LowBet", -90);
    auto& paid = AddView<PaidView>(views, "PaidView", "highrollerduel.paid_title");
    AddLocalized(paid.GetObject(), "Waiting", 40, PanelWidth - 60, "highrollerduel.waiting", 24);
    paid.discontinueBtn =
        &AddButton(paid.GetObject(), "CancelButton", 0, -100, 260, "highrollerduel.cancel");
    teaser.paidView = &paid;
    teaser.betView = &bets;
    teaser.preparingView =
        &AddView<ui::SwitchViewController>(views, "PreparingView", "highrollerduel.preparing");
    teaser.gameIntro = &BuildIntro(column);
    teaser.jukebox = &AddJukebox(root, {{"highrollerduel/sounds/chip_fall", 0.2},
                                        {"highrollerduel/sounds/coin_remove", 0.6}});
}

// --- The overlays

void BuildInfo(platform::engine::Scene& scene) {
    // The two blocks share one rectangle, and the play, OK and coming-soon buttons share another.
    // Nothing is hidden here, so InfoScene has to leave just one of each group visible.
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DuelInfo");
    auto& info = skeleton.root->AddComponent<InfoScene>();
    // The lambda captures info by reference, a local of this function, so it must run before
    // BuildPopup returns and must not be kept for later. The win and lose popups rely on the same.
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {680, 460},
         .color = Night,
         .title = content::PopupTitle{.slug = "highrollerduel.info_title", .y = 180, .width = 600},
         .close = content::PopupCloseButton{.position = {300, 190}}},
        [&](Object& window) {
            Object& active = content::AddRect(window, "ActiveBlock", 0, 50, 640, 160);
            info.informationLine =
                &AddLocalized(active, "Information", 30, 600, "highrollerduel.info_open", 24);
            AddLocalized(active, "Rules", -30, 600, "highrollerduel.info_rules", 20);
            info.activeBlock = &active;
            Object& inactive = content::AddRect(window, "InactiveBlock", 0, 50, 640, 160);
            AddLocalized(inactive, "Closed", 30, 600, "highrollerduel.info_closed", 24);
            info.inactiveBlock = &inactive;
            info.remainingTime = &content::AddLabel(window, "RemainingTime", -60, 560, 28);
            info.playButton = &AddButton(window, "PlayButton", 0, -150, 260, "highrollerduel.play");
            auto& ok = AddButton(window, "OkButton", 0, -150, 260, "highrollerduel.ok");
            // CloseScene is named through the base class. Without the cast, Target would be
            // deduced as InfoScene from one argument and as SceneController from the other, and
            // the call would not compile.
            Bind(ok, static_cast<core::scenes::SceneController&>(info),
                 &core::scenes::SceneController::CloseScene);
            info.okButton = &ok;
            info.comingSoonButton =
                &AddButton(window, "ComingSoonButton", 0, -150, 260, "highrollerduel.coming_soon");
        });
}

void BuildWin(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DuelWin");
    auto& win = skeleton.root->AddComponent<WinScene>();
    // Over the running game.
    win.overlayModeSeeThrough = true;
    win.jukebox = &AddJukebox(*skeleton.root, {{"highrollerduel/sounds/win", 1.5},
                                               {"highrollerduel/sounds/big_chip_fall", 1.2}});
    // No close button is asked for here, unlike in the info and lose popups, which leaves the
    // collect button as the only one in the window.
    auto frame = content::BuildPopup(
        *skeleton.canvas,
        {.size = {620, 460},
         .color = Night,
         .title = content::PopupTitle{.slug = "highrollerduel.win_title", .y = 170, .width = 560}},
        [&](Object& window) {
            AddLocalized(window, "ChipsLabel", 90, 500, "highrollerduel.win_chips", 22);
            win.chips = &content::AddLabel(window, "Chips", 40, 500, 44);
            AddLocalized(window, "LoyaltyLabel", -20, 500, "highrollerduel.win_loyalty", 22);
            win.loyaltyPoints = &content::AddLabel(window, "LoyaltyPoints", -60, 500, 34);
            win.collectButton =
                &AddButton(window, "CollectButton", 0, -160, 260, "highrollerduel.collect");
        });
    // The group goes on the window alone, so the scene can change the popup's opacity without
    // touching the falling chips, which hang on the canvas. If there is no window, the popup field
    // stays unset.
    if (frame.window) {
        win.popup = &frame.window->AddComponent<platform::ui::CanvasGroup>();
    }
    Object& rain = content::AddRect(*skeleton.canvas, "FallingChips", 0, 0, 1280, 720);
    auto& falling = rain.AddComponent<ui::FallingAnimation>();
    falling.holder = &rain;
    // These chips are 40 by 40 squares with their own particle component, separate from the flat
    // 70 by 16 chips that BuildChip makes for the race.
    falling.targetPrefab = {
        "Chip", [](Object& chip) {
            EnsureRect(chip).SetSizeDelta({40, 40});
            chip.AddComponent<platform::ui::Image>().SetColor({0.9, 0.7, 0.2, 1});
            chip.AddComponent<platform::ui::CanvasGroup>();
            chip.AddComponent<ui::AnimationParticle>();
        }};
    // The pool is as large as the number spawned, one object for each of the 12 chips; raise both
    // together.
    falling.poolSize = 12;
    falling.spawnCount = 12;
    falling.spawnRateRange = {60, 120};
    falling.speedRange = {0.8, 1.2};
    win.fallingChips = &falling;
}

void BuildLose(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DuelLose");
    auto& lose = skeleton.root->AddComponent<LoseScene>();
    lose.overlayModeSeeThrough = true;
    lose.jukebox = &AddJukebox(*skeleton.root, {{"highrollerduel/sounds/lose", 1.5}});
    auto frame = content::BuildPopup(
        *skeleton.canvas,
        {.size = {600, 380},
         .color = Night,
         .title = content::PopupTitle{.slug = "highrollerduel.lose_title", .y = 130, .width = 540},
         .close = content::PopupCloseButton{.position = {270, 160}}},
        [&](Object& window) {
            AddLocalized(window, "Text", 20, 520, "highrollerduel.lose_text", 24);
            // The button goes through LoseScene::OnOk and not straight to CloseScene as in the
            // info popup, so the scene has its own say in what follows the tap.
            Bind(AddButton(window, "OkButton", 0, -110, 240, "highrollerduel.ok"), lose,
                 &LoseScene::OnOk);
        });
    if (frame.window) {
        lose.popup = &frame.window->AddComponent<platform::ui::CanvasGroup>();
    }
}

}  // namespace

// Nothing is built at this point: only the builder functions are handed over, each under its
// address and with the same skin labels. Teasers are registered as templates, whose builders fill
// a root object, and the overlays as scenes, whose builders fill a scene. A new teaser or overlay
// needs its line in the matching group.
void RegisterHighrollerDuelContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    const auto templateOf = [&skinLabels](std::string_view address, auto builder) {
        BuiltInContent::RegisterTemplate(content::RegistryAddress(address), skinLabels, builder);
    };
    templateOf(Event::GameTeaserAddress, &BuildGameTeaser);
    templateOf(Event::TabTeaserAddress, &BuildTabTeaser);
    const auto sceneOf = [&skinLabels](std::string_view address, auto builder) {
        BuiltInContent::RegisterScene(content::RegistryAddress(address), skinLabels, builder);
    };
    sceneOf(Event::InfoSceneAddress, &BuildInfo);
    sceneOf(Event::WinSceneAddress, &BuildWin);
    sceneOf(Event::LostSceneAddress, &BuildLose);
}

}  // namespace features::competitions::HighrollerDuel
