/*
 * Builds the high-roller popups and teasers in code and registers them as built-in content.
 * RegisterHighrollerContent ties each address held by Feature to a builder: the scene builders
 * make a skeleton, add the controller to its root and fill the popup window, while the template
 * builders fill a given root object. Along the way the builders set the "Set in the template" and
 * "Set in the scene" fields of the components, so a field added there needs its object wired here
 * too.
 */
#include "features/competitions/highroller/HighrollerContent.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/competitions/highroller/FeatureTeaser.h"
#include "features/competitions/highroller/Gift.h"
#include "features/competitions/highroller/GiftScene.h"
#include "features/competitions/highroller/HighrollerBecameScene.h"
#include "features/competitions/highroller/HighrollerFeature.h"
#include "features/competitions/highroller/InfoLayerScene.h"
#include "features/competitions/highroller/OfferSelectScene.h"
#include "features/competitions/highroller/OfferTile.h"
#include "features/competitions/highroller/SkinableAddressChanger.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RewardItem.h"
#include "ui/teasers/DefaultTeaser.h"

namespace features::competitions::Highroller {

namespace {

using platform::engine::Object;

constexpr platform::engine::Color DarkGold{0.45, 0.32, 0.08, 1};
constexpr platform::engine::Color Night{0.08, 0.06, 0.14, 1};

// Adds a label and puts a LocalizedText with the slug on the same object. The component is
// returned so that a caller can keep it, as BuildInfo does for the required points.
ui::LocalizedText& AddLocalized(Object& parent, const char* name, double y, std::string slug,
                                double fontSize = 26, double width = 560) {
    auto& text = content::AddLabel(parent, name, y, width, fontSize)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// The info popup's bar. It has no text label and shows no percentage; the points stand in a label
// of their own above it.
ui::ProgressBar& AddBar(Object& parent, double y) {
    Object& barObject = content::AddBox(parent, "ProgressBar", 0, y, 420, 28, {0.2, 0.2, 0.25, 1});
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, 420, 28, {0.95, 0.75, 0.15, 1});
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    bar.filler = &filler;
    return bar;
}

// A tween animation of the template, played by the gift's routine only.
void Tween(Object& object, const char* id, platform::tween::TweenAnimationKind kind,
           platform::engine::Vector3 to, double seconds,
           std::optional<platform::engine::Vector3> from = std::nullopt) {
    // Without a `from` value the setting stays empty; only the reward item's tween passes one.
    platform::tween::TweenAnimationSettings settings;
    settings.kind = kind;
    settings.to = to;
    settings.from = from;
    settings.duration = seconds;
    auto& animation = object.AddComponent<platform::tween::TweenAnimation>(id, settings);
    // With auto play on, the tween could run before the gift's routine reaches its step. Auto kill
    // is off so that a finished tween stays available: Gift::DOPlayAll asks it whether it is
    // complete and may play it again.
    animation.SetAutoPlay(false);
    animation.SetAutoKill(false);
}

void BuildBecame(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "HighrollerBecame");
    auto& popup = skeleton.root->AddComponent<HighrollerBecameScene>();
    // No close button is set here, unlike in the other three popups: the button built below, which
    // reloads the app, is the way on.
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {640, 400},
         .color = Night,
         .title = content::PopupTitle{.slug = "highroller.became_title", .y = 140, .width = 560}},
        [&](Object& window) {
            AddLocalized(window, "Text", 20, "highroller.became_text", 24);
            auto& button = content::AddBoxButton<ui::DefaultButton>(window, "ReloadButton", 0, -120,
                                                                    300, 70, DarkGold);
            AddLocalized(button.GetObject(), "Text", 0, "highroller.became_button", 24, 280);
            // The click comes long after this builder has returned, so the handler captures a Ref
            // by value and not the local `popup` reference.
            const platform::engine::Ref<HighrollerBecameScene> self(popup);
            button.Clicked.Subscribe([self] {
                if (auto* s = self.Get()) {
                    s->ReloadApp();
                }
            });
        });
}

void BuildInfo(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "HighrollerInfo");
    auto& popup = skeleton.root->AddComponent<InfoLayerScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {680, 480},
         .color = Night,
         .title = content::PopupTitle{.slug = "highroller.info_title", .y = 190, .width = 600},
         .close = content::PopupCloseButton{.position = {300, 200}}},
        [&](Object& window) {
            // ActiveView and InactiveView take the same 640 by 200 area at y 40, so they are meant
            // as alternatives. The controller gets both, and what holds for either status, the
            // loyalty points and the bar, is added to the window instead.
            Object& active = content::AddRect(window, "ActiveView", 0, 40, 640, 200);
            AddLocalized(active, "Text", 50, "highroller.info_active", 24);
            popup.timeLeft = &content::AddLabel(active, "TimeLeft", -10, 560, 30);
            popup.activeView = &active;
            Object& inactive = content::AddRect(window, "InactiveView", 0, 40, 640, 200);
            // requiredPoints and progressBars are lists in the controller, so these are appended,
            // while the single fields are assigned.
            popup.requiredPoints.push_back(
                &AddLocalized(inactive, "Text", 50, "highroller.info_inactive", 24));
            popup.inactiveView = &inactive;
            popup.loyaltyPoints = &content::AddLabel(window, "LoyaltyPoints", -90, 560, 28);
            popup.progressBars.push_back(&AddBar(window, -150));
        });
}

