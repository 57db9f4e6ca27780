/*
 * Builds the suitcase game's object trees in code and registers each builder under its address. A
 * builder works only on the root or scene it receives: it creates the objects, adds the
 * controlling component and stores pointers to the children in that component's fields, so the
 * controller finds its parts through those fields. The small helpers at the top make texts,
 * buttons, bars and sounds for the larger builders, and RegisterRichSpoilsContent at the end hands
 * the five template builders and two scene builders to BuiltInContent. Clicks wired here reach a
 * controller through a Ref that is checked on each click.
 */
#include "features/minigames/richspoils/RichSpoilsContent.h"

#include <memory>
#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/minigames/richspoils/ClaimView.h"
#include "features/minigames/richspoils/CollectSuitcasesView.h"
#include "features/minigames/richspoils/CollectView.h"
#include "features/minigames/richspoils/CollectableManager.h"
#include "features/minigames/richspoils/CollectableSuitcase.h"
#include "features/minigames/richspoils/CollectedNotificationPrefab.h"
#include "features/minigames/richspoils/Door.h"
#include "features/minigames/richspoils/FeatureTeaser.h"
#include "features/minigames/richspoils/GameProgression.h"
#include "features/minigames/richspoils/GameScene.h"
#include "features/minigames/richspoils/GameTeaser.h"
#include "features/minigames/richspoils/InfoScene.h"
#include "features/minigames/richspoils/Lamp.h"
#include "features/minigames/richspoils/LockAnimationHandler.h"
#include "features/minigames/richspoils/OfferView.h"
#include "features/minigames/richspoils/PickAnimationHandler.h"
#include "features/minigames/richspoils/RewardItem.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "features/minigames/richspoils/SoundController.h"
#include "features/minigames/richspoils/Suitcase.h"
#include "features/minigames/richspoils/SuitcaseShadow.h"
#include "features/minigames/richspoils/SuitcasesHandler.h"
#include "features/minigames/richspoils/TabTeaser.h"
#include "features/minigames/richspoils/WhiteList.h"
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
#include "platform/ui/Toggle.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RayCastTarget.h"

namespace features::minigames::RichSpoils {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;

// Shared by the scenes and the teasers, so changing one value recolours several places: Leather,
// for example, is the board's suitcases, the rack's suitcases and the teaser pictures alike.
constexpr Color Backdrop{0.12, 0.06, 0.16, 1};
constexpr Color Leather{0.55, 0.32, 0.12, 1};
constexpr Color Gold{0.95, 0.75, 0.15, 1};
constexpr Color Violet{0.83, 0.51, 0.95, 1};
constexpr Color Dark{0.08, 0.08, 0.1, 1};
constexpr Color Green{0.2, 0.65, 0.3, 1};
constexpr Color Red{0.75, 0.2, 0.2, 1};

// Makes a label whose wording comes from a translation slug. AddLabel takes a y but no x, so the
// position is written a second time with both: LockText is created at y 210 and then moved to
// {-110, 210}. The returned component is the LocalizedText, not the label under it.
ui::LocalizedText& AddText(Object& parent, std::string name, double x, double y, double width,
                           double size, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    platform::ui::EnsureRect(label.GetObject()).SetAnchoredPosition({x, y});
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// Places a label the same way as AddText but attaches no slug, so the owner of the returned text
// has to fill it. It serves amounts, such as the offer and the win.
foundation::SkinableText& AddLabelAt(Object& parent, std::string name, double x, double y,
                                     double width, double size) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    platform::ui::EnsureRect(label.GetObject()).SetAnchoredPosition({x, y});
    return label;
}

// Makes a box button with a translated label. The height is fixed at 56 and the label is 10
// narrower than the button, so a width of 220 leaves 210 for the text. The action is kept by the
// Clicked event and runs long after the builder has returned, so it must own whatever it captures.
template <class Action>
ui::DefaultButton& AddButton(Object& parent, std::string name, double x, double y, double width,
                             Color color, std::string slug, Action action) {
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width, 56, color);
    AddText(button.GetObject(), "Label", 0, 0, width - 10, 22, std::move(slug));
    button.Clicked.Subscribe(std::move(action));
    return button;
}

