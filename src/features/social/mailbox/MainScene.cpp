/*
 * Drives the open mailbox popup. Initialize hooks up the delete window, the feature and the filter
 * buttons, then a routine creates one view per message, spread over time. User actions on a view
 * go to the feature as requests, and the feature's Updated event comes back through OnUpdated,
 * which refreshes, adds or removes views. The list of view pointers is the shared state: its order
 * is the display order, and filtering only hides entries.
 */
#include "features/social/mailbox/MainScene.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "features/social/mailbox/CollectScreen.h"
#include "features/social/mailbox/DeleteMessageWindow.h"
#include "features/social/mailbox/FilterButton.h"
#include "features/social/mailbox/MailboxFeature.h"
#include "features/social/mailbox/Message.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace features::social::Mailbox::Scenes {

namespace {

// A function-local static is built on first use, so it does not depend on the initialization order
// of other globals.
platform::engine::Ref<Main>& CurrentScene() {
    static platform::engine::Ref<Main> current;
    return current;
}

}  // namespace

Main* Main::Current() {
    return CurrentScene().Get();
}

void Main::Initialize(const core::scenes::SceneParameter&) {
    CurrentScene() = this;
    if (deleteMessageWindow) {
        _confirm = deleteMessageWindow->ConfirmClicked.SubscribeScoped(
            [this](int id, const std::string& type) {
                // The views go at once, without waiting for the answer. When the feature later
                // reports the deletion, RemoveViews finds nothing left to destroy but checks the
                // empty-list notice again.
                deleteMessageWindow->Hide();
                RemoveViews(id);
                if (_feature) {
                    _feature->RequestToDeleteMessage(id, type);
                }
            });
        _cancel = deleteMessageWindow->CancelClicked.SubscribeScoped(
            [this] { deleteMessageWindow->Hide(); });
    }
    _feature = Feature::Instance();
    // Weak pointers, because creation is spread over time and a message may be gone before its
    // turn; CreateViews skips those.
    std::vector<std::weak_ptr<FeatureData::Message>> records;
    if (_feature) {
        _updated = _feature->Updated.SubscribeScoped([this](Feature& f) { OnUpdated(f); });
        for (const auto& record : _feature->Data().Messages()) {
            records.push_back(record);
        }
    }
    UpdateNoMessage();
    StartRoutine(CreateViews(std::move(records)));
    if (filterAll) {
        filterAll->Click.Subscribe([this] { ShowAll(); });
    }
    if (filterGift) {
        filterGift->Click.Subscribe([this] { ShowGifts(); });
    }
    if (filterInfo) {
        filterInfo->Click.Subscribe([this] { ShowInfos(); });
    }
    ShowFilterLooks();
    StartRoutine(RebuildLayoutAtFixedStep());
}

// Takes the records by value so that the routine owns them while suspended; a reference to the
// local in Initialize would dangle after the first wait.
platform::engine::Routine Main::CreateViews(
    std::vector<std::weak_ptr<FeatureData::Message>> records) {
    for (std::size_t k = 0; k < records.size(); ++k) {
        // The first view appears without delay, so n records take n - 1 intervals.
        if (k > 0) {
            co_await platform::engine::WaitForSeconds{CreationInterval};
        }
        if (const auto record = records[k].lock()) {
            CreateView(record);
            // Sorted after each view, since the list is visible between the waits and a message
            // received meanwhile may already be in it.
            Sort();
        }
    }
}

platform::engine::Routine Main::RebuildLayoutAtFixedStep() {
    // Waits for a fixed update before marking the layout, rather than marking it in the middle of
    // the call that started the routine.
    co_await platform::engine::WaitForFixedUpdate{};
    if (scrollContent) {
        platform::ui::LayoutRebuilder::MarkLayoutForRebuild(*scrollContent);
    }
}

void Main::CreateView(const FeatureData::MessagePtr& record) {
    // Only the Large format has its own template; every other format uses the default one.
    const auto& builder = record->Format == FeatureData::Format::Large ? largeMessageTemplate
                                                                       : defaultMessageTemplate;
    if (!builder || !scrollContent) {
        return;
    }
    auto& object = platform::engine::Instantiate(builder, "Message", &scrollContent->GetObject());
    auto* view = object.GetComponent<Components::Message>();
    if (!view) {
        return;
    }
    // The handlers are attached before Initialize, so an event raised during it would not be
    // missed. They pass on ids and types rather than the record.
    view->Delete.Subscribe([this](int id, const std::string& type, int rewards) {
        if (deleteMessageWindow) {
            deleteMessageWindow->Show(id, type, rewards);
        }
    });
    view->Read.Subscribe([this](int id, const std::string& type) {
        if (_feature) {
            _feature->RequestToSetMessageToRead(id, type);
        }
    });
    view->Collect.Subscribe([this](int id, const std::string& type) {
        if (_feature) {
            _feature->RequestToCollectRewards(id, type);
        }
    });
    view->Expanded.Subscribe([this](Components::Message& expanded) { SnapTo(expanded); });
    view->Initialize(record);
    // Joins the list only after Initialize, because Sort and ApplyFilter dereference the view's
    // record.
    _initializedMessageObjects.push_back(view);
}

