/*
 * Connects a list of entries, each with a button, view, attention mark and slug, to the feature's
 * slug event and the controller's data events. Clicks, slug events and the delayed preselection
 * all end in OnSwitch, which hands an entry with a view to SwitchToContentView and otherwise
 * reactivates the last button. Awake fills _skinableTexts and Start fills _layoutElements; the
 * setters that walk these lists do nothing before that, and the expand and collapse tweens feed
 * the same setters. Callbacks hold a Ref to the bar and check it again when they run.
 */
#include "features/profile/achievements/SideBarHandler.h"

#include "core/config/Device.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsLogChannel.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "features/profile/achievements/AttentionMarkPrefab.h"
#include "features/profile/achievements/BasicView.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutElement.h"
#include "ui/SwapButton.h"

namespace features::profile::Achievements {

namespace {
using platform::tween::Tweens;
constexpr double WidthSeconds = 0.5;
constexpr double AlphaSeconds = 0.3;
constexpr double HighlightSeconds = 0.5;
constexpr double ReselectDelay = 0.5;
}  // namespace

// Without a feature or a controller the matching subscriptions are skipped, but the entries still
// get their click handlers and the preselection is still queued.
void SideBarHandler::Awake() {
    const platform::engine::Ref<SideBarHandler> self(this);
    auto* feature = Feature::Instance();
    if (feature) {
        _switch = feature->SwitchCategoryBySlug.SubscribeScoped([self](const std::string& slug) {
            if (auto* bar = self.Get()) {
                bar->OnFireSwitchCategoryBySlug(slug);
            }
        });
    }
    if (auto* controller = AchievementsUi::Controller()) {
        _achievementUpdates = controller->AchievementDataUpdateEvent.SubscribeScoped(
            [self](AchievementsDataController::DataUpdateActionType, const AchievementPtr&) {
                if (auto* bar = self.Get()) {
                    bar->UpdateAttentionMarks();
                }
            });
        _categoryUpdates = controller->CategoryDataUpdateEvent.SubscribeScoped(
            [self](AchievementsDataController::DataUpdateActionType, const CategoryPtr&) {
                if (auto* bar = self.Get()) {
                    bar->UpdateAttentionMarks();
                }
            });
    }
    for (auto& item : listItems) {
        auto* button = item.swapButton.Get();
        if (button) {
            // Only the first text found under a button is collected as a fading label; further
            // texts there are left alone.
            if (auto texts =
                    button->GetObject().GetComponentsInChildren<foundation::SkinableText>(true);
                !texts.empty()) {
                _skinableTexts.emplace_back(texts.front());
            }
            const platform::engine::Ref<ui::SwapButton> pressed(button);
            button->Clicked.Subscribe([self, pressed] {
                if (auto* bar = self.Get()) {
                    bar->OnSwitch(pressed.Get());
                }
            });
        }
        if (auto* mark = item.attentionMark.Get()) {
            mark->ShowAttention(false);
        }
        // Main stands in when there is no feature. If several entries share the slug, the last
        // one's button is kept, whereas GetSwapButton returns the first.
        const std::string preselected = Feature::GetCategorySlugByType(
            feature ? feature->StartUpCategory
                    : AchievementsDataController::FocusedCategoryTypes::Main);
        foundation::Log::Print("preselectedSlug: " + preselected, LogChannelName);
        if (item.categorySlug == preselected) {
            _preselected = button;
        }
    }
    // Has to follow the loop, because the labels are collected there and an empty list would leave
    // them visible. Alpha 0 matches the initial _expanded = false.
    SetButtonElementValue(0);
    foundation::ExtensionMethods::DelayActionNextFixedUpdate(*this, [self] {
        auto* bar = self.Get();
        // _switched is read when the action runs, so an earlier click or slug event wins over the
        // preselection. A slug without an entry reaches OnSwitch as null, leaves _switched false
        // and so does not cancel it.
        if (bar && !bar->_switched && bar->_preselected.Get()) {
            bar->OnSwitch(bar->_preselected.Get());
        }
    });
}

void SideBarHandler::Start() {
    const auto* device = core::app::Device::Current();
    _notchSize = device ? device->NotchWidth() : 0;
    _layoutElements.clear();
    for (auto* layout : GetObject().GetComponentsInChildren<platform::ui::LayoutElement>(true)) {
        _layoutElements.emplace_back(layout);
    }
    // The elements must be collected before this call. With a notch of 40 the collapsed bar starts
    // at 90 + 40 = 130.
    SetLayoutElementValue(NotExpandedDefault + _notchSize);
    if (auto* group = buttonGroup.Get()) {
        auto position = group->GetTransform().LocalPosition();
        // Adds to the current x, so running this twice would shift the group by the notch twice.
        group->GetTransform().SetLocalPosition({position.x + _notchSize, position.y, 0});
    }
    UpdateAttentionMarks();
}

void SideBarHandler::OnDestroy() {
    _switch.Reset();
    _achievementUpdates.Reset();
    _categoryUpdates.Reset();
}

void SideBarHandler::OnButtonPressed() {
    SwitchSideBar();
}

// Gives null for an unknown slug and for an entry whose button is not set; OnSwitch accepts both.
ui::SwapButton* SideBarHandler::GetSwapButton(const std::string& slug) const {
    for (const auto& item : listItems) {
        if (item.categorySlug == slug) {
            return item.swapButton.Get();
        }
    }
    return nullptr;
}

void SideBarHandler::OnFireSwitchCategoryBySlug(const std::string& slug) {
    OnSwitch(GetSwapButton(slug));
}

// A null button, or one that belongs to no entry, only refreshes the marks. An entry without a
// view leaves the current view in place and schedules the return of the last entry's button.
void SideBarHandler::OnSwitch(ui::SwapButton* button) {
    if (button) {
        _switched = true;
        for (const auto& item : listItems) {
            if (item.swapButton.Get() != button) {
                continue;
            }
            if (item.basicView.Get()) {
                SwitchToContentView(*button);
                UpdateAttentionMarks();
                return;
            }
            const platform::engine::Ref<SideBarHandler> self(this);
            foundation::ExtensionMethods::DelayAction(
                *this,
                [self] {
                    // _lastItem is looked up when the delay ends, so if another view was chosen
                    // meanwhile, that newer entry's button is activated. It is null until a first
                    // view was shown, and then nothing happens.
                    auto* bar = self.Get();
                    auto* last = bar && bar->_lastItem ? bar->_lastItem->swapButton.Get() : nullptr;
                    if (last) {
                        last->SetActive(true);
                    }
                },
                ReselectDelay);
            break;
        }
    }
    UpdateAttentionMarks();
}

// Hides and shows in one pass over the entries, so views listed before the pressed one are hidden
// before the focus changes. An entry without a view is passed over, its button included.
void SideBarHandler::SwitchToContentView(ui::SwapButton& button) {
    auto* feature = Feature::Instance();
    for (const auto& item : listItems) {
        auto* view = item.basicView.Get();
        const bool pressed = item.swapButton.Get() == &button;
        if (pressed && view) {
            // Points into listItems, so that vector must not be resized or replaced while
            // _lastItem is in use.
            _lastItem = &item;
            if (feature) {
                feature->SetFocusedCategoryType(view->categoryType);
            }
            button.SetActive(true);
        }
        if (view) {
            view->SetVisible(pressed, true);
            if (auto* other = item.swapButton.Get()) {
                other->SetActive(pressed);
            }
        }
    }
    if (auto* icon = iconHighLightImage.Get()) {
        // The way starts at the icon's present height and ends at the pressed button's; without an
        // icon neither highlight image moves.
        const double from = icon->GetObject().GetTransform().LocalPosition().y;
        const double to = button.GetObject().GetTransform().LocalPosition().y;
        const platform::engine::Ref<SideBarHandler> self(this);
        Tweens::Float(from, to, HighlightSeconds, [self](double y) {
            if (auto* bar = self.Get()) {
                bar->SetEffectIconValue(y);
            }
        }).SetTarget(*this);
    }
    if (feature) {
        feature->FireUiActionEvent(Feature::UiActionTypes::HideBackButton);
    }
}

void SideBarHandler::UpdateAttentionMarks() {
    auto* controller = AchievementsUi::Controller();
    if (!controller) {
        return;
    }
    for (const auto& item : listItems) {
        auto* mark = item.attentionMark.Get();
        if (item.categorySlug.empty() || !mark) {
            continue;
        }
        // A category the controller has no state for keeps its mark as it is, which after Awake
        // means hidden.
        if (const auto category = controller->GetCategoryState(item.categorySlug)) {
            mark->ShowAttention(category->HasUpdates());
        }
    }
}

// Reads the last element that still exists. One is enough, since SetLayoutElementValue gives them
// all the same width.
double SideBarHandler::Width() const {
    for (auto it = _layoutElements.rbegin(); it != _layoutElements.rend(); ++it) {
        if (const auto* layout = it->Get()) {
            return layout->MinWidth();
        }
    }
    return 0;
}

void SideBarHandler::SetLayoutElementValue(double width) {
    for (const auto& layout : _layoutElements) {
        if (auto* element = layout.Get()) {
            element->SetMinWidth(width);
        }
    }
}

void SideBarHandler::SetButtonElementValue(double alpha) {
    for (const auto& text : _skinableTexts) {
        if (auto* label = text.Get()) {
            auto color = label->GetColor();
            color.a = alpha;
            label->SetColor(color);
            // A fade-in shows the labels from its first non-zero step, and a fade-out keeps them
            // active until alpha is exactly 0.
            label->GetObject().SetActive(alpha != 0);
        }
    }
}

// Spreads the two images around y: 100 puts the icon at 103 and the bar image at 97. Each keeps
// its x.
void SideBarHandler::SetEffectIconValue(double y) {
    if (auto* icon = iconHighLightImage.Get()) {
        auto& transform = icon->GetObject().GetTransform();
        transform.SetLocalPosition({transform.LocalPosition().x, y + 3, 0});
    }
    if (auto* bar = sideBarHighLightImage.Get()) {
        auto& transform = bar->GetObject().GetTransform();
        transform.SetLocalPosition({transform.LocalPosition().x, y - 3, 0});
    }
}

// Start values come from the live elements and labels, targets from the flipped flag. With a notch
// of 40, expanding from rest runs the width from 130 to 300 and alpha from 0 to 1; without a label
// alpha starts at 0.
void SideBarHandler::SwitchSideBar() {
    const double width = Width();
    double alpha = 0;
    for (auto it = _skinableTexts.rbegin(); it != _skinableTexts.rend(); ++it) {
        if (const auto* label = it->Get()) {
            alpha = label->GetColor().a;
            break;
        }
    }
    _expanded = !_expanded;
    const double targetWidth = (_expanded ? ExpandedDefault : NotExpandedDefault) + _notchSize;
    const double targetAlpha = _expanded ? 1 : 0;
    const platform::engine::Ref<SideBarHandler> self(this);
    Tweens::Float(width, targetWidth, WidthSeconds, [self](double value) {
        if (auto* bar = self.Get()) {
            bar->SetLayoutElementValue(value);
        }
    }).SetTarget(*this);
    Tweens::Float(alpha, targetAlpha, AlphaSeconds,
                  [self](double value) {
                      if (auto* bar = self.Get()) {
                          bar->SetButtonElementValue(value);
                      }
                  })
        .SetTarget(*this)
        .SetEase(platform::tween::Ease::OutSine);
}

}  // namespace features::profile::Achievements
