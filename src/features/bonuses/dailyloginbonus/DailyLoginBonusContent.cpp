/*
 * Builds the object trees of three scenes in code: the main layer with its tiles and pages, the
 * message popup and the refuse dialog. Registration hands one builder per scene address to the
 * platform. A builder makes the scene skeleton, puts the layer component on its root, then fills a
 * popup window with children wired to that component. Small helpers add labels, buttons, glows and
 * emitters, and larger ones compose them into tiles and pages. Components find each other through
 * raw pointers stored in their fields, while the buttons made by AddButton hold a Ref and check it
 * on each tap.
 */
#include "features/bonuses/dailyloginbonus/DailyLoginBonusContent.h"

#include <functional>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/bonuses/dailyloginbonus/BonusDayItem.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusFeature.h"
#include "features/bonuses/dailyloginbonus/HomePage.h"
#include "features/bonuses/dailyloginbonus/MainHeader.h"
#include "features/bonuses/dailyloginbonus/MainLayer.h"
#include "features/bonuses/dailyloginbonus/MainLayerBody.h"
#include "features/bonuses/dailyloginbonus/MissedState.h"
#include "features/bonuses/dailyloginbonus/MixedEmitter.h"
#include "features/bonuses/dailyloginbonus/PopupLayer.h"
#include "features/bonuses/dailyloginbonus/RefuseUnlockLayer.h"
#include "features/bonuses/dailyloginbonus/UnlockedState.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RayCastTarget.h"
#include "ui/effects/AnimationParticle.h"
#include "ui/effects/ParticlesEmitter.h"
#include "ui/layout/ImageFX.h"

