#pragma once
// MyLuckyNumbersScene: the popup "myrudevav/scenes/MyLuckyNumbers" (namespace
// features::leagues::MyRudevav): the collected numbers, the loyalty tier's icon and bonus
// (" +{0}%"), and, with at most five numbers, the time until the next one, counted down every
// second until it runs out. Play closes this popup and, once it has gone (so that it never lies
// over the wheel's spin button), opens the wheel (or the not-enough popup without a number);
// Info opens the info popup and closes this one.
//
// Rules: main thread only. The countdown is a delayed action of the scene.

#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class LocalizedText;
}

namespace features::leagues::MyRudevav {

class BallSlot;

class MyLuckyNumbersScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    std::vector<platform::engine::Ref<BallSlot>> balls;
    platform::engine::Ref<foundation::SkinableImage> loyaltyIcon;
    platform::engine::Ref<ui::LocalizedText> loyaltyBonusText;
    platform::engine::Ref<foundation::SkinableText> timeLeftLabel;

    void PlayMyRudevav();
    void ShowInfoPopup();
    void UpdateTime();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    // What Play opens once the popup has gone; empty for nothing.
    std::string _next;
    bool _nextIsOverlay = false;
};

}  // namespace features::leagues::MyRudevav
