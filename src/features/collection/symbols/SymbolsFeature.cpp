/*
 * Holds the card album's state and routes its popups, offers and player queries. State arrives by
 * two paths, a status answer through SetStatus and pushes whose parsers call the single setters,
 * and most setters mark the feature dirty so listeners hear of the change. Popup openers pack
 * their data into a SceneParameter and go through the helpers at the top, which prefer a function
 * set by SetServices and fall back to the running manager. InitializeAsync must run before pushes
 * are heard.
 */
#include "features/collection/symbols/SymbolsFeature.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/OfferManager.h"
#include "core/data/UserData.h"
#include "core/scenes/ScenesManager.h"
#include "features/collection/symbols/SymbolsParser.h"
#include "features/collection/symbols/SymbolsRequests.h"
#include "foundation/SceneParameter.h"
#include "foundation/extensions/Numbers.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::collection::Symbols {

namespace {

// One set of services for the whole process, shared by static and member functions. As a
// function-local static it is built on first use, so it does not depend on the initialisation
// order of other files' statics.
Feature::Services& ServicesStore() {
    static Feature::Services services;
    return services;
}

void ShowPopup(std::string_view address, std::optional<foundation::SceneParameter> parameter) {
    // An unset std::function tests false, which selects the fallback. The reference points into
    // the store, so a service must not call SetServices while it is running.
    if (const auto& show = ServicesStore().showPopup) {
        return show(std::string(address), std::move(parameter));
    }
    // With neither a service nor a running manager the request is dropped silently; callers get no
    // sign that nothing was shown.
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(address), std::move(parameter));
    }
}

void QueuePopup(std::string_view address, foundation::SceneParameter parameter) {
    if (const auto& queue = ServicesStore().queuePopup) {
        return queue(std::string(address), std::move(parameter));
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->QueuePopupScene(std::string(address), std::move(parameter));
    }
}

bool PopupPending(std::string_view address) {
    if (const auto& pending = ServicesStore().popupPending) {
        return pending(std::string(address));
    }
    const auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes) {
        return false;
    }
    // An open scene and a queued one both count as pending. Queue entries can be null, so each is
    // tested before its address is compared.
    const auto& queue = scenes->PopupQueue();
    return scenes->IsSceneOpen(address) ||
           std::any_of(queue.begin(), queue.end(),
                       [address](const auto& item) { return item && item->Address == address; });
}

}  // namespace

void Feature::SetServices(Services services) {
    ServicesStore() = std::move(services);
}

void Feature::ShowBetterBetsizeInfo(std::int64_t betSize) {
    ShowPopup(BetterBetsizeInfoScenePath, foundation::SceneParameter("betSize", betSize));
}

std::vector<Card> Feature::CollectableCards() const {
    // No list and an empty list differ. Without a list the pre-open quick wins are left out too,
    // so the result is empty; with an empty list they still appear. Two stored cards and wins of
    // which two are PreOpen give four cards, the placeholders last.
    if (!_collectableCards) {
        return {};
    }
    // Works on a copy, so the placeholders never enter the stored list and repeated calls do not
    // pile them up.
    std::vector<Card> cards = *_collectableCards;
    if (_quickWins) {
        for (const auto& win : *_quickWins) {
            if (win.Status == QuickWin::QWStatus::PreOpen) {
                cards.push_back(QWCard());
            }
        }
    }
    return cards;
}

void Feature::SetCollectableCards(std::optional<std::vector<Card>> cards) {
    _collectableCards = std::move(cards);
    SetDirty();
}

void Feature::SetBoosterPackCurrent(std::optional<BoosterPackData> pack) {
    _boosterPackCurrent = std::move(pack);
    SetDirty();
}

void Feature::SetQuickWins(std::optional<std::vector<QuickWin>> wins) {
    _quickWins = std::move(wins);
    SetDirty();
}

void Feature::SetQuickWinProgress(int percent) {
    // Takes whole percent but stores a fraction: 45 becomes 0.45. SymbolsLine multiplies by 100
    // again to print it.
    _quickWinProgress = foundation::ExtensionMethods::ToFloatPercent(percent);
    SetDirty();
}

void Feature::SetQuickWinAmount(std::int32_t amount) {
    _quickWinAmount = amount;
    SetDirty();
}

// Looks at the quick wins alone, so it can be true while CollectableCards is empty because no card
// list is stored.
bool Feature::HasCollectableQuickWinCards() const {
    return _quickWins && std::any_of(_quickWins->begin(), _quickWins->end(), [](const auto& win) {
               return win.Status == QuickWin::QWStatus::PreOpen;
           });
}

