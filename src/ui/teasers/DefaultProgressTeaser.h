#pragma once
// DefaultProgressTeaser: a countdown teaser view with a progress bar and a badge (namespace
// ui).
//
//   view.progressBar = &bar;              // set in the template; may stay empty
//   view.SetProgress(0.4f);               // the bar's progress (nothing without a bar)
//   view.SetBadgeVisibility(true);
//
// At initialisation the badge is hidden; with showEventEndTime, a bar and an event, the bar
// shows progress 0 and its label the translated "div.ends_in" of the time left, set once.
//
// Rules: main thread only.

#include <optional>
#include <string>

#include "platform/engine/Ref.h"
#include "ui/teasers/CountDownTeaser.h"

namespace platform::ui {
class CanvasGroup;
class RectTransform;
}  // namespace platform::ui

namespace ui {

class ProgressBar;

class DefaultProgressTeaser : public CountDownTeaser {
public:
    // --- Set in the template
    platform::engine::Ref<ui::ProgressBar> progressBar;
    platform::engine::Ref<platform::engine::Object> badge;
    bool showEventEndTime = false;

    void Initialize(core::Teasers::Teaser& teaser) override;

    // 0 without a bar.
    float Progress() const;
    void SetProgress(float value);
    // The bar's custom label text; none without a bar.
    std::optional<std::string> ProgressLabel() const;
    void SetBadgeVisibility(bool visible);

    ui::ProgressBar* GetProgressBar() const { return progressBar.Get(); }
    // The rectangle of the view's first child, looked up once; nullptr without a child.
    platform::ui::RectTransform* BaseFeatureContent();
    // The view's canvas group, added when missing.
    platform::ui::CanvasGroup& CGroup();

private:
    platform::engine::Ref<platform::ui::CanvasGroup> _canvasGroup;
    platform::engine::Ref<platform::engine::Object> _baseFeatureContent;
    bool _baseFeatureContentLooked = false;
};

}  // namespace ui
