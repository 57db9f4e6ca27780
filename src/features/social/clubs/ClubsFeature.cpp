/*
 * Holds the player's club state in memory, answers questions about it and starts the requests,
 * scenes and popups that act on it. InitializeAsync starts LoadAll, which waits for its requests
 * and then, only if the club and options requests both got a response, turns on push messages,
 * purchase posts and the teaser. Setters replace one part of the state and call SetDirty, and
 * changes to messages can also raise MessagesChanged. The uuid, level and rank last stored, and
 * the anonymity choice, live in LocalStorage rather than in members. Hooks set through SetServices
 * take precedence over the running managers wherever a method looks for one.
 */
#include "features/social/clubs/ClubsFeature.h"

#include <algorithm>
#include <set>
#include <type_traits>
#include <utility>

#include "core/config/BuildSettings.h"
#include "core/data/AvatarDataCache.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/feature/Teaser.h"
#include "core/l10n/LocalizationManager.h"
#include "core/payment/PaymentManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "features/social/clubs/ClubsParser.h"
#include "features/social/clubs/ClubsRequests.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/SceneParameter.h"
#include "foundation/UnixTime.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/device/services/store/StoreTypes.h"
#include "platform/engine/Ref.h"
#include "services/frameworks/RuntimeFrameworkSettings.h"

namespace features::social::Clubs {

namespace {

using foundation::LocalStorage;
using foundation::Log;
using MemberPtr = std::shared_ptr<Member>;

// The function-local static is built on first use, so hooks can be installed before any Feature
// exists, and every instance shares the same set.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

// Falls back to 0 when there is neither a hook nor a running DataManager, so callers that compare
// against a minimum treat an unknown player as the lowest level.
int Level() {
    if (const auto& level = Installed().level) {
        return level();
    }
    const auto* data = core::data::DataManager::Running();
    return data ? data->User().Level() : 0;
}

// The settings store offers no removal: a removed key holds the empty text, which reads as
// absent for the numbers and as no uuid for the club's uuid.
template <class T>
std::optional<T> Pref(std::string_view key) {
    // A read before storage is ready looks the same to callers as a key that was never written.
    if (!LocalStorage::IsInitialized()) {
        return std::nullopt;
    }
    T value{};
    if (!LocalStorage::TryGetPlayerPref(key, value)) {
        return std::nullopt;
    }
    // The branch is resolved at compile time because number types have no empty().
    if constexpr (std::is_same_v<T, std::string>) {
        if (value.empty()) {
            return std::nullopt;
        }
    }
    return value;
}

// An absent value is written as empty text whatever T is, so clearing an int key stores a string
// under it. Writes made before storage is ready are dropped silently.
template <class T>
void SetPref(std::string_view key, const std::optional<T>& value) {
    if (!LocalStorage::IsInitialized()) {
        return;
    }
    if (value) {
        LocalStorage::SetPlayerPref(key, *value);
    } else {
        LocalStorage::SetPlayerPref(key, std::string());
    }
}

}  // namespace

// Replaces the whole set: a hook left empty in the new value goes back to its fallback, even if an
// earlier call had set it.
void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return Installed();
}

Feature::Feature() = default;
Feature::~Feature() = default;

// --- Read access

Member::UserStatus Feature::MyStatus() const {
    // With no own member record the player counts as Pending, so IsUserInClub is false until
    // SetUserClub supplies one.
    return _me ? _me->status : Member::UserStatus::Pending;
}

bool Feature::IsUserInClub() const {
    return MyStatus() == Member::UserStatus::Confirmed;
}

// Compares the player with the first leader found only. If the data held leaders A and B in that
// order, B would get false here.
bool Feature::IsUserClubLeader() const {
    if (!IsUserInClub()) {
        return false;
    }
    const auto members = ClubMembers();
    const auto leader = std::find_if(members.begin(), members.end(), [](const MemberPtr& m) {
        return m->role == Member::UserRole::Leader;
    });
    return leader != members.end() && (*leader)->userId == OwnUserId();
}