// Mixes setters with plain assignments. The assigned members do not mark the feature dirty
// themselves, so a member added this way relies on the SetDirty at the end. The repeated marks are
// harmless, as Updated is raised once in the late update, when the whole answer is in place.
void Feature::SetStatus(const StatusRoot& status) {
    _maxCollectableCards = status.CollectableMaxAmount;
    SetCollectableCards(status.CollectableCards);
    SetQuickWinAmount(status.QuickWinAmount);
    SetQuickWinProgress(status.QuickWinProgress);
    SetQuickWins(status.QuickWins);
    _openBoosterPacks = status.OpenBoosterPacks;
    SetBoosterPackCurrent(status.BoosterPackCurrent);
    _completedBooks = status.CompletedBooks;
    _completedChapters = status.CompletedChapters;
    _cardExtensionData = status.CardExtension;
    // Set only after the members are filled; SymbolsLine writes nothing until this is true.
    _hasStatus = true;
    SetDirty();
}

platform::engine::Task<void> Feature::InitializeAsync() {
    // The coroutine and both push callbacks can outlive the feature, so they hold this reference
    // and test it before use instead of relying on the raw this pointer.
    const platform::engine::Ref<Feature> self(this);
    // Both listeners are registered before the status request is awaited, so a push that arrives
    // while the request is under way is still handled.
    ListenToPush(std::string(StatusKey), [self](const foundation::json::Value& message) {
        if (auto* feature = self.Get()) {
            SymbolsParser::ParseMessage(*feature, message);
        }
    });
    ListenToPush(std::string(AlternativeKey), [self](const foundation::json::Value& message) {
        if (auto* feature = self.Get()) {
            SymbolsAlternativeParser::ParseMessage(*feature, message);
        }
    });
    // The temporary shared_ptr lives until the awaited expression ends, which keeps the request
    // alive across the suspension. The result is not looked at here. After resuming, no member may
    // be touched before self is tested.
    co_await std::make_shared<StatusRequest>()->RequestAsync();
    if (self) {
        self->AddTeaser();
    }
}

void Feature::OpenMainScene(const std::string&) {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(MainScenePath));
    }
}

void Feature::OpenChapterCompleteScene(const Chapter& chapter) {
    // The check goes by address, not by chapter: while one chapter popup is open or queued, a call
    // for another chapter queues nothing.
    if (PopupPending(ChapterCompleteScenePath)) {
        return;
    }
    QueuePopup(ChapterCompleteScenePath, foundation::SceneParameter("chapter", chapter));
}

void Feature::OpenBookCompleteScene(const Book& book) {
    if (PopupPending(BookCompleteScenePath)) {
        return;
    }
    QueuePopup(BookCompleteScenePath, foundation::SceneParameter("book", book));
}

void Feature::OpenCardsFoundScene(const std::vector<Card>& cards) {
    ShowPopup(CardsFoundScenePath, foundation::SceneParameter("cards", cards));
}

void Feature::OpenBoosterOpenScene(const BoosterPackData& booster) {
    ShowPopup(BoosterOpenScenePath, foundation::SceneParameter("booster", booster));
}

void Feature::OpenBuyBoosterScene(const BoosterPackOffer& boosterOffer) {
    ShowPopup(BuyBoosterScenePath, foundation::SceneParameter("boosterOffer", boosterOffer));
}

void Feature::OpenFailedBoosterPurchase(const std::string& boosterTheme,
                                        std::int64_t boosterBetSize, std::int64_t quickWinBetSize) {
    // The bet sizes go in as std::int64_t. Scene values are read back by exact type, so a reader
    // asking for int would find nothing.
    foundation::SceneParameter parameter("boosterTheme", boosterTheme);
    parameter.Add("boosterBetSize", boosterBetSize);
    parameter.Add("quickWinBetSize", quickWinBetSize);
    ShowPopup(FailedBoosterScenePath, std::move(parameter));
}

void Feature::ShowErrorPopup(ErrorType errorType, const std::string& title,
                             const std::string& message) {
    foundation::SceneParameter parameter("title", title);
    parameter.Add("message", message);
    // Stored as the enum, not as its number, because SymbolsErrorScene casts to Feature::ErrorType
    // and would keep its authored icon for an int.
    parameter.Add("errorType", errorType);
    ShowPopup(ErrorScenePath, std::move(parameter));
}

void Feature::ShowBuyCardSlotsPopup() {
    ShowPopup(BuyCardSlotsScenePath, std::nullopt);
}