namespace features::bonuses::DailyLoginBonus {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;

// Seven tiles at a step of 132 span 6 * 132 + 120 = 912 units, which fits the page width of 1000
// and leaves a gap of 12 between neighbours. Redo this sum when changing one of these numbers.
constexpr int TileCount = 7;
constexpr double TileWidth = 120;
constexpr double TileHeight = 210;
constexpr double TileStep = 132;
constexpr double PageWidth = 1000;

// The label's object must already carry a Text component, because the lookup result is
// dereferenced without a check.
platform::ui::Text& TextOf(foundation::SkinableText& label) {
    return *label.GetObject().GetComponent<platform::ui::Text>();
}

// The LocalizedText goes on the label's own object, and its slug selects the text. The reference
// is returned so that a caller can keep its address, as is done for the unlock price and the
// subtitle.
ui::LocalizedText& AddLocalized(Object& parent, const char* name, double y, double width,
                                double size, const char* slug) {
    auto& text = content::AddLabel(parent, name, y, width, size)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

// Returns the same button it was given, so that adding and binding fit in one expression.
template <class Button>
Button& Bind(Button& button, std::function<void()> action) {
    button.Clicked.Subscribe(std::move(action));
    return button;
}

// A button that runs `call` on the live component behind `target`.
template <class T>
ui::DefaultButton& AddButton(Object& parent, const char* name, double x, double y, double w,
                             double h, Color color, T& target, void (T::*call)()) {
    // T is deduced from both the target and the member pointer, so the handler must be a void
    // method without arguments that is declared in the target's own class; one inherited from a
    // base would make the two deductions disagree.
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, name, x, y, w, h, color);
    const platform::engine::Ref<T> self(target);
    // The Ref and the member pointer are captured by value because the click comes long after this
    // function has returned. If the component is gone by then, Get gives null and the tap does
    // nothing.
    return Bind(button, [self, call] {
        if (auto* live = self.Get()) {
            (live->*call)();
        }
    });
}

// Adds a glow 8 units wider and higher than the tile, so that 4 units show on each side. It takes
// no raycasts, otherwise it could catch taps meant for the tile's own buttons.
ui::ImageFX& AddGlow(Object& tile, const char* name, Color color) {
    auto& glow = content::AddBox(tile, name, 0, 0, TileWidth + 8, TileHeight + 8, color);
    glow.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    auto& fx = glow.AddComponent<ui::ImageFX>();
    // The effect must not start by itself when the object wakes; it waits until code plays it.
    fx.tweenOnAwake = false;
    fx.duration = 0.6f;
    return fx;
}

// A view of the tile: its own object with the button, a face and a back.
template <class View>
View& AddView(Object& tile, const char* name, Color face, Color back) {
    // View must have the fields button, faceState, backState and todayHeader, which are filled
    // here for both kinds of tile. The button sits on the view's own object, next to the raycast
    // target, so the whole tile area can be tapped.
    Object& object = content::AddRect(tile, name, 0, 0, TileWidth, TileHeight);
    object.AddComponent<ui::RayCastTarget>();
    auto& view = object.AddComponent<View>();
    view.button = &object.AddComponent<ui::DefaultButton>();
    view.button->clickSound = false;
    view.button->animate = false;
    view.faceState = &content::AddBox(object, "Face", 0, 0, TileWidth, TileHeight, face);
    view.backState = &content::AddBox(object, "Back", 0, 0, TileWidth, TileHeight, back);
    // A child of the view and not of the face, so switching between face and back leaves it alone.
    // Its centre is at 210 / 2 + 14 = 119 and its height is 24, so it starts at 107, two units
    // above the tile's edge at 105.
    view.todayHeader = &content::AddBox(object, "Today", 0, TileHeight / 2 + 14, TileWidth, 24,
                                        {0.95, 0.75, 0.2, 1});
    AddLocalized(*view.todayHeader, "TodayText", 0, TileWidth, 16, "dailyLoginBonus.today");
    return view;
}

// Fills the face of a collectable tile. The daily and the subscription parts get separate canvas
// groups over the same area, so that they can be faded against each other.
void BuildUnlocked(Object& tile, BonusDayItem& item) {
    auto& view = AddView<UnlockedState>(tile, "Unlocked", {0.2, 0.45, 0.8, 1}, {0.3, 0.3, 0.35, 1});
    view.chipsAmountTxt = &TextOf(content::AddLabel(*view.faceState, "Amount", -40, TileWidth, 22));
    view.chipsIcon =
        &content::AddBox(*view.faceState, "ChipsIcon", 0, 20, 50, 50, {0.95, 0.8, 0.2, 1});
    view.chipsIconFx = &view.chipsIcon->AddComponent<ui::ImageFX>();
    view.chipsIconFx->tweenOnAwake = false;
    Object& daily = content::AddRect(*view.faceState, "Daily", 0, 0, TileWidth, TileHeight);
    view.dailyHolder = &daily.AddComponent<platform::ui::CanvasGroup>();
    Object& extras = content::AddRect(*view.faceState, "Subscription", 0, 0, TileWidth, TileHeight);
    view.subscriptionHolder = &extras.AddComponent<platform::ui::CanvasGroup>();
    // The extras start switched off, and so does the button that leads to them below; a tile
    // without subscription rewards needs neither.
    extras.SetActive(false);
    view.subChipsAmountTxt = &TextOf(content::AddLabel(extras, "SubChips", 20, TileWidth, 16));
    view.subJokerAmountTxt = &TextOf(content::AddLabel(extras, "SubJokers", -10, TileWidth, 16));
    // This button lies on the face itself and not inside the extras, because it has to be
    // reachable while they are inactive.
    auto& show = AddButton(*view.faceState, "ShowSubscription", 40, -80, 30, 30, {0.9, 0.4, 0.7, 1},
                           view, &UnlockedState::ShowSubscriptionRewards);
    view.showSubscriptionBtn = &show.GetObject();
    view.showSubscriptionBtn->SetActive(false);
    // The way back is a child of the extras, so it appears and disappears together with them and
    // needs no switching of its own.
    auto& back = AddButton(extras, "ShowDaily", -40, -80, 30, 30, {0.5, 0.5, 0.5, 1}, view,
                           &UnlockedState::ShowDailyRewards);
    view.backBtn = &back.GetObject();
    item.unlockedState = &view;
}

// The face only says that the day was missed; the price and the yes and no buttons are on the
// back, so the choice belongs to the turned tile.
void BuildMissed(Object& tile, BonusDayItem& item) {
    auto& view = AddView<MissedState>(tile, "Missed", {0.55, 0.2, 0.2, 1}, {0.4, 0.15, 0.15, 1});
    AddLocalized(*view.faceState, "MissedText", 0, TileWidth, 18, "dailyLoginBonus.missed");
    // The address is kept in the view because the joker cost is not known while the scene is
    // built; it arrives with the backend's data.
    view.missedJokerCost =
        &AddLocalized(*view.backState, "Price", 50, TileWidth, 16, "dailyLoginBonus.unlock_price");
    AddButton(*view.backState, "UnlockYes", -28, -60, 50, 40, {0.2, 0.6, 0.3, 1}, view,
              &MissedState::OnTapYes);
    AddButton(*view.backState, "UnlockNo", 28, -60, 50, 40, {0.6, 0.25, 0.25, 1}, view,
              &MissedState::OnTapNo);
    item.missedState = &view;
}

// Builds one day tile and returns its item for the page's list. The index counts from 0 while the
// object's name counts from 1, so index 0 becomes "Day 1".
BonusDayItem& BuildTile(Object& row, int index) {
    // Centres the row on 0: index 0 gives (0 - 3) * 132 = -396, index 3 gives 0 and index 6 gives
    // 396. Dividing by 2.0 keeps the half step that an even tile count would need.
    const double x = (index - (TileCount - 1) / 2.0) * TileStep;
    Object& tile =
        content::AddRect(row, "Day " + std::to_string(index + 1), x, 0, TileWidth, TileHeight);
    auto& item = tile.AddComponent<BonusDayItem>();
    item.canvasGroup = &tile.AddComponent<platform::ui::CanvasGroup>();
    // The tile starts fully transparent, so it stays unseen until something raises this alpha.
    item.canvasGroup->SetAlpha(0);
    item.unlockedFx = &AddGlow(tile, "UnlockedFx", {0.4, 0.7, 1, 0.3});
    item.lockedFx = &AddGlow(tile, "LockedFx", {0.4, 0.4, 0.4, 0.3});
    item.missedFx = &AddGlow(tile, "MissedFx", {1, 0.3, 0.3, 0.3});
    item.collectedFx = &AddGlow(tile, "CollectedFx", {0.3, 1, 0.4, 0.3});
    item.lockedShape =
        &content::AddBox(tile, "Locked", 0, 0, TileWidth, TileHeight, {0.2, 0.2, 0.25, 1});
    item.dayIndexTxt = &TextOf(content::AddLabel(tile, "DayIndex", 80, TileWidth, 20));
    // Both views are built for each tile, because the day's status is unknown at this point; the
    // item holds a pointer to each.
    BuildUnlocked(tile, item);
    BuildMissed(tile, item);
    // The chips rise from the tile and arc towards the target.
    item.chipsAnimationData = {{x, 0, 0}, {x, 180, 0}, {x / 2, 240, 0}, {}};
    // Four rotations stand beside the four path points above, turning about z by 90, 90 and then
    // 180 degrees. For the first tile x is -396, so its path runs through x = -396, -396 and -198
    // before the last point, which is left at its default.
    item.chipsRotationData = {{0, 0, 0}, {0, 0, 90}, {0, 0, 180}, {0, 0, 360}};
    return item;
}

// Fills the empty root of a flyer prefab: a 32 by 32 coloured image with a canvas group and the
// particle component.
void BuildFlyer(Object& root, Color color) {
    EnsureRect(root).SetSizeDelta({32, 32});
    root.AddComponent<platform::ui::Image>().SetColor(color);
    root.AddComponent<platform::ui::CanvasGroup>();
    root.AddComponent<ui::AnimationParticle>();
}

// One object serves as both the emitter's home and the holder of its flyers, stretched over the
// parent.
ui::ParticlesEmitter& AddEmitter(Object& parent, const char* name, Color color) {
    Object& holder = Object::Create(name, &parent);
    EnsureRect(holder).StretchToParent();
    auto& emitter = holder.AddComponent<ui::ParticlesEmitter>();
    emitter.holder = &holder;
    // The prefab is a name and a build function stored in the emitter, so the colour is captured
    // by value; a reference to the parameter would dangle once this function returns.
    emitter.targetPrefab = {std::string(name) + "Flyer",
                            [color](Object& root) { BuildFlyer(root, color); }};
    // The pool is as large as one burst, so eight flyers can be out at once without needing more
    // than the pool holds. Change both numbers together.
    emitter.poolSize = 8;
    emitter.spawnCount = 8;
    emitter.spawnRateRange = {0.02, 0.05};
    emitter.speedRange = {0.8, 1.2};
    emitter.useTransforms = false;
    emitter.burstArea = {20, 20};
    auto& data = emitter.particleData;
    data.interpolatePosition = ui::InterpolationType::Cubic;
    return emitter;
}

// Assembles the page with the tiles, the collect button and the emitters, and hands it to the body
// last, once its fields are filled.
void BuildHomePage(Object& container, MainLayerBody& body) {
    Object& page = content::AddRect(container, "HomePage", 0, 0, PageWidth, 480);
    auto& home = page.AddComponent<HomePage>();
    home.canvasGroup = &page.AddComponent<platform::ui::CanvasGroup>();
    Object& row = content::AddRect(page, "Tiles", 0, 20, PageWidth, TileHeight);
    for (int i = 0; i < TileCount; ++i) {
        // The order of this list matters: rewards are matched to tiles by position, so the first
        // item must be the first day.
        home.items.push_back(&BuildTile(row, i));
    }
    // No action is bound here; the button is only handed to the page through screenCollectBtn.
    auto& collect = content::AddBoxButton<ui::DefaultButton>(page, "CollectButton", 0, -190, 300,
                                                             60, {0.2, 0.65, 0.3, 1});
    AddLocalized(collect.GetObject(), "Text", 0, 280, 24, "dailyLoginBonus.collect");
    home.screenCollectBtn = &collect;
    home.targetAnimation = &content::AddRect(page, "Target", 0, 230, 40, 40);
    home.chipsEmitter = &AddEmitter(page, "ChipsEmitter", {0.95, 0.8, 0.2, 1});
    home.jokersEmitter = &AddEmitter(page, "JokersEmitter", {0.8, 0.3, 0.9, 1});
    // The MixedEmitter component goes on the same object as the particle emitter it drives, and
    // reaches it through animator.
    auto& mixed = AddEmitter(page, "MixedEmitter", {0.9, 0.6, 0.5, 1});
    home.mixedEmitter = &mixed.GetObject().AddComponent<MixedEmitter>();
    home.mixedEmitter->animator = &mixed;
    body.homePage = &home;
}

void BuildInfoPage(Object& container, MainLayerBody& body) {
    // Placed one page width to the right, at x = 1000, so it lies beside the home page at 0
    // without overlapping it. It also starts transparent.
    Object& page = content::AddRect(container, "InfoPage", PageWidth, 0, PageWidth, 480);
    auto& info = page.AddComponent<BodyPage>();
    info.canvasGroup = &page.AddComponent<platform::ui::CanvasGroup>();
    info.canvasGroup->SetAlpha(0);
    AddLocalized(page, "InfoText", 0, 800, 22, "dailyLoginBonus.info_text");
    body.infoPage = &info;
}

// The layer component is added before the window is built, since the layout binds its buttons to
// that component and stores pointers in it.
void BuildMainLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DailyLoginBonus");
    auto& layer = skeleton.root->AddComponent<MainLayer>();
    content::BuildPopup(*skeleton.canvas, {.size = {1000, 640}, .color = {0.1, 0.08, 0.22, 1}},
                        [&layer](Object& window) { BuildMainLayerLayout(window, layer); });
}

void BuildPopupLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DailyLoginBonusPopup");
    auto& popup = skeleton.root->AddComponent<PopupLayer>();
    content::BuildPopup(*skeleton.canvas, {.size = {640, 360}, .color = {0.12, 0.08, 0.25, 1}},
                        [&popup](Object& window) {
                            // No slug is set here, because this one scene serves several messages;
                            // the feature passes the slug as a scene parameter when it opens the
                            // popup.
                            popup.popupDescription =
                                &content::AddLabel(window, "Description", 40, 560, 24)
                                     .GetObject()
                                     .AddComponent<ui::LocalizedText>();
                            auto& ok = AddButton(window, "OkButton", 0, -120, 200, 60,
                                                 {0.2, 0.6, 0.3, 1}, popup, &PopupLayer::OnTapOk);
                            AddLocalized(ok.GetObject(), "Text", 0, 180, 24, "dailyLoginBonus.ok");
                        });
}

// Unlike the message popup, this dialog has a fixed text, so its slug is set while building; what
// varies is the pair of callbacks the feature passes in.
void BuildRefuseUnlockLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DailyLoginBonusRefuse");
    auto& dialog = skeleton.root->AddComponent<RefuseUnlockLayer>();
    content::BuildPopup(
        *skeleton.canvas, {.size = {640, 360}, .color = {0.12, 0.08, 0.25, 1}},
        [&dialog](Object& window) {
            AddLocalized(window, "Description", 40, 560, 24, "dailyLoginBonus.refuse_unlock_desc");
            auto& yes = AddButton(window, "YesButton", -120, -120, 200, 60, {0.2, 0.6, 0.3, 1},
                                  dialog, &RefuseUnlockLayer::OnTapYes);
            AddLocalized(yes.GetObject(), "Text", 0, 180, 24, "dailyLoginBonus.yes");
            auto& no = AddButton(window, "NoButton", 120, -120, 200, 60, {0.6, 0.25, 0.25, 1},
                                 dialog, &RefuseUnlockLayer::OnTapNo);
            AddLocalized(no.GetObject(), "Text", 0, 180, 24, "dailyLoginBonus.no");
        });
}

}  // namespace

