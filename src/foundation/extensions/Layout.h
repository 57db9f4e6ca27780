#pragma once
// Layout helpers (namespace foundation::ExtensionMethods): the screen's aspect-ratio class,
// rect transforms and their anchors and edges, aiming at a UI element from another space,
// and how much of a rectangle a camera shows on the screen.
//
//   if (ExtensionMethods::GetCurrentAspectRatio() == AspectRatio::AR_4_3) columns = 3;
//   ExtensionMethods::StretchToParent(*ExtensionMethods::GetRectTransform(overlay));
//   ExtensionMethods::SetTop(header, 20);                   // 20 units below the top edge
//   Vector2 aim = ExtensionMethods::CalculateRelativeAnchoredPos(coin.GetTransform(),
//                                                              flyLayer, camera);
//   if (!ExtensionMethods::IsFullyVisibleFrom(cell, camera)) ScrollToChild(...);
//
// Visibility counts the rectangle's four world corners that the camera projects inside the
// screen rectangle (0, 0, width, height): min edges inside, max edges outside. A null
// camera means screen space (an overlay canvas), where world points are screen points.
//
// Rules: main thread only; stateless (each call acts on what it is given).

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
class Camera;
}

namespace foundation::ExtensionMethods {

// The class of the screen's width / height.
enum class AspectRatio {
    AR_4_3 = 0,    // 1.333333
    AR_16_9 = 1,   // 1.777778
    AR_16_10 = 2,  // 1.6
    AR_21_9 = 3,   // 2.333333
};

// Where both anchors of a rectangle lie.
enum class AnchorPosition {
    Middle = 0,  // (0.5, 0.5), and every mixed or stretched placement
    Left = 1,    // (0, 0.5)
    Right = 2,   // (1, 0.5)
    Top = 3,     // (0.5, 1)
    Bottom = 4,  // (0.5, 0)
};

// --- Screen
// The class nearest to the screen's width / height; on a tie the lower value wins.
AspectRatio GetCurrentAspectRatio();

// --- Rectangles
// The object's transform as a rect transform; nullptr when it is a plain transform.
platform::ui::RectTransform* GetRectTransform(const platform::engine::Object& object);
platform::ui::RectTransform* ToRectTransform(platform::engine::Transform& transform);

// Fills the parent: anchored position (0, 0), pivot (0.5, 0.5), anchors (0, 0) to (1, 1),
// both offsets (0, 0).
void StretchToParent(platform::ui::RectTransform& rt);
// One coordinate of the anchored position; the other is kept.
void SetAnchorPosX(platform::ui::RectTransform& rt, double x);
void SetAnchorPosY(platform::ui::RectTransform& rt, double y);
// Offset min x grows by left.
void AddToLeft(platform::ui::RectTransform& rt, double left);
// Offset min x = left, offset min y = bottom.
void SetLeft(platform::ui::RectTransform& rt, double left);
void SetBottom(platform::ui::RectTransform& rt, double bottom);
// Offset max x = -right, offset max y = -top (insets from the parent's right and top edges).
void SetRight(platform::ui::RectTransform& rt, double right);
void SetTop(platform::ui::RectTransform& rt, double top);
// Left, Bottom, Right or Top when both anchors lie on that anchor point, otherwise Middle.
AnchorPosition GetAnchorPosition(const platform::ui::RectTransform& rt);

// The target's world position as the camera shows it on the screen, as a local point of
// targetParent (seen through the same camera): where to aim a fly-in that lands on a UI
// element. (0, 0) when targetParent or the camera is null, or the parent maps no point.
platform::engine::Vector2 CalculateRelativeAnchoredPos(
    const platform::engine::Transform& target, const platform::ui::RectTransform* targetParent,
    const platform::ui::Camera* layerCamera);

// --- Visibility on the screen (see the header notes)
int CountCornersVisibleFrom(const platform::ui::RectTransform& rt,
                            const platform::ui::Camera* camera);
// All four corners on the screen.
bool IsFullyVisibleFrom(const platform::ui::RectTransform& rt, const platform::ui::Camera* camera);
// Exactly two corners on the screen (the rectangle straddles one edge); three corners count
// as visible only.
bool IsPartiallyVisibleFrom(const platform::ui::RectTransform& rt,
                            const platform::ui::Camera* camera);
// At least one corner on the screen.
bool IsVisibleFrom(const platform::ui::RectTransform& rt, const platform::ui::Camera* camera);

}  // namespace foundation::ExtensionMethods