// Builds a bar from a background, a filler and a text, and gives the last two to the ProgressBar.
// The filler starts at the full width of the bar. The text size follows the height: a bar of 22
// gets 15.4, one of 16 gets 11.2.
ui::ProgressBar& AddBar(Object& parent, double y, double width, double height) {
    Object& barObject = content::AddRect(parent, "ProgressBar", 0, y, width, height);
    content::AddBox(barObject, "Background", 0, 0, width, height, Dark);
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, width, height, Violet);
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    bar.filler = &filler;
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, width, height * 0.7);
    return bar;
}

// Creates one child object with an AudioSource per track and names both the object and its clip
// after the track. The second number of a track is the clip's length in seconds. Ten fixed tracks
// and five numbered ones make fifteen sources, and the Jukebox component is added to their parent
// once they all exist.
ui::Jukebox& AddJukebox(Object& parent) {
    Object& sounds = Object::Create("Jukebox", &parent);
    std::vector<std::pair<std::string, double>> tracks = {
        {std::string(SfxMapping::CaseSelectMusic), 30},
        {std::string(SfxMapping::DealMusic), 30},
        {std::string(SfxMapping::CaseOpen), 0.5},
        {std::string(SfxMapping::CaseClose), 0.5},
        {std::string(SfxMapping::ListMarker), 0.4},
        {std::string(SfxMapping::DealCar), 1.5},
        {std::string(SfxMapping::DealCoinsKling), 0.6},
        {std::string(SfxMapping::DealButtonWush), 0.4},
        {std::string(SfxMapping::DealDecideHmm), 1},
        {std::string(SfxMapping::DealCoinUpUp), 2},
    };
    // Numbered variants count from 1, not 0, and the variants of one sound share one length.
    for (int n = 1; n <= 3; ++n) {
        tracks.emplace_back(SfxMapping::CaseDrop(n), 0.3);
    }
    for (int n = 1; n <= 2; ++n) {
        tracks.emplace_back(SfxMapping::DealAcceptLaugh(n), 1.2);
    }
    for (const auto& [name, seconds] : tracks) {
        auto& source = Object::Create(name, &sounds).AddComponent<platform::device::AudioSource>();
        source.SetClip(std::make_shared<platform::device::AudioClip>(name, seconds));
    }
    return sounds.AddComponent<ui::Jukebox>();
}

