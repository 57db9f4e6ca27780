#pragma once
// BailoutBaseScene: the single layouts "bailout/scenes/default-single1" and "-single2" of a
// bail-out (namespace features::shop::Bailout), and the base of the double one. Opened with
// the scene parameter "data" (a DataResponse); without it the overlay closes at once. It shows
// the free chips; a tap on the collect button sends "bailout2/collect" (the button stays
// unusable meanwhile). Granted: the free check mark replaces the button and the chips fly, and
// the end of the flight closes the overlay. Refused: no flight and no check mark, and the single
// layout closes at once, so a refused collect never holds the player in it.
//
// Rules: main thread only. A collect answer that arrives after the scene is gone does nothing.

#include <optional>

#include "core/scenes/SceneController.h"
#include "features/shop/bailout/BailoutData.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
class FountainAnimation;
class LocalizedText;
}  // namespace ui

namespace features::shop::Bailout {

class BailoutBaseScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    ui::LocalizedText* chipsAmount = nullptr;
    ui::DefaultButton* collectBtn = nullptr;
    ui::FountainAnimation* chipsAnimator = nullptr;
    platform::engine::Object* freeCheckmark = nullptr;

    const std::optional<DataResponse>& Data() const { return _data; }
    virtual void CollectChips();
    void UpdateFreeCheckmark();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;
    // Plays the chips flight; its end closes the scene when closeAtEnd.
    void PlayChipsFlight(bool closeAtEnd);

private:
    void OnCollected(bool collected);

    std::optional<DataResponse> _data;
    platform::engine::Subscription _collectClick;
    platform::engine::Subscription _flightEnd;
};

}  // namespace features::shop::Bailout
