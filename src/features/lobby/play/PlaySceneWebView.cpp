/*
 * Sizes the page's view and sets its scripts and volume. Awake runs the base setup first, then
 * sets the left edge, the background script and the volume. The two setters each store a flag and
 * recompute their own edge from it, so repeated calls don't add up.
 */
#include "features/lobby/play/PlaySceneWebView.h"

#include <string>

#include "core/config/AudioManager.h"
#include "core/config/Device.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace features::lobby {

namespace {

double NotchWidth() {
    const auto* device = core::app::Device::Current();
    return device ? device->NotchWidth() : 0;
}

}  // namespace

void PlaySceneWebView::Awake() {
    NativeWebView::Awake();
    AdjustOffsetLeft();
    AddPageLoadScript(std::string(BackgroundScript));
    SetVolume(core::app::AudioManager::Instance().SlotsVolume());
}

void PlaySceneWebView::SetMakeSpaceForTabTeasers(bool value) {
    _makeSpaceForTabTeasers = value;
    AdjustOffsetLeft();
}

void PlaySceneWebView::SetMakeSpaceForTabRightTeasers(bool value) {
    _makeSpaceForTabRightTeasers = value;
    AdjustOffsetRight();
}

void PlaySceneWebView::AdjustOffsetLeft() {
    auto& rect = platform::ui::EnsureRect(GetObject());
    // With a notch of 44 and room kept for tabs, left is 44 + 120 = 164; without a device the
    // notch counts as 0.
    const double left = NotchWidth() + (_makeSpaceForTabTeasers ? TabTeaserMargin : 0);
    rect.SetOffsetMin({left, rect.OffsetMin().y});
}

void PlaySceneWebView::AdjustOffsetRight() {
    auto& rect = platform::ui::EnsureRect(GetObject());
    // Negative because offset max is measured from the right anchor: -120 moves the edge inwards.
    const double right = _makeSpaceForTabRightTeasers ? -TabTeaserMargin : 0;
    rect.SetOffsetMax({right, rect.OffsetMax().y});
}

void PlaySceneWebView::EnableDefaultScrollFix() {
    AddPageLoadScript(std::string(DefaultScrollFix));
}

void PlaySceneWebView::DisableDefaultScrollFix() {
    RemovePageLoadScript(std::string(DefaultScrollFix));
}

}  // namespace features::lobby