// The board: two rows of five suitcases, the own suitcase's stand, both animations.
CollectableManager& BuildBoard(Object& view) {
    // The shift of -110 makes room for the prize list: measured from the centre, the board reaches
    // from -420 to 200, while the list begins at 300.
    Object& boardObject = content::AddRect(view, "Board", -110, -20, 620, 420);
    boardObject.AddComponent<platform::ui::CanvasGroup>();
    auto& board = boardObject.AddComponent<CollectableManager>();
    // The column is i % 5 and the row depends on i < 5: index 7 lands in column 2 at x = -240 +
    // 240 = 0, y = -30. The layout holds exactly two rows, so an index of 10 would fall on the
    // place of index 5; raising LayoutSuitcases needs a new formula here.
    for (int i = 0; i < LayoutSuitcases; ++i) {
        const double x = -240 + 120.0 * (i % 5);
        const double y = i < 5 ? 110 : -30;
        auto& button = content::AddBoxButton<ui::DefaultButton>(boardObject, "Suitcase", x, y, 96,
                                                                80, Leather);
        // The glow is 8 larger than the suitcase in both directions, which leaves a rim of 4 on
        // each side.
        Object& glow = content::AddBox(button.GetObject(), "Glow", 0, 0, 104, 88, Gold);
        // Hidden through its alpha rather than by switching the object off, so an effect can fade
        // it in by changing the alpha alone.
        glow.GetComponent<platform::ui::Image>()->SetAlpha(0);
        // The glow covers the whole button, so it must not take part in hit tests, or it could
        // catch the tap meant for the suitcase.
        glow.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
        auto& suitcase = button.GetObject().AddComponent<CollectableSuitcase>();
        suitcase.glowEffect = glow.GetComponent<platform::ui::Image>();
        // The place in this list is the suitcase's index, and glowPath below refers to the same
        // indices, so the order of creation matters.
        board.suitcases.emplace_back(suitcase);
    }
    Object& stand = content::AddBox(boardObject, "Stand", 0, -170, 140, 20, Dark);
    // The player's own suitcase on the stand has the size of a board suitcase and stays off until
    // one has been chosen.
    Object& own = content::AddBox(boardObject, "UserChoose", 0, -130, 96, 80, Gold);
    own.SetActive(false);
    board.userChooseImage = &own;

    // The handler gets an object of its own instead of sitting on the holder, because the holder
    // is switched off below and a component on it would be switched off too.
    Object& lockObject = content::AddRect(view, "LockAnimation", 0, 0, 10, 10);
    auto& lock = lockObject.AddComponent<LockAnimationHandler>();
    // Same centre and size as the board, so a position inside the holder means the same spot as
    // that position on the board, and the moving suitcase can use board coordinates directly.
    Object& lockHolder = content::AddRect(boardObject, "LockHolder", 0, 0, 620, 420);
    lock.animHolder = &lockHolder;
    lock.suitcase = &content::AddBox(lockHolder, "MovingSuitcase", 0, 0, 96, 80, Gold);
    lock.stand = &stand;
    lock.userChoose = &own;
    lockHolder.SetActive(false);
    board.lockAnimation = &lock;

    Object& pickObject = content::AddRect(view, "PickAnimation", 0, 0, 10, 10);
    auto& pick = pickObject.AddComponent<PickAnimationHandler>();
    // Hangs on the view, not on the board, and fills its whole 1000 by 600, so the dark background
    // covers the round and hint texts as well as the suitcases.
    Object& pickHolder = content::AddRect(view, "PickHolder", 0, 0, 1000, 600);
    pick.animHolder = &pickHolder;
    auto& shade = content::AddBox(pickHolder, "Background", 0, 0, 1000, 600, {0, 0, 0, 1});
    pick.background = shade.GetComponent<platform::ui::Image>();
    // The closed and the opened picture share one place and one size, so one can replace the other
    // without a jump.
    pick.closedSuitcase = content::AddBox(pickHolder, "ClosedSuitcase", 0, 0, 200, 160, Leather)
                              .GetComponent<platform::ui::Image>();
    pick.openedSuitcase = content::AddBox(pickHolder, "OpenedSuitcase", 0, 0, 200, 160, Gold)
                              .GetComponent<platform::ui::Image>();
    pick.shine = &content::AddBox(pickHolder, "Shine", 0, 0, 260, 260, {1, 1, 0.8, 0.3});
    Object& reward = content::AddRect(pickHolder, "RewardHolder", 0, 0, 300, 60);
    pick.rewardHolder = &reward;
    pick.rewardAmountTxt = &content::AddLabel(reward, "RewardAmount", 0, 300, 36);
    pickHolder.SetActive(false);
    board.pickAnimation = &pick;
    // Steps of suitcase indices, walking each row from its outer ends to its middle: 0 and 4, then
    // 1 and 3, then 2, and the same again for the lower row with 5 and 9, 6 and 8, and 7. Every
    // index below LayoutSuitcases appears once.
    board.glowPath = {{{0, 4}}, {{1, 3}}, {{2}}, {{5, 9}}, {{6, 8}}, {{7}}};
    return board;
}

// Builds the column of prizes beside the board. Row i sits at 225 - 50 * i, so row 0 is at 225 and
// row 9 at -225; with a height of 44 this leaves gaps of 6 and just fits the list's 500. An
// eleventh row at -275 would lie outside it.
WhiteList& BuildPrizeList(Object& canvas) {
    Object& listObject = content::AddRect(canvas, "PrizeList", 390, -20, 180, 500);
    auto& list = listObject.AddComponent<WhiteList>();
    for (int i = 0; i < LayoutSuitcases; ++i) {
        Object& itemObject = content::AddBox(listObject, "Prize" + std::to_string(i), 0,
                                             225 - 50.0 * i, 170, 44, Dark);
        auto& item = itemObject.AddComponent<RewardItem>();
        Object& background =
            content::AddBox(itemObject, "Picked", 0, 0, 170, 44, {0.3, 0.3, 0.3, 1});
        // The picked background and the strike line are separate objects, both off at first, so a
        // row starts out as an unopened prize.
        background.SetActive(false);
        item.background = &background;
        item.valueTxt = &content::AddLabel(itemObject, "Value", 0, 160, 22);
        Object& line = content::AddBox(itemObject, "Line", 0, 0, 150, 4, Red);
        line.SetActive(false);
        item.line = &line;
        // Rows start switched off and have to be activated one by one once there is a prize to
        // show.
        itemObject.SetActive(false);
        list.items.emplace_back(item);
    }
    return list;
}

