#pragma once
// Scroll-view helpers (namespace foundation::ExtensionMethods): animated scrolling of a
// scroll rect to a normalized position, to an edge, to a content position or to a child.
// Each call starts a tween (target: the scroll rect) that runs over frames by itself; the
// scroll rect's own tweens can be stopped with Tweens::Kill(scrollRect).
//
//   ExtensionMethods::ScrollToTop(list, 0.3, Ease::OutQuad);
//   ExtensionMethods::ScrollToChild(list, RT(cell), 0.5, Ease::OutCubic,
//                                   TextAnchor::MiddleCenter, [&] { Highlight(cell); });
//
// Normalized scrolls take the start at the call and set the normalized position to
// start + (target - start) x v on every update, v the eased 0..1 value clamped to 0..1.
// Anchored scrolls move the content the same way, and stop at the scroll limits: when the
// normalized position after a step lies outside 0..1, it is clamped there and the tween
// completes at once (onComplete runs, once).
//
// Child positions are worked out in the scroll rect's local space: the content position
// that puts the child's pivot at the place of the view that relativeToViewport names
// (UpperLeft: the view's upper-left corner, MiddleCenter: its centre ...), measured on the
// scroll rect's own rectangle, moved by offsetX and offsetY, for the content's anchors. An
// axis the view does not scroll keeps the content's current anchored coordinate.
//
// Rules: main thread only. Without a running loop no tween is made (the tween library logs
// a warning). A scroll rect without content scrolls nothing: the position helpers answer
// (0, 0) and ScrollToAnchoredPosition returns an empty handle.

#include <functional>

#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/TextAnchor.h"

namespace platform::ui {
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace foundation::ExtensionMethods {

// Animates the normalized position from where it is to target.
void ScrollToNormalizedPosition(platform::ui::ScrollRect& s, platform::engine::Vector2 target,
                                double scrollTime, platform::tween::Ease ease);
// To (current x, 1), (current x, 0), (0, current y) and (1, current y).
void ScrollToTop(platform::ui::ScrollRect& s, double scrollTime, platform::tween::Ease ease);
void ScrollToBottom(platform::ui::ScrollRect& s, double scrollTime, platform::tween::Ease ease);
void ScrollToLeft(platform::ui::ScrollRect& s, double scrollTime, platform::tween::Ease ease);
void ScrollToRight(platform::ui::ScrollRect& s, double scrollTime, platform::tween::Ease ease);

// The content's anchored position that brings the child to the named place of the view;
// (0, 0) when the child (or the content) is null.
platform::engine::Vector2 GetScrollToChildPosition(platform::ui::ScrollRect& s,
                                                   const platform::ui::RectTransform* childToFocus,
                                                   platform::ui::TextAnchor relativeToViewport,
                                                   double offsetX = 0, double offsetY = 0);
// ScrollToAnchoredPosition to GetScrollToChildPosition; nothing when the child is null.
void ScrollToChild(platform::ui::ScrollRect& s, const platform::ui::RectTransform* childToFocus,
                   double scrollTime, platform::tween::Ease ease,
                   platform::ui::TextAnchor relativeToViewport,
                   std::function<void()> onComplete = {}, double offsetX = 0, double offsetY = 0);
// Animates the content's anchored position to target, stopping at the scroll limits;
// onComplete runs when the tween ends (completed, or stopped at a limit). The handle lets
// the caller stop it.
platform::tween::TweenHandle ScrollToAnchoredPosition(platform::ui::ScrollRect& s,
                                                      platform::engine::Vector2 target,
                                                      double scrollTime, platform::tween::Ease ease,
                                                      std::function<void()> onComplete = {});

}  // namespace foundation::ExtensionMethods
