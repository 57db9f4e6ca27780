/*
 * Builds the wheel's main scene and its two teasers in code, creating the objects, attaching
 * components and filling in the pointers those components need. In the main scene the parts are
 * joined by events: the initialized scene starts the spin, the finished spin displays the prize,
 * and the finished prize makes the scene ready to collect. Both teasers share one button builder
 * and differ in how they treat the locked state. Click and event handlers hold Refs, so a handler
 * whose target has been destroyed does nothing.
 */
#include "features/bonuses/magicbonuswheel/MagicBonusWheelContent.h"

#include <cmath>
#include <memory>
#include <utility>

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "features/bonuses/magicbonuswheel/BarTeaser.h"
#include "features/bonuses/magicbonuswheel/DuplicateReward.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelFeature.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelScene.h"
#include "features/bonuses/magicbonuswheel/MagicWheelButton.h"
#include "features/bonuses/magicbonuswheel/Prize.h"
#include "features/bonuses/magicbonuswheel/Wheel.h"
#include "features/bonuses/magicbonuswheel/WheelField.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/Popup.h"

namespace features::bonuses::MagicBonusWheel {

namespace {

using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

constexpr double Pi = 3.14159265358979323846;
// Half the spinner's side. The root's size (2 * 230 + 40 = 500), the field positions and the
// pointer's height are derived from it.
constexpr double WheelRadius = 230;

// This platform's clips carry only a length.
void AddJukebox(Object& parent) {
    Object& sounds = Object::Create("Jukebox", &parent);
    // Only the first pair spells out its type; the list takes its element type from it, and the
    // other two convert to that.
    for (const auto& [name, seconds] : {std::pair{"Spin", 6.0}, {"Ping", 0.1}, {"Win", 1.5}}) {
        Object::Create(name, &sounds)
            .AddComponent<platform::device::AudioSource>()
            .SetClip(std::make_shared<platform::device::AudioClip>(
                std::string("sounds/magicbonuswheel/") + name, seconds));
    }
    sounds.AddComponent<ui::Jukebox>();
}

// Sets the slug but no text: what the label reads is left to LocalizedText.
ui::LocalizedText& AddLocalized(Object& parent, std::string name, double y, double width,
                                double size, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

Wheel& BuildWheel(Object& parent) {
    Object& root =
        content::AddRect(parent, "Wheel", 0, 60, 2 * WheelRadius + 40, 2 * WheelRadius + 40);
    Object& spinner = content::AddBox(root, "Spinner", 0, 0, 2 * WheelRadius, 2 * WheelRadius,
                                      {0.3, 0.12, 0.45, 1});
    for (int i = 0; i < Wheel::FieldCount; ++i) {
        // Field i comes under the pointer (at the top) when the spinner stands at -18 i.
        const double angle = Wheel::FieldAngle(-i);
        // Adding 90 puts angle 0 at the top instead of on the right. The fields lie on a circle of
        // radius 230 * 0.72 = 165.6: field 0 at (0, 165.6), and field 5, at 90 degrees, at
        // (-165.6, 0) on the left, from where a spinner turn of -90 brings it to the top.
        const double radians = (90 + angle) * Pi / 180;
        Object& object = Object::Create("Field " + std::to_string(i), &spinner);
        auto& rect = EnsureRect(object);
        rect.SetAnchoredPosition(
            {std::cos(radians) * WheelRadius * 0.72, std::sin(radians) * WheelRadius * 0.72});
        rect.SetSizeDelta({110, 40});
        // The same angle tilts the field, so it stands upright when the spinner has turned it to
        // the top.
        object.GetTransform().SetLocalEulerAngles({0, 0, angle});
        auto& field = object.AddComponent<WheelField>();
        Object& light = Object::Create("Light", &object);
        EnsureRect(light).StretchToParent();
        field.highlighter = &light.AddComponent<foundation::SkinableImage>();
        // The light covers the whole field, so it starts with alpha 0 to leave the field visible.
        field.highlighter->SetColor({1, 1, 1, 0});
        field.text = &content::AddLabel(object, "Text", 0, 110, 18);
    }
    // This and the pointer are children of the root, not of the spinner, so they stay in place
    // while the fields turn. The pointer is centred at 244 and 40 high, reaching from 224 to 264
    // and so overlapping the spinner's top edge at 230.
    content::AddRect(root, "Highlighter", 0, WheelRadius - 20, 120, 50);
    content::AddBox(root, "Pointer", 0, WheelRadius + 14, 28, 40, {0.95, 0.85, 0.2, 1});
    AddJukebox(root);
    return root.AddComponent<Wheel>();
}

Prize& BuildPrize(Object& parent) {
    Object& object = content::AddRect(parent, "Prize", 0, -250, 600, 110);
    content::AddLabel(object, "Amount", 20, 560, 40);
    // Starts inactive, so the amount stands alone until the extra line is switched on.
    content::AddLabel(object, "ExtraBonus", -30, 560, 24).GetObject().SetActive(false);
    return object.AddComponent<Prize>();
}

DuplicateReward& BuildDoublingPanel(Object& parent, Prize& prize) {
    // The height of -400 equals the panel's default startPos. Initialize sets the position from
    // startPos again, so a change here alone does not move the hidden panel.
    Object& object =
        content::AddBox(parent, "DuplicateReward", 0, -400, 640, 170, {0.1, 0.25, 0.15, 0.95});
    AddLocalized(object, "Title", 50, 600, 26, "magicbonuswheel.double_title");
    auto& panel = object.AddComponent<DuplicateReward>();
    panel.prize = &prize;
    // Centred at -150 and 150 with a width of 240, the two buttons leave a gap of 60 between them
    // and 50 to each side of the 640 wide panel.
    panel.acceptBtn = &content::AddBoxButton<ui::DefaultButton>(object, "AcceptButton", -150, -30,
                                                                240, 70, {0.2, 0.6, 0.3, 1});
    AddLocalized(panel.acceptBtn->GetObject(), "Text", 0, 230, 22, "magicbonuswheel.double_accept");
    panel.refuseBtn = &content::AddBoxButton<ui::DefaultButton>(object, "RefuseButton", 150, -30,
                                                                240, 70, {0.5, 0.3, 0.2, 1});
    AddLocalized(panel.refuseBtn->GetObject(), "Text", 0, 230, 22, "magicbonuswheel.double_refuse");
    return panel;
}

void BuildMainLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "MagicBonusWheel");
    auto& controller = skeleton.root->AddComponent<MagicBonusWheelScene>();
    content::AddPanel(*skeleton.canvas, "Backdrop", {0, 0, 0, 0.75});
    Object& window = content::AddRect(*skeleton.canvas, "Window", 0, 0, 900, 900);
    content::AddExitScale(window, 0.2);
    controller.exitAnimations.push_back(&window);
    AddLocalized(window, "Title", 410, 800, 38, "magicbonuswheel.title");
    controller.magicBonusWheel = &BuildWheel(window);
    // Built before the doubling panel, which needs it. The wheel is given the prize's object, the
    // panel its component.
    Prize& prize = BuildPrize(window);
    controller.magicBonusWheel->prize = &prize.GetObject();
    controller.duplicateReward = &BuildDoublingPanel(window, prize);

