#pragma once
// Mailbox::Feature: the player's mailbox (namespace features::social::Mailbox; log channel
// "mailbox").
//
//   auto* mailbox = Mailbox::Feature::Instance();
//   if (mailbox && mailbox->NewMessageAvailable()) ShowBadge();
//   mailbox->RequestToCollectRewards(message.Id, message.InternalType);
//   auto s = mailbox->Updated.SubscribeScoped([](Feature& f) { f.Data().ModifiedBy(); ... });
//
// Start-up: InitializeAsync listens to "_broadcast_mailbox" and "_user_mailbox", sends
// "mailbox/get" and returns; only a successful answer fills the store and registers the bar
// teaser, so after a failed load there is no teaser for the run while pushes still fill the
// store. Every store change marks the feature dirty (Updated once per frame).
//
// Rewards: "vovedarowheeltoken" and "vovedarowheelticket" become "vovedaro-wheel-token" and
// "vovedaro-wheel-ticket" for the whole app.
//
// Rules: main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/feature/BaseFeature.h"
#include "features/social/mailbox/MailboxController.h"
#include "features/social/mailbox/MailboxData.h"

namespace features::social::Mailbox {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view FeatureBarTeaserAddress = "mailbox/prefabs/Bar Teaser";
    static constexpr std::string_view MainSceneAddress = "mailbox/scenes/main";

    Feature();
    ~Feature() override;

    FeatureData& Data() { return _data; }
    const FeatureData& Data() const { return _data; }
    bool NewMessageAvailable() const { return _data.NewMessageAvailable(); }
    // None before InitializeAsync ran.
    Network::Controller* Networking() { return _networking.get(); }

    void RequestInitData(std::function<void(const Network::InitResponse&)> callback);
    void RequestToSetMessageToRead(int messageId, const std::string& messageType);
    void RequestToCollectRewards(int messageId, const std::string& messageType);
    void RequestToDeleteMessage(int messageId, const std::string& messageType);
    static void ShowMessages();

    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    void HandleReward(std::string& key, core::data::SerializedReward& reward) override;

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    FeatureData _data;
    std::unique_ptr<Network::Controller> _networking;
};

}  // namespace features::social::Mailbox
