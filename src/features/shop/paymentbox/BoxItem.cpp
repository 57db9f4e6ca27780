/*
 * Shows one payment box as a card with two faces, box and info, that cross-fade on button clicks.
 * Initialize copies the data, writes the info lines, wires the buttons and ends on the box face;
 * UpdateBoxItem refreshes just the icon, the name and the parts that depend on the status.
 * _currentView names the face on show, and SwitchFace uses it to decide what to fade. Tween and
 * click callbacks hold Refs, so they do nothing once their target is gone.
 */
#include "features/shop/paymentbox/BoxItem.h"

#include <charconv>
#include <cstdint>
#include <sstream>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/shop/paymentbox/PaymentBoxFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/ProgressBar.h"
#include "ui/layout/ImageFX.h"

namespace features::shop::PaymentBox {

namespace {

using platform::engine::Ref;
using platform::tween::Ease;
using platform::tween::Tweens;

constexpr double kEntrySeconds = 0.6;
constexpr double kEntryRise = 40;
constexpr double kEntryScale = 1.1;

platform::tween::TweenHandle Fade(platform::ui::CanvasGroup& group, double to, double seconds) {
    const Ref<platform::ui::CanvasGroup> target(group);
    return Tweens::Float(group.Alpha(), to, seconds,
                         [target](double alpha) {
                             if (auto* live = target.Get()) {
                                 live->SetAlpha(alpha);
                             }
                         })
        .SetTarget(group);
}

void Show(const Ref<ui::DefaultButton>& button, bool visible) {
    if (auto* target = button.Get()) {
        target->GetObject().SetActive(visible);
    }
}

std::string_view StatusSuffix(BoxStatus status) {
    switch (status) {
        case BoxStatus::Open:
            return "-inactive";
        case BoxStatus::Active:
            return "-normal";
        case BoxStatus::Collectable:
            return "-openable";
        // These two give no suffix, and UpdateBoxItem then sets the bare icon prefix without the
        // box type.
        case BoxStatus::Collected:
        case BoxStatus::Closed:
            break;
    }
    return {};
}

}  // namespace

std::string BoxItem::InfoLineText(const std::string& line) {
    if (line.find("Chips") == std::string::npos) {
        return line;
    }
    std::istringstream words(line);
    std::string first;
    std::string second;
    words >> first >> second;
    std::int64_t amount = 0;
    // The first word must be a number to its last character: "50000 Chips" is reformatted, while
    // "50,000 Chips" stops at the comma and returns unchanged. Words after the second are dropped
    // from a reformatted line.
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), amount);
    if (first.empty() || error != std::errc() || end != first.data() + first.size()) {
        return line;
    }
    return core::l10n::CoreExtensionMethods::ToChipString(amount, false, true) + " " + second;
}

void BoxItem::Initialize(const BoxData& box) {
    // Stored first because UpdateView reads the progress from this copy.
    _data = box;
    for (std::size_t i = 0; i < info.size(); ++i) {
        auto* text = info[i].Get();
        if (!text) {
            continue;
        }
        // Slots without a line get empty text, so a reused item keeps nothing from the former box.
        // Only the first entry of an info row is shown.
        const bool hasLine = i < box.Info.size() && !box.Info[i].empty();
        text->SetText(hasLine ? InfoLineText(box.Info[i].front()) : std::string());
    }
    const Ref<BoxItem> self(*this);
    const auto bind = [&](const Ref<ui::DefaultButton>& button, void (BoxItem::*action)()) {
        auto* target = button.Get();
        return target ? target->onClickEvent.SubscribeScoped([self, action] {
            if (auto* item = self.Get()) {
                (item->*action)();
            }
        })
                      : platform::engine::Subscription();
    };
    _info = bind(infoBtn, &BoxItem::OpenInfo);
    _close = bind(closeBtn, &BoxItem::CloseInfo);
    _open = bind(openBtn, &BoxItem::OnClickOpenBox);
    if (auto* face = infoViewCg.Get()) {
        face->SetAlpha(0);
    }
    if (auto* face = boxViewCg.Get()) {
        face->SetAlpha(1);
    }
    // Forgetting the face makes the CloseInfo below take the first-show path of SwitchFace, which
    // fades the box face in from 0.
    _currentView = {};
    if (boxIcon.Get()) {
        _imageFx = boxIcon->GetObject().GetComponent<ui::ImageFX>();
    }
    UpdateBoxItem(box);
    CloseInfo();
}

