/*
 * Drives the popup from a single Initialize call, which starts three counter tweens and lets two
 * of them reveal the next element when they complete. The win is stored at the start, so Claim
 * sends the full amount however far the animation has got. Callbacks reach the scene and its
 * labels through references that are checked on each use, and the counters' handles are kept so
 * that OnDestroy can stop those still running.
 */
#include "features/leagues/chipolymp/LevelUpScene.h"

#include <functional>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/leagues/chipolymp/ChipOlympData.h"
#include "features/leagues/chipolymp/ChipOlympEvent.h"
#include "features/leagues/chipolymp/ChipOlympLogChannel.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace features::leagues::ChipOlymp {

namespace {

using platform::tween::Ease;

constexpr double CountDelay = 1.0;
constexpr double BonusDelay = 1.4;
constexpr float CountSeconds = 1.0F;
constexpr double GrowSeconds = 0.5;

void Grow(platform::engine::Object& object, platform::engine::Vector3 to) {
    object.SetActive(true);
    object.GetTransform().SetLocalScale({0, 0, 0});
    platform::tween::Scale(object.GetTransform(), to, GrowSeconds).SetEase(Ease::OutBack);
}

}  // namespace

void LevelUpScene::Initialize(const core::scenes::SceneParameter& parameter) {
    // Without "data" the popup stays as authored: nothing is hidden or counted, and _winAmount
    // keeps its 0.
    StageUpResponse data;
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "data", data)) {
        return;
    }
    if (auto* button = collectButton.Get()) {
        button->SetActive(false);
    }
    if (auto* mark = checkMark.Get()) {
        // Read before Grow collapses the scale to zero, as this is the size the mark grows back
        // to.
        _checkMarkScale = mark->GetTransform().LocalScale();
        mark->SetActive(false);
    }
    const platform::engine::Ref<LevelUpScene> self(this);
    // Capturing this is enough here because the lambda runs only inside Initialize; the tween
    // callbacks that outlive it hold references instead.
    const auto count = [this](const platform::engine::Ref<foundation::SkinableText>& label,
                              std::int64_t to, double delay, std::function<void()> done) {
        if (auto* text = label.Get()) {
            text->SetText("0");
        }
        auto tween =
            foundation::GelvUtils::TweenBetween(
                std::int64_t{0}, to, CountSeconds, Ease::OutBack,
                [label](std::int64_t value) {
                    if (auto* text = label.Get()) {
                        text->SetText(core::l10n::CoreExtensionMethods::ToChipString(value));
                    }
                })
                .SetDelay(delay);
        if (done) {
            tween.OnComplete(std::move(done));
        }
        _tweens.push_back(tween);
    };
    count(targetText, data.Target, CountDelay, [self] {
        auto* scene = self.Get();
        if (auto* mark = scene ? scene->checkMark.Get() : nullptr) {
            Grow(*mark, scene->_checkMarkScale);
        }
    });
    count(nextTargetText, data.NextTarget, CountDelay, {});
    _winAmount = data.Win;
    // Starts at 1.4 s and counts for 1 s, so the button begins to grow at 2.4 s and is full size
    // at 2.9 s; the check mark does so at 2.0 s and 2.5 s.
    count(bonusText, data.Win, BonusDelay, [self] {
        auto* scene = self.Get();
        if (auto* button = scene ? scene->collectButton.Get() : nullptr) {
            Grow(*button, {1, 1, 1});
        }
    });
}

void LevelUpScene::Claim() {
    if (auto* event = Event::Instance()) {
        event->SendCollectRequest(_winAmount).Forget(LogChannelName);
    }
}

void LevelUpScene::OnTapCollect() {
    Claim();
    CloseScene();
}

void LevelUpScene::OnRequestCloseScene() {
    Claim();
    SceneController::OnRequestCloseScene();
}

void LevelUpScene::OnDestroy() {
    for (auto& tween : _tweens) {
        if (tween.IsActive()) {
            tween.Kill();
        }
    }
    SceneController::OnDestroy();
}

}  // namespace features::leagues::ChipOlymp
