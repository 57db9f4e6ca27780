/*
 * Fills one slot with the teaser whose feature has the lowest priority number, and keeps it
 * current. EvaluateTeaser runs when the slot is enabled and when the manager reports a teaser
 * added or removed; it ranks the features of the configured entry and hands the first teaser found
 * to AddTeaser. That schedules a loader, subscribes to the teaser's removal and starts the load.
 * _currentTeaser ties the callbacks together: a view or removal that belongs to another teaser
 * does not change the slot.
 */
#include "features/lobby/featurebar/TeaserSlot.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/feature/BaseTeaserable.h"
#include "core/feature/FeatureServices.h"
#include "core/feature/IEvent.h"
#include "core/feature/IFeature.h"
#include "core/feature/PriorityConfig.h"
#include "core/feature/Teaser.h"
#include "core/feature/TeaserManager.h"
#include "features/lobby/featurebar/FeatureBarServices.h"
#include "features/lobby/featurebar/TeaserNames.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "ui/teasers/DefaultTeaser.h"

namespace features::lobby {

namespace ExtensionMethods = foundation::ExtensionMethods;
using core::feature::IFeature;
using core::Teasers::Teaser;
using platform::engine::Object;
using platform::engine::Ref;

namespace {

// A feature, not owned, with its rank; the lowest number is tried first.
struct Candidate {
    IFeature* feature;
    int priority;
};

bool Listed(const std::vector<Candidate>& candidates, const IFeature* feature) {
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](const Candidate& c) { return c.feature == feature; });
}

// Every enabled feature of the app of the wanted sort (events or not) not yet listed, at the
// number of candidates before it.
void Fill(std::vector<Candidate>& candidates, bool events) {
    for (auto* feature : core::feature::internal::Features()) {
        const bool isEvent = dynamic_cast<core::feature::IEvent*>(feature) != nullptr;
        // The Listed test keeps a feature that the entry already names at its configured rank
        // instead of adding it a second time.
        if (!feature || isEvent != events || Listed(candidates, feature) || !feature->IsEnabled()) {
            continue;
        }
        candidates.push_back({feature, static_cast<int>(candidates.size())});
    }
}

void DestroyChildren(Object& object) {
    for (auto* child : object.Children()) {
        Object::Destroy(*child);
    }
}

}  // namespace

void TeaserSlot::Awake() {
    // The editor's placeholders.
    DestroyChildren(GetObject());
    auto* manager = core::feature::TeaserManager::Running();
    if (!manager) {
        return;
    }
    const Ref<TeaserSlot> self(this);
    auto evaluate = [self](core::feature::BaseTeaserable&) {
        if (auto* slot = self.Get()) {
            slot->EvaluateTeaser();
        }
    };
    _added = manager->Added.SubscribeScoped(evaluate);
    _removed = manager->Removed.SubscribeScoped(evaluate);
}

void TeaserSlot::OnEnable() {
    EvaluateTeaser();
}

void TeaserSlot::OnDestroy() {
    // A load under way is not cancelled; its callback finds the slot gone and destroys the view.
    _added.Reset();
    _removed.Reset();
    _teaserRemoved.Reset();
}

void TeaserSlot::EvaluateTeaser() {
    // A slot that is switched off does no work on teaser events; OnEnable evaluates again and so
    // catches up with what changed meanwhile.
    if (!GetObject().ActiveInHierarchy()) {
        return;
    }
    auto* config = core::feature::PriorityConfig::Running();
    auto* manager = core::feature::TeaserManager::Running();
    // Without a config, a manager or, further down, an entry named by priorityBarTeaserSelect, the
    // slot stays as it is, including a teaser already shown.
    if (!config || !manager) {
        return;
    }
    const auto& entries = config->BarTeaser();
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& candidate) {
        return candidate.name == priorityBarTeaserSelect;
    });
    if (entry == entries.end()) {
        return;
    }

    std::vector<Candidate> candidates;
    const auto order = entry->Order();
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A disabled feature keeps its place, so later ones keep their index.
        if (order[i] && order[i]->IsEnabled()) {
            candidates.push_back({order[i], static_cast<int>(i)});
        }
    }
    // Events come before plain features, so when both flags are set the events get the lower
    // numbers.
    if (entry->fillEvents) {
        Fill(candidates, true);
    }
    if (entry->fillFeatures) {
        Fill(candidates, false);
    }
    const bool inPlay = IsPlaySceneActive();
    for (auto& candidate : candidates) {
        // A remote value of -1 means none. The slot value is applied second and so wins: rank 4
        // with remote 2 becomes 2 when the slot value is -1, and 0 when it is 0.
        if (const int remote = candidate.feature->RemotePriority(); remote != -1) {
            candidate.priority = remote;
        }
        const int slot = inPlay ? candidate.feature->RemoteSlotPlayScenePriority()
                                : candidate.feature->RemoteSlotLobbyPriority();
        if (slot != -1) {
            candidate.priority = slot;
        }
    }
    // Equal ranks occur, so the sort must be stable. With the order A, B, C and B disabled, A has
    // 0 and C has 2; the first filled feature also gets 2, as two candidates precede it, and stays
    // behind C.
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const Candidate& a, const Candidate& b) { return a.priority < b.priority; });

    std::shared_ptr<Teaser> found;
    // A feature that has no teaser of the slot's type passes the place on to the next candidate.
    for (const auto& candidate : candidates) {
        const auto teasers = manager->GetTeaserFromFeature(teaserType, *candidate.feature);
        if (!teasers) {
            continue;
        }
        const auto first = std::find_if(teasers->begin(), teasers->end(),
                                        [](const auto& teaser) { return teaser != nullptr; });
        if (first != teasers->end()) {
            found = *first;
            break;
        }
    }
    // An empty slot is left out of the layout. _currentTeaser is not touched here; its own removal
    // event clears it.
    if (!found) {
        SetIgnoredByLayout(true);
        return;
    }
    SetIgnoredByLayout(false);
    // Compares the teaserables, not the teasers, so another teaser object for the same teaserable
    // keeps the view already shown and starts no new load.
    if (_currentTeaser && _currentTeaser->AssociatedTeaserable() == found->AssociatedTeaserable()) {
        return;
    }
    // The local copy keeps the teaser alive through Remove, because the removal handler lets go of
    // _currentTeaser.
    if (auto shown = _currentTeaser) {
        shown->Remove();
    }
    AddTeaser(found);
}