void BoxItem::UpdateBoxItem(const BoxData& box) {
    if (auto* icon = boxIcon.Get()) {
        const std::string_view suffix = StatusSuffix(box.Status());
        icon->SetAddress(std::string(BoxIconPrefix) +
                         (suffix.empty() ? std::string() : box.Type + std::string(suffix)));
    }
    if (auto* name = boxNameTxt.Get()) {
        name->SetText(box.Name);
    }
    UpdateView(box.Status());
}

void BoxItem::UpdateView(BoxStatus status) {
    if (auto* lock = lockIcon.Get()) {
        lock->SetActive(status == BoxStatus::Open);
    }
    if (auto* bar = progressbar.Get()) {
        bar->GetObject().SetActive(status == BoxStatus::Active);
        if (status == BoxStatus::Active && _data) {
            // Progress is a percentage: 45 gives 0.45, and values below 1, negatives included,
            // give an empty bar.
            bar->SetProgress(_data->Progress < 1 ? 0.0F
                                                 : static_cast<float>(_data->Progress) / 100.0F);
        }
    }
    Show(openBtn, status == BoxStatus::Collectable);
}

void BoxItem::OpenInfo() {
    Show(infoBtn, false);
    Show(closeBtn, true);
    if (auto* face = infoViewCg.Get()) {
        SwitchFace(*face);
    }
    if (auto* face = boxViewCg.Get()) {
        // The box face stops catching clicks while the info is open; CloseInfo turns this back on.
        face->SetBlocksRaycasts(false);
    }
}

void BoxItem::CloseInfo() {
    Show(infoBtn, true);
    Show(closeBtn, false);
    if (auto* face = boxViewCg.Get()) {
        SwitchFace(*face);
        face->SetBlocksRaycasts(true);
    }
}

void BoxItem::SwitchFace(platform::ui::CanvasGroup& target) {
    auto* current = _currentView.Get();
    if (current == &target) {
        target.SetAlpha(1);
        return;
    }
    if (!current) {
        _currentView = target;
        target.SetAlpha(0);
        Fade(target, 1, FadeSeconds);
        return;
    }
    Fade(*current, 0, FadeSeconds);
    const Ref<BoxItem> self(*this);
    const Ref<platform::ui::CanvasGroup> next(target);
    Fade(target, 1, FadeSeconds).OnComplete([self, next] {
        if (auto* item = self.Get()) {
            // The new face becomes current only when its fade ends; until then _currentView still
            // names the old one.
            item->_currentView = next;
        }
    });
}

void BoxItem::OnClickOpenBox() {
    if (auto* feature = Feature::Instance(); feature && _data) {
        // The layer gets a pointer into this item's own copy, so it holds only while the item
        // lives, and a later Initialize changes what it points to.
        feature->ShowOpenPaymentBoxLayer(&*_data);
    }
}

void BoxItem::OnDisplayedAnimation(double delay) {
    auto* group = content.Get();
    if (!group) {
        return;
    }
    auto& object = group->GetObject();
    auto& rect = platform::ui::EnsureRect(object);
    auto& transform = object.GetTransform();
    // The resting place is read before the shift, so the item must be at its final position when
    // this is called: with y at 100 it starts at 140 and moves back to 100.
    const auto place = rect.AnchoredPosition();
    transform.SetLocalScale({kEntryScale, kEntryScale, 1});
    rect.SetAnchoredPosition({place.x, place.y + kEntryRise});
    // Alpha, scale and shift are set at once, not after the delay, so the item stays hidden while
    // it waits its turn.
    group->SetAlpha(0);
    const Ref<platform::engine::Object> target(object);
    const Ref<ui::ImageFX> fx = _imageFx;
    const auto move = Tweens::To<platform::engine::Vector2>(
                          [target] {
                              auto* live = target.Get();
                              return live ? platform::ui::EnsureRect(*live).AnchoredPosition()
                                          : platform::engine::Vector2{};
                          },
                          [target](platform::engine::Vector2 position) {
                              if (auto* live = target.Get()) {
                                  platform::ui::EnsureRect(*live).SetAnchoredPosition(position);
                              }
                          },
                          place, kEntrySeconds)
                          .SetTarget(rect)
                          .SetEase(Ease::OutBack)
                          .OnStart([fx] {
                              if (auto* effect = fx.Get()) {
                                  effect->Play();
                              }
                          });
    // The three tweens are inserted at the same time and run together: with a delay of 0.3 the
    // entry lasts from 0.3 to 0.9 seconds. The effect plays as the move starts, not at the call.
    Tweens::Sequence()
        .Insert(delay, Fade(*group, 1, kEntrySeconds).SetEase(Ease::OutQuad))
        .Insert(delay,
                platform::tween::Scale(transform, {1, 1, 1}, kEntrySeconds).SetEase(Ease::OutQuad))
        .Insert(delay, move);
}

}  // namespace features::shop::PaymentBox
