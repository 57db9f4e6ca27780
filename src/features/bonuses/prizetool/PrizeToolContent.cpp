#include "features/bonuses/prizetool/PrizeToolContent.h"

#include <functional>
#include <utility>

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "features/bonuses/prizetool/AddressMask.h"
#include "features/bonuses/prizetool/PrizeToolFeature.h"
#include "features/bonuses/prizetool/PrizeToolScene.h"
#include "features/bonuses/prizetool/PrizeViews.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/Popup.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace features::bonuses::PrizeTool {

namespace {

using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

ui::LocalizedText& AddLocalized(Object& parent, std::string name, double y, double width,
                                double size, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

ui::SwitchViewController& AddPage(Object& parent, std::string name) {
    Object& page = content::AddRect(parent, std::move(name), 0, 0, 820, 760);
    page.AddComponent<platform::ui::CanvasGroup>();
    return page.AddComponent<ui::SwitchViewController>();
}

ui::DefaultButton& AddButton(Object& parent, std::string name, double x, double y, std::string slug,
                             std::function<void()> onClick) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, 300, 70,
                                                            {0.2, 0.55, 0.3, 1});
    AddLocalized(button.GetObject(), "Text", 0, 280, 24, std::move(slug));
    button.onClickEvent.Subscribe(std::move(onClick));
    return button;
}

foundation::SkinableImage& AddPicture(Object& parent) {
    Object& object = content::AddRect(parent, "PrizeImage", 0, 150, 260, 260);
    return object.AddComponent<foundation::SkinableImage>();
}

platform::ui::InputField& AddInput(Object& parent, std::string name, double x, double y,
                                   double width, const std::string& hintSlug) {
    Object& object = content::AddRect(parent, std::move(name), x, y, width, 48);
    object.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 1});
    auto& field = object.AddComponent<platform::ui::InputField>();
    auto& text = content::AddLabel(object, "Text", 0, width - 16, 22);
    text.SetColor({0, 0, 0, 1});
    field.SetTextComponent(&text);
    auto& hint = content::AddLabel(object, "Placeholder", 0, width - 16, 22);
    hint.SetColor({0.5, 0.5, 0.5, 1});
    hint.SetText(content::Translated(hintSlug));
    field.SetPlaceholder(&hint);
    return field;
}

Object* AddBadge(Object& field) {
    Object& badge = content::AddBox(field, "Error", 0, 0, 16, 16, {0.9, 0.2, 0.2, 1},
                                    content::BoxAnchor::TopRight);
    badge.SetActive(false);
    return &badge;
}

void FillAddressForm(Object& page, AddressMask& form) {
    AddLocalized(page, "Title", 340, 760, 30, "prizetool.address_title");
    const auto input = [&](const char* name, double x, double y, double width, const char* hint) {
        return &AddInput(page, name, x, y, width, std::string("prizetool.") + hint);
    };
    form.firstName = input("FirstName", -200, 260, 360, "first_name");
    form.lastName = input("LastName", 200, 260, 360, "last_name");
    form.street = input("Street", -100, 190, 560, "street");
    form.streetNumber = input("StreetNumber", 300, 190, 160, "street_number");
    form.postalCode = input("PostalCode", -260, 120, 240, "postal_code");
    form.city = input("City", 140, 120, 480, "city");
    form.state = input("State", -200, 50, 360, "state");
    form.country = input("Country", 200, 50, 360, "country");
    form.email = input("Email", 0, -20, 760, "email");
    form.birthDay = input("BirthDay", -250, -90, 150, "birth_day");
    form.birthMonth = input("BirthMonth", -80, -90, 150, "birth_month");
    form.birthYear = input("BirthYear", 120, -90, 200, "birth_year");
    form.eFirstName = AddBadge(form.firstName->GetObject());
    form.eLastName = AddBadge(form.lastName->GetObject());
    form.eStreet = AddBadge(form.street->GetObject());
    form.ePostalCode = AddBadge(form.postalCode->GetObject());
    form.eCity = AddBadge(form.city->GetObject());
    form.eCountry = AddBadge(form.country->GetObject());
    form.eEmail = AddBadge(form.email->GetObject());
    form.eBirthday = AddBadge(form.birthYear->GetObject());
    Object& popup = content::AddBox(page, "ErrorPopup", 0, -170, 600, 60, {0.5, 0.1, 0.1, 0.95});
    form.errorText = &AddLocalized(popup, "ErrorText", 0, 580, 22, "");
    form.errorPopup = &popup.AddComponent<ui::Popup>();
    form.errorPopup->fadeTime = 4;
    popup.SetActive(false);
}

void BuildScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "PrizeToolScene");
    auto& controller = skeleton.root->AddComponent<PrizeToolScene>();
    content::AddPanel(*skeleton.canvas, "Backdrop", {0, 0, 0, 0.75});
    Object& window =
        content::AddBox(*skeleton.canvas, "Window", 0, 0, 860, 800, {0.12, 0.1, 0.18, 1});
    Object& pages = content::AddRect(window, "Pages", 0, 0, 860, 800);
    auto& manager = pages.AddComponent<ui::SwitchViewManager>();
    const Ref<PrizeToolScene> sceneRef(controller);
    const Ref<ui::SwitchViewManager> managerRef(manager);
    const auto show = [managerRef](const char* page) {
        return [managerRef, page] {
            if (auto* target = managerRef.Get()) {
                target->ActivateViewByName(page);
            }
        };
    };
    const auto close = [sceneRef] {
        if (auto* target = sceneRef.Get()) {
            target->CloseScene();
        }
    };

    controller.selectMask = &AddPage(pages, "SelectMask");
    auto& select = controller.selectMask->GetObject().AddComponent<SelectMask>();
    select.prizeImage = &AddPicture(select.GetObject());
    select.prizeTitle = &content::AddLabel(select.GetObject(), "PrizeTitle", -20, 760, 32);
    AddLocalized(select.GetObject(), "Or", -80, 760, 22, "prizetool.or_chips");
    select.chipsAmount = &content::AddLabel(select.GetObject(), "ChipsAmount", -130, 760, 30);
    AddButton(select.GetObject(), "TakePrizeButton", -170, -260, "prizetool.take_prize",
              show("AddressMask"));
    AddButton(select.GetObject(), "TakeChipsButton", 170, -260, "prizetool.take_chips",
              show("TakeChips"));

    controller.addressMask = &AddPage(pages, "AddressMask");
    auto& form = controller.addressMask->GetObject().AddComponent<AddressMask>();
    FillAddressForm(form.GetObject(), form);
    const Ref<AddressMask> formRef(form);
    form.submitButton =
        &AddButton(form.GetObject(), "SubmitButton", 170, -300, "prizetool.submit", [formRef] {
            if (auto* target = formRef.Get()) {
                target->Submit();
            }
        });
    form.backButton = &AddButton(form.GetObject(), "BackButton", -170, -300, "prizetool.back",
                                 show("SelectMask"));
    form.onSubmitSuccess.Subscribe(show("TakePrize"));

    controller.takePrize = &AddPage(pages, "TakePrize");
    auto& won = controller.takePrize->GetObject().AddComponent<WonPrize>();
    won.prizeImage = &AddPicture(won.GetObject());
    won.prizeTitle = &content::AddLabel(won.GetObject(), "PrizeTitle", -20, 760, 32);
    AddLocalized(won.GetObject(), "OnItsWay", -100, 760, 24, "prizetool.on_its_way");
    AddButton(won.GetObject(), "OkButton", 0, -260, "prizetool.ok", close);

    for (auto* slot : {&controller.takeChips, &controller.wonChips}) {
        *slot = &AddPage(pages, slot == &controller.takeChips ? "TakeChips" : "WonChips");
        auto& chips = (*slot)->GetObject().AddComponent<WonChips>();
        AddLocalized(chips.GetObject(), "Title", 200, 760, 32, "prizetool.won_chips");
        chips.prizeTitle = &content::AddLabel(chips.GetObject(), "PrizeTitle", 100, 760, 28);
        chips.chipsAmount = &content::AddLabel(chips.GetObject(), "ChipsAmount", 0, 760, 44);
        const Ref<WonChips> chipsRef(chips);
        AddButton(chips.GetObject(), "CollectButton", 0, -260, "prizetool.collect",
                  [chipsRef, close] {
                      if (auto* target = chipsRef.Get()) {
                          target->Collect();
                      }
                      close();
                  });
    }
}

}  // namespace

void RegisterPrizeToolContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(
        content::RegistryAddress(Feature::SceneAddress), std::move(skinLabels), &BuildScene);
}

}  // namespace features::bonuses::PrizeTool
