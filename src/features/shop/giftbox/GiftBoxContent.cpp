/*
 * Builds the gift box popup in code and registers it under the feature's scene address.
 * BuildGiftBoxScene creates the controller first, then fills the window and stores in the
 * controller the parts it works with. BuildBox makes one box with its effects and prize still
 * hidden, and a click on it goes back to the controller's PickBox. The tweens are only set up
 * here; GiftBox later finds those of the gift by id, so the ids have to match its constants.
 */
#include "features/shop/giftbox/GiftBoxContent.h"

#include <memory>
#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/shop/giftbox/GiftBox.h"
#include "features/shop/giftbox/GiftBoxFeature.h"
#include "features/shop/giftbox/GiftBoxScene.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/CloseButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"

namespace features::shop::GiftBox {

namespace {

using platform::engine::Object;
using platform::engine::Ref;
using platform::tween::TweenAnimation;
using platform::tween::TweenAnimationKind;

// Tied to the position formula in BuildBox, which centres the row on box 2: a fourth box would
// land at x = 520 and leave the row off centre.
constexpr int kBoxes = 3;
// Boxes are 220 wide, which leaves a gap of 40; three of them span 740 of the row's 860.
constexpr double kBoxSpacing = 260;

ui::LocalizedText& AddLocalized(Object& parent, std::string name, double y, double width,
                                double size, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// This platform's clips carry only a length.
ui::Jukebox& AddJukebox(Object& parent) {
    Object& sounds = Object::Create("Jukebox", &parent);
    for (const auto& [name, seconds] : {std::pair{"Treasure", 8.0}, {"Epic Hit", 1.5}}) {
        // The name serves twice: for the child object and as the end of the clip's path, as in
        // "sounds/adgift/Epic Hit".
        Object::Create(name, &sounds)
            .AddComponent<platform::device::AudioSource>()
            .SetClip(std::make_shared<platform::device::AudioClip>(
                std::string("sounds/adgift/") + name, seconds));
    }
    return sounds.AddComponent<ui::Jukebox>();
}

TweenAnimation& AddTween(Object& object, std::string id, TweenAnimationKind kind,
                         platform::engine::Vector3 to, double seconds) {
    auto& tween = object.AddComponent<TweenAnimation>(std::move(id));
    tween.Settings().kind = kind;
    tween.Settings().to = to;
    tween.Settings().duration = seconds;
    // The tween waits until code starts it, and it is kept after its end, so DOPlayAll can still
    // ask whether it is complete.
    tween.SetAutoPlay(false);
    tween.SetAutoKill(false);
    return tween;
}

GiftBox& BuildBox(Object& parent, int number, GiftBoxScene& scene) {
    Object& root = Object::Create("GiftBox" + std::to_string(number), &parent);
    auto& rect = platform::ui::EnsureRect(root);
    // Box 1 sits at x = -260, box 2 at 0 and box 3 at 260.
    rect.SetAnchoredPosition({(number - 2) * kBoxSpacing, 0});
    rect.SetSizeDelta({220, 240});
    auto& image = root.AddComponent<foundation::SkinableImage>();
    image.SetColor({0.75, 0.2, 0.3, 1});
    auto& box = root.AddComponent<GiftBox>();
    box.bg = &image;
    Object& gift = content::AddRect(root, "Gift", 0, 0, 200, 200);
    AddTween(gift, std::string(GiftBox::NearId), TweenAnimationKind::Scale, {1.15, 1.15, 1}, 0.4);
    // Relative, so the gift sinks by 30 from where it stands.
    AddTween(gift, std::string(GiftBox::DownId), TweenAnimationKind::Move, {0, -30, 0}, 0.4)
        .Settings()
        .relative = true;
    box.gift = &gift;
    // A child of the gift, so it grows or sinks with the gift before its own tween opens it.
    Object& lid = content::AddBox(gift, "Lid", 0, 80, 220, 50, {0.95, 0.8, 0.25, 1});
    // Lifted clear of the box, below the popup's title.
    AddTween(lid, "open", TweenAnimationKind::Move, {0, 125, 0}, 0.3);
    box.lid = &lid;
    Object& glow = content::AddBox(root, "Glow", 0, 0, 240, 260, {1, 0.95, 0.6, 0.4});
    // Glow, particles and prize start inactive; GiftBox switches them on after the lid's pause,
    // the particles only for the chosen box.
    glow.SetActive(false);
    box.glow = &glow;
    Object& particles = content::AddRect(root, "Particles", 0, 40, 240, 260);
    particles.SetActive(false);
    box.particles = &particles;
    // Placed under the box and not under the gift, so the gift's tweens leave it alone while the
    // shrink of a missed box scales it too.
    Object& prize = content::AddRect(root, "Prize", 0, 20, 220, 110);
    auto& item = prize.AddComponent<ui::RewardItem>();
    item.amount = &content::AddLabel(prize, "Amount", 15, 220, 30);
    item.itemName = &content::AddLabel(prize, "Name", -25, 220, 22);
    prize.SetActive(false);
    box.rewardItem = &item;
    // The click handler looks up both scene and box on each click and does nothing if either is
    // gone.
    const Ref<GiftBoxScene> target(scene);
    const Ref<GiftBox> self(box);
    box.onClickEvent.Subscribe([target, self] {
        auto* live = target.Get();
        auto* picked = self.Get();
        if (live && picked) {
            live->PickBox(*picked);
        }
    });
    return box;
}

}  // namespace

void BuildGiftBoxScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "GiftBox");
    // Added before the popup is filled, because each box's click handler needs the controller.
    auto& controller = skeleton.root->AddComponent<GiftBoxScene>();
    controller.jukebox = &AddJukebox(*skeleton.root);
    // The lambda captures by reference, so it is valid only while this function runs.
    content::BuildPopup(*skeleton.canvas, {.size = {900, 640}}, [&](Object& window) {
        auto& title = AddLocalized(window, "Header", 260, 800, 38, "adgift.title");
        controller.header = &AddTween(title.GetObject(), "header", TweenAnimationKind::PunchScale,
                                      {0.2, 0.2, 0}, 0.5);
        Object& row = content::AddRect(window, "Boxes", 0, 20, 860, 260);
        for (int number = 1; number <= kBoxes; ++number) {
            controller.boxes.emplace_back(BuildBox(row, number, controller));
        }
        Object& congratulation =
            content::AddBox(window, "Congratulation", 0, -180, 600, 70, {0.25, 0.15, 0.4, 1});
        AddLocalized(congratulation, "Text", 0, 580, 32, "adgift.congratulation");
        // Hidden in two ways, by alpha 0 and by being inactive, so showing it takes both changes.
        congratulation.AddComponent<platform::ui::CanvasGroup>().SetAlpha(0);
        congratulation.SetActive(false);
        controller.congratulation = congratulation.GetComponent<platform::ui::CanvasGroup>();
        auto& confirm = content::AddBoxButton<ui::CloseButton>(window, "ConfirmButton", 0, -270,
                                                               260, 70, {0.2, 0.6, 0.3, 1});
        AddLocalized(confirm.GetObject(), "Text", 0, 250, 26, "adgift.confirm");
        // Starts hidden; the controller gets the object itself, so it can switch the whole button
        // on with its text.
        confirm.GetObject().SetActive(false);
        controller.confirmButton = &confirm.GetObject();
    });
}

void RegisterGiftBoxContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(
        content::RegistryAddress(Feature::GiftBoxScenePath), std::move(skinLabels),
        &BuildGiftBoxScene);
}

}  // namespace features::shop::GiftBox