// Builds a new list on each call in display order: leader, best contributors, confirmed members by
// latest activity, then join requests. The Member objects are shared with the stored list, so
// changing one changes the club state.
std::vector<MemberPtr> Feature::ClubMembers() const {
    std::vector<MemberPtr> ordered;
    if (!_clubMembers) {
        return ordered;
    }
    std::vector<MemberPtr> contributors;
    std::vector<MemberPtr> confirmed;
    std::vector<MemberPtr> requests;
    MemberPtr leader;
    int leaders = 0;
    for (const auto& member : *_clubMembers) {
        if (!member) {
            continue;
        }
        // Only the first leader takes the top place; further ones are just counted for the error
        // below and enter neither the contributors nor the confirmed members.
        if (member->role == Member::UserRole::Leader) {
            ++leaders;
            if (!leader) {
                leader = member;
            }
        } else if (member->IsBestContributor()) {
            contributors.push_back(member);
        } else if (member->status == Member::UserStatus::Confirmed) {
            confirmed.push_back(member);
        }
        // Tested apart from the chain above, because a plain requester matches none of its
        // branches. Comparing with leader keeps the leader from being listed a second time.
        if (member->status == Member::UserStatus::Requested && member != leader) {
            requests.push_back(member);
        }
    }
    if (leaders > 1) {
        Log::Error("Club '" + _uuid.value_or("") + "' has more than 1 leader!", LogChannelName);
    }
    // Newest activity comes first: lastActive values 10, 30, 20 end up as 30, 20, 10. Equal times
    // keep their stored order, so the list does not shuffle between calls.
    std::stable_sort(confirmed.begin(), confirmed.end(),
                     [](const auto& a, const auto& b) { return a->lastActive > b->lastActive; });
    if (leader) {
        ordered.push_back(leader);
    }
    ordered.insert(ordered.end(), contributors.begin(), contributors.end());
    ordered.insert(ordered.end(), confirmed.begin(), confirmed.end());
    ordered.insert(ordered.end(), requests.begin(), requests.end());
    return ordered;
}

std::vector<MemberPtr> Feature::RequestingMembers() const {
    std::vector<MemberPtr> requesting;
    // value_or returns a temporary that lives for the whole loop, so a list that was never loaded
    // simply gives no iterations.
    for (const auto& member : _clubMembers.value_or(std::vector<MemberPtr>{})) {
        if (member && member->status == Member::UserStatus::Requested) {
            requesting.push_back(member);
        }
    }
    return requesting;
}

// Returns null both for an unknown id and when no member list is held.
MemberPtr Feature::GetClubMember(const std::string& userId) const {
    for (const auto& member : _clubMembers.value_or(std::vector<MemberPtr>{})) {
        if (member && member->userId == userId) {
            return member;
        }
    }
    return nullptr;
}

bool Feature::HasNewMessages() const {
    return _messages && std::any_of(_messages->begin(), _messages->end(),
                                    [](const Message& m) { return m.isNew; });
}

// Puts a default rank with levelMax 1 ahead of the loaded ones. It is a new object on each call,
// so compare ranks by value, not by pointer. Null entries are dropped here, which lets the lookups
// below dereference without a check.
std::vector<std::shared_ptr<ClubRank>> Feature::AllRanks() const {
    auto first = std::make_shared<ClubRank>();
    first->levelMax = 1;
    std::vector<std::shared_ptr<ClubRank>> ranks{first};
    if (_allRanks) {
        for (const auto& rank : *_allRanks) {
            if (rank) {
                ranks.push_back(rank);
            }
        }
    }
    return ranks;
}

std::shared_ptr<ClubRank> Feature::GetRankFromIndex(int number) const {
    for (const auto& rank : AllRanks()) {
        if (rank->rank == number) {
            return rank;
        }
    }
    return nullptr;
}

// Both bounds are inclusive and the first match wins. A rank with levelMin 5 and levelMax 9
// matches level 9 but not 10; one with levelMin 10 and no levelMax matches 10 and everything
// above. A rank without levelMin can never match.
std::shared_ptr<ClubRank> Feature::GetClubRankFromLevel(int level) const {
    for (const auto& rank : AllRanks()) {
        if (rank->levelMin && *rank->levelMin <= level &&
            (!rank->levelMax || *rank->levelMax >= level)) {
            return rank;
        }
    }
    return nullptr;
}

