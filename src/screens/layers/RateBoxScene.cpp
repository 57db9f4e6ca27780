/*
 * Fills the app's name into the box's labels and turns its two buttons into a feedback request or
 * a store visit. SetRate only stores the choice; sending the text is what uses it, so a rating has
 * to be set before that to be included. Both buttons close the box even when there is nothing to
 * send or open.
 */
#include "screens/layers/RateBoxScene.h"

#include <memory>

#include "content/SceneSkeleton.h"
#include "core/config/Config.h"
#include "foundation/assets/SkinableText.h"
#include "platform/device/links/UrlOpener.h"
#include "platform/ui/InputField.h"
#include "screens/layers/SendFeedbackRequest.h"
#include "screens/layers/StorePage.h"
#include "ui/LocalizedText.h"

namespace screens::layers {

void RateBoxScene::Initialize(const core::scenes::SceneParameter&) {
    const std::string appName = core::Configuration::Config::LocalizedAppName();
    for (auto* label : {askRateLabel.Get(), titleLabel.Get(), feedbackTitleLabel.Get()}) {
        if (label) {
            label->AddReplacement("appname", appName);
        }
    }
    if (auto* hint = placeHolder.Get()) {
        hint->SetText(content::Translated("feedback.text_input"));
    }
}

void RateBoxScene::SetRate(const std::string& rating) {
    _rating = rating;
}

void RateBoxScene::OnSendFeedbackInput() {
    const auto* field = input.Get();
    // A text of spaces alone is not empty, so it is sent.
    if (field && !field->GetText().empty()) {
        std::make_shared<SendFeedbackRequest>(_rating, field->GetText(), std::string(Origin))
            ->Request();
    }
    CloseScene();
}

void RateBoxScene::OnRateNowButton() {
    if (const std::string page = StorePage::RatingPage(); !page.empty()) {
        platform::device::UrlOpener::Open(page);
    }
    CloseScene();
}

}  // namespace screens::layers
