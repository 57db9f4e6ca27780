#include "screens/account/LanguageSelectionContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "screens/account/LanguageSelectionScene.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RayCastTarget.h"

namespace screens::account {

namespace {

using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

constexpr double RowWidth = 480;
constexpr double RowHeight = 80;

void BuildRow(Object& row, const std::string& localeLong, LanguageSelectionScene& scene) {
    EnsureRect(row).SetSizeDelta({RowWidth, RowHeight});
    row.AddComponent<platform::ui::Image>().SetColor({0.2, 0.17, 0.28, 1});
    row.AddComponent<ui::RayCastTarget>();
    auto& button = row.AddComponent<ui::DefaultButton>();
    button.clickSound = false;
    button.Clicked.Subscribe([to = Ref<LanguageSelectionScene>(scene), localeLong] {
        if (auto* popup = to.Get()) {
            popup->Select(localeLong);
        }
    });
    Object& flag = content::AddRect(row, "Flag", -190, 0, 60, 40);
    flag.AddComponent<foundation::SkinableImage>().SetAddress(
        std::string(LanguageSelectionScene::FlagPrefix) + localeLong);
    auto& name = content::AddLabel(row, "Name", 0, 300, 28);
    // The row is made while the scene runs: the text has woken, so the slug goes through
    // its setter.
    name.GetObject().AddComponent<ui::LocalizedText>().SetTranslationSlug(
        std::string(LanguageSelectionScene::NamePrefix) + localeLong);
    Object& mark = content::AddBox(row, "Selected", 200, 0, 30, 30, {0.2, 0.65, 0.3, 1});
    mark.SetActive(false);
}

void BuildLanguageSelection(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "LanguageSelection");
    auto& popup = skeleton.root->AddComponent<LanguageSelectionScene>();
    popup.rowPrefab = &BuildRow;
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {600, 560},
         .title = content::PopupTitle{.slug = "settings.language_title", .y = 230, .width = 540},
         .close = content::PopupCloseButton{.position = {260, 240}}},
        [&popup](Object& window) {
            Object& list = content::AddRect(window, "Languages", 0, 20, RowWidth, 320);
            auto& layout = list.AddComponent<platform::ui::VerticalLayoutGroup>();
            layout.SetSpacing(10);
            popup.listHolder = &list;
            auto& confirm = content::AddBoxButton<ui::DefaultButton>(
                window, "ConfirmButton", 0, -210, 260, 80, {0.2, 0.65, 0.3, 1});
            content::AddLabel(confirm.GetObject(), "Text", 0, 240, 28)
                .GetObject()
                .AddComponent<ui::LocalizedText>()
                .translationSlug = "settings.language_confirm";
            confirm.Clicked.Subscribe([to = Ref<LanguageSelectionScene>(popup)] {
                if (auto* controller = to.Get()) {
                    controller->Confirm();
                }
            });
        });
}

}  // namespace

void RegisterLanguageSelectionContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(
        content::RegistryAddress(LanguageSelectionScene::Address), std::move(skinLabels),
        &BuildLanguageSelection);
}

}  // namespace screens::account