// Confirmed members are measured against ActivateLevel instead of the base class's unlock level.
int Feature::UnlockLevel() const {
    return IsUserInClub() ? ActivateLevel() : BaseFeature<Feature>::UnlockLevel();
}

// Only collectable challenge rewards count; unread messages are reported separately by
// HasNewMessages.
bool Feature::HasUserNotification() const {
    return _challenge && _challenge->HasCollectableRewards();
}

std::string Feature::SomeoneString() {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText("clubs.someone") : std::string("clubs.someone");
}

// Without a running localization manager the slug itself is returned and the replacements are not
// applied.
std::string Feature::Translated(const std::string& slug,
                                const std::optional<core::l10n::TextReplacement>& replacements) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText(slug, replacements) : slug;
}

// Has three outcomes: no stored choice gives nullopt, a stored 1 gives true and another number
// gives false. OnPaymentSuccess relies on nullopt to know that it must ask.
std::optional<bool> Feature::AnonymizePayments() {
    const auto stored = Pref<int>(AnonymizePaymentsKey);
    return stored ? std::optional<bool>(*stored == 1) : std::nullopt;
}

std::optional<int> Feature::LastLevel() {
    return Pref<int>(LastLevelKey);
}

std::optional<int> Feature::LastRank() {
    return Pref<int>(LastRankKey);
}

std::optional<std::string> Feature::LastClubUuid() {
    return Pref<std::string>(LastClubUuidKey);
}

// Stores the choice locally, then sends it on. Clearing it with nullopt stays local, as there is
// no choice to send.
void Feature::SetAnonymizePayments(std::optional<bool> value) {
    SetPref<int>(AnonymizePaymentsKey,
                 value ? std::optional<int>(*value ? 1 : 0) : std::optional<int>());
    if (value) {
        std::make_shared<SetUserSettingsRequest>(*value)->Request();
    }
}

void Feature::SetLastLevel(std::optional<int> value) {
    SetPref(LastLevelKey, value);
}

void Feature::SetLastRank(std::optional<int> value) {
    SetPref(LastRankKey, value);
}

int Feature::UserLevel() {
    return Level();
}

std::int64_t Feature::ServerTimeSeconds() {
    if (const auto& time = Installed().serverTime) {
        return time();
    }
    return foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
}

// Empty when there is neither a hook nor a running DataManager.
std::string Feature::OwnUserId() {
    if (const auto& id = Installed().userId) {
        return id();
    }
    const auto* data = core::data::DataManager::Running();
    return data ? data->User().Id() : std::string();
}

// --- Changes

void Feature::SetUserClub(const ClubGetResponse::Root& root) {
    // The response replaces the state as a whole: parts it lacks clear what was held before, and a
    // missing config falls back to a default ClubsConfig.
    _config = root.Config.value_or(ClubsConfig{});
    _me = root.User;
    _challenge = root.Challenge;
    // Raises MessagesChanged while the club, uuid, members and ranks still hold their previous
    // values, so a handler called from there must not read those as new.
    SetMessages(root.Messages);
    SetMyClub(root.Club);
    // SetMyClub does not touch _uuid, so it is set here; InviteLink reads this field rather than
    // _myClub.
    _uuid = root.Club ? std::optional<std::string>(root.Club->uuid) : std::nullopt;
    SetClubMembers(root.Users);
    _rudevav = root.Rudevav;
    _allRanks = root.RankPath;
    SetDirty();
}

void Feature::SetOptions(const GetClubOptionsResponse::Root& root) {
    _availableLogos = root.Logos;
    _availableLocales = root.Locales;
    SetDirty();
}

void Feature::SetChallenge(std::shared_ptr<ClubChallenge> challenge) {
    _challenge = std::move(challenge);
    SetDirty();
}

void Feature::SetClubRudevav(std::shared_ptr<Rudevav> rudevav) {
    _rudevav = std::move(rudevav);
    SetDirty();
}

