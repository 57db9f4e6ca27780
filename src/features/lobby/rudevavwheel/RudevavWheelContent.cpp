/*
 * Builds the wheel overlays and the win toast in code and registers them under their addresses.
 * RegisterRudevavWheelContent pairs each of the three scene addresses with a Look, and the
 * registered builder later runs BuildWheelScene with it. That function lays down the skeleton,
 * backdrop, title and scene jukebox, then lets BuildRudevavWheelLayout create the shared objects,
 * store pointers to them in the RudevavWheelScene controller and bind the events. The Look's wheel
 * colour goes on last, because the shared layout paints the spinner in a fixed colour. The toast
 * has a builder of its own and needs no Look.
 */
#include "features/lobby/rudevavwheel/RudevavWheelContent.h"

#include <array>
#include <cmath>
#include <memory>
#include <string_view>

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "features/lobby/rudevavwheel/RudevavNotification.h"
#include "features/lobby/rudevavwheel/RudevavNotificationView.h"
#include "features/lobby/rudevavwheel/RudevavWheel.h"
#include "features/lobby/rudevavwheel/RudevavWheelFeature.h"
#include "features/lobby/rudevavwheel/RudevavWheelScene.h"
#include "features/lobby/rudevavwheel/WheelField.h"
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
#include "ui/CloseButton.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::lobby::RudevavWheel {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;

constexpr double Pi = 3.14159265358979323846;
constexpr double WheelRadius = 220;

// What differs between the three wheels. The names are plain pointers, so a Look must be filled
// from strings that outlive it, as the literals in Wheels do.
struct Look {
    const char* rootName;
    const char* title;
    Color backdrop;
    Color wheel;
};

// This platform's clips carry only a length.
ui::Jukebox& AddJukebox(Object& parent,
                        std::initializer_list<std::pair<const char*, double>> tracks) {
    // Each track is a child object named after the track, with its own AudioSource. The children
    // are all in place before the Jukebox component is added to their parent.
    Object& sounds = Object::Create("Jukebox", &parent);
    for (const auto& [name, seconds] : tracks) {
        Object::Create(name, &sounds)
            .AddComponent<platform::device::AudioSource>()
            .SetClip(std::make_shared<platform::device::AudioClip>(
                std::string("sounds/rudevavwheel/") + name, seconds));
    }
    return sounds.AddComponent<ui::Jukebox>();
}

RudevavWheel& BuildWheel(Object& parent, Color color) {
    Object& root = Object::Create("Wheel", &parent);
    // 2 x 220 + 40 = 480 units square, which leaves a rim of 20 on each side of the 440 wide
    // spinner.
    EnsureRect(root).SetSizeDelta({2 * WheelRadius + 40, 2 * WheelRadius + 40});
    auto& wheel = root.AddComponent<RudevavWheel>();
    // Both rings start inactive, so a new wheel shows neither of them.
    content::AddBox(root, "Electro Ring 1", 0, 0, 2 * WheelRadius + 40, 2 * WheelRadius + 40,
                    {0.5, 0.8, 1, 0.4})
        .SetActive(false);
    content::AddBox(root, "Electro Ring 2", 0, 0, 2 * WheelRadius + 30, 2 * WheelRadius + 30,
                    {0.5, 0.8, 1, 0.2})
        .SetActive(false);
    // The fields are children of the spinner, so turning it carries them all along, while the
    // rings and the pointer hang on the root and stay still. BuildWheelScene finds this object by
    // its name to recolour it.
    Object& spinner =
        content::AddBox(root, "Spinner", 0, 0, 2 * WheelRadius, 2 * WheelRadius, color);
    for (int i = 0; i < RudevavWheel::FieldCount; ++i) {
        // Field i sits where the pointer (at the top) is after the spinner turned by i x 30.
        const double angle = i * -RudevavWheel::FieldDegrees;
        // Angles grow counter-clockwise from the right, so 90 is the top. Field 0 gets 90 degrees
        // and sits at (0, 154), as 220 x 0.7 = 154. Field 3 has angle -90, which gives 0 degrees
        // and the position (154, 0) on the right.
        const double radians = (90 + angle) * Pi / 180;
        const std::string name = "Field " + std::to_string(i);
        Object& field = Object::Create(name, &spinner);
        auto& rect = EnsureRect(field);
        rect.SetAnchoredPosition(
            {std::cos(radians) * WheelRadius * 0.7, std::sin(radians) * WheelRadius * 0.7});
        rect.SetSizeDelta({150, 50});
        // Turns the field by the same angle as its place on the circle, so its text is upright
        // once the spinner has brought it to the top.
        field.GetTransform().SetLocalEulerAngles({0, 0, angle});
        auto& component = field.AddComponent<WheelField>();
        Object& highlight = Object::Create("Highlighter", &field);
        EnsureRect(highlight).StretchToParent();
        component.highlighter = &highlight.AddComponent<foundation::SkinableImage>();
        // White with zero alpha: the highlighter is there from the start but can't be seen until
        // its colour changes.
        component.highlighter->SetColor({1, 1, 1, 0});
        component.text = &content::AddLabel(field, "Text", 0, 150, 22);
        // This field carries a fixed word in place of a number, set once while the wheel is built.
        if (i == RudevavWheel::RudevavField) {
            component.SetPrizeText("RUDEVAV");
        }
    }
    content::AddBox(root, "Pointer", 0, WheelRadius + 10, 30, 40, {0.95, 0.85, 0.2, 1});
    AddJukebox(root, {{"Spin", 6.0}, {"Ping", 0.1}, {"Win Bell", 1.5}});
    return wheel;
}