void Main::Sort() {
    // Stable, so messages that rank equal keep their places when another view is added.
    std::stable_sort(_initializedMessageObjects.begin(), _initializedMessageObjects.end(),
                     [](const Components::Message* a, const Components::Message* b) {
                         return ViewRules::ShowsBefore(*a->Record(), *b->Record());
                     });
    for (std::size_t i = 0; i < _initializedMessageObjects.size(); ++i) {
        // Copies the list order to the scene, where the sibling index sets the position among the
        // children.
        _initializedMessageObjects[i]->GetObject().SetSiblingIndex(i);
    }
}

// Each kind of change touches only the views it concerns. Received, Update and Collect need the
// message itself and do nothing to a view without it; Read and Delete work from the id alone.
void Main::OnUpdated(Feature& feature) {
    const auto& data = feature.Data();
    const auto message = data.GetMessageThatTriggeredAction();
    switch (data.ModifiedBy()) {
        case ModifiedBy::Received:
            UpdateNoMessage();
            if (message) {
                CreateView(message);
                Sort();
            }
            StartRoutine(RebuildLayoutAtFixedStep());
            break;
        case ModifiedBy::Update:
            if (message) {
                if (auto* view = FirstView(message->Id)) {
                    view->RefreshAll();
                }
            }
            break;
        case ModifiedBy::Read:
            // A message has no view while CreateViews is still on its way to it, so a missing one
            // is no error.
            if (auto* view = FirstView(data.IdOfMessageWhichTriggeredAction())) {
                view->RefreshReadState();
            }
            break;
        case ModifiedBy::Collect:
            if (!message) {
                break;
            }
            if (auto* view = FirstView(message->Id)) {
                view->RefreshCollectState();
            }
            // The collect screen opens only when there are rewards to present; the view is
            // refreshed either way.
            if (collectScreen && !message->CollectedRewards.empty()) {
                collectScreen->Show(message->CollectedRewards);
            }
            break;
        case ModifiedBy::Delete:
            RemoveViews(data.IdOfMessageWhichTriggeredAction());
            break;
        // Nothing to do here: the views are built from the feature's data in Initialize.
        case ModifiedBy::Init:
            break;
    }
}

Components::Message* Main::FirstView(int messageId) const {
    const auto found = std::find_if(
        _initializedMessageObjects.begin(), _initializedMessageObjects.end(),
        [messageId](const Components::Message* v) { return v->MessageId() == messageId; });
    return found == _initializedMessageObjects.end() ? nullptr : *found;
}

// Removes every view with this id, while FirstView finds just one.
void Main::RemoveViews(int messageId) {
    std::erase_if(_initializedMessageObjects, [messageId](Components::Message* view) {
        if (view->MessageId() != messageId) {
            return false;
        }
        // Destroyed in the same pass that drops the pointer, so the list keeps no pointer to a
        // dead view. The id has to be read before this.
        platform::engine::Object::DestroyImmediate(view->GetObject());
        return true;
    });
    UpdateNoMessage();
}

void Main::UpdateNoMessage() {
    if (noMessage) {
        // Looks at the feature's messages and not at the views, so a filter that hides everything
        // does not bring up the notice. Without a feature it is shown.
        noMessage->SetActive(!_feature || _feature->Data().Messages().empty());
    }
}

void Main::ApplyFilter(FilterStates filter) {
    for (auto* view : _initializedMessageObjects) {
        // Hidden views stay in the list at their sorted place, so changing the filter back needs
        // neither new views nor a sort.
        view->GetObject().SetActive(ViewRules::Passes(filter, *view->Record()));
    }
    _filterState = filter;
    ShowFilterLooks();
}

void Main::ShowFilterLooks() {
    // All buttons are switched off first and the current one on afterwards, so at most one is lit
    // whichever was lit before.
    for (auto* button : {filterAll, filterGift, filterInfo}) {
        if (button) {
            button->Set(false);
        }
    }
    FilterButton* current = _filterState == FilterStates::Gift   ? filterGift
                            : _filterState == FilterStates::Info ? filterInfo
                                                                 : filterAll;
    if (current) {
        current->Set(true);
    }
}

// Scrolls so that the given view lines up with the content's origin.
void Main::SnapTo(Components::Message& view) {
    if (!scrollContent) {
        return;
    }
    // The view has just changed its height, so the positions read below would be out of date
    // without an immediate rebuild.
    platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*scrollContent);
    const auto& content = *scrollContent;
    const double contentY = content.InverseTransformPoint(content.Position()).y;
    const double viewY = content.InverseTransformPoint(view.GetTransform().Position()).y;
    const auto anchored = content.AnchoredPosition();
    // Both heights are in the content's own space. With contentY 0 and a view at -600 the content
    // moves to y 600; x stays as it was.
    scrollContent->SetAnchoredPosition({anchored.x, contentY - viewY});
}

std::string Main::ShownSummary() const {
    int shown = 0;
    std::string first;
    for (const auto* view : _initializedMessageObjects) {
        // Counts the views the filter left active. The list is sorted, so the first hit is the
        // topmost title; with none the line reads "0 shown (all) | first: " and ends there.
        if (view->GetObject().ActiveSelf()) {
            if (shown == 0) {
                first = view->TitleText();
            }
            ++shown;
        }
    }
    return std::to_string(shown) + " shown (" + ViewRules::FilterName(_filterState) +
           ") | first: " + first;
}

void Main::OnDestroy() {
    // These handlers capture this, so they are released before the base class tears down; a later
    // update would otherwise call into a destroyed scene.
    _updated.Reset();
    _confirm.Reset();
    _cancel.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::social::Mailbox::Scenes
