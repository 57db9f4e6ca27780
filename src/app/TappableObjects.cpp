/*
 * Walks the object tree of the loaded scenes and records the active objects that would respond to
 * a tap, then renders the records as text. List starts Collect at each scene's roots; Collect asks
 * Takes about the components and, at the first yes, fills one record through LabelOf and PlaceOf.
 * Nothing is cached, so each call describes the scenes as they stand at that moment.
 */
#include "app/TappableObjects.h"

#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace app {
namespace {

using platform::engine::Object;

// The first non-empty text at or below the object, in hierarchy order.
std::string LabelOf(const Object& object) {
    // The object's own text wins over its children's. Below it the search is depth first, so a
    // text deep under the first child is preferred to one directly on the second.
    if (const auto* text = object.GetComponent<platform::ui::Text>();
        text && text->IsActiveAndEnabled() && !text->PlainText().empty()) {
        return text->PlainText();
    }
    for (const Object* child : object.Children()) {
        if (child->ActiveInHierarchy()) {
            if (std::string label = LabelOf(*child); !label.empty()) {
                return label;
            }
        }
    }
    return "";
}

TappableObject::Place PlaceOf(const Object& object) {
    const auto point = platform::ui::EventSystem::ScreenPointOf(object);
    // The edges count as on screen: with a width of 1080, x = 1080 passes and x = 1081 does not.
    // An object without a screen point is reported as off screen too.
    if (!point || point->x < 0 || point->y < 0 || point->x > platform::ui::Screen::Width() ||
        point->y > platform::ui::Screen::Height()) {
        return TappableObject::Place::OffScreen;
    }
    const auto hits = platform::ui::EventSystem::RaycastAll(*point);
    const Object* top = hits.empty() ? nullptr : hits.front().object.Get();
    // A hit on a descendant counts as the object's own, because a button's label or icon may be
    // what the ray meets first. No hit at all, or a hit on a parent, gives Covered.
    return top && (top == &object || top->IsChildOf(object)) ? TappableObject::Place::OnScreen
                                                             : TappableObject::Place::Covered;
}

// An enabled handler of presses or clicks; a selectable only while interactable.
bool Takes(const platform::engine::Component& component) {
    if (!component.IsActiveAndEnabled()) {
        return false;
    }
    // A selectable is decided here alone: a non-interactable one is refused even if it also
    // implements a click handler.
    if (const auto* selectable = dynamic_cast<const platform::ui::Selectable*>(&component)) {
        return selectable->IsInteractable();
    }
    return dynamic_cast<const platform::ui::IPointerClickHandler*>(&component) ||
           dynamic_cast<const platform::ui::IPointerDownHandler*>(&component);
}

void Collect(const Object& object, std::vector<TappableObject>& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (const auto* component : object.GetComponents<platform::engine::Component>()) {
        if (Takes(*component)) {
            out.push_back({object.Name(), object.PathName(), LabelOf(object), PlaceOf(object)});
            // One record per object, however many of its components take taps.
            break;
        }
    }
    // Children are visited even after the object itself was recorded, so nested tappable objects
    // each get a record, parent first.
    for (const Object* child : object.Children()) {
        Collect(*child, out);
    }
}

const char* TappableObjectsDescribe(TappableObject::Place place) {
    switch (place) {
        case TappableObject::Place::OnScreen:
            return "on screen";
        case TappableObject::Place::Covered:
            return "covered";
        default:
            return "off screen";
    }
}

}  // namespace

std::vector<TappableObject> TappableObjects::List() {
    std::vector<TappableObject> out;
    // Without a loop the list is empty, and Lines returns just "Tappable objects: 0".
    auto* loop = platform::engine::Loop::Current();
    if (!loop) {
        return out;
    }
    for (platform::engine::Scene* scene : loop->Scenes().LoadedScenes()) {
        for (Object* root : scene->RootObjects()) {
            Collect(*root, out);
        }
    }
    return out;
}

std::vector<std::string> TappableObjects::Lines() {
    const auto objects = List();
    std::vector<std::string> lines{"Tappable objects: " + std::to_string(objects.size())};
    for (const auto& o : objects) {
        lines.push_back("  " + o.name + " | " + o.path + " | \"" + o.label + "\" | " +
                        TappableObjectsDescribe(o.place));
    }
    return lines;
}

}  // namespace app