void BuildWheelScene(platform::engine::Scene& scene, const Look& look) {
    // The controller sits on the skeleton's root, while everything visible is built under its
    // canvas.
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, look.rootName);
    auto& controller = skeleton.root->AddComponent<RudevavWheelScene>();
    Object& backdrop = content::AddBox(*skeleton.canvas, "Backdrop", 0, 0, 0, 0, look.backdrop);
    // The box is created with size 0 x 0 and gets its real size only from this stretch.
    EnsureRect(backdrop).StretchToParent();
    content::AddLabel(*skeleton.canvas, "Title", 480, 700, 40).SetText(look.title);
    // The scene's own jukebox is set here and not in BuildRudevavWheelLayout. A caller that uses
    // the layout alone has to supply one, or the scene's PlayTrack calls stay silent.
    controller.jukebox = &AddJukebox(*skeleton.root, {{"Intro", 1.0},
                                                      {"Kling", 0.2},
                                                      {"Rudevav Fill", 2.5},
                                                      {"Big Win", 2.0},
                                                      {"Chips Fall", 2.0}});
    BuildRudevavWheelLayout(*skeleton.canvas, controller);
    // Must follow the layout call, which sets controller.wheel and creates the spinner in the
    // default colour that the Look replaces here.
    if (auto* spinner = controller.wheel->GetObject().Find("Spinner")) {
        spinner->GetComponent<platform::ui::Image>()->SetColor(look.wheel);
    }
}

}  // namespace

