#pragma once
// Symbols::Feature: the card album (namespace features::collection::Symbols; remote name
// "symbols", log channel "symbols"). It keeps the album state from the status answers and the
// two pushes, rewrites its reward keys, supplies its two teasers and opens the album scenes.
//
//   auto* album = Symbols::Feature::Instance();
//   if (album->HasCollectableCards()) album->OpenCardsFoundScene(album->CollectableCards());
//   album->BookUpdated.Subscribe([](const Book& book) { Redraw(book); });
//
// State: empty until the first status answer; every status-family answer replaces all of it
// (SetStatus), a push replaces the members its event names. The members marked "dirty" make
// the feature raise Updated once in the frame's late update. Nothing is stored on the device.
//
// Pushes: the two keys are read by SymbolsParser and SymbolsAlternativeParser, listened to
// from the feature's initialisation on.
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "features/collection/symbols/SymbolsData.h"
#include "features/collection/symbols/SymbolsRace.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"

namespace features::collection::Symbols {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view MainScenePath = "symbols/scenes/Symbols";
    static constexpr std::string_view ChapterCompleteScenePath = "symbols/scenes/ChapterComplete";
    static constexpr std::string_view BookCompleteScenePath = "symbols/scenes/BookComplete";
    static constexpr std::string_view CardsFoundScenePath = "symbols/scenes/CardsFound";
    static constexpr std::string_view BoosterOpenScenePath = "symbols/scenes/BoosterOpen";
    static constexpr std::string_view BuyBoosterScenePath = "symbols/scenes/BuyBooster";
    static constexpr std::string_view FailedBoosterScenePath =
        "symbols/scenes/boosterpurchasefailed";
    static constexpr std::string_view ErrorScenePath = "symbols/scenes/Error";
    static constexpr std::string_view BuyCardSlotsScenePath = "symbols/scenes/BuyCardSlots";
    static constexpr std::string_view BetterBetsizeInfoScenePath =
        "symbols/scenes/BetterBetsizeInfo";
    static constexpr std::string_view BarTeaserAddress = "symbols/teaser/Bar Teaser";
    static constexpr std::string_view FeatureTeaserAddress = "symbols/teaser/Feature Teaser";
    static constexpr std::string_view BoosterRewardAddress =
        "symbols/rewards/Booster Reward Extension";
    static constexpr std::string_view StatusKey = "_user_symbols:status:update";
    static constexpr std::string_view AlternativeKey = "_user_symbols:quickwin-alternative";

    enum class ErrorType : std::int32_t { Error = 0, Spin = 1, Locked = 2 };

    struct Services {
        // Shows a popup at once. Empty: the running scene manager.
        std::function<void(const std::string& address,
                           std::optional<foundation::SceneParameter> parameter)>
            showPopup;
        // Queues a popup. Empty: the running scene manager.
        std::function<void(const std::string& address, foundation::SceneParameter parameter)>
            queuePopup;
        // UserData::TryJokerBailout(jokers, no callback): true when the bail-out popup opened.
        // Empty: the running data manager's user (false without one).
        std::function<bool(std::int32_t jokers)> tryJokerBailout;
        // OfferManager::Trigger(slug) as a forced offer without zone, action or source.
        // Empty: the running offer manager.
        std::function<void(const std::string& slug)> triggerOffer;
        // A popup of that address is open or waiting in the popup queue. Empty: the running
        // scene manager (false without one).
        std::function<bool(const std::string& address)> popupPending;
        // The player's id. Empty: the running data manager's user ("" without one).
        std::function<std::string()> ownUserId;
    };
    static void SetServices(Services services);

    platform::engine::Event<const Book&> BookUpdated;

