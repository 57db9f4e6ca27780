/*
 * Runs one game teaser at a time through loading, showing and closing. Activate either starts a
 * load or, when another feature holds the slot, closes the shown panel and waits for Deactivated.
 * StartLoading puts up the loader and its timers, and OnViewLoaded replaces it with the panel. A
 * swipe, a failed activation and a withdrawn teaser all end through the teaser's Removed event in
 * OnTeaserRemoved, which clears the state. _isLoading covers closing as well as loading and blocks
 * further requests. The callbacks hold Ref or weak_ptr and check them before use.
 */
#include "features/lobby/playteasers/GameTeaser.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "core/feature/BaseTeaserable.h"
#include "core/feature/Teaser.h"
#include "features/lobby/featurebar/TeaserNames.h"
#include "features/lobby/playteasers/GameTeaserLoader.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace features::lobby {

namespace ExtensionMethods = foundation::ExtensionMethods;
using core::feature::BaseTeaserable;
using platform::engine::Object;
using platform::engine::Ref;

void GameTeaser::Activate(BaseTeaserable& teaserable) {
    if (_isLoading || _activeTeaserable.Get() == &teaserable) {
        return;
    }
    if (!_activeTeaserable) {
        StartLoading(teaserable);
        return;
    }
    // The shown panel finishes its exit animation before the next one loads.
    const Ref<GameTeaser> self(this);
    const Ref<BaseTeaserable> next(teaserable);
    // Subscribed before DeactivateCurrent, so that Deactivated is caught even if the close ends at
    // once. The subscription serves one switch and is reset when it fires; a feature gone by then
    // leaves the slot idle.
    _pendingSwitch = Deactivated.SubscribeScoped([self, next] {
        auto* slot = self.Get();
        if (!slot) {
            return;
        }
        slot->_pendingSwitch.Reset();
        slot->_isLoading = false;
        if (auto* waiting = next.Get()) {
            slot->StartLoading(*waiting);
        }
    });
    DeactivateCurrent();
}

void GameTeaser::DeactivateCurrent() {
    auto* view = _active.Get();
    if (!view) {
        return;
    }
    // Stays set until OnTeaserRemoved, so Activate is ignored during the exit animation.
    _isLoading = true;
    view->Close();
}

void GameTeaser::StartLoading(BaseTeaserable& teaserable) {
    auto teasers = teaserable.GetTeaser(core::feature::TeaserType::Game);
    // Checked before any state changes, so a feature without a usable teaser leaves the slot idle.
    // The first entry alone is used, even if more are offered.
    if (!teasers || teasers->empty() || !teasers->front()) {
        return;
    }
    _teaser = teasers->front();
    _isLoading = true;
    _name = TeaserableTypeName(_teaser->AssociatedTeaserable());

    if (!gameViewTeaserLoader.empty()) {
        if (Object* object = platform::engine::Instantiate(gameViewTeaserLoader, &GetObject())) {
            object->SetName("Loader:" + _name);
            _loader = object->GetComponent<GameTeaserLoader>();
            if (!_loader) {
                foundation::Log::Warning(
                    "Game teaser loader '" + gameViewTeaserLoader + "' has no GameTeaserLoader",
                    foundation::LogChannel::TeaserSystem);
                Object::Destroy(*object);
            }
        }
    }
    if (auto* loader = _loader.Get()) {
        if (!loader->loaderCanvasGroup) {
            loader->loaderCanvasGroup =
                &loader->GetObject().AddComponent<platform::ui::CanvasGroup>();
        }
        loader->LoaderCanvasGroup()->SetAlpha(0);
        // A fast load never shows the loader.
        const Ref<GameTeaserLoader> shown(loader);
        ExtensionMethods::DelayActionWithId(
            *this, LoaderActionId,
            [shown] {
                if (auto* visible = shown.Get(); visible && visible->LoaderCanvasGroup()) {
                    visible->LoaderCanvasGroup()->SetAlpha(1);
                }
            },
            LoaderDelay);
    }
    // Set before the view exists: Active() is already true while loading.
    _activeTeaserable = teaserable;

    const std::weak_ptr<core::Teasers::Teaser> weakTeaser = _teaser;
    if (auto* loader = _loader.Get()) {
        // The swipe doesn't clean up the slot itself; it removes the teaser, whose Removed event
        // then leads to OnTeaserRemoved.
        _loaderClosed = loader->Closed.SubscribeScoped([weakTeaser] {
            if (auto teaser = weakTeaser.lock()) {
                teaser->Remove();
            }
        });
        const Ref<GameTeaser> self(this);
        const Ref<GameTeaserLoader> room(loader);
        // Until this fires the page keeps its present area. A view loaded after 0.2 s clears the
        // timer, so the page goes straight to the panel's area instead of being resized twice.
        ExtensionMethods::DelayActionWithId(
            *this, ViewportActionId,
            [self, room] {
                auto* slot = self.Get();
                auto* shown = room.Get();
                if (slot && shown && shown->WebViewViewport()) {
                    slot->ContentUpdate.Raise(*shown->WebViewViewport());
                }
            },
            LoaderDelay);
    }
    const Ref<GameTeaser> self(this);
    // Subscribed before Load, so a removal while the view is still loading also resets the slot.
    _removed = _teaser->Removed.SubscribeScoped([self] {
        if (auto* slot = self.Get()) {
            slot->OnTeaserRemoved();
        }
    });
    Activated.Raise();

    // The local copy keeps the teaser alive through Load, even if a removal during the call resets
    // _teaser.
    const auto loading = _teaser;
    loading->Load([self, weakTeaser](Object& view) {
        auto* slot = self.Get();
        const auto teaser = weakTeaser.lock();
        // A view can arrive after its teaser was removed or replaced. It belongs to no current
        // state then and is destroyed here, as OnTeaserRemoved never saw it.
        if (!slot || !teaser || slot->_teaser != teaser) {
            Object::Destroy(view);
            return;
        }
        slot->OnViewLoaded(view);
    });
}

