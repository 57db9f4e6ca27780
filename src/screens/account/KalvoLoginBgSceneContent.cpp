/*
 * Builds the popup behind the group sign-on page and registers its builder under the address
 * KalvoSSO uses. The window gets a bar along its top edge with a headline, and a close button that
 * calls the controller.
 */
#include "screens/account/KalvoLoginBgSceneContent.h"

#include <string>
#include <utility>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "screens/account/KalvoLoginBgScene.h"
#include "services/signin/KalvoSSO.h"

namespace screens::account {

namespace {

using platform::engine::Object;

// The close button is inset by 15, and 15 + 70 + 15 = 100, so it sits in the middle of the bar's
// height. Change the two sizes and the inset together.
constexpr double kBarHeight = 100;
constexpr double kCloseSide = 70;

}  // namespace

void BuildKalvoLoginBgScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "KalvoLoginBgScene");
    auto& controller = skeleton.root->AddComponent<KalvoLoginBgScene>();
    // The window callback borrows this Ref, while the click handler copies it, because the handler
    // outlives this function.
    platform::engine::Ref<KalvoLoginBgScene> popup(controller);
    content::BuildPopup(
        *skeleton.canvas, {.margin = 0, .color = {0.55, 0.4, 0.1, 1}}, [&popup](Object& window) {
            Object& bar = content::AddPanel(window, "Bar", {0.35, 0.25, 0.05, 1});
            auto& rect = platform::ui::EnsureRect(bar);
            // With the lower anchor at the top edge, the offset of -100 puts the bar's bottom 100
            // units below that edge, whatever the window's height.
            rect.SetAnchorMin({0, 1});
            rect.SetOffsetMin({0, -kBarHeight});
            content::AddLabel(bar, "Headline", 0, 600, 34)
                .SetText(content::Translated("login.kalvo_headline"));
            Object& close = content::AddBox(window, "CloseButton", 15, 15, kCloseSide, kCloseSide,
                                            {0.55, 0.2, 0.2, 1}, content::BoxAnchor::TopRight);
            content::AddLabel(close, "Text", 0, kCloseSide - 10, 36).SetText("X");
            close.AddComponent<platform::ui::Button>().OnClick.Subscribe([popup] {
                // Calls the controller's Close rather than closing the scene directly, so the
                // sign-in page is removed too.
                if (auto* shown = popup.Get()) {
                    shown->Close();
                }
            });
        });
}

void RegisterKalvoLoginBgSceneContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(
        std::string(services::signin::KalvoSSO::PopupAddress), std::move(skinLabels),
        &BuildKalvoLoginBgScene);
}

}  // namespace screens::account
