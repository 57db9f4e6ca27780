/*
 * Rebuilds an object tree node by node under a new parent. CopyVisualTree creates the object,
 * passes it to CopyPlacement and CopyComponents, recurses into the children and sets the active
 * flag last. Values travel one by one through getters and setters, so a property without a line
 * here keeps the default of the new component.
 */
#include "platform/ui/VisualCopy.h"

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::ui {

namespace {

using platform::engine::Object;

// A rect source needs a rect on the copy, so EnsureRect runs before the pivot and anchors are set;
// other sources hand over their local position. Rotation and scale apply to both, and `to` is
// fetched after the branch so that it refers to the transform the copy has by then.
void CopyPlacement(const Object& source, Object& copy) {
    const auto& from = source.GetTransform();
    if (const auto* rect = dynamic_cast<const RectTransform*>(&from)) {
        auto& placed = EnsureRect(copy);
        placed.SetPivot(rect->Pivot());
        placed.SetPlacement(rect->AnchorMin(), rect->AnchorMax(), rect->AnchoredPosition(),
                            rect->SizeDelta());
    } else {
        copy.GetTransform().SetLocalPosition(from.LocalPosition());
    }
    auto& to = copy.GetTransform();
    to.SetLocalEulerAngles(from.LocalEulerAngles());
    to.SetLocalScale(from.LocalScale());
}

void CopyGraphic(const Graphic& from, Graphic& to) {
    to.SetColor(from.GetColor());
    to.SetMaterial(from.GetMaterial());
    to.SetRaycastTarget(from.RaycastTarget());
}

void CopyComponents(const Object& source, Object& copy) {
    if (const auto* group = source.GetComponent<CanvasGroup>()) {
        auto& to = copy.AddComponent<CanvasGroup>();
        to.SetAlpha(group->Alpha());
        to.SetInteractable(group->Interactable());
        to.SetBlocksRaycasts(group->BlocksRaycasts());
    }
    if (const auto* image = source.GetComponent<Image>()) {
        auto& to = copy.AddComponent<Image>();
        CopyGraphic(*image, to);
        to.SetSprite(image->GetSprite());
        to.SetType(image->Type());
        to.SetPreserveAspect(image->PreserveAspect());
        to.SetFillMethod(image->GetFillMethod());
        to.SetFillOrigin(image->FillOrigin());
        to.SetFillClockwise(image->FillClockwise());
        to.SetFillAmount(image->FillAmount());
    }
    if (const auto* text = source.GetComponent<Text>()) {
        auto& to = copy.AddComponent<Text>();
        CopyGraphic(*text, to);
        to.SetRichTextEnabled(text->RichTextEnabled());
        to.SetFont(text->Font());
        to.SetFontSize(text->FontSize());
        to.SetFontSizeMin(text->FontSizeMin());
        to.SetFontSizeMax(text->FontSizeMax());
        to.SetAutoSize(text->AutoSize());
        to.SetAlignment(text->Alignment());
        to.SetWordWrapping(text->WordWrapping());
        to.SetColorGradient(text->GetColorGradient());
        to.SetText(text->GetText());
    }
}

}  // namespace

// The new object is attached before the source's children are walked, so parent must lie outside
// the source tree; otherwise the walk would meet the copy itself.
Object& CopyVisualTree(const Object& source, Object& parent) {
    Object& copy = Object::Create(source.Name(), &parent);
    CopyPlacement(source, copy);
    CopyComponents(source, copy);
    for (const Object* child : source.Children()) {
        CopyVisualTree(*child, copy);
    }
    // ActiveSelf is the object's own flag, so a child hidden merely by an inactive parent stays
    // switched on in the copy.
    copy.SetActive(source.ActiveSelf());
    return copy;
}

}  // namespace platform::ui
