#pragma once
// OfferView: the banker's offer (namespace features::minigames::RichSpoils). On entry with an
// offer standing, the car lights flash turnOnAmount times 0.4 s apart, the offer counts up from
// 0 to OfferValue over offerIncrementSpeed after 0.3 s, flashes, and then the take and reject
// buttons appear. With "offer": false it shows no amount and no buttons. The banker's nickname
// is drawn anew at each opening.
//
//   view.Open({});                      // the entry plays; OnEnterComplete counts
//   view.OnTapTake();                   // "brastow/takeOffer"; the record moves the view on
//
// The buttons stay live while a call is pending: a second tap sends an identical request,
// which the request layer drops while the first is in flight.
//
// Rules: main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/minigames/richspoils/CustomSwitchViewController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class Image;
}
namespace ui {
class DefaultButton;
class ImageFX;
class LocalizedText;
}  // namespace ui

namespace features::minigames::RichSpoils {

class OfferView : public CustomSwitchViewController {
public:
    static constexpr double CarLightWait = 0.4;
    static constexpr double CountDelay = 0.3;
    static const std::array<std::string_view, 27> MafiaNames;

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> carLight;
    std::vector<platform::engine::Ref<ui::ImageFX>> lightFx;
    platform::engine::Ref<platform::ui::Image> chipsIcon;
    platform::engine::Ref<foundation::SkinableText> offerTxt;
    platform::engine::Ref<platform::engine::Object> offerHolder;
    platform::engine::Ref<ui::LocalizedText> mafiaOfferTxt;
    platform::engine::Ref<ui::DefaultButton> takeOfferBtn;
    platform::engine::Ref<ui::DefaultButton> rejectOfferBtn;
    double offerIncrementSpeed = 2;
    int turnOnAmount = 2;

    void Initialize() override;
    void Open(std::function<void()> completion) override;
    void OnTapTake();
    void OnTapReject();
    void Clear();

    std::string GetRandomMafiaName();
    const std::string& MafiaName() const { return _mafiaName; }
    // The offer once counted up, until the next opening.
    std::optional<std::int64_t> CountedOffer() const { return _counted; }
    // Openings so far (each draws a nickname and counts anew).
    int Openings() const { return _openings; }
    // Car-light flashes so far in this opening.
    int Flashes() const { return _flashes; }

protected:
    void OnEnterComplete(ui::SwitchViewController& view) override;

private:
    void ResetAnimations();
    void FlashCarLights(int left);
    void CountUp(std::int64_t target);
    void AfterCount(std::int64_t target);

    std::int64_t _offer = 0;
    std::string _mafiaName;
    std::optional<std::int64_t> _counted;
    int _flashes = 0;
    int _openings = 0;
    platform::tween::TweenHandle _count;
    platform::engine::Subscription _take;
    platform::engine::Subscription _reject;
};

}  // namespace features::minigames::RichSpoils
