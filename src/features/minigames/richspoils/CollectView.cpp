/*
 * Drives the texts around the board and passes the view's entry, exit and updates on to the
 * manager. Whether the lock or the pick text applies is asked of the manager's UserChoose each
 * time, not stored here. _needed caches the number last written to the pick text, which lets
 * Update poll each frame and rewrite and pulse only on a change.
 */
#include "features/minigames/richspoils/CollectView.h"

#include <string>
#include <utility>

#include "features/minigames/richspoils/CollectableManager.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::minigames::RichSpoils {

namespace {

void CollectViewShow(const platform::engine::Ref<ui::LocalizedText>& text, bool shown) {
    if (auto* label = text.Get()) {
        label->GetObject().SetActive(shown);
    }
}

const DataResponse* CollectViewRecord() {
    const auto* event = Event::Instance();
    return event && event->Data() ? &*event->Data() : nullptr;
}

}  // namespace

void CollectView::Initialize() {
    CustomSwitchViewController::Initialize();
    if (auto* board = manager.Get()) {
        board->Initialize();
    }
    CollectViewShow(lockTxt, false);
    CollectViewShow(pickTxt, false);
}

void CollectView::ShowLockOrPick() {
    // Without a manager this counts as no own suitcase, so the lock text shows.
    const bool own = manager && manager->UserChoose();
    CollectViewShow(lockTxt, !own);
    CollectViewShow(pickTxt, own);
}

void CollectView::Open(std::function<void()> completion) {
    if (IsOpen()) {
        return;
    }
    if (auto* board = manager.Get(); board && !_tappedSubscribed) {
        // The flag outlives an opening, so opening the view again does not add a second tap
        // handler.
        _tappedSubscribed = true;
        const platform::engine::Ref<CollectView> self(this);
        _tapped = board->OnTapSuitcaseEvent.SubscribeScoped([self] {
            if (auto* view = self.Get()) {
                view->UpdateText();
            }
        });
    }
    const auto* record = CollectViewRecord();
    if (auto* round = roundTxt.Get()) {
        round->SetReplacements("amount", std::to_string(record ? record->Round : 0), "", "");
    }
    if (roundTxtAnim.target) {
        roundTxtAnim.MoveAnimation(1);
    }
    ShowLockOrPick();
    if (manager && manager->UserChoose()) {
        // Forces UpdatePickText to write: if Needed was 6 at the last opening and is 6 again, the
        // cached 6 would make it return early.
        _needed = -1;
        UpdatePickText();
        if (pickOpenTxtAnim.target) {
            pickOpenTxtAnim.MoveAnimation(1);
        }
    } else if (lockTxtAnim.target) {
        lockTxtAnim.MoveAnimation(1);
    }
    // Texts first: without entry animations the entry finishes within the base's Open.
    CustomSwitchViewController::Open(std::move(completion));
}

bool CollectView::UpdatePickText() {
    const auto* record = CollectViewRecord();
    if (!record || record->Needed == _needed) {
        return false;
    }
    if (record->IsOffer()) {
        CollectViewShow(lockTxt, false);
        CollectViewShow(pickTxt, false);
        // Returns before _needed is stored, so the number still counts as new when the offer ends.
        // The next call then brings the pick text back.
        return false;
    }
    if (auto* pick = pickTxt.Get()) {
        pick->GetObject().SetActive(true);
        pick->SetReplacements("amount", std::to_string(record->Needed), "", "");
    }
    _needed = record->Needed;
    return true;
}

void CollectView::Pulse() {
    if (pickScaleTxtAnim.target) {
        // The scaling is given the end of the opening move, the same data Open animates the pick
        // text with.
        pickScaleTxtAnim.ScaleAnimation(pickOpenTxtAnim.end);
    }
}

void CollectView::UpdateText() {
    const bool own = manager && manager->UserChoose();
    // Tested before ShowLockOrPick, which activates the pick text; the other way round this would
    // find it active and not pulse on the change from lock to pick.
    if (own && pickTxt && !pickTxt->GetObject().ActiveSelf()) {
        Pulse();
    }
    ShowLockOrPick();
}

void CollectView::UpdateView() {
    if (auto* board = manager.Get()) {
        board->UpdateView();
    }
    // The result is dropped, so a change picked up here updates the text without a pulse; the next
    // Update finds _needed already equal.
    UpdatePickText();
}

void CollectView::Update() {
    if (manager && manager->UserChoose() && UpdatePickText()) {
        Pulse();
    }
}

void CollectView::OnEnterComplete(ui::SwitchViewController& view) {
    if (auto* board = manager.Get()) {
        board->OnEnterView();
    }
    CustomSwitchViewController::OnEnterComplete(view);
}

void CollectView::OnExitComplete(ui::SwitchViewController& view, bool instant) {
    CustomSwitchViewController::OnExitComplete(view, instant);
    if (auto* board = manager.Get()) {
        // This stops the glow as well; the next entry schedules it again through OnEnterView.
        board->HideAllSuitcases();
    }
}

}  // namespace features::minigames::RichSpoils