// The nesting matters to Gift: the holder carries the component, the box lies in the holder, and
// the lid and the reward item lie in the box. The tween times add up to about 1.2 s: the box until
// 0.5, the lid until 0.9 with the glow at 0.6, then the reward item for 0.3.
void BuildGift(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "HighrollerGift");
    auto& popup = skeleton.root->AddComponent<GiftScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {600, 460},
         .color = Night,
         .title = content::PopupTitle{.slug = "highroller.gift_title", .y = 180, .width = 520},
         .close = content::PopupCloseButton{.position = {270, 200}}},
        [&](Object& window) {
            Object& holder = content::AddRect(window, "GiftHolder", 0, -40, 520, 300);
            auto& gift = holder.AddComponent<Gift>();
            Object& box = content::AddBox(holder, "Box", 0, 0, 220, 160, DarkGold);
            // The id must equal Gift::NearId, because the routine plays only the box's tweens with
            // that id.
            Tween(box, "near", platform::tween::TweenAnimationKind::PunchScale, {0.1, 0.1, 0}, 0.5);
            gift.gift = &box;
            // A child of the box, so it follows the box's punch. The box reaches up to y 80 and
            // the lid spans 70 to 110, which lets it overlap the rim by 10.
            Object& lid = content::AddBox(box, "Lid", 0, 90, 240, 40, {0.6, 0.1, 0.1, 1});
            // The routine plays the lid's tweens without naming an id, so the id is not compared;
            // the same holds for the reward item's tween.
            Tween(lid, "", platform::tween::TweenAnimationKind::Move, {0, 160, 0}, 0.4);
            gift.lid = &lid;
            Object& glow = content::AddBox(holder, "Glow", 0, 0, 300, 220, {1, 0.9, 0.4, 0.3});
            // The glow and the particles start inactive; Gift switches them on a tenth of a second
            // after the lid starts.
            glow.SetActive(false);
            gift.glow = &glow;
            Object& sparks = content::AddRect(holder, "Particles", 0, 40, 300, 200);
            sparks.SetActive(false);
            gift.particles = &sparks;
            // Placed in the box and not in the holder, because the routine ends by moving the item
            // to its grandparent. From here that is the holder; one level higher and the item
            // would leave the holder for the window.
            Object& reward = content::AddRect(box, "RewardItem", 0, 100, 520, 120);
            auto& item = reward.AddComponent<ui::RewardItem>();
            item.amount = &content::AddLabel(reward, "Amount", 20, 500, 40);
            item.itemName = &content::AddLabel(reward, "Name", -30, 500, 24);
            // Grows from a fifth of its size to full size. The start is given explicitly, as the
            // item's own scale is not set here.
            Tween(reward, "", platform::tween::TweenAnimationKind::Scale, {1, 1, 1}, 0.3,
                  platform::engine::Vector3{0.2, 0.2, 1});
            // Hidden until the lid is done; the routine activates it just before playing its
            // tweens.
            reward.SetActive(false);
            gift.rewardItem = &item;
            popup.gift = &gift;
        });
}

// Makes one offer button with a preview image, 180 by 200 inside the tile's 200 by 220, which
// leaves a border of 10 on each side. The image gets its picture by address through the
// SkinableImage, which the tile keeps as offerPreview.
OfferTile& AddTile(Object& window, const char* name, double x, double y, const char* preview) {
    auto& tile = content::AddBoxButton<OfferTile>(window, name, x, y, 200, 220, DarkGold);
    Object& image = content::AddRect(tile.GetObject(), "Preview", 0, 0, 180, 200);
    image.AddComponent<platform::ui::Image>();
    auto& skinable = image.AddComponent<foundation::SkinableImage>();
    skinable.SetAddress(preview);
    tile.offerPreview = &skinable;
    return tile;
}