void TeaserSlot::SetIgnoredByLayout(bool ignored) {
    if (auto* element = GetObject().GetComponent<platform::ui::LayoutElement>()) {
        element->SetIgnoreLayout(ignored);
    }
}

void TeaserSlot::AddTeaser(const std::shared_ptr<Teaser>& teaser) {
    if (!teaser) {
        return;
    }
    // Takes away whatever the previous teaser left, view or loader; the Refs are reset with it so
    // that later steps do not reach the old objects.
    DestroyChildren(GetObject());
    _view.Reset();
    _loader.Reset();
    _currentTeaser = teaser;
    _name = TeaserableNamespace(teaser->AssociatedTeaserable());

    const Ref<TeaserSlot> self(this);
    if (!loaderPrefab.empty()) {
        ExtensionMethods::DelayActionWithId(
            *this, LoaderActionId,
            [self] {
                auto* slot = self.Get();
                if (!slot) {
                    return;
                }
                // Prefab and name are read when the delay ends, not when it is set, so the loader
                // carries the name the slot has at that moment.
                if (Object* loader =
                        platform::engine::Instantiate(slot->loaderPrefab, &slot->GetObject())) {
                    loader->SetName("Loader:" + slot->_name);
                    slot->_loader = loader;
                }
            },
            LoaderDelay);
    } else {
        // With no loader to show, a delay left from an earlier teaser must still end.
        ExtensionMethods::ClearDelayedActionWithId(*this, LoaderActionId);
    }

    // The pointer is only compared, never followed. A shared_ptr captured here would let the
    // teaser's own event keep the teaser alive.
    const Teaser* raw = teaser.get();
    _teaserRemoved = teaser->Removed.SubscribeScoped([self, raw] {
        if (auto* slot = self.Get()) {
            slot->OnTeaserRemoved(raw);
        }
    });
    const std::weak_ptr<Teaser> weak = teaser;
    teaser->Load([self, weak](Object& view) {
        auto* slot = self.Get();
        auto loaded = weak.lock();
        // The load can end after the slot has moved on. A view whose teaser is gone or no longer
        // current is destroyed, so it cannot cover its successor.
        if (!slot || !loaded || slot->_currentTeaser != loaded) {
            Object::Destroy(view);
            return;
        }
        slot->OnViewLoaded(loaded, view);
    });
}

void TeaserSlot::OnViewLoaded(const std::shared_ptr<Teaser>& /*teaser*/, Object& view) {
    // Cleared first, so a view that arrives before the delay is over gets no loader after it.
    ExtensionMethods::ClearDelayedActionWithId(*this, LoaderActionId);
    view.SetParent(&GetObject(), false);
    if (auto* loader = _loader.Get()) {
        // The loader is still a child at this point, so its index is valid; it is destroyed only
        // after the view has taken its place.
        view.SetSiblingIndex(loader->SiblingIndex());
    }
    view.SetName(_name);
    platform::ui::EnsureRect(view).StretchToParent();
    // A missing component is only logged; the view stays in the slot.
    if (!view.GetComponent<ui::DefaultTeaser>()) {
        foundation::Log::Error(
            "Loaded Teaser Prefab '" + _name + "' has not DefaultTeaser Component!",
            foundation::LogChannel::EventSystem);
    }
    _view = view;
    if (auto* loader = _loader.Get()) {
        Object::Destroy(*loader);
    }
    _loader.Reset();
}

void TeaserSlot::OnTeaserRemoved(const Teaser* teaser) {
    // A late removal of a teaser that was already replaced must not tear down the view of the new
    // one.
    if (_currentTeaser.get() != teaser) {
        return;
    }
    ExtensionMethods::ClearDelayedActionWithId(*this, LoaderActionId);
    // Depending on how far the load got, there is a view, a loader or neither, so both are
    // checked.
    if (auto* view = _view.Get()) {
        Object::Destroy(*view);
    }
    if (auto* loader = _loader.Get()) {
        Object::Destroy(*loader);
    }
    _view.Reset();
    _loader.Reset();
    // Dropped last: this handler runs inside the teaser's own event.
    auto gone = std::move(_currentTeaser);
    // The local still holds the teaser while the subscription to its event is dropped; this
    // reference ends with the function.
    _teaserRemoved.Reset();
}

}  // namespace features::lobby
