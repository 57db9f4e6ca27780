/*
 * Runs the coupon popup from typed code to result. A tap locks the redeem button and sends the
 * code; the answer leads either to the error path, which unlocks the button and hides the message
 * after a while, or to the reward path, which swaps the form for the goods and closes the popup.
 * Both paths record their outcome as text and clear the pending delayed actions before they
 * schedule new ones, so a timer from an earlier result can't act on a later one.
 */
#include "features/shop/shopv2/RedeemCouponScene.h"

#include <memory>

#include "content/SceneSkeleton.h"
#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "ui/LocalizedText.h"

namespace features::shop::ShopV2 {

namespace {

// A function-local static is built on first use, so the list exists before the first scene enters
// it.
std::vector<RedeemCouponScene*>& LiveRedeemCouponScenes() {
    static std::vector<RedeemCouponScene*> live;
    return live;
}

}  // namespace

RedeemCouponScene::RedeemCouponScene() {
    LiveRedeemCouponScenes().push_back(this);
}

// The list holds plain pointers and owns nothing; each scene has to take itself out here, or Live
// would hand out a dangling pointer.
RedeemCouponScene::~RedeemCouponScene() {
    std::erase(LiveRedeemCouponScenes(), this);
}

// Returns the list itself, not a copy, so making or destroying a scene while looping over it
// invalidates the loop.
const std::vector<RedeemCouponScene*>& RedeemCouponScene::Live() {
    return LiveRedeemCouponScenes();
}

namespace {

constexpr std::string_view HideErrorId = "coupon-hide-error";
constexpr double ErrorSeconds = 5;
constexpr double RewardStep = 0.2;
constexpr double CloseAfter = 3;

void SetActive(const platform::engine::Ref<platform::engine::Object>& object, bool active) {
    if (auto* target = object.Get()) {
        target->SetActive(active);
    }
}

}  // namespace

void RedeemCouponScene::Initialize(const core::scenes::SceneParameter& parameter) {
    // Both groups are switched off here, whatever state the template left them in.
    SetActive(successGroup, false);
    SetActive(error, false);
    std::string code;
    if (auto* field = inputField.Get();
        field && foundation::ExtensionMethods::TryGetValueAs(parameter, "coupon", code)) {
        field->SetText(code);
    }
    if (auto* button = redeemButton.Get()) {
        platform::engine::Ref<RedeemCouponScene> self(this);
        button->OnClick.Subscribe([self] {
            if (auto* scene = self.Get()) {
                scene->OnTapRedeem();
            }
        });
    }
}

void RedeemCouponScene::OnDestroy() {
    // Pending hide, reward and close actions are dropped before the base class tears down.
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    SceneController::OnDestroy();
}

void RedeemCouponScene::OnTapRedeem() {
    auto* field = inputField.Get();
    // An empty input sends nothing and leaves the button usable.
    if (!field || field->GetText().empty()) {
        return;
    }
    // Locked while the request runs, so a second tap can't send the code twice. ShowError unlocks
    // it.
    if (auto* button = redeemButton.Get()) {
        button->SetInteractable(false);
    }
    // The answer may come after the popup is closed; the callbacks then find the reference empty
    // and do nothing.
    platform::engine::Ref<RedeemCouponScene> self(this);
    std::make_shared<core::network::PaymentRedeemCouponRequest>(field->GetText())
        ->Request(
            [self](const auto& response) {
                if (auto* scene = self.Get(); scene && response) {
                    scene->OnRequestFinished(*response);
                }
            },
            [self](const core::network::RequestError&) {
                if (auto* scene = self.Get()) {
                    scene->OnRequestFailed();
                }
            });
}

void RedeemCouponScene::OnRequestFinished(
    const core::network::PaymentRedeemCouponResponse& response) {
    const std::string& result = response.Coupon.Result;
    if (result == "redeemed") {
        ShowClaimedReward(response.Coupon.Items);
    } else if (result == "used") {
        ShowError(UsedSlug);
    } else if (result == "inactive") {
        ShowError(InactiveSlug);
    } else {
        ShowError(ErrorSlug);
    }
}

void RedeemCouponScene::OnRequestFailed() {
    ShowError(ErrorSlug);
}

void RedeemCouponScene::ShowError(std::string_view slug) {
    _outcome = std::string(slug);
    if (auto* label = errorLabel.Get()) {
        label->SetTranslationSlug(std::string(slug));
    }
    SetActive(error, true);
    if (auto* button = redeemButton.Get()) {
        button->SetInteractable(true);
    }
    // Gives each error its full time. With errors at 0 s and 3 s, the first timer would hide the
    // second message at 5 s; after the clear it goes at 8 s.
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    platform::engine::Ref<RedeemCouponScene> self(this);
    foundation::ExtensionMethods::DelayActionWithId(
        *this, HideErrorId,
        [self] {
            if (auto* scene = self.Get()) {
                SetActive(scene->error, false);
            }
        },
        ErrorSeconds);
}

void RedeemCouponScene::ShowClaimedReward(const std::vector<core::data::SerializedReward>& items) {
    SetActive(formGroup, false);
    SetActive(successGroup, true);
    // Has to come before the loop, since clearing later would also drop the reward animations
    // scheduled there.
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    std::string goods;
    auto* holder = rewardHolder.Get();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto reward = core::data::RewardHelper::ToReward(items[i]);
        const std::string text = reward.AmountText() + " " + reward.Name();
        goods += (i == 0 ? "" : ", ") + text;
        // Without a holder no labels are made, but the goods still enter the outcome text.
        if (!holder) {
            continue;
        }
        // Rows are 60 apart from the top down: y is 60, 0 and -60 for the first three goods.
        auto& label = content::AddLabel(*holder, "Reward" + std::to_string(i),
                                        60.0 - 60.0 * static_cast<double>(i), 500, 30);
        label.SetText(text);
        platform::engine::Ref<platform::engine::Object> item(label.GetObject());
        foundation::ExtensionMethods::DelayAction(
            *this,
            [item] {
                if (auto* object = item.Get()) {
                    core::l10n::CoreExtensionMethods::PlayChildrenAnimations(*object, "", false);
                }
            },
            RewardStep * static_cast<double>(i));
    }
    // Markup is stripped here only; the labels keep the text as it came.
    _outcome = "redeemed | " + platform::ui::RichText::Strip(goods);
    platform::engine::Ref<RedeemCouponScene> self(this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            if (auto* scene = self.Get()) {
                scene->CloseScene();
            }
        },
        RewardStep * static_cast<double>(items.size()) + CloseAfter);
}

}  // namespace features::shop::ShopV2