void Feature::SetAllRanks(std::optional<std::vector<std::shared_ptr<ClubRank>>> ranks) {
    _allRanks = std::move(ranks);
    SetDirty();
}

void Feature::SetMessages(std::optional<std::vector<Message>> messages) {
    _messages = std::move(messages);
    // Listeners get an empty list when there are no messages, so they need not tell absent from
    // empty.
    MessagesChanged.Raise(_messages.value_or(std::vector<Message>{}));
    SetDirty();
}

void Feature::SetMyClub(std::shared_ptr<Club> club) {
    _myClub = std::move(club);
    const std::optional<std::string> uuid =
        _myClub ? std::optional<std::string>(_myClub->uuid) : std::nullopt;
    // The stored level and rank belong to one club. Going from uuid "a" to "b", or to no club,
    // clears both, while reloading "a" leaves them as they are.
    if (LastClubUuid() != uuid) {
        SetPref(LastClubUuidKey, uuid);
        SetLastLevel(std::nullopt);
        SetLastRank(std::nullopt);
    }
    SetDirty();
}

void Feature::SetClubMembers(std::optional<std::vector<MemberPtr>> members) {
    _clubMembers = std::move(members);
    if (_clubMembers) {
        core::data::AvatarDataCache::IdSet ids;
        for (const auto& member : *_clubMembers) {
            if (member) {
                ids.insert(member->userId);
            }
        }
        // Runs for the complete list each time, so AddMember and UpdateMember also ask for the
        // avatars of members already held.
        core::data::AvatarDataCache::Load(std::move(ids), {});
    }
    SetDirty();
}

// Does nothing until a message list has been set. A message with a known id is moved to the end:
// adding a new 2 to 1, 2, 3 gives 1, 3, 2. ReplaceMessage keeps the position instead.
void Feature::AddMessage(const Message& message) {
    if (!_messages) {
        return;
    }
    auto same = std::find_if(_messages->begin(), _messages->end(),
                             [&](const Message& m) { return m.messageId == message.messageId; });
    if (same != _messages->end()) {
        _messages->erase(same);
    }
    _messages->push_back(message);
    MessagesChanged.Raise(*_messages);
    SetDirty();
}

// Looks up by messageId, which may differ from the id inside replaceData. With the flag false the
// swap is silent: neither the event nor SetDirty follows, so the caller must trigger any refresh.
void Feature::ReplaceMessage(int messageId, const Message& replaceData,
                             bool sendMessagesChangedEvent) {
    if (!_messages) {
        return;
    }
    auto same = std::find_if(_messages->begin(), _messages->end(),
                             [&](const Message& m) { return m.messageId == messageId; });
    if (same == _messages->end()) {
        return;
    }
    *same = replaceData;
    if (sendMessagesChangedEvent) {
        MessagesChanged.Raise(*_messages);
        SetDirty();
    }
}

void Feature::MarkMessagesAsRead() {
    if (_messages) {
        for (auto& message : *_messages) {
            message.isNew = false;
        }
    }
    MessagesChanged.Raise(_messages.value_or(std::vector<Message>{}));
    SetDirty();
}

// Makes no check for duplicates and starts a list if none is held; use UpdateMember when the user
// may already be listed.
void Feature::AddMember(MemberPtr member) {
    auto members = _clubMembers.value_or(std::vector<MemberPtr>{});
    members.push_back(std::move(member));
    SetClubMembers(std::move(members));
}

// Replaces the entry with the same userId in place, or appends when there is none. The member must
// not be null, since its userId is read during the search.
void Feature::UpdateMember(MemberPtr member) {
    auto members = _clubMembers.value_or(std::vector<MemberPtr>{});
    auto same = std::find_if(members.begin(), members.end(),
                             [&](const MemberPtr& m) { return m && m->userId == member->userId; });
    if (same != members.end()) {
        *same = std::move(member);
    } else {
        members.push_back(std::move(member));
    }
    SetClubMembers(std::move(members));
}