void BuildOfferSelect(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "HighrollerOfferSelect");
    auto& overlay = skeleton.root->AddComponent<OfferSelectScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {760, 600},
         .color = Night,
         .title = content::PopupTitle{.slug = "highroller.offers_title", .y = 260, .width = 640},
         .close = content::PopupCloseButton{.position = {340, 260}}},
        [&](Object& window) {
            // Two rows of three tiles. Columns 240 apart with tiles 200 wide leave gaps of 40, and
            // rows at 100 and -150 with tiles 220 high leave 30. The outer edges lie at 340 to
            // each side and 260 below the centre, inside the 760 by 600 window.
            overlay.chips = &AddTile(window, "Chips", -240, 100, "highroller/offers/chips");
            overlay.joker = &AddTile(window, "Joker", 0, 100, "highroller/offers/joker");
            overlay.loyaltyPoints =
                &AddTile(window, "LoyaltyPoints", 240, 100, "highroller/offers/loyalty-points");
            overlay.freeSpins =
                &AddTile(window, "FreeSpins", -240, -150, "highroller/offers/free-spins");
            overlay.booster =
                &AddTile(window, "Booster", 0, -150, "highroller/offers/booster-pack");
            overlay.limited =
                &AddTile(window, "Limited", 240, -150, "highroller/offers/limited-offer");
        });
}

// --- The teasers

Object& BuildFace(Object& root, double width, double height, const char* name) {
    // Shared by both teasers: size, colour and button go on the root, and a clear box of the same
    // size holds the content. The root's image gives the visible background.
    platform::ui::EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor(DarkGold);
    root.AddComponent<ui::DefaultButton>();
    Object& face = content::AddBox(root, name, 0, 0, width, height, {0, 0, 0, 0});
    // The title sits 24 below the top edge whatever the height: y 26 for the 100 high teaser and y
    // 56 for the 160 high one.
    auto& title =
        AddLocalized(face, "Title", height / 2 - 24, "highroller.teaser_title", 20, width - 10);
    // Gold for high rollers.
    title.GetObject().AddComponent<SkinableAddressChanger>().rawTextColor = {1, 0.85, 0.3, 1};
    return face;
}

// Needs no wiring beyond the face, so the box that BuildFace returns is not used.
void BuildBarTeaser(Object& root) {
    BuildFace(root, 160, 100, "HighrollerBarTeaser");
    root.AddComponent<ui::DefaultTeaser>();
}

// Unlike AddBar this one has a text label, because FeatureTeaser writes the points into the bar.
// The percentage is not turned off here; FeatureTeaser::Initialize does that for both of its bars.
ui::ProgressBar& AddTeaserBar(Object& parent) {
    Object& barObject =
        content::AddBox(parent, "ProgressBar", 0, -40, 200, 24, {0.2, 0.2, 0.25, 1});
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, 200, 24, {0.95, 0.75, 0.15, 1});
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.filler = &filler;
    bar.progressText = &content::AddLabel(barObject, "Points", 0, 200, 16);
    return bar;
}

// Builds both contents in the same place, each with its own text and bar.
// FeatureTeaser::FeatureUpdated activates one, deactivates the other and writes to the bar that
// belongs to the status, so each bar must lie inside its matching content.
void BuildFeatureTeaser(Object& root) {
    Object& face = BuildFace(root, 220, 160, "HighrollerFeatureTeaser");
    auto& teaser = root.AddComponent<FeatureTeaser>();
    Object& unlocked = content::AddRect(face, "UnlockedContent", 0, 0, 220, 160);
    AddLocalized(unlocked, "Text", 10, "highroller.teaser_lounge", 18, 200);
    teaser.progressBar = &AddTeaserBar(unlocked);
    teaser.unlockedContent = &unlocked;
    Object& locked = content::AddRect(face, "LockedContent", 0, 0, 220, 160);
    AddLocalized(locked, "Text", 10, "highroller.teaser_locked", 18, 200);
    teaser.lockedProgressBar = &AddTeaserBar(locked);
    teaser.lockedContent = &locked;
}

}  // namespace

// Scene builders receive a Scene and template builders a root Object, so the two kinds are
// registered through different calls. A new popup or teaser needs its builder above and a
// registration here.
void RegisterHighrollerContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::BecameAddress), skinLabels,
                                  &BuildBecame);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::InfoAddress), skinLabels,
                                  &BuildInfo);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::GiftAddress), skinLabels,
                                  &BuildGift);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::OfferSelectAddress), skinLabels,
                                  &BuildOfferSelect);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::BarTeaserAddress),
                                     skinLabels, &BuildBarTeaser);
    // The last registration may move the labels. The calls before it must copy them, since a
    // moved-from vector can no longer be relied on to hold them; a registration added after this
    // one would need the move shifted to it.
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::FeatureTeaserAddress),
                                     std::move(skinLabels), &BuildFeatureTeaser);
}

}  // namespace features::competitions::Highroller