void GameTeaser::OnViewLoaded(Object& view) {
    ExtensionMethods::ClearDelayedActionWithId(*this, ViewportActionId);
    ExtensionMethods::ClearDelayedActionWithId(*this, LoaderActionId);
    // Stored before the try block, because on a failure OnTeaserRemoved destroys whatever _view
    // refers to.
    _view = view;
    try {
        auto* panel = view.GetComponent<ui::DefaultGameTeaser>();
        if (!panel) {
            throw std::runtime_error("the view has no DefaultGameTeaser");
        }
        _active = panel;
        panel->Activate();
    } catch (const std::exception& e) {
        _isLoading = false;
        _active.Reset();
        foundation::Log::Error(
            std::string("GameViewTeaser couldn't be loaded.\nException: ") + e.what(),
            foundation::LogChannel::TeaserSystem);
        // Ended as on a removal: the page gets its area back and the next tap loads anew.
        if (auto teaser = _teaser) {
            // Called on a copy, since OnTeaserRemoved resets _teaser while Remove is still
            // running.
            teaser->Remove();
        }
        return;
    }
    _isLoading = false;
    view.SetParent(&GetObject(), false);
    view.SetName(_name);
    if (auto* panel = _active.Get()) {
        if (auto* area = panel->webViewViewport.Get()) {
            ContentUpdate.Raise(platform::ui::EnsureRect(*area));
        } else {
            foundation::Log::Warning("Game teaser '" + _name + "' has no web view viewport",
                                     foundation::LogChannel::TeaserSystem);
        }
    }
    // Dropped before the loader goes, so its Closed event can no longer remove the teaser now
    // shown.
    _loaderClosed.Reset();
    if (auto* loader = _loader.Get()) {
        Object::Destroy(loader->GetObject());
    }
    _loader.Reset();
}

void GameTeaser::OnTeaserRemoved() {
    ExtensionMethods::ClearDelayedActionWithId(*this, ViewportActionId);
    ExtensionMethods::ClearDelayedActionWithId(*this, LoaderActionId);
    // Deactivated may start the next teaser at once: what goes is taken first.
    const Ref<Object> view = _view;
    const Ref<GameTeaserLoader> loader = _loader;
    // This method runs inside the Removed callback; moving the subscription to a local keeps it
    // until the end and leaves _removed free for the next teaser.
    auto removed = std::move(_removed);
    _loaderClosed.Reset();
    _teaser.reset();
    _view.Reset();
    _loader.Reset();
    _isLoading = false;
    _active.Reset();
    _activeTeaserable.Reset();
    // Raised with the slot already idle, because a waiting switch calls StartLoading from here and
    // fills the members again. Only the locals are used afterwards, so the new teaser's view and
    // loader are not destroyed.
    Deactivated.Raise();
    if (auto* object = view.Get()) {
        Object::Destroy(*object);
    }
    if (auto* object = loader.Get()) {
        Object::Destroy(object->GetObject());
    }
}

// Drops the subscriptions and the teaser without raising Deactivated.
void GameTeaser::OnDestroy() {
    _removed.Reset();
    _loaderClosed.Reset();
    _pendingSwitch.Reset();
    _teaser.reset();
}

}  // namespace features::lobby