// Builds the view for choosing and opening suitcases, with its round text, its two hints and the
// board. The view object itself is stored as the animated part, so an animation on it carries
// everything below it along.
CollectView& BuildCollectView(Object& port) {
    Object& viewObject = content::AddRect(port, "CollectView", 0, 0, 1000, 600);
    viewObject.AddComponent<platform::ui::CanvasGroup>();
    auto& view = viewObject.AddComponent<CollectView>();
    view.animated = &viewObject;
    view.roundTxt = &AddText(viewObject, "RoundText", -110, 250, 400, 28, "richspoils.round");
    // The lock hint and the pick hint occupy the same place, so they are meant to be shown in turn
    // and not together.
    view.lockTxt = &AddText(viewObject, "LockText", -110, 210, 500, 24, "richspoils.lock");
    view.pickTxt = &AddText(viewObject, "PickText", -110, 210, 500, 24, "richspoils.pick");
    // The second position of each move repeats the place given to AddText above, here {-110, 250}.
    // Whoever moves a text has to change both, or the animation will leave it somewhere else.
    view.roundTxtAnim = {&view.roundTxt->GetObject(), {-110, 290}, {-110, 250}, 0.3};
    view.lockTxtAnim = {&view.lockTxt->GetObject(), {-110, 240}, {-110, 210}, 0.3};
    view.pickOpenTxtAnim = {&view.pickTxt->GetObject(), {-110, 240}, {-110, 210}, 0.3};
    // Works on the same object as the move before it, but its pairs are scales: the pick hint goes
    // from 1.3 to its normal size of 1.
    view.pickScaleTxtAnim = {&view.pickTxt->GetObject(), {1.3, 1.3}, {1, 1}, 0.25};
    view.manager = &BuildBoard(viewObject);
    viewObject.SetActive(false);
    return view;
}

OfferView& BuildOfferView(Object& canvas) {
    // Centred at -100 with a width of 580, the offer reaches from -390 to 190 and so keeps clear
    // of the prize list, which starts at 300. The player can compare the offer with the prizes
    // still open.
    Object& viewObject =
        content::AddBox(canvas, "OfferView", -100, 0, 580, 480, {0.1, 0.1, 0.2, 1});
    viewObject.AddComponent<platform::ui::CanvasGroup>();
    auto& view = viewObject.AddComponent<OfferView>();
    view.animated = &viewObject;
    // Off at first; the view turns the light on through carLight when it needs it.
    Object& car = content::AddBox(viewObject, "CarLight", 0, 190, 300, 30, {1, 0.95, 0.6, 1});
    car.SetActive(false);
    view.carLight = &car;
    view.mafiaOfferTxt =
        &AddText(viewObject, "BankerLine", 0, 120, 620, 28, "richspoils.banker_offer");
    // The icon and the amount are children of the holder, so moving, scaling or hiding the holder
    // affects both at once. Their positions are relative to it.
    Object& holder = content::AddRect(viewObject, "OfferHolder", 0, 30, 500, 80);
    view.offerHolder = &holder;
    view.chipsIcon = content::AddBox(holder, "ChipsIcon", -200, 0, 50, 50, Gold)
                         .GetComponent<platform::ui::Image>();
    view.offerTxt = &AddLabelAt(holder, "OfferText", 30, 0, 400, 44);
    const Ref<OfferView> to(view);
    view.takeOfferBtn = &AddButton(viewObject, "TakeOfferButton", -140, -150, 220, Green,
                                   "richspoils.take_offer", [] {});
    view.rejectOfferBtn = &AddButton(viewObject, "RejectOfferButton", 140, -150, 220, Red,
                                     "richspoils.reject_offer", [] {});
    viewObject.SetActive(false);
    return view;
}

