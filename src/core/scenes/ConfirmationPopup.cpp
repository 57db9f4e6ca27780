/*
 * Opens the confirmation popup with a layout passed along as a scene parameter, and fills the
 * popup's elements from that layout when its controller initializes. The two sides meet only in
 * LayoutKey and the stored type: OpenConfirmationScene packs a ConfirmationLayout and
 * ConfirmationScene::Initialize takes it out again. The joker functions are ready-made layouts on
 * top of OpenConfirmationScene. JokerConfirm leads to JokerBailout through a one-time subscription
 * to the scene manager's removal event.
 */
#include "core/scenes/ConfirmationPopup.h"

#include <memory>
#include <utility>

#include "core/l10n/LocalizationManager.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

namespace core::scenes {

using platform::engine::Ref;

namespace {

// Held weakly: a reload destroys the service and the next use finds the new one.
Ref<l10n::LocalizationManager>& CachedLocalization() {
    static Ref<l10n::LocalizationManager> localization;
    return localization;
}

}  // namespace

// --- Layout

ConfirmationLayout::ButtonInfo::ButtonInfo(std::string buttonText, std::function<void()> callback)
    : IsSet(true), ButtonText(std::move(buttonText)), Callback(std::move(callback)) {
    // An empty function that is passed in explicitly is replaced as well, so a button built here
    // starts with something to call. A default-constructed ButtonInfo keeps its empty Callback and
    // relies on IsSet being false.
    if (!Callback) {
        Callback = &ConfirmationPopup::CloseConfirmationScene;
    }
}

ConfirmationLayout::ConfirmationLayout(std::string iconAddress, std::string headlineText,
                                       std::string descriptionText)
    : ConfirmationLayout(std::move(iconAddress), std::move(headlineText),
                         std::move(descriptionText),
                         ButtonInfo(ConfirmationPopup::Translate("div.ok"))) {}

ConfirmationLayout::ConfirmationLayout(std::string iconAddress, std::string headlineText,
                                       std::string descriptionText, ButtonInfo customButton)
    : IconAddress(std::move(iconAddress)),
      HeadlineText(std::move(headlineText)),
      DescriptionText(std::move(descriptionText)),
      CustomButton(std::move(customButton)) {}

// CustomButton keeps its default state here, so SetUpButton hides it; the one-button constructors
// hide confirm and cancel in the same way.
ConfirmationLayout::ConfirmationLayout(std::string iconAddress, std::string headlineText,
                                       std::string descriptionText, ButtonInfo confirmButton,
                                       ButtonInfo cancelButton)
    : IconAddress(std::move(iconAddress)),
      HeadlineText(std::move(headlineText)),
      DescriptionText(std::move(descriptionText)),
      ConfirmButton(std::move(confirmButton)),
      CancelButton(std::move(cancelButton)) {}

// --- Popup operations

std::string ConfirmationPopup::Translate(std::string_view slug) {
    // Taken by reference, because the assignment below has to refill the shared static and not a
    // local copy.
    auto& cached = CachedLocalization();
    if (!cached) {
        cached = l10n::LocalizationManager::Running();
    }
    if (auto* localization = cached.Get()) {
        return localization->GetTranslatedText(slug);
    }
    return "###" + std::string(slug) + "###";
}

void ConfirmationPopup::OpenConfirmationScene(ConfirmationLayout layout) {
    auto* scenes = ScenesManager::Running();
    if (!scenes) {
        // The layout is dropped here and not queued, so the caller has to ask again once a manager
        // runs.
        foundation::Log::Warning("No scene manager: confirmation popup not shown",
                                 ScenesManager::LogTag);
        return;
    }
    // Initialize reads the value back with any_cast, which matches the exact type only. Storing
    // anything but a ConfirmationLayout here ends in its error branch.
    scenes->ShowPopupScene(std::string(Address),
                           SceneParameter(std::string(LayoutKey), std::move(layout)));
}

void ConfirmationPopup::CloseConfirmationScene() {
    if (auto* scenes = ScenesManager::Running()) {
        scenes->CloseScene(std::string(Address), true);
    }
}

void ConfirmationPopup::JokerConfirm(std::int32_t jokerCost,
                                     std::function<void()> confirmTransaction) {
    // Runs at the tap, after JokerConfirm has returned, so it owns its cost and callback. The
    // wallet is also read at the tap: jokers gained or spent while the popup is open count.
    auto confirm = [jokerCost, confirmTransaction = std::move(confirmTransaction)] {
        const auto& wallet = ScenesManager::Services().walletJoker;
        // With a cost of 30, a wallet of 30 confirms and one of 29 goes on to the bail-out. A
        // missing wallet function counts as 0 jokers.
        if ((wallet ? wallet() : 0) >= jokerCost) {
            if (confirmTransaction) {
                confirmTransaction();
            }
            return;
        }
        // The bail-out uses the same Address as the popup still on screen, so it has to wait for a
        // removal before it can open.
        auto* scenes = ScenesManager::Running();
        if (!scenes) {
            return;
        }
        // The next removal of any scene.
        scenes->SceneRemoved.SubscribeOnce([](const std::string&) { JokerBailout(); });
    };
    // The empty description hides that element. The confirm button shows the price, for a cost of
    // 30 the text "30 " followed by the joker icon.
    OpenConfirmationScene(ConfirmationLayout(
        "confirmation/joker-upgrade", Translate("confirmation.unlock"), "",
        ConfirmationLayout::ButtonInfo(
            std::to_string(jokerCost) + " " + foundation::TextIcons::Joker(), std::move(confirm)),
        ConfirmationLayout::ButtonInfo(Translate("div.no_button"))));
}

void ConfirmationPopup::JokerBailout() {
    auto toShop = [] { ScenesManager::Helper().ShowShop("joker"); };
    OpenConfirmationScene(ConfirmationLayout(
        "confirmation/joker-cards", Translate("confirmation.out_jokers"),
        Translate("confirmation.need_jokers"),
        ConfirmationLayout::ButtonInfo(Translate("confirmation.to_shop"), std::move(toShop))));
}

// --- The popup's controller

void ConfirmationScene::Initialize(const SceneParameter& parameter) {
    // Find gives null for a missing key, and the pointer form of any_cast gives null for a wrong
    // type instead of throwing, so one check covers both. The layout belongs to the parameter and
    // is used only during this call.
    const std::any* stored = parameter.Find(ConfirmationPopup::LayoutKey);
    const auto* layout = stored ? std::any_cast<ConfirmationLayout>(stored) : nullptr;
    if (!layout) {
        foundation::Log::Error("ConfirmationLayout missing!");
        CloseScene();
        return;
    }
    if (auto* image = icon.Get()) {
        image->SetAddress(layout->IconAddress);
    }
    const std::pair<foundation::SkinableText*, const std::string*> texts[] = {
        {headline.Get(), &layout->HeadlineText}, {description.Get(), &layout->DescriptionText}};
    for (const auto& [text, value] : texts) {
        if (!text) {
            continue;
        }
        // Set in both directions, so an element left inactive in the template still appears when
        // it has text.
        text->GetObject().SetActive(!value->empty());
        if (!value->empty()) {
            text->SetText(*value);
        }
    }
    SetUpButton(customButton.Get(), customButtonText.Get(), layout->CustomButton);
    SetUpButton(confirmButton.Get(), confirmButtonText.Get(), layout->ConfirmButton);
    SetUpButton(cancelButton.Get(), cancelButtonText.Get(), layout->CancelButton);
}

// Adds handlers and removes none, so a second call for the same button would run its callback
// twice per tap.
void ConfirmationScene::SetUpButton(platform::ui::Button* button, foundation::SkinableText* text,
                                    const ConfirmationLayout::ButtonInfo& info) {
    if (!button) {
        return;
    }
    button->GetObject().SetActive(info.IsSet);
    // Returns before subscribing, because an unset button normally carries an empty Callback.
    if (!info.IsSet) {
        return;
    }
    if (text) {
        text->SetText(info.ButtonText);
    }
    button->OnClick.Subscribe(info.Callback);
    // Read once during set-up; changing closeOnButton later does not affect buttons already wired.
    // The closing handler is added after the callback, which may still need the open popup.
    if (closeOnButton) {
        Ref<ConfirmationScene> self(this);
        button->OnClick.Subscribe([self] {
            // The default callback has already asked for the popup to close, so without the
            // IsClosing check the same tap would ask twice. The weak reference covers a controller
            // destroyed in the meantime.
            if (auto* scene = self.Get(); scene && !scene->IsClosing()) {
                scene->CloseScene();
            }
        });
    }
}

}  // namespace core::scenes
