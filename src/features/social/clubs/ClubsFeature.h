#pragma once
// Clubs::Feature: the player's clubs state and its membership flows (namespace
// features::social::Clubs; log channel "clubs").
//
//   auto* clubs = Clubs::Feature::Instance();
//   if (clubs && clubs->IsUserInClub()) Show(clubs->MyClub()->name, clubs->ClubMembers());
//   clubs->JoinClub();                        // random join: a popup, then the join in 4 s
//   auto s = clubs->MessagesChanged.SubscribeScoped([](const auto& messages) { ... });
//
// Loading: InitializeAsync starts the load and returns. The load sends the state, options
// and (with a remembered choice) settings requests together; only when state and options
// both answered does the feature listen to "_user_clubs" and share purchases. A failed load
// stays failed until the next start of the app.
//
// State: records are shared (std::shared_ptr), so views keep valid ones when a push replaces
// them; messages are values. Every change marks the feature dirty (Updated once per frame);
// message changes also raise MessagesChanged.
//
// Persisted: "clubs.anonymizePayments" (1/0), "clubs.lastLevel", "clubs.lastRank",
// "clubs.lastClubUuid"; a change of club deletes level and rank.
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "core/l10n/TextReplacement.h"
#include "features/social/clubs/ClubsData.h"
#include "features/social/clubs/PopupLayouts.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"

namespace platform::device {
struct StoreProduct;
}

namespace features::social::Clubs {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view SocketKey = "_user_clubs";
    static constexpr std::string_view MainSceneAddress = "clubs/scenes/Clubs";
    static constexpr std::string_view PopupSceneAddress = "clubs/scenes/ClubsPopup";
    static constexpr std::string_view InviteSceneAddress = "clubs/scenes/invitefriend";
    static constexpr std::string_view BarTeaserAddress = "clubs/teaser/Bar Teaser";
    static constexpr std::string_view FeatureTeaserAddress = "clubs/teaser/Feature Teaser";
    static constexpr std::string_view AnonymizePaymentsKey = "clubs.anonymizePayments";
    static constexpr std::string_view LastLevelKey = "clubs.lastLevel";
    static constexpr std::string_view LastRankKey = "clubs.lastRank";
    static constexpr std::string_view LastClubUuidKey = "clubs.lastClubUuid";
    // The random join's wait after its popup.
    static constexpr double RandomJoinDelay = 4.0;

    // What the feature reaches of the app; each hook's empty default is noted.
    struct Services {
        // Unix seconds of the server. Empty: DataManager::CurrentServerTime.
        std::function<std::int64_t()> serverTime;
        // The player's user id and level. Empty: the running data manager's user.
        std::function<std::string()> userId;
        std::function<int()> level;
        // Opens a clubs popup. Empty: the popup scene through the running scene manager.
        std::function<void(const PopupLayouts::PopupData&)> showPopup;
        // Opens a popup scene of the feature. Empty: the running scene manager.
        std::function<void(const std::string&, std::optional<foundation::SceneParameter>)>
            showPopupScene;
        // The per-build club invite base address. Empty: the build settings' "clubInviteUrl".
        std::function<std::string()> inviteLinkBase;
        // Opens the joker bail-out when the wallet holds fewer jokers; whether it did. Empty:
        // the running data manager's user (false without one).
        std::function<bool(int jokers)> tryJokerBailout;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    Feature();
    ~Feature() override;

    platform::engine::Event<const std::vector<Message>&> MessagesChanged;

