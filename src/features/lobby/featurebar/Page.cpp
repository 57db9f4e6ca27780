/*
 * Collects teasers until the page wakes, then fills its lines with loaders that give way to the
 * loaded views. Awake clears the lines and calls Show for the teasers it can place; Show sets up
 * the loader, the removal handler and the load callback, which reach each other's objects through
 * Refs checked before use. Teasers added after Awake are stored and counted but not shown.
 */
#include "features/lobby/featurebar/Page.h"

#include <string>
#include <utility>

#include "core/feature/BaseTeaserable.h"
#include "core/feature/Teaser.h"
#include "features/lobby/featurebar/TeaserNames.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "ui/teasers/DefaultTeaser.h"

namespace features::lobby {

namespace ExtensionMethods = foundation::ExtensionMethods;
using core::Teasers::Teaser;
using platform::engine::Object;
using platform::engine::Ref;

namespace {

// The layout group alone makes a child a line. Awake switches the other children of content off
// too, but leaves their own children in place, and they add no space.
bool IsLine(const Object& object) {
    return object.GetComponent<platform::ui::HorizontalLayoutGroup>() != nullptr;
}

// The teaserable's instance id lets the fade-in of one loader be cancelled without touching those
// of other teaserables. Without a teaserable the id is "loader-0".
std::string LoaderActionId(const Teaser& teaser) {
    auto* teaserable = teaser.AssociatedTeaserable();
    return "loader-" +
           std::to_string(teaserable ? teaserable->GetObject().InstanceId() : std::int64_t{0});
}

}  // namespace

void Page::AddTeaser(std::shared_ptr<Teaser> teaser) {
    if (teaser) {
        _teasers.push_back(std::move(teaser));
    }
}

int Page::CalculateTeaserSpace() const {
    int space = 0;
    if (auto* lines = content.Get()) {
        for (auto* child : lines->Children()) {
            if (IsLine(*child)) {
                space += TeasersPerLine;
            }
        }
    }
    return space;
}

// Can go below zero, since AddTeaser checks no limit: two lines give 6 places, so 4 teasers leave
// 2 and 7 teasers leave -1.
int Page::TotalAvailableTeaserSpace() const {
    return CalculateTeaserSpace() - static_cast<int>(_teasers.size());
}

void Page::Awake() {
    auto* lines = content.Get();
    if (!lines) {
        return;
    }
    for (auto* child : lines->Children()) {
        child->SetActive(false);
        if (IsLine(*child)) {
            for (auto* old : child->Children()) {
                Object::Destroy(*old);
            }
        }
    }
    std::vector<Object*> found;
    // The children were just switched off, so the search has to include inactive objects. A layout
    // group on content itself is not a line and is left out.
    for (auto* group : lines->GetComponentsInChildren<platform::ui::HorizontalLayoutGroup>(true)) {
        if (&group->GetObject() != lines) {
            found.push_back(&group->GetObject());
        }
    }
    for (std::size_t k = 0; k < _teasers.size(); ++k) {
        // Of three teasers, 0 and 2 go into the second line found and 1 into the first. With a
        // single line, 0 and 2 are skipped with a warning and only 1 is shown.
        const std::size_t index = k % 2 == 0 ? 1 : 0;
        if (index >= found.size()) {
            foundation::Log::Warning(
                "Teaser page '" + GetObject().Name() + "' has no line " + std::to_string(index),
                foundation::LogChannel::TeaserSystem);
            continue;
        }
        found[index]->SetActive(true);
        Show(_teasers[k], *found[index]);
    }
}

void Page::Show(const std::shared_ptr<Teaser>& teaser, Object& line) {
    const std::string name = TeaserableNamespace(teaser->AssociatedTeaserable());
    const std::string actionId = LoaderActionId(*teaser);
    Ref<Object> loader;
    if (!loaderPrefab.empty()) {
        if (Object* made = platform::engine::Instantiate(loaderPrefab, &line)) {
            made->SetName("Loader:" + name);
            auto* group = made->GetComponent<platform::ui::CanvasGroup>();
            if (!group) {
                group = &made->AddComponent<platform::ui::CanvasGroup>();
            }
            // At alpha 0 the loader already takes its place in the line but is not seen, so a view
            // that arrives within the delay replaces it without a flicker.
            group->SetAlpha(0);
            loader = made;
            const Ref<platform::ui::CanvasGroup> fade(group);
            ExtensionMethods::DelayActionWithId(
                *this, actionId,
                [fade] {
                    if (auto* shown = fade.Get()) {
                        shown->SetAlpha(1);
                    }
                },
                LoaderDelay);
        }
    }
    // The view does not exist yet when the removal handler is made, so both callbacks share this
    // holder: the load fills it, and the handler reads it when it fires.
    auto view = std::make_shared<Ref<Object>>();
    _removed.push_back(teaser->Removed.SubscribeScoped([view, loader] {
        if (auto* object = view->Get()) {
            Object::Destroy(*object);
        }
        if (auto* object = loader.Get()) {
            Object::Destroy(*object);
        }
    }));
    const Ref<Page> self(this);
    const Ref<Object> place(line);
    teaser->Load([self, place, loader, view, name, actionId](Object& loaded) {
        auto* page = self.Get();
        auto* target = place.Get();
        // The page or its line may be gone by the time the load ends. The loaded object then has
        // no place to go and is destroyed here.
        if (!page || !target) {
            Object::Destroy(loaded);
            return;
        }
        ExtensionMethods::ClearDelayedActionWithId(*page, actionId);
        loaded.SetParent(target, false);
        if (auto* placeholder = loader.Get()) {
            // The index is read while the loader is still in the line, so the view keeps that
            // place once the loader is destroyed below.
            loaded.SetSiblingIndex(placeholder->SiblingIndex());
        }
        loaded.SetName(name);
        if (!loaded.GetComponent<ui::DefaultTeaser>()) {
            foundation::Log::Error(
                "Loaded Teaser Prefab '" + name + "' has not DefaultTeaser Component!",
                foundation::LogChannel::EventSystem);
        }
        *view = loaded;
        if (auto* placeholder = loader.Get()) {
            Object::Destroy(*placeholder);
        }
    });
}

void Page::OnDestroy() {
    // Ends the removal handlers. A load still under way is not cancelled; its callback finds the
    // page gone and destroys what it loaded.
    _removed.clear();
}

}  // namespace features::lobby