    // --- Album state
    std::int32_t MaxCollectableCards() const { return _maxCollectableCards; }
    std::int32_t OpenBoosterPacks() const { return _openBoosterPacks; }
    const std::optional<CardExtensionSlots>& CardExtensionData() const {
        return _cardExtensionData;
    }
    const std::optional<std::vector<Book>>& CompletedBooks() const { return _completedBooks; }
    const std::optional<std::vector<Chapter>>& CompletedChapters() const {
        return _completedChapters;
    }
    // The stored cards, then one placeholder per pre-open quick win; empty without cards.
    std::vector<Card> CollectableCards() const;
    void SetCollectableCards(std::optional<std::vector<Card>> cards);
    const std::optional<BoosterPackData>& BoosterPackCurrent() const { return _boosterPackCurrent; }
    void SetBoosterPackCurrent(std::optional<BoosterPackData> pack);
    const std::optional<std::vector<QuickWin>>& QuickWins() const { return _quickWins; }
    void SetQuickWins(std::optional<std::vector<QuickWin>> wins);
    float QuickWinProgress() const { return _quickWinProgress; }
    // Percent, clamped to 0..100.
    void SetQuickWinProgress(int percent);
    std::int32_t QuickWinAmount() const { return _quickWinAmount; }
    void SetQuickWinAmount(std::int32_t amount);
    void SetOpenBoosterPacks(std::int32_t amount) { _openBoosterPacks = amount; }

    static Card QWCard() { return Card(Card::CardType::QuickWinCard); }
    bool HasCollectableCards() const { return !CollectableCards().empty(); }
    bool HasCollectableQuickWinCards() const;
    bool HasUserNotification() const override { return HasCollectableCards(); }

    // Takes one status answer whole, member by member, then marks the feature dirty.
    void SetStatus(const StatusRoot& status);
    // A status answer has been taken.
    bool HasStatus() const { return _hasStatus; }

    // --- Openers
    void OpenMainScene(const std::string& parameter) override;
    // Both queue their popup only when none of that address is open or queued.
    void OpenChapterCompleteScene(const Chapter& chapter);
    void OpenBookCompleteScene(const Book& book);
    void OpenCardsFoundScene(const std::vector<Card>& cards);
    void OpenBoosterOpenScene(const BoosterPackData& booster);
    void OpenBuyBoosterScene(const BoosterPackOffer& boosterOffer);
    void OpenFailedBoosterPurchase(const std::string& boosterTheme, std::int64_t boosterBetSize,
                                   std::int64_t quickWinBetSize);
    void ShowErrorPopup(ErrorType errorType, const std::string& title, const std::string& message);
    void ShowBuyCardSlotsPopup();
    // "symbols/scenes/BetterBetsizeInfo" with "betSize".
    static void ShowBetterBetsizeInfo(std::int64_t betSize);

    // --- Offers, rewards, books
    // "features" / FeatureName / "offer-slug"; empty when not configured.
    static std::string SymbolsOfferSlug();
    static bool HasSymbolsOffer() { return !SymbolsOfferSlug().empty(); }
    static void TriggerSymbolsOffer();
    // A forced offer of that slug, without zone, action or source.
    static void TriggerOffer(const std::string& slug);
    // True when the wallet is short of the jokers and the bail-out popup opened instead.
    static bool TryJokerBailout(std::int32_t jokers);
    static std::string OwnUserId();
    // The book's booster offer, or none when the call failed.
    static platform::engine::Task<std::optional<BoosterPackOffer>> GetBoosterOfferForBook(
        std::string bookSlug);
    // The race's divisions of the book, or none when the call failed.
    static platform::engine::Task<std::optional<std::vector<Division>>> GetLeaderboardsForBook(
        std::string bookSlug);
    void OnBookUpdated(const Book& book);
    void HandleReward(std::string& key, core::data::SerializedReward& reward) override;
    // The booster-pack reward's view part (its book's headline).
    std::string GetRewardExtension(const std::string& rewardKey) const override;

    // --- Image addresses
    static std::string GetSymbolUrl(const std::string& assetSlug);
    static std::string GetBookCoverUrl(const std::string& bookTheme);
    static std::string GetBookHeadlineUrl(const std::string& bookTheme);
    static std::string GetChapterLogoUrl(const std::string& chapterSlug);

    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    std::int32_t _maxCollectableCards = 0;
    std::int32_t _openBoosterPacks = 0;
    std::optional<CardExtensionSlots> _cardExtensionData;
    std::optional<std::vector<Book>> _completedBooks;
    std::optional<std::vector<Chapter>> _completedChapters;
    std::optional<std::vector<Card>> _collectableCards;
    std::optional<BoosterPackData> _boosterPackCurrent;
    std::optional<std::vector<QuickWin>> _quickWins;
    float _quickWinProgress = 0;
    std::int32_t _quickWinAmount = 0;
    bool _hasStatus = false;
};

}  // namespace features::collection::Symbols