// Fills the controller's frame, teaser, wheel, win amount, collect button and popup pointers, all
// to objects under parent. The controller itself may live elsewhere, as it does in
// BuildWheelScene.
void BuildRudevavWheelLayout(Object& parent, RudevavWheelScene& scene) {
    Object& frame = Object::Create("RudevavAmountFrame", &parent);
    auto& frameRect = EnsureRect(frame);
    frameRect.SetAnchoredPosition({0, 380});
    frameRect.SetSizeDelta({520, 90});
    scene.rudevavAmountFrame = &frame.AddComponent<foundation::SkinableImage>();
    scene.rudevavAmountFrame->SetColor({0.2, 0.1, 0.3, 1});
    scene.rudevavAmountTeaser = &content::AddLabel(frame, "RudevavAmountTeaser", 0, 500, 40);
    scene.wheel = &BuildWheel(parent, {0.35, 0.15, 0.45, 1});

    Object& popup = content::AddBox(parent, "WinPopup", 0, -80, 600, 320, {0.1, 0.3, 0.15, 0.95});
    content::AddLabel(popup, "Title", 100, 560, 36).SetText("YOU WON");
    scene.winAmount = &content::AddLabel(popup, "WinAmount", 20, 560, 44);
    scene.collectButton = &content::AddBoxButton<ui::DefaultButton>(popup, "CollectButton", 0, -100,
                                                                    260, 80, {0.2, 0.65, 0.3, 1});
    content::AddLabel(scene.collectButton->GetObject(), "Text", 0, 240, 28).SetText("COLLECT");
    // Hidden only after its children exist. The scene's Reward routine shows it again, so the
    // collect button is out of reach until then.
    popup.SetActive(false);
    scene.winPopup = &popup;

    content::AddCloseMark(content::AddBoxButton<ui::CloseButton>(parent, "CloseButton", 420, 480,
                                                                 70, 70, {0.55, 0.2, 0.2, 1})
                              .GetObject());

    // The handlers hold a Ref and not a plain reference, so a spin that completes or a click that
    // arrives after the controller is gone finds null and does nothing.
    const platform::engine::Ref<RudevavWheelScene> controller(scene);
    scene.wheel->onSpinComplete.Subscribe([controller] {
        if (auto* target = controller.Get()) {
            target->ShowReward();
        }
    });
    scene.collectButton->Clicked.Subscribe([controller] {
        if (auto* target = controller.Get()) {
            target->CollectWin();
        }
    });
}

// Puts the view on root and hands it the three parts it fills later: slot image, message and chips
// text. Until then the message has only its translation slug.
void BuildRudevavNotification(Object& root) {
    EnsureRect(root).SetSizeDelta({720, 150});
    root.AddComponent<platform::ui::Image>().SetColor({0.35, 0.12, 0.45, 0.95});
    auto& view = root.AddComponent<RudevavNotificationView>();
    Object& icon = Object::Create("SlotImage", &root);
    auto& iconRect = EnsureRect(icon);
    iconRect.SetAnchoredPosition({-290, 0});
    iconRect.SetSizeDelta({120, 120});
    view.slotImage = &icon.AddComponent<ui::RemoteImage>();
    auto& message = content::AddLabel(root, "Message", 25, 520, 26);
    auto& localized = message.GetObject().AddComponent<ui::LocalizedText>();
    localized.translationSlug = std::string(RudevavNotificationView::MessageSlug);
    view.messageText = &localized;
    view.chipsText = &content::AddLabel(root, "Chips", -30, 520, 32);
}

void RegisterRudevavWheelContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // Static because the registered builders keep pointers to these entries and run after this
    // function has returned. With a local array those pointers would dangle.
    static const std::array<std::pair<std::string_view, Look>, 3> Wheels = {{
        {Feature::JokerWheelAddress,
         {"JokerRudevavWheel", "JOKER RUDEVAV", {0.1, 0, 0.15, 0.85}, {0.45, 0.1, 0.4, 1}}},
        {Feature::JumboWheelAddress,
         {"JumboRudevavWheel", "JUMBO RUDEVAV", {0, 0.05, 0.15, 0.85}, {0.1, 0.3, 0.55, 1}}},
        {Feature::NormalWheelAddress,
         {"RudevavWheel", "RUDEVAV", {0.05, 0, 0.1, 0.85}, {0.35, 0.15, 0.45, 1}}},
    }};
    for (const auto& [address, look] : Wheels) {
        const Look* shown = &look;
        // Copies skinLabels for each scene. The list is moved only in the template registration
        // below, the last use; moving it earlier would leave later registrations without labels.
        BuiltInContent::RegisterScene(
            content::RegistryAddress(address), skinLabels,
            [shown](platform::engine::Scene& scene) { BuildWheelScene(scene, *shown); });
    }
    BuiltInContent::RegisterTemplate(content::RegistryAddress(RudevavNotification::Address),
                                     std::move(skinLabels), &BuildRudevavNotification);
}

}  // namespace features::lobby::RudevavWheel