std::string Feature::SymbolsOfferSlug() {
    const auto* data = core::data::DataManager::Running();
    if (!data) {
        return {};
    }
    const auto* feature = Instance();
    // The fallback name lets the setting be looked up before the feature exists: the path is then
    // "features", "symbols", "offer-slug". Without a data manager the slug is empty and
    // HasSymbolsOffer is false.
    const std::string name = feature ? feature->FeatureName() : std::string("symbols");
    return data->RemoteConfig().GetRemoteSetting<std::string>(std::string(), "features", name,
                                                              "offer-slug");
}

void Feature::TriggerSymbolsOffer() {
    TriggerOffer(SymbolsOfferSlug());
}

void Feature::TriggerOffer(const std::string& slug) {
    if (const auto& trigger = ServicesStore().triggerOffer) {
        return trigger(slug);
    }
    if (auto* offers = core::data::OfferManager::Running()) {
        offers->Trigger(slug, true, std::nullopt, std::nullopt, std::nullopt);
    }
}

std::string Feature::OwnUserId() {
    if (const auto& id = ServicesStore().ownUserId) {
        return id();
    }
    const auto* data = core::data::DataManager::Running();
    return data ? data->User().Id() : std::string();
}

bool Feature::TryJokerBailout(std::int32_t jokers) {
    if (const auto& bailout = ServicesStore().tryJokerBailout) {
        return bailout(jokers);
    }
    auto* data = core::data::DataManager::Running();
    return data && data->User().TryJokerBailout(jokers, {});
}

// The slug is taken by value because a coroutine keeps its own copy of such a parameter; a
// reference could dangle once the caller's string is gone and the call is still suspended. The
// same holds for GetLeaderboardsForBook.
platform::engine::Task<std::optional<BoosterPackOffer>> Feature::GetBoosterOfferForBook(
    std::string bookSlug) {
    const auto answer = co_await std::make_shared<BoosterGetRequest>(bookSlug)->RequestAsync();
    if (!answer) {
        co_return std::nullopt;
    }
    co_return answer->Data->BoosterPackOffer;
}

platform::engine::Task<std::optional<std::vector<Division>>> Feature::GetLeaderboardsForBook(
    std::string bookSlug) {
    const auto answer = co_await std::make_shared<LeaderboardRequest>(bookSlug)->RequestAsync();
    if (!answer) {
        co_return std::nullopt;
    }
    co_return answer->Data->Divisions;
}

void Feature::OnBookUpdated(const Book& book) {
    if (!BookUpdated.Empty()) {
        BookUpdated.Raise(book);
    }
}

// Rewrites the caller's key in place. "symbolsboosterpack" with SubType "x-mas2" becomes
// "symbolsboosterpack-green"; with another subtype it stays. The two cases cannot chain, as the
// first one's result does not match the second.
void Feature::HandleReward(std::string& key, core::data::SerializedReward& reward) {
    if (key == "symbolsspinbooster") {
        key = "symbols-booster";
    }
    if (key == "symbolsboosterpack" && reward.SubType == "x-mas2") {
        key = "symbolsboosterpack-green";
    }
}

std::string Feature::GetRewardExtension(const std::string& rewardKey) const {
    // Both spellings are listed because HandleReward may already have rewritten the key. The
    // "symbols-booster" key is not a pack and gets no extension.
    const bool pack = rewardKey == "symbolsboosterpack" || rewardKey == "symbolsboosterpack-green";
    return pack ? std::string(BoosterRewardAddress) : std::string();
}

std::string Feature::GetSymbolUrl(const std::string& assetSlug) {
    return "collection/symbols/" + assetSlug + ".png";
}

std::string Feature::GetBookCoverUrl(const std::string& bookTheme) {
    return "collection/books/" + bookTheme + ".png";
}

// The "_en" suffix is fixed: theme "forest" gives "collection/headers/headline_forest_en.png". The
// theme is inserted unchanged, so it must match the asset's spelling.
std::string Feature::GetBookHeadlineUrl(const std::string& bookTheme) {
    return "collection/headers/headline_" + bookTheme + "_en.png";
}

std::string Feature::GetChapterLogoUrl(const std::string& chapterSlug) {
    return "collection/set/" + chapterSlug + ".png";
}

std::optional<core::feature::TeaserList> Feature::GetBarTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(BarTeaserAddress));
}

std::optional<core::feature::TeaserList> Feature::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserAddress));
}

}  // namespace features::collection::Symbols