ClaimView& BuildClaimView(Object& canvas) {
    Object& viewObject = content::AddBox(canvas, "ClaimView", 0, 0, 700, 480, {0.1, 0.1, 0.2, 1});
    viewObject.AddComponent<platform::ui::CanvasGroup>();
    auto& view = viewObject.AddComponent<ClaimView>();
    // Here the field takes the object, not the text component that AddText returns, hence the
    // GetObject at the end.
    view.claimTxt =
        &AddText(viewObject, "ClaimTitle", 0, 150, 600, 32, "richspoils.claim_title").GetObject();
    Object& holder = content::AddRect(viewObject, "AmountHolder", 0, 30, 500, 80);
    view.amountHolder = &holder;
    view.chipsIcon = content::AddBox(viewObject, "ChipsIcon", -220, 30, 50, 50, Gold)
                         .GetComponent<platform::ui::Image>();
    view.winAmountTxt = &AddLabelAt(viewObject, "WinAmount", 30, 30, 400, 44);
    view.claimBtn =
        &AddButton(viewObject, "ClaimButton", 0, -150, 260, Green, "richspoils.claim", [] {});
    return view;
}

// Assembles the playable scene and fills every part into GameScene. The collect view lives inside
// the port, while the prize list, the offer and the claim are siblings of the port on the canvas,
// so hiding or moving the port does not touch them.
void BuildGameScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "GameScene");
    auto& game = skeleton.root->AddComponent<GameScene>();
    Object& canvas = *skeleton.canvas;
    content::AddPanel(canvas, "Backdrop", Backdrop);
    AddText(canvas, "Title", 0, 320, 600, 34, "richspoils.title");
    // Has the same centre and size as the collect view inside it, so positions in the port and on
    // the canvas agree.
    Object& port = content::AddRect(canvas, "ViewPort", 0, 0, 1000, 600);
    game.viewPort = &port;
    game.collectableView = &BuildCollectView(port);
    game.whiteList = &BuildPrizeList(canvas);
    game.offerView = &BuildOfferView(canvas);
    game.claimView = &BuildClaimView(canvas);
    Object& toggleObject = content::AddBox(canvas, "SoundToggle", -470, 320, 56, 56, Dark);
    toggleObject.AddComponent<ui::RayCastTarget>();
    auto& toggle = toggleObject.AddComponent<platform::ui::Toggle>();
    // Sets the starting state without raising the toggle's change event, so building the scene
    // does not count as the player switching the sound on.
    toggle.SetIsOnWithoutNotify(true);
    AddText(toggleObject, "Label", 0, 0, 56, 16, "richspoils.sound");
    game.soundBtn = &toggle;
    // Placed under the scene root and not under the canvas, so the sounds do not depend on any
    // view being active.
    game.jukebox = &AddJukebox(*skeleton.root);
    // Made directly instead of through AddButton because it is a square with a drawn mark and has
    // no translated label.
    auto& close =
        content::AddBoxButton<ui::DefaultButton>(canvas, "CloseButton", 470, 320, 56, 56, Red);
    content::AddCloseMark(close.GetObject());
    // The click handler holds a Ref and not a plain reference: if the controller is gone when a
    // click arrives, Get yields null and the click does nothing.
    const Ref<GameScene> to(game);
    close.Clicked.Subscribe([to] {
        if (auto* controller = to.Get()) {
            controller->CloseScene();
        }
    });
}

void BuildInfoScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "InfoScene");
    // The controller is added before the popup is built because the play button inside the popup
    // binds to it.
    auto& info = skeleton.root->AddComponent<InfoScene>();
    const Ref<InfoScene> to(info);
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {820, 560},
         .color = Backdrop,
         .title = content::PopupTitle{.slug = "richspoils.info_title", .y = 230, .width = 700},
         .close = content::PopupCloseButton{.position = {370, 240}}},
        [&](Object& window) {
            auto& text = AddText(window, "InfoText", 0, 40, 720, 24, "richspoils.info_text");
            // AddText has no parameter for a height, so the box is enlarged afterwards to give the
            // explanation room for several lines.
            platform::ui::EnsureRect(text.GetObject()).SetSizeDelta({720, 200});
            // Copies the Ref, unlike the surrounding callback, which captures by reference. The
            // click comes after BuildInfoScene has returned, when a reference to its local
            // variable would dangle.
            AddButton(window, "PlayNowButton", 0, -200, 280, Green, "richspoils.play_now", [to] {
                if (auto* controller = to.Get()) {
                    controller->OnTapPlayNow();
                }
            });
        });
}

// Serves two templates that differ only in name and size. Positions are derived from the size: at
// 220 by 160 the title is at y = 62 and the bar at -62 with a width of 200; at 120 by 120 they are
// at 42 and -42 with a width of 100.
void BuildFeatureTeaser(Object& root, const char* name, double width, double height) {
    platform::ui::EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor(Backdrop);
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<FeatureTeaser>();
    // The local variable may share its name with the namespace: in front of :: the compiler looks
    // only for namespaces and types, so content::AddBox still finds the function.
    Object& content = content::AddBox(root, name, 0, 0, width, height, {0, 0, 0, 0});
    AddText(content, "Title", 0, height / 2 - 18, width - 10, 20, "richspoils.title");
    content::AddBox(content, "Suitcase", 0, 6, 60, 44, Leather);
    view.progressBar = &AddBar(content, -height / 2 + 18, width - 20, 22);
    // The badge is 24 wide and centred 12 in from the right and upper edges, so it fits exactly
    // into the corner at any size.
    Object& badge = content::AddBox(content, "Badge", width / 2 - 12, height / 2 - 12, 24, 24, Red);
    badge.SetActive(false);
    view.badge = &badge;
}

// The smaller tab version has fixed measures, no title, and an amount as a text of its own beside
// the bar.
void BuildTabTeaser(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({120, 90});
    root.AddComponent<platform::ui::Image>().SetColor(Backdrop);
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<TabTeaser>();
    Object& content = content::AddBox(root, "SuitcaseTabTeaser", 0, 0, 120, 90, {0, 0, 0, 0});
    content::AddBox(content, "Suitcase", 0, 14, 50, 36, Leather);
    view.progressBar = &AddBar(content, -28, 100, 16);
    view.progressionAmountTxt = &AddLabelAt(content, "Amount", 0, -10, 100, 16);
    Object& badge = content::AddBox(content, "Badge", 48, 33, 20, 20, Red);
    badge.SetActive(false);
    view.badge = &badge;
}

