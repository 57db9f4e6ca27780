#pragma once
// Mailbox::FeatureData: every message of the running app as client records, and which
// message the last change touched (namespace features::social::Mailbox).
//
//   data.UpdateFromInitData(response);                   // "mailbox/get", in answer order
//   data.UpdateFromReceiveData(pushed);                  // appended, duplicates kept
//   if (auto m = data.GetMessageThatTriggeredAction()) Show(*m);
//
// Records are shared: a view keeps its record valid while pushes add, update or delete
// messages; an update rewrites the record in place, so the view sees the new content. An
// update is built into a copy first and applied only when the copy is whole, else the record
// stays as it was (its id logged). The store never sorts and never drops expired messages.
//
// Rules: main thread only. Reads, collects, updates and deletes act on the first record of
// an id.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/RewardHelper.h"
#include "features/social/mailbox/MailboxWire.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonValue.h"

namespace features::social::Mailbox {

enum class ModifiedBy { Init = 0, Delete = 1, Read = 2, Collect = 3, Received = 4, Update = 5 };

class FeatureData {
public:
    enum class MessageType { UnknownType = 0, System = 1, Offer = 2, News = 3, Refund = 4 };
    enum class Format { Default = 0, Large = 1 };

    struct Message {
        int Id = 0;
        std::string Background;
        SharedTextMap LocalizedTitle = std::make_shared<TextMap>();
        SharedTextMap LocalizedSubtitle = std::make_shared<TextMap>();
        SharedTextMap LocalizedText = std::make_shared<TextMap>();
        SharedTextMap LocalizedOpenButtonText = std::make_shared<TextMap>();
        // Placeholder name -> display text, in the template's order.
        std::vector<std::pair<std::string, std::string>> AllTextParameters;
        bool Pinned = false;
        std::string MobileEmitterType;
        foundation::json::Value MobileEmitterParams = foundation::json::Value::Object();
        bool AlreadyRead = false;
        std::optional<foundation::DateTime> SentAt;
        std::optional<foundation::DateTime> ExpiresAt;
        std::optional<foundation::DateTime> CollectedAt;
        MessageType Type = MessageType::UnknownType;
        std::string InternalType;
        Mailbox::FeatureData::Format Format = Format::Default;
        std::vector<core::data::RewardHelper::Reward> Rewards;
        std::vector<core::data::RewardHelper::Reward> CollectedRewards;

        bool HasRewards() const { return !Rewards.empty(); }
        bool IsSystemMessage() const { return Type == MessageType::System; }
        bool IsRefundMessage() const { return Type == MessageType::Refund; }
    };
    using MessagePtr = std::shared_ptr<Message>;

    const std::vector<MessagePtr>& Messages() const { return _messages; }
    int IdOfMessageWhichTriggeredAction() const { return _idOfMessageWhichTriggeredAction; }
    Mailbox::ModifiedBy ModifiedBy() const { return _modifiedBy; }
    bool NewMessageAvailable() const;

    void UpdateFromInitData(const Network::InitResponse& response);
    void UpdateFromReceiveData(const Network::BroadcastStateReceivedResponse& response);
    void UpdateFromUpdateData(const Network::BroadcastUpdatedResponse& response);
    void UpdateFromDeleteData(int messageId);
    void UpdateFromReadData(int messageId);
    void UpdateFromCollectData(const Network::RewardsCollectedResponse& response);
    MessagePtr GetMessageThatTriggeredAction() const;

    // Builds (or, with isUpdate, rebuilds) the record from the wire message; throws when the
    // message lacks meta or template, or its emitter or a date parameter does not parse. A
    // throw may leave the record half-built: build into a copy where that matters.
    static void SetMessageData(Message& record, const Network::CommonDataObjects::Message& wire,
                               bool isUpdate);

private:
    MessagePtr Find(int messageId) const;

    std::vector<MessagePtr> _messages;
    int _idOfMessageWhichTriggeredAction = 0;
    Mailbox::ModifiedBy _modifiedBy = ModifiedBy::Init;
};

}  // namespace features::social::Mailbox
