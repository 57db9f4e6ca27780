#pragma once
// Scenes::Main: the mailbox popup "mailbox/scenes/main" (namespace
// features::social::Mailbox::Scenes). One message view per stored message, the k-th created
// k x 0.1 s after opening, pinned and newest first; three filters; the delete window; the
// collect screen; and every store change while it is open (the feature raises Updated once per
// frame, so only a frame's last change is followed).
//
// A scheduled creation holds its record weakly: a message deleted before its turn gets no
// view. A new view shows whatever filter is current.
//
// Rules: main thread only; at most one open at a time (Current).

#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/social/mailbox/MailboxData.h"
#include "features/social/mailbox/MailboxViewRules.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace features::social::Mailbox {
class Feature;
namespace Components {
class Message;
}
}  // namespace features::social::Mailbox

namespace features::social::Mailbox::Scenes {

class CollectScreen;
class DeleteMessageWindow;
class FilterButton;

class Main : public core::scenes::SceneController {
public:
    static constexpr double CreationInterval = 0.1;

    // --- Set in the scene
    DeleteMessageWindow* deleteMessageWindow = nullptr;
    platform::engine::TemplateBuilder defaultMessageTemplate;
    platform::engine::TemplateBuilder largeMessageTemplate;
    platform::ui::RectTransform* scrollContent = nullptr;
    platform::ui::ScrollRect* scrollView = nullptr;
    FilterButton* filterAll = nullptr;
    FilterButton* filterGift = nullptr;
    FilterButton* filterInfo = nullptr;
    CollectScreen* collectScreen = nullptr;
    platform::engine::Object* noMessage = nullptr;

    static Main* Current();

    const std::vector<Components::Message*>& Views() const { return _initializedMessageObjects; }
    FilterStates Filter() const { return _filterState; }
    // "<n> shown (<filter>) | first: <title>" of the views shown, in display order.
    std::string ShownSummary() const;

    void ShowAll() { ApplyFilter(FilterStates::All); }
    void ShowGifts() { ApplyFilter(FilterStates::Gift); }
    void ShowInfos() { ApplyFilter(FilterStates::Info); }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::engine::Routine CreateViews(std::vector<std::weak_ptr<FeatureData::Message>> records);
    platform::engine::Routine RebuildLayoutAtFixedStep();
    void CreateView(const FeatureData::MessagePtr& record);
    void Sort();
    void OnUpdated(Feature& feature);
    void RemoveViews(int messageId);
    void UpdateNoMessage();
    void ApplyFilter(FilterStates filter);
    void ShowFilterLooks();
    void SnapTo(Components::Message& view);
    Components::Message* FirstView(int messageId) const;

    Feature* _feature = nullptr;
    std::vector<Components::Message*> _initializedMessageObjects;
    FilterStates _filterState = FilterStates::All;
    platform::engine::Subscription _updated;
    platform::engine::Subscription _confirm;
    platform::engine::Subscription _cancel;
};

}  // namespace features::social::Mailbox::Scenes
