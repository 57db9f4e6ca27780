#pragma once
// Components::Message: one message of the mailbox scene (namespace
// features::social::Mailbox::Components): the collapsed header with its badges and the
// refund's reward line, the main action button and the expandable body. It reports the
// player's intentions through its events and never calls the network; the message type it
// passes is the record's InternalType.
//
//   view.Read.Subscribe([&](int id, const std::string& type) {
//   mailbox.RequestToSetMessageToRead(id, type); }); view.Initialize(record);      // the shared
//   record: a later update shows on RefreshAll
//
// Rules: main thread only; Start wires the button and the body, so Initialize may come first.

#include <string>

#include "features/social/mailbox/MailboxData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}
namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class RemoteImage;
}

namespace features::social::Mailbox::Components {

class MainActionButton;
class MessageBody;

class Message : public platform::engine::Component {
public:
    static constexpr std::string_view BackgroundAssetsRootPath = "mailbox/backgrounds";
    static constexpr double RefundSubtitleHeight = 37.5;
    static constexpr double SubtitleHeight = 72.5;

    // --- Set in the template
    ui::RemoteImage* background = nullptr;
    MainActionButton* mainActionButton = nullptr;
    MessageBody* body = nullptr;
    platform::ui::Text* sentDate = nullptr;
    platform::ui::Text* title = nullptr;
    platform::ui::Text* subtitle = nullptr;
    platform::engine::Object* notReadYetBadge = nullptr;
    platform::engine::Object* pinnedBadge = nullptr;
    foundation::SkinableImage* rewardIcon = nullptr;
    foundation::SkinableText* rewardAmount = nullptr;

    platform::engine::Event<int, const std::string&, int> Delete;
    platform::engine::Event<int, const std::string&> Read;
    platform::engine::Event<int, const std::string&> Collect;
    platform::engine::Event<Message&> Expanded;

    void Initialize(FeatureData::MessagePtr record);
    void RefreshAll();
    void RefreshReadState();
    void RefreshCollectState();
    void OnDeleteClicked();

    int MessageId() const { return _data ? _data->Id : 0; }
    bool IsPinned() const { return _data && _data->Pinned; }
    bool HasRewards() const { return _data && _data->HasRewards(); }
    bool IsSystemMessage() const { return _data && _data->IsSystemMessage(); }
    const FeatureData::MessagePtr& Record() const { return _data; }
    // The title as shown.
    std::string TitleText() const;

protected:
    void Start() override;

private:
    void SetUp();
    void SetUpHeaderReward();
    double DeltaHeight(bool expanded) const;
    void Resize(bool expanded);
    void OnToggled(bool expanded);
    void OnCollect();
    platform::engine::Routine ExpandedNextFrame();

    FeatureData::MessagePtr _data;
};

}  // namespace features::social::Mailbox::Components