// Writes the list directly instead of going through SetClubMembers, as a removal needs no avatars
// loaded. It also drops null entries and turns an absent list into an empty one.
void Feature::RemoveMember(const Member& member) {
    std::vector<MemberPtr> kept;
    for (const auto& m : _clubMembers.value_or(std::vector<MemberPtr>{})) {
        if (m && m->userId != member.userId) {
            kept.push_back(m);
        }
    }
    _clubMembers = std::move(kept);
    SetDirty();
}

// --- Actions

void Feature::OpenFeature() {
    // Does nothing unless the feature exists, is active and a scenes manager runs. The player's
    // level is not checked here but in OpenMainScene.
    auto* feature = Instance();
    auto* scenes = core::scenes::ScenesManager::Running();
    if (feature && feature->IsActive() && scenes) {
        scenes->ShowOverlayScene(std::string(MainSceneAddress));
    }
}

void Feature::OpenMainScene(const std::string&) {
    if (Level() >= ActivateLevel()) {
        OpenFeature();
    }
}

void Feature::ShowPopupScene(const std::string& address,
                             std::optional<foundation::SceneParameter> parameter) {
    if (const auto& show = Installed().showPopupScene) {
        show(address, std::move(parameter));
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(address, std::move(parameter));
    }
}

void Feature::ShowPopup(const PopupLayouts::PopupData& popupData) {
    if (const auto& show = Installed().showPopup) {
        show(popupData);
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        // The popup's content travels to the scene as a parameter under the name "popupData", so
        // the receiving scene has to look it up by that same name.
        scenes->ShowPopupScene(std::string(PopupSceneAddress),
                               foundation::SceneParameter("popupData", popupData));
    }
}

void Feature::ShowInviteFriendsPopup() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(InviteSceneAddress));
    }
}

// Returns false when there is neither a hook nor a running DataManager, so callers can treat that
// like a refused bailout.
bool Feature::TryJokerBailout(int jokers) {
    if (const auto& hook = Installed().tryJokerBailout) {
        return hook(jokers);
    }
    auto* data = core::data::DataManager::Running();
    return data && data->User().TryJokerBailout(jokers, [] {});
}

std::string Feature::InviteLink() const {
    const auto& hook = Installed().inviteLinkBase;
    const std::string base =
        hook ? hook()
             : services::frameworks::RuntimeFrameworkSettings::FromBuildSettings(
                   core::Configuration::BuildSettings::Current())
                   .clubInviteUrl;
    // The base must not end in a slash, since one is added here. With uuid "abc" the link ends in
    // /clubs/invite/abc; without a club it ends in /clubs/invite/.
    return base + "/clubs/invite/" + _uuid.value_or("");
}

void Feature::JoinClub(const Club& club) {
    std::make_shared<JoinClubRequest>(club)->Request();
}

// Shows the searching popup first and sends the request only after RandomJoinDelay.
void Feature::JoinClub() {
    ShowPopup(PopupLayouts::NotificationSearchingForClubs());
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self = platform::engine::Ref<Feature>(this)] {
            // The feature may be gone by the time the delay ends, hence a Ref that is tested
            // instead of a bare this.
            if (self) {
                // The level is read when the delay ends. With clubCreateLevelMin 20, a player at
                // level 19 passes true and one at level 20 passes false.
                const bool skipAutoCreate = Level() < self->Config().clubCreateLevelMin;
                std::make_shared<JoinClubRequest>(true, skipAutoCreate)->Request();
            }
        },
        RandomJoinDelay);
}

void Feature::SendLeave() {
    std::make_shared<LeaveClubRequest>()->Request();
}

void Feature::LeaveClub(bool noConfirm) {
    // Handed to the popups as their action, which can run much later, so it checks that the
    // feature still exists.
    auto leave = [self = platform::engine::Ref<Feature>(this)] {
        if (self) {
            self->SendLeave();
        }
    };
    // noConfirm skips the popups and also the leader checks below, so the request goes out at
    // once.
    if (noConfirm) {
        leave();
    } else if (!IsUserClubLeader()) {
        ShowPopup(PopupLayouts::LeaveConfirmation(_myClub, leave));
    } else if (ClubMembers().size() == 1) {
        ShowPopup(PopupLayouts::DeleteClub(_myClub ? _myClub->name : std::string(), leave));
    } else {
        ShowPopup(PopupLayouts::AssignNewBoss(leave));
    }
}