// With positions measured between centres in a window 640 high, the header covers 220 to 320 and
// the body -280 to 200, which leaves 20 units between them.
void BuildMainLayerLayout(Object& window, MainLayer& layer) {
    Object& headerObject = content::AddRect(window, "Header", 0, 270, 1000, 100);
    auto& header = headerObject.AddComponent<MainHeader>();
    header.subTitleTxt =
        &AddLocalized(headerObject, "SubTitle", 0, 700, 26, "dailyLoginBonus.title_generic");
    // The info and back buttons occupy the same spot at -440, so just one of them should be usable
    // at a time. Each gets its own canvas group, kept by the header, for switching between them.
    auto& info = AddButton(headerObject, "InfoButton", -440, 0, 70, 50, {0.3, 0.3, 0.6, 1}, layer,
                           &MainLayer::OnTapInfo);
    header.infoBtnCg = &info.GetObject().AddComponent<platform::ui::CanvasGroup>();
    auto& back = AddButton(headerObject, "BackButton", -440, 0, 70, 50, {0.3, 0.3, 0.6, 1}, layer,
                           &MainLayer::OnTapBackToHome);
    header.backBtnCg = &back.GetObject().AddComponent<platform::ui::CanvasGroup>();
    auto& close = AddButton(headerObject, "CloseButton", 440, 0, 60, 60, {0.55, 0.2, 0.2, 1}, layer,
                            &MainLayer::OnTapClose);
    content::AddCloseMark(close.GetObject());
    layer.layerHeader = &header;

    Object& bodyObject = content::AddRect(window, "Body", 0, -40, 1000, 480);
    auto& body = bodyObject.AddComponent<MainLayerBody>();
    // Both pages are children of this container and not of the body, so moving the container moves
    // them together.
    body.container = &content::AddRect(bodyObject, "Container", 0, 0, 1000, 480);
    BuildHomePage(*body.container, body);
    BuildInfoPage(*body.container, body);
    layer.layerBody = &body;
}

void RegisterDailyLoginBonusContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // The addresses come from the constants the feature opens its scenes with, so both sides stay
    // in step when one is changed.
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::MainLayerAddress), skinLabels,
                                  &BuildMainLayer);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::PopupLayerAddress), skinLabels,
                                  &BuildPopupLayer);
    // The labels are moved here and copied in the calls before, so this must remain the last use
    // of skinLabels; a call added after it would get a moved-from vector.
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::PopupRefuseUnlockAddress),
                                  std::move(skinLabels), &BuildRefuseUnlockLayer);
}

}  // namespace features::bonuses::DailyLoginBonus
