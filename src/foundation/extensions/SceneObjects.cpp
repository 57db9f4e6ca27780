/*
 * Walks the object hierarchy to switch objects, name their paths, refresh layouts and find things.
 * FixParentLayouts climbs from the object to the root, while FindDeep descends recursively from a
 * transform. The returned pointers refer to objects that the scene holds.
 */
#include "foundation/extensions/SceneObjects.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"

namespace foundation::ExtensionMethods {

using platform::engine::Object;
using platform::engine::Transform;

void ToggleActive(Object& object) {
    object.SetActive(!object.ActiveSelf());
}

std::string GetScenePath(const Object& object) {
    return object.Path();
}

std::string GetScenePath(const Transform& transform) {
    return transform.GetObject().Path();
}

void FixParentLayouts(Object& object) {
    // The object itself comes first, so inner groups are rebuilt before the groups that enclose
    // them.
    for (Object* o = &object; o; o = o->Parent()) {
        for (platform::ui::LayoutGroup* group : o->GetComponents<platform::ui::LayoutGroup>()) {
            platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(group->GetRectTransform());
            group->SetLayoutHorizontal();
            group->SetLayoutVertical();
        }
    }
}

Transform* FindDeep(Transform& transform, std::string_view name) {
    Object& object = transform.GetObject();
    if (object.Name() == name) {
        return &transform;
    }
    // The first match ends the search: a match deep under the first child wins over the second
    // child itself.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (Transform* found = FindDeep(object.Child(i).GetTransform(), name)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<platform::ui::Canvas*> GetSceneCanvasList(const platform::engine::Scene& scene) {
    return scene.FindComponents<platform::ui::Canvas>(true);
}

}  // namespace foundation::ExtensionMethods
