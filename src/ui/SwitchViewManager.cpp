/*
 * Keeps one page shown by reacting to the pages' own Activated events. Whether a followed page is
 * activated by name, by going back or directly by other code, the event arrives in
 * OnViewActivated, which records the page in the history, sends the other active pages away and
 * raises SubViewActivated. Init sets up these subscriptions, so the operations that depend on them
 * call it first.
 */
#include "ui/SwitchViewManager.h"

#include <algorithm>
#include <cctype>

#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "ui/SwitchViewController.h"

namespace ui {
namespace {

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    // Sizes are compared first because std::equal reads as many characters from b as a has. The
    // lambda takes unsigned char since std::tolower is undefined for negative values.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

std::vector<SwitchViewController*> SwitchViewManager::Views() const {
    std::vector<SwitchViewController*> views;
    for (auto* child : GetObject().Children()) {
        if (auto* view = child->GetComponent<SwitchViewController>()) {
            views.push_back(view);
        }
    }
    return views;
}

SwitchViewController* SwitchViewManager::ActiveView() const {
    for (auto* view : Views()) {
        if (view->IsActive()) {
            return view;
        }
    }
    return nullptr;
}

std::vector<SwitchViewController*> SwitchViewManager::ViewHistory() const {
    std::vector<SwitchViewController*> history;
    for (const auto& entry : _viewHistory) {
        history.push_back(entry.Get());
    }
    return history;
}

void SwitchViewManager::Init() {
    if (_initialized) {
        return;
    }
    const auto views = Views();
    for (auto* view : views) {
        _subscriptions.push_back(view->Activated.SubscribeScoped(
            [this](SwitchViewController& v, bool instant) { OnViewActivated(v, instant); }));
    }
    // Switching the objects off directly bypasses Deactivate, so no exit animation plays and no
    // Deactivated is raised.
    for (auto* view : views) {
        view->GetObject().SetActive(false);
    }
    if (auto* initial = _initialActiveView.Get()) {
        // The children were just hidden, so an initial page still active lies outside them. Its
        // Activate would return early, hence the direct history entry.
        if (initial->GetObject().ActiveSelf()) {
            _viewHistory.emplace_back(initial);
        } else {
            initial->Activate(false);
        }
    }
    _initialized = true;
}

SwitchViewController* SwitchViewManager::GetView(const std::string& viewName) {
    Init();
    for (auto* view : Views()) {
        if (SameNameIgnoringCase(view->GetObject().Name(), viewName)) {
            return view;
        }
    }
    return nullptr;
}

void SwitchViewManager::ActivateViewByName(const std::string& viewName, bool instant) {
    Init();
    if (auto* view = GetView(viewName)) {
        view->Activate(instant);
        return;
    }
    foundation::Log::Error("The SwitchViewController \"" + viewName +
                           "\" doesn't exist under this SwitchViewManager!");
}

bool SwitchViewManager::ActivatePreviousView() {
    Init();
    if (_viewHistory.size() < 2) {
        return false;
    }
    // With history A, B, C this drops C and activates B. OnViewActivated then finds B already last
    // and does not push it again, leaving A, B.
    _viewHistory.pop_back();
    if (auto* previous = _viewHistory.back().Get()) {
        previous->Activate(false);
    }
    return true;
}

void SwitchViewManager::ClearViewHistory() {
    _viewHistory.clear();
    // The history restarts with one entry, empty when no page is shown, so ActivatePreviousView
    // returns false until another page is activated.
    _viewHistory.emplace_back(ActiveView());
}

void SwitchViewManager::DeactivateAllActiveViews(bool instant) {
    Init();
    for (auto* view : Views()) {
        if (view->IsActive()) {
            view->Deactivate(instant);
        }
    }
}

void SwitchViewManager::OnViewActivated(SwitchViewController& view, bool instant) {
    if (_viewHistory.empty() || _viewHistory.back().Get() != &view) {
        _viewHistory.emplace_back(&view);
    }
    std::vector<SwitchViewController*> others;
    for (auto* other : Views()) {
        // A page already exiting reports IsActive false and is left to finish its own exit.
        if (other != &view && other->IsActive()) {
            others.push_back(other);
        }
    }
    for (auto* other : others) {
        other->Deactivate(instant);
    }
    SubViewActivated.Raise(view);
}

}  // namespace ui