// Builds the teaser in layers: GameTeaser holds a CollectSuitcasesView, which in turn holds the
// rack, the door and the progression. Only the two buttons, play and info, call back up to
// GameTeaser.
void BuildGameTeaser(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({260, 360});
    root.AddComponent<platform::ui::Image>().SetColor(Backdrop);
    auto& teaser = root.AddComponent<GameTeaser>();
    const Ref<GameTeaser> to(teaser);
    AddText(root, "Title", 0, 160, 240, 22, "richspoils.title");
    Object& displayObject = content::AddRect(root, "CollectSuitcases", 0, 0, 260, 300);
    auto& display = displayObject.AddComponent<CollectSuitcasesView>();
    Object& rackObject = content::AddRect(displayObject, "Rack", 0, 40, 240, 160);
    auto& rack = rackObject.AddComponent<SuitcasesHandler>();
    content::AddBox(displayObject, "Lamp", 0, 125, 30, 14, Gold).AddComponent<Lamp>();
    for (int i = 0; i < LayoutSuitcases; ++i) {
        // Index 8 is in column 3 of the lower row: x = -96 + 144 = 48, y = -30. Suitcases 40 wide
        // at steps of 48 leave gaps of 8.
        Object& place = content::AddBox(rackObject, "RackSuitcase" + std::to_string(i),
                                        -96 + 48.0 * (i % 5), i < 5 ? 30 : -30, 40, 32, Leather);
        auto& suitcase = place.AddComponent<Suitcase>();
        // A suitcase ends at -16 and the shadow spans -21 to -15, so it shows as a thin strip
        // underneath.
        Object& shade = content::AddBox(place, "Shadow", 0, -18, 36, 6, {0, 0, 0, 0.5});
        suitcase.shadow = &shade.AddComponent<SuitcaseShadow>();
        rack.suitcases.emplace_back(suitcase);
    }
    display.suitcasesHandler = &rack;
    Object& amount = content::AddRect(displayObject, "AmountHolder", 0, -60, 200, 30);
    display.amountTxt = &content::AddLabel(amount, "Amount", 0, 200, 22);
    // The door has the rack's position and size and therefore lies right over it. Its two states
    // are two child objects, of which Closed starts active and Opened inactive.
    Object& doorObject = content::AddRect(displayObject, "Door", 0, 40, 240, 160);
    auto& door = doorObject.AddComponent<Door>();
    door.closed = &content::AddRect(doorObject, "Closed", 0, 0, 10, 10);
    Object& opened = content::AddRect(doorObject, "Opened", 0, 0, 240, 160);
    // The play button is a child of Opened, so it can be seen and tapped only while that state is
    // active.
    AddButton(opened, "SuitcasePlayButton", 0, 0, 200, Green, "richspoils.play", [to] {
        if (auto* view = to.Get()) {
            view->OnTapCollect();
        }
    });
    opened.SetActive(false);
    door.opened = &opened;
    display.door = &door;
    Object& progressObject = content::AddRect(displayObject, "Progression", 0, -110, 240, 60);
    auto& progression = progressObject.AddComponent<GameProgression>();
    progression.titleTxt =
        &AddText(progressObject, "ProgressTitle", 0, 14, 230, 16, "richspoils.progress_title");
    progression.progressBar = &AddBar(progressObject, -12, 220, 16);
    // The bar ends at x = 110, so the mark at 112 sits on its right end, at the same height.
    Object& check = content::AddBox(progressObject, "CheckMark", 112, -12, 18, 18, Green);
    check.SetActive(false);
    progression.checkMark = &check;
    display.progression = &progression;
    teaser.collectSuitcasesView = &display;
    auto& info = content::AddBoxButton<ui::DefaultButton>(root, "SuitcaseInfoButton", 110, 160, 28,
                                                          28, Dark);
    AddText(info.GetObject(), "Label", 0, 0, 24, 18, "richspoils.info");
    info.Clicked.Subscribe([to] {
        if (auto* view = to.Get()) {
            view->OnTapInfo();
        }
    });
}

// The toast has two lines: the upper is a plain label for the component to fill, the lower takes
// its wording from a slug.
void BuildNotification(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({620, 130});
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.1, 0.3, 0.95});
    auto& view = root.AddComponent<CollectedNotificationPrefab>();
    view.collectedTxt = &content::AddLabel(root, "Collected", 25, 580, 30);
    view.elapsedTxt = &AddText(root, "Left", 0, -25, 580, 22, "richspoils.suitcases_left");
}

}  // namespace

// Uses the same path constants that Event uses for its teasers and overlays, so an address is
// changed in one place for both sides. The first two registrations wrap BuildFeatureTeaser in a
// lambda because it needs a name and a size besides the root.
void RegisterRichSpoilsContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Event::FeatureTeaserPath), skinLabels,
        [](Object& root) { BuildFeatureTeaser(root, "SuitcaseTeaser", 220, 160); });
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Event::BarTeaserPath), skinLabels,
        [](Object& root) { BuildFeatureTeaser(root, "SuitcaseBarTeaser", 120, 120); });
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::TabTeaserPath), skinLabels,
                                     &BuildTabTeaser);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::GameTeaserPath), skinLabels,
                                     &BuildGameTeaser);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::NotificationPath), skinLabels,
                                     &BuildNotification);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::GameScenePath), skinLabels,
                                  &BuildGameScene);
    // The labels are moved here and copied in the calls before. This must stay the last use: a
    // registration added below it would receive a vector that has been moved from.
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::InfoScenePath),
                                  std::move(skinLabels), &BuildInfoScene);
}

}  // namespace features::minigames::RichSpoils