void Feature::OnPaymentSuccess(const platform::device::StoreProduct& product) {
    if (!IsUserInClub()) {
        return;
    }
    // Copied because the popup's actions run after this call has returned, when the product
    // reference may no longer be valid.
    const std::string transactionId = product.transactionId;
    // A remembered choice is posted straight away without asking again.
    if (const auto remembered = AnonymizePayments()) {
        std::make_shared<PurchasePostRequest>(transactionId, *remembered, true)->Request();
        return;
    }
    // The check box's state, shared by the popup's three actions.
    struct Choice {
        bool remember = false;
    };
    // Each action holds its own copy of the lambda, so the flag sits behind a shared pointer; a
    // plain captured bool would not carry the tick from one action to another.
    auto choice = std::make_shared<Choice>();
    auto post = [transactionId, choice](bool anonymize) {
        // Ticking the box and then choosing the second action stores 1, sends the settings and
        // posts with true, true. Without the tick nothing is stored, so the next purchase asks
        // again.
        if (choice->remember) {
            SetAnonymizePayments(anonymize);
        }
        std::make_shared<PurchasePostRequest>(transactionId, anonymize, choice->remember)
            ->Request();
    };
    ShowPopup(PopupLayouts::ShowPurchase([post] { post(false); }, [post] { post(true); },
                                         [choice](bool ticked) { choice->remember = ticked; }));
}

std::optional<core::feature::TeaserList> Feature::GetBarTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(BarTeaserAddress));
}

std::optional<core::feature::TeaserList> Feature::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserAddress));
}

// --- Loading

platform::engine::Task<void> Feature::InitializeAsync() {
    // Initialization finishes without waiting for the requests, so other code must expect club
    // state to be absent for a while.
    LoadAll().Forget(LogChannelName);
    co_return;
}

platform::engine::Task<void> Feature::LoadAll() {
    // The feature can be destroyed while the coroutine is suspended, so this handle is tested
    // before members are used again.
    const platform::engine::Ref<Feature> self(this);
    auto state = std::make_shared<ClubGetRequest>();
    auto options = std::make_shared<GetClubOptionsRequest>();
    std::vector<platform::engine::Task<void>> requests;
    // Takes the request by value so that the coroutine's own frame keeps it alive until the
    // response arrives. The lambda captures nothing, because captures would not be kept in that
    // frame.
    auto wait = [](auto request) -> platform::engine::Task<void> {
        co_await request->RequestAsync();
    };
    requests.push_back(wait(state));
    requests.push_back(wait(options));
    // Fetched only when a choice is stored locally. Its outcome is not part of the check below, so
    // missing settings do not stop the feature from loading.
    if (AnonymizePayments()) {
        requests.push_back(wait(std::make_shared<GetUserSettingsRequest>()));
    }
    co_await platform::engine::WhenAll(std::move(requests));
    // self is tested first. If either main response is missing, _loaded is not set and no listener
    // or teaser is added.
    if (!self || !state->HasResponse() || !options->HasResponse()) {
        co_return;
    }
    _loaded = true;
    // The lambda is mutable because it owns its parser and calls ParseMessage on it for each
    // message.
    ListenToPush(std::string(SocketKey), [parser = ClubsParser(self)](const auto& message) mutable {
        parser.ParseMessage(message);
    });
    if (auto* payment = core::payment::PaymentManager::Current()) {
        // The scoped subscription lasts as long as _paymentSuccess holds it; OnDestroy resets it.
        _paymentSuccess =
            payment->Success.SubscribeScoped([self](platform::device::StoreProduct& product) {
                if (self) {
                    self->OnPaymentSuccess(product);
                }
            });
    }
    AddTeaser();
}

void Feature::OnDestroy() {
    // Ends the subscription before the base class tears down, so that no purchase is handled by a
    // feature that is partly destroyed.
    _paymentSuccess.Reset();
    BaseFeature<Feature>::OnDestroy();
}

}  // namespace features::social::Clubs