    // --- Read access
    const ClubsConfig& Config() const { return _config; }
    const std::shared_ptr<Member>& Me() const { return _me; }
    const std::shared_ptr<Club>& MyClub() const { return _myClub; }
    const std::shared_ptr<ClubChallenge>& Challenge() const { return _challenge; }
    const std::shared_ptr<Rudevav>& ClubRudevav() const { return _rudevav; }
    const std::optional<std::string>& UUID() const { return _uuid; }
    const std::vector<std::string>& AvailableLogos() const { return _availableLogos; }
    const std::vector<std::string>& AvailableLocales() const { return _availableLocales; }
    // Pending while no state is held.
    Member::UserStatus MyStatus() const;
    bool IsUserInClub() const;
    bool IsUserClubLeader() const;
    // Leader, best contributors, confirmed members by last activity, requests; built anew.
    std::vector<std::shared_ptr<Member>> ClubMembers() const;
    std::vector<std::shared_ptr<Member>> RequestingMembers() const;
    std::shared_ptr<Member> GetClubMember(const std::string& userId) const;
    std::optional<std::vector<Message>> Messages() const { return _messages; }
    bool HasNewMessages() const;
    // Rank 0 (levelMax 1, no levelMin) followed by the stored path.
    std::vector<std::shared_ptr<ClubRank>> AllRanks() const;
    std::shared_ptr<ClubRank> GetRankFromIndex(int number) const;
    std::shared_ptr<ClubRank> GetClubRankFromLevel(int level) const;
    int UnlockLevel() const override;
    bool HasUserNotification() const override;
    // Whether the load got both the state and the options.
    bool IsLoaded() const { return _loaded; }

    static std::string SomeoneString();
    // The slug's translation with its placeholders filled; the slug itself without texts.
    static std::string Translated(
        const std::string& slug,
        const std::optional<core::l10n::TextReplacement>& replacements = std::nullopt);
    static std::optional<bool> AnonymizePayments();
    static std::optional<int> LastLevel();
    static std::optional<int> LastRank();
    static std::optional<std::string> LastClubUuid();
    static void SetAnonymizePayments(std::optional<bool> value);
    static void SetLastLevel(std::optional<int> value);
    static void SetLastRank(std::optional<int> value);
    static std::int64_t ServerTimeSeconds();
    // The player's level (the level hook, else the running data manager's user; 0 without).
    static int UserLevel();
    static bool TryJokerBailout(int jokers);
    static std::string OwnUserId();

    // --- Changes (each marks the feature dirty)
    void SetUserClub(const ClubGetResponse::Root& root);
    void SetOptions(const GetClubOptionsResponse::Root& root);
    void SetChallenge(std::shared_ptr<ClubChallenge> challenge);
    void SetClubRudevav(std::shared_ptr<Rudevav> rudevav);
    void SetAllRanks(std::optional<std::vector<std::shared_ptr<ClubRank>>> ranks);
    void SetMessages(std::optional<std::vector<Message>> messages);
    void SetMyClub(std::shared_ptr<Club> club);
    void SetClubMembers(std::optional<std::vector<std::shared_ptr<Member>>> members);
    void AddMessage(const Message& message);
    void ReplaceMessage(int messageId, const Message& replaceData, bool sendMessagesChangedEvent);
    void MarkMessagesAsRead();
    void AddMember(std::shared_ptr<Member> member);
    void UpdateMember(std::shared_ptr<Member> member);
    void RemoveMember(const Member& member);

    // --- Actions
    static void OpenFeature();
    void OpenMainScene(const std::string& parameter) override;
    static void ShowPopup(const PopupLayouts::PopupData& popupData);
    static void ShowPopupScene(const std::string& address,
                               std::optional<foundation::SceneParameter> parameter);
    void ShowInviteFriendsPopup();
    // The invite base address, "/clubs/invite/" and the player's club's uuid.
    std::string InviteLink() const;
    void JoinClub(const Club& club);
    void JoinClub();
    void LeaveClub(bool noConfirm);
    void OnPaymentSuccess(const platform::device::StoreProduct& product);
    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

protected:
    platform::engine::Task<void> InitializeAsync() override;
    void OnDestroy() override;

private:
    platform::engine::Task<void> LoadAll();
    void SendLeave();

    ClubsConfig _config;
    std::shared_ptr<Member> _me;
    std::shared_ptr<Club> _myClub;
    std::optional<std::vector<std::shared_ptr<Member>>> _clubMembers;
    std::optional<std::vector<Message>> _messages = std::vector<Message>{};
    std::shared_ptr<ClubChallenge> _challenge;
    std::optional<std::vector<std::shared_ptr<ClubRank>>> _allRanks;
    std::shared_ptr<Rudevav> _rudevav;
    std::optional<std::string> _uuid;
    std::vector<std::string> _availableLogos;
    std::vector<std::string> _availableLocales;
    bool _loaded = false;
    platform::engine::Subscription _paymentSuccess;
};

}  // namespace features::social::Clubs