    auto& close = content::AddBoxButton<ui::DefaultButton>(window, "CloseButton", 400, 400, 70, 70,
                                                           {0.55, 0.2, 0.2, 1});
    content::AddCloseMark(close.GetObject());
    const Ref<MagicBonusWheelScene> scene_(controller);
    const Ref<Wheel> wheel(*controller.magicBonusWheel);
    const Ref<Prize> prizeRef(prize);
    close.onClickEvent.Subscribe([scene_] {
        if (auto* target = scene_.Get()) {
            target->OnTapCloseScene();
        }
    });
    // First link of the chain: without this subscription the wheel is not spun from here, and the
    // prize display and the collection that hang on the spin's end would not follow.
    controller.onInitialized.Subscribe([wheel] {
        if (auto* target = wheel.Get()) {
            target->Spin();
        }
    });
    controller.magicBonusWheel->OnSpinComplete.Subscribe([prizeRef] {
        if (auto* target = prizeRef.Get()) {
            target->DisplayBonuses();
        }
    });
    // Collecting waits for the prize display to complete, not just for the wheel to stop.
    prize.onComplete.Subscribe([scene_] {
        if (auto* target = scene_.Get()) {
            target->ReadyToCollect();
        }
    });
}

ui::Popup& AddHint(Object& parent, std::string name, const std::string& slug) {
    // With a height of 90 centred at 120, the hint's lower edge is at 75, exactly the top edge of
    // the 150 high wheel button it belongs to.
    Object& object =
        content::AddBox(parent, std::move(name), 0, 120, 260, 90, {0.1, 0.1, 0.2, 0.95});
    AddLocalized(object, "Text", 0, 240, 18, slug);
    auto& popup = object.AddComponent<ui::Popup>();
    popup.fadeTime = 4;
    // Deactivated last, once text and popup are attached; the hint stays hidden until it is
    // activated.
    object.SetActive(false);
    return popup;
}

// The wheel button under `root`, on the object "MagicWheelTeaser" that takes the taps.
void BuildWheelButton(Object& root) {
    auto& object = content::AddBoxButton<ui::DefaultButton>(root, "MagicWheelTeaser", 0, 0, 150,
                                                            150, {0.25, 0.1, 0.4, 1})
                       .GetObject();
    auto& button = object.AddComponent<MagicWheelButton>();
    button.wheel = &content::AddRect(object, "Wheel", 0, 10, 110, 110);
    // A child of the wheel, so it follows the wheel's movement.
    button.wheelBg = &content::AddBox(*button.wheel, "WheelBg", 0, 0, 110, 110, {0.7, 0.5, 0.1, 1});
    button.collectable =
        &content::AddBox(object, "Collectable", 0, -55, 140, 30, {0.2, 0.6, 0.3, 1});
    AddLocalized(*button.collectable, "Text", 0, 140, 18, "magicbonuswheel.collect");
    button.timerText = &content::AddLabel(object, "Timer", -55, 140, 20);
    button.upgrade = &content::AddBox(object, "Upgrade", 55, 55, 40, 40, {0.9, 0.7, 0.1, 1});
    button.waitPopup = &AddHint(object, "WaitPopup", "magicbonuswheel.wait_hint");
    button.videoPopup = &AddHint(object, "VideoPopup", "magicbonuswheel.video_hint");
    // Placed inside the video hint, so it can be tapped only while that hint is active.
    auto& video = content::AddBoxButton<ui::DefaultButton>(
        button.videoPopup->GetObject(), "ReduceTimeButton", 0, -30, 200, 40, {0.2, 0.5, 0.7, 1});
    AddLocalized(video.GetObject(), "Text", 0, 190, 16, "magicbonuswheel.video_button");
    const Ref<MagicWheelButton> self(button);
    // The DefaultButton is there because AddBoxButton put it on this same object, so the lookup
    // needs no null check.
    object.GetComponent<ui::DefaultButton>()->onClickEvent.Subscribe([self] {
        if (auto* target = self.Get()) {
            target->ClickWheel();
        }
    });
    video.onClickEvent.Subscribe([self] {
        if (auto* target = self.Get()) {
            target->OnTapReduceTimeButton();
        }
    });
}

// The button hangs below the object given as unlockedContent, not directly on the root as in the
// bar teaser, so it is part of what the base teaser treats as unlocked content.
void BuildFeatureTeaser(Object& root) {
    EnsureRect(root).SetSizeDelta({220, 160});
    auto& view = root.AddComponent<ui::DefaultFeatureTeaser>();
    view.unlockedContent = &content::AddRect(root, "Unlocked", 0, 0, 220, 160);
    BuildWheelButton(*view.unlockedContent);
}

// Here the wheel button sits on the root itself and unlockedContent is not set; the locked state
// is told by the label, which BarTeaser switches on and off.
void BuildBarTeaser(Object& root) {
    EnsureRect(root).SetSizeDelta({160, 160});
    auto& view = root.AddComponent<BarTeaser>();
    BuildWheelButton(root);
    Object& label = content::AddBox(root, "Label", 0, -70, 160, 26, {0, 0, 0, 0.6});
    AddLocalized(label, "Text", 0, 150, 16, "magicbonuswheel.locked");
    view.label = &label;
}

}  // namespace

void RegisterMagicBonusWheelContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::MainLayerAddress), skinLabels,
                                  &BuildMainLayer);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::FeatureTeaserAddress),
                                     skinLabels, &BuildFeatureTeaser);
    // The labels are copied into the first two registrations and moved into this last one. A
    // registration added after it would receive a moved-from vector.
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::BarTeaserAddress),
                                     std::move(skinLabels), &BuildBarTeaser);
}

}  // namespace features::bonuses::MagicBonusWheel
