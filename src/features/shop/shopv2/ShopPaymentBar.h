#pragma once
// ShopPaymentBar: the payment bar at the top of the shop (namespace features::shop::ShopV2):
// markers for the thresholds of the period's spending, a filler up to the player's progress,
// the line naming the amount still to pay and the next reward, and a countdown to the end of
// the period. Collapsed it shows a narrow window of the progression, placed by the next
// threshold's row of `settings`; a tap expands it to the whole row and raises Toggled.
//
//   bar.Initialize();                       // when the shop opens: hidden below the top
//   bar.Set(shop.PaymentBar);               // every load whose bar is enabled
//   bar.Toggled.Subscribe([](bool expanded, double seconds, auto ease) { ... });
//
// State. Hidden (after Initialize), collapsed (after the first Set), expanding, expanded,
// collapsing; taps are ignored while the bar changes state. NextPoint is the index of the next
// threshold, -1 once all are reached; it is only compared with the rows' `index`. The
// countdown is a one-second chain of delayed actions on the bar that ends when the bar is
// complete, at the next Set, or with the bar.
//
// The clip mask's paddings are kept here (MaskPadding): the platform's mask clips at its rect.
//
// Rules: main thread only.

#include <optional>
#include <vector>

#include "core/network/requests/purchase/ClosePurchaseResponse.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class RectMask2D;
class RectTransform;
class CanvasGroup;
}  // namespace platform::ui
namespace ui {
class LocalizedText;
}

namespace features::shop::ShopV2 {

class ShopBarPoint;

// One row of the collapsed window: where the progression stands for a next threshold.
struct PaymentBarSetting {
    int index = 0;
    double xPos = 0;
    double maskLeftPadding = 0;
};

class ShopPaymentBar : public platform::engine::Component {
public:
    struct Padding {
        double left = 0;
        double bottom = 0;
        double right = 0;
        double top = 0;
        friend bool operator==(const Padding&, const Padding&) = default;
    };

    static constexpr double HiddenY = -135;
    static constexpr double DefaultMaskLeftPadding = 125;
    static constexpr double CollapsedRightPadding = -10;
    static constexpr double ExpandedRightPadding = -100;
    static constexpr double NextLineCollapsedY = 30;
    static constexpr double NextLineExpandedY = -27.3;
    static constexpr const char* TimerId = "paymentBarTimer";

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> targetBackground;
    platform::engine::Ref<platform::engine::Object> progressionHolder;
    platform::engine::Ref<platform::ui::RectMask2D> progressMask;
    platform::engine::Ref<ui::LocalizedText> nextRewards;
    platform::engine::Ref<ui::LocalizedText> monthlyBonusTxt;
    std::vector<PaymentBarSetting> settings;
    platform::engine::Vector2 collapsedProgressPos{};
    platform::engine::Vector2 collapsedSize{};
    platform::engine::Vector2 collapsedPos{};
    platform::engine::Vector2 expandedProgressPos{};
    platform::engine::Vector2 expandedSize{};
    platform::engine::Vector2 expandedPos{};
    platform::tween::Ease ease = platform::tween::Ease::OutQuad;
    double speed = 0.4;
    platform::engine::Ref<platform::engine::Object> fillerCurrent;
    std::vector<platform::engine::Ref<ShopBarPoint>> points;
    bool isTesting = false;
    int testIndex = 0;

    // (expanded, seconds, ease) after every toggle.
    platform::engine::Event<bool, double, platform::tween::Ease> Toggled;

    void Initialize();
    void Set(const core::network::PaymentBarStatus& status);
    void ResetView();
    void ToggleBar();

    int NextIndex() const { return isTesting ? testIndex : _nextPoint; }
    int NextPoint() const { return _nextPoint; }
    bool IsExpanded() const { return _isExpanded; }
    bool CanToggle() const { return _canToggle; }
    const Padding& MaskPadding() const { return _maskPadding; }
    const std::optional<core::network::PaymentBarStatus>& Status() const { return _status; }

protected:
    void OnDestroy() override;

private:
    void UpdateTimer();
    void SetPaymentBarComplete();
    void Expand();
    void Collapse();
    // The collapsed window of NextIndex: the row's x (or collapsedProgressPos) and padding.
    platform::engine::Vector2 CollapsedProgressPosition() const;
    double CollapsedMaskPadding() const;
    void SetCollapsedLayout();
    platform::ui::RectTransform* NextLineRect();
    platform::ui::CanvasGroup* NextLineGroup();

    std::optional<core::network::PaymentBarStatus> _status;
    bool _isExpanded = false;
    bool _canToggle = true;
    int _nextPoint = 0;
    Padding _maskPadding;
};

}  // namespace features::shop::ShopV2
