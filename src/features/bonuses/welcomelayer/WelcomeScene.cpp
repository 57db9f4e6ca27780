/*
 * Runs the welcome pages within one scene object, switching its parts on and off instead of
 * loading a scene per page. Initialize takes the rewards from the feature and shows page 1, and
 * NextPage then advances _currentPage and swaps texts and image. Both raise PageShown as their
 * last step, so a listener reads the finished state. OnDestroy sends the user action.
 */
#include "features/bonuses/welcomelayer/WelcomeScene.h"

#include <memory>

#include "core/data/RewardHelper.h"
#include "core/l10n/LocalizationManager.h"
#include "core/l10n/TextReplacement.h"
#include "core/network/transport/ApiManager.h"
#include "core/scenes/SceneController.h"
#include "features/bonuses/welcomelayer/UserActionRequest.h"
#include "features/bonuses/welcomelayer/WelcomeLayerFeature.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/RewardItem.h"

namespace features::bonuses::WelcomeLayer {

namespace {

// The header's logo: the first sprite of the atlas "quillon".
constexpr const char* kFeatureLogo = "<sprite=\"quillon\" name=\"0\">";

// Falls back to the slug itself when no localization manager runs, so the label shows its key.
std::string Translated(const std::string& slug) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText(slug) : slug;
}

void SetText(const platform::engine::Ref<foundation::SkinableText>& label,
             const std::string& text) {
    if (auto* shown = label.Get()) {
        shown->SetText(text);
    }
}

void SetActive(const platform::engine::Ref<platform::engine::Object>& object, bool active) {
    if (auto* shown = object.Get()) {
        shown->SetActive(active);
    }
}

}  // namespace

void WelcomeScene::Initialize() {
    // The logo goes in through a replacement, which needs the manager; without one, header1 keeps
    // the text it already has.
    if (auto* l10n = core::l10n::LocalizationManager::Running()) {
        SetText(header1,
                l10n->GetTranslatedText("quillon_welcome.header",
                                        core::l10n::TextReplacement("FeatureLogo", kFeatureLogo)));
    }
    SetText(header2, Translated("quillon_welcome.header1"));
    SetText(buttonText, Translated("quillon_welcome.collect"));
    ShowCounter();
    const auto* feature = Feature::Instance();
    // Kept apart from the reward items: Shown() lists the rewards for PageShown listeners even if
    // the group or the prefab is missing.
    _shown = feature ? feature->GetRewards() : std::vector<core::data::SerializedReward>{};
    if (auto* group = rewardGroup.Get(); group && rewardItemPrefab) {
        for (const auto& reward : _shown) {
            rewardItemPrefab(*group).SetReward(core::data::RewardHelper::ToReward(reward));
        }
    }
    for (const auto& image : featureImages) {
        SetActive(image, false);
    }
    if (auto* description = featureDescription.Get()) {
        description->GetObject().SetActive(false);
    }
    PageShown.Raise(*this);
}

void WelcomeScene::NextPage() {
    // A tap on page 4 closes the scene instead of turning. The early return keeps _currentPage
    // within 1 to 4, which the image index below relies on.
    if (_currentPage >= TotalPages) {
        if (auto* controller = GetObject().GetComponentInParent<core::scenes::SceneController>()) {
            controller->CloseScene();
        }
        return;
    }
    ++_currentPage;
    SetActive(rewardGroup, false);
    SetActive(slotImg, false);
    SetActive(bisonImg, false);
    if (auto* description = featureDescription.Get()) {
        description->GetObject().SetActive(true);
    }
    for (const auto& image : featureImages) {
        SetActive(image, false);
    }
    const std::string page = std::to_string(_currentPage);
    // The page number picks the slugs: page 3 reads "quillon_welcome.header3" and
    // "quillon_welcome.desc3". Initialize uses "header1" for page 1.
    SetText(header2, Translated("quillon_welcome.header" + page));
    SetText(featureDescription, Translated("quillon_welcome.desc" + page));
    // Page 1 has no feature image, so page 2 maps to index 0 and page 4 to index 2, the last of
    // the array.
    SetActive(featureImages[static_cast<std::size_t>(_currentPage - 2)], true);
    SetText(buttonText, Translated(_currentPage == TotalPages ? "quillon_welcome.ok"
                                                              : "quillon_welcome.got_it"));
    ShowCounter();
    PageShown.Raise(*this);
}

void WelcomeScene::ShowCounter() {
    SetText(pageCounter, std::to_string(_currentPage) + " / " + std::to_string(TotalPages));
}

// A scene torn down with the app (a reload) finds no request manager left: nothing to send.
void WelcomeScene::OnDestroy() {
    if (core::network::ApiManager::Instance()) {
        std::make_shared<UserActionRequest>()->Request();
    }
}

}  // namespace features::bonuses::WelcomeLayer
