/*
 * Connects the mailbox's network controller to its local store. Data enters as push messages,
 * which the controller's socket parses and raises as events, or as answers to the Request methods;
 * both paths change _data and then call SetDirty. InitializeAsync has to run before any Request
 * method, because those dereference _networking without a check and it is null until then.
 */
#include "features/social/mailbox/MailboxFeature.h"

#include <utility>

#include "core/data/RewardHelper.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::social::Mailbox {

using Network::MailboxSocket;

Feature::Feature() = default;
Feature::~Feature() = default;

// Contains no co_await, so the task finishes without waiting for the mailbox to load. The result
// of the load arrives later in the callback passed to RequestInitData.
platform::engine::Task<void> Feature::InitializeAsync() {
    // Must come first: the push handlers, the subscriptions and the initial request below all go
    // through _networking.
    _networking = std::make_unique<Network::Controller>(*this);
    for (const auto key :
         {MailboxSocket::BroadcastMailboxParserKey, MailboxSocket::UserMailboxParserKey}) {
        // The key is captured by value because the loop variable is gone when a message arrives.
        // It is passed on to ParseMessage, which is how one handler body serves both channels.
        ListenToPush(std::string(key), [this, key](const foundation::json::Value& message) {
            _networking->Socket().ParseMessage(key, message);
        });
    }
    // This subscription and the two after it hold a bare this, since they sit on the controller,
    // which the feature owns. The requests use a Ref instead, because an answer may come after the
    // feature is destroyed.
    _networking->BroadcastMessageReceived.Subscribe(
        [this](const Network::BroadcastStateReceivedResponse& response) {
            _data.UpdateFromReceiveData(response);
            SetDirty();
        });
    // Ends in the same store update as the callback of RequestToDeleteMessage.
    _networking->BroadcastMessageDeleted.Subscribe([this](int messageId) {
        _data.UpdateFromDeleteData(messageId);
        SetDirty();
    });
    _networking->BroadcastMessageUpdated.Subscribe(
        [this](const Network::BroadcastUpdatedResponse& response) {
            _data.UpdateFromUpdateData(response);
            SetDirty();
        });
    const platform::engine::Ref<Feature> self(this);
    RequestInitData([self](const Network::InitResponse&) {
        if (auto* feature = self.Get()) {
            feature->AddTeaser();
        }
    });
    co_return;
}

void Feature::RequestInitData(std::function<void(const Network::InitResponse&)> callback) {
    const platform::engine::Ref<Feature> self(this);
    _networking->RequestInitData(
        [self, callback = std::move(callback)](const Network::InitResponse& response) {
            // If the feature is gone, the answer is dropped and the caller's callback does not run
            // either.
            auto* feature = self.Get();
            if (!feature) {
                return;
            }
            // The store is filled before the callback runs, so a callback such as the one adding
            // the teaser already sees the new messages.
            feature->_data.UpdateFromInitData(response);
            feature->SetDirty();
            // An empty callback is allowed; calling an empty std::function would throw.
            if (callback) {
                callback(response);
            }
        });
}

// Nothing changes locally when the request is sent. The message stays unread in the store until
// the controller calls back, and the id used then is the one it reports.
void Feature::RequestToSetMessageToRead(int messageId, const std::string& messageType) {
    const platform::engine::Ref<Feature> self(this);
    _networking->RequestToSetMessageToRead(messageId, messageType, [self](int id) {
        if (auto* feature = self.Get()) {
            feature->_data.UpdateFromReadData(id);
            feature->SetDirty();
        }
    });
}

void Feature::RequestToCollectRewards(int messageId, const std::string& messageType) {
    const platform::engine::Ref<Feature> self(this);
    _networking->RequestCollectRewards(messageId, messageType,
                                       [self](const Network::RewardsCollectedResponse& response) {
                                           if (auto* feature = self.Get()) {
                                               // The whole response goes to the store, not just an
                                               // id as with read and delete.
                                               feature->_data.UpdateFromCollectData(response);
                                               feature->SetDirty();
                                           }
                                       });
}

void Feature::RequestToDeleteMessage(int messageId, const std::string& messageType) {
    const platform::engine::Ref<Feature> self(this);
    _networking->RequestToDeleteMessage(messageId, messageType, [self](int id) {
        if (auto* feature = self.Get()) {
            feature->_data.UpdateFromDeleteData(id);
            feature->SetDirty();
        }
    });
}

void Feature::ShowMessages() {
    // Without a running scenes manager the call does nothing.
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(MainSceneAddress));
    }
}

std::optional<core::feature::TeaserList> Feature::GetBarTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(FeatureBarTeaserAddress));
}

// Edits the key in place and leaves the reward alone. Neither new name equals one of the old
// names, so the order of the two calls does not matter.
void Feature::HandleReward(std::string& key, core::data::SerializedReward& /*reward*/) {
    core::data::RewardHelper::RemapKey(key, "vovedarowheeltoken", "vovedaro-wheel-token");
    core::data::RewardHelper::RemapKey(key, "vovedarowheelticket", "vovedaro-wheel-ticket");
}

}  // namespace features::social::Mailbox
