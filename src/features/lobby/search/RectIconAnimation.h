#pragma once
// RectIconAnimation: the staggered entry, search and recommended animations of a search tile
// (namespace features::lobby). They move, scale and fade `animated`, the tile's inner
// rectangle, so the tile itself keeps its place in the grid.
//
//   animation.animated = &inner;                        // set in the template
//   animation.PlayAnimation(RectIconAnimations::OnSearch, {});
//
// With i the tile's sibling index (its place among the shown tiles):
// - OnEnter: scale from (0, 0, 1) and fade in, both after 0.03 i s; the scale's completion
//   calls the callback (the only kind that uses it).
// - OnSearch: from anchored (0, -200) up to (0, 0), scale from (0, 1, 1) and fade in, each after
//   0.05 i s.
// - OnRecommended: after recommendedAnimation.duration / 3 * i s, from RecommendedStartPos
//   (a world point, seen through the tile's scene camera) to (0, 0), fade in and scale from
//   (0.25, 0.25, 1).
// Each step runs its data's duration and ease (fades the default ease). A new animation first
// kills the running one; a scale or fade step that is killed or completes puts `animated`
// back (anchored (0, 0), no rotation, scale 1, alpha 1). Without `animated` nothing plays.
//
// Rules: main thread only.

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class CanvasGroup;
class RectTransform;
}  // namespace platform::ui

namespace features::lobby {

enum class RectIconAnimations { OnEnter = 0, OnSearch = 1, OnRecommended = 2 };

struct RectIconAnimationData {
    double duration = 0.3;
    platform::tween::Ease ease = platform::tween::Ease::OutQuad;
};

class RectIconAnimation : public platform::engine::Component {
public:
    static constexpr double EnterStagger = 0.03;
    static constexpr double SearchStagger = 0.05;
    static constexpr double SearchStartY = -200;

    // --- Set in the template
    platform::ui::RectTransform* animated = nullptr;
    RectIconAnimationData enterAnimation;
    RectIconAnimationData recommendedAnimation;
    RectIconAnimationData searchAnimation;

    // Set when the tile is made.
    platform::engine::Vector3 RecommendedStartPos;

    void PlayAnimation(RectIconAnimations kind, std::function<void()> onComplete);
    void KillCurrentAnimation();
    void ResetAnimated();

    bool IsAnimating() const { return !_tweens.empty(); }

private:
    void Scale(platform::engine::Vector3 from, const RectIconAnimationData& data, double delay,
               std::function<void()> onComplete);
    void Fade(double duration, double delay);
    void Move(platform::engine::Vector2 from, const RectIconAnimationData& data, double delay);
    void Register(const platform::tween::TweenHandle& tween);
    void Release(const platform::tween::TweenHandle& tween);
    platform::ui::CanvasGroup* Group();
    platform::engine::Vector2 RecommendedStart() const;

    std::vector<platform::tween::TweenHandle> _tweens;
    platform::engine::Ref<platform::ui::CanvasGroup> _group;
};

}  // namespace features::lobby
