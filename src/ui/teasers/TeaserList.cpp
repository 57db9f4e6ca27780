/*
 * Keeps one holder per distinct teaser and moves it through adding, loading, sorting and removal.
 * Teasers come from the manager at start and from its Added event later, and both paths meet in
 * AddTeaser, which also drops duplicates. The holders are owned by one vector; a second holds
 * their removal subscriptions at the same indexes, and a third holds plain pointers in display
 * order. These three must change together. Loads and events can outlast the list or a holder, so
 * their callbacks check that both still exist before using them.
 */
#include "ui/teasers/TeaserList.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "core/feature/BaseTeaserable.h"
#include "core/feature/Teaser.h"
#include "core/feature/TeaserManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/ui/RectTransform.h"
#include "ui/teasers/DefaultTeaser.h"

namespace ui {

using core::Teasers::Teaser;
using platform::engine::Object;
using platform::engine::Ref;

namespace {

// The namespace of the teaserable's class (its feature's module), "Unnamed" without one.
std::string HolderName(const core::feature::BaseTeaserable* teaserable) {
    if (!teaserable) {
        return "Unnamed";
    }
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free; passing
    // null to free after a failure is fine.
    char* demangled = abi::__cxa_demangle(typeid(*teaserable).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : "";
    std::free(demangled);
    // Template arguments may hold "::" of their own.
    const auto templateStart = name.find('<');
    // Searching backwards from the first '<' skips the template arguments: "shop::Box<core::Item>"
    // gives "shop", not "shop::Box<core". A class outside a namespace has no "::" and gives
    // "Unnamed".
    const auto last = name.rfind("::", templateStart);
    return last == std::string::npos || last == 0 ? "Unnamed" : name.substr(0, last);
}

}  // namespace

void TeaserList::Awake() {
    if (clearContentOnAwake) {
        Clear();
    }
}

// Without a running manager the list neither fills nor subscribes. A teaser that arrives both here
// and through Added is shown once, since AddTeaser skips the second.
void TeaserList::Start() {
    auto* manager = core::feature::TeaserManager::Running();
    if (!manager) {
        return;
    }
    for (const auto& teaser : manager->GetTeaser(type)) {
        AddTeaser(teaser);
    }
    const Ref<TeaserList> self(this);
    _added = manager->Added.SubscribeScoped([self](core::feature::BaseTeaserable& teaserable) {
        if (auto* list = self.Get()) {
            list->OnTeaserableAdded(teaserable);
        }
    });
}

void TeaserList::OnDestroy() {
    _added.Reset();
    _removed.clear();
}

void TeaserList::OnTeaserableAdded(core::feature::BaseTeaserable& teaserable) {
    if (auto teasers = teaserable.GetTeaser(type)) {
        for (const auto& teaser : *teasers) {
            AddTeaser(teaser);
        }
    }
}

// Dropping the holders also settles loads still under way: their weak pointer no longer locks, and
// the view is destroyed when it arrives.
void TeaserList::Clear() {
    _removed.clear();
    _holders.clear();
    _sortedHolders.clear();
    for (auto* child : GetObject().Children()) {
        Object::Destroy(*child);
    }
}

void TeaserList::AddTeaser(const std::shared_ptr<Teaser>& teaser) {
    if (!teaser) {
        return;
    }
    // Both parts must match, because one teaserable may show several templates and several
    // teaserables may share one.
    const bool shown = std::any_of(_holders.begin(), _holders.end(), [&](const auto& holder) {
        return holder->Teaser()->AssetAddress() == teaser->AssetAddress() &&
               holder->Teaser()->AssociatedTeaserable() == teaser->AssociatedTeaserable();
    });
    if (shown) {
        return;
    }
    auto holder = std::make_shared<TeaserHolder>(HolderName(teaser->AssociatedTeaserable()), teaser,
                                                 GetObject());
    _holders.push_back(holder);
    if (!loaderPrefab.empty()) {
        if (auto* holderObject = holder->Holder()) {
            if (Object* loader =
                    platform::engine::Instantiate(loaderPrefab, &holderObject->GetObject())) {
                holder->AddLoader(platform::ui::EnsureRect(*loader));
            }
        }
    }
    foundation::Log::Print(std::string(core::feature::TeaserTypeName(teaser->Type())) +
                               " Teaser added to list. " + teaser->AssetAddress(),
                           foundation::LogChannel::TeaserSystem);
    // Sorted before the view is requested, so the loader already stands at the teaser's rank.
    Sort();

    const Ref<TeaserList> self(this);
    const std::weak_ptr<TeaserHolder> weakHolder = holder;
    teaser->Load([self, weakHolder](Object& view) {
        auto* list = self.Get();
        auto loaded = weakHolder.lock();
        if (!list || !loaded) {
            // Nobody else would take this view once the list or the holder is gone.
            Object::Destroy(view);
            return;
        }
        list->OnViewLoaded(loaded, view);
    });
    TeaserHolder* raw = holder.get();
    // Appended in step with _holders, because OnTeaserRemoved finds the subscription by the
    // holder's index. The raw pointer is only compared there until a matching holder is found.
    _removed.push_back(teaser->Removed.SubscribeScoped([self, raw] {
        if (auto* list = self.Get()) {
            list->OnTeaserRemoved(raw);
        }
    }));
    OnAdded(*teaser);
}

void TeaserList::OnViewLoaded(const std::shared_ptr<TeaserHolder>& holder, Object& view) {
    auto* component = view.GetComponent<DefaultTeaser>();
    if (!component) {
        foundation::Log::Error(
            "Loaded Teaser Prefab '" + holder->Name() + "' has not DefaultTeaser Component!",
            foundation::LogChannel::EventSystem);
        Object::Destroy(view);
        return;
    }
    // The view must be attached before it is stretched or fitted, since both steps read it from
    // the holder.
    holder->AddTeaser(*component);
    const auto& teaser = holder->Teaser();
    if (teaser->Type() == core::feature::TeaserType::Big) {
        holder->StretchToParent();
    } else {
        holder->FitView(placeHeight);
    }
    if (auto* clicked = DefaultTeaser::ButtonClicked(view)) {
        const Ref<TeaserList> self(this);
        const Ref<core::feature::BaseTeaserable> teaserable(teaser->AssociatedTeaserable());
        // The click is passed on only while both the list and the teaserable exist; the view may
        // outlive the latter.
        clicked->Subscribe([self, teaserable] {
            auto* list = self.Get();
            auto* target = teaserable.Get();
            if (list && target) {
                list->TeaserClicked.Raise(*target);
            }
        });
    }
    holder->DestroyLoader();
    OnLoaded(*teaser);
}

// Removing B from holders A, B, C erases index 1 in both _holders and _removed. The others keep
// their relative order, so no new Sort is run.
void TeaserList::OnTeaserRemoved(TeaserHolder* holder) {
    const auto it = std::find_if(_holders.begin(), _holders.end(),
                                 [holder](const auto& held) { return held.get() == holder; });
    if (it == _holders.end()) {
        return;
    }
    // Kept alive until the hooks have run: the subscription that called us goes below.
    const std::shared_ptr<TeaserHolder> gone = *it;
    const auto index = static_cast<std::size_t>(it - _holders.begin());
    _holders.erase(it);
    // Moved into a local, so the subscription whose callback is running ends only when this method
    // returns, after OnRemoved.
    auto subscription = std::move(_removed[index]);
    _removed.erase(_removed.begin() + static_cast<std::ptrdiff_t>(index));
    _sortedHolders.erase(std::remove(_sortedHolders.begin(), _sortedHolders.end(), holder),
                         _sortedHolders.end());
    gone->DestroyHolder();
    OnRemoved(*gone->Teaser());
}

// Priorities are read anew on each run, so a changed one counts from the next Sort. A, B, C with
// priorities 20, 10, 10 become B, C, A; the stable sort keeps B before C.
void TeaserList::Sort() {
    std::vector<TeaserHolder*> sorted;
    sorted.reserve(_holders.size());
    for (const auto& holder : _holders) {
        sorted.push_back(holder.get());
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TeaserHolder* a, const TeaserHolder* b) {
                         return a->Teaser()->Priority() < b->Teaser()->Priority();
                     });
    SetSortedHolders(std::move(sorted));
}

void TeaserList::SetSortedHolders(std::vector<TeaserHolder*> sorted) {
    _sortedHolders = std::move(sorted);
    for (std::size_t rank = 0; rank < _sortedHolders.size(); ++rank) {
        // A holder whose object is gone is passed over but still uses up its rank.
        if (auto* rect = _sortedHolders[rank]->Holder()) {
            rect->GetObject().SetSiblingIndex(rank);
        }
    }
}

}  // namespace ui
