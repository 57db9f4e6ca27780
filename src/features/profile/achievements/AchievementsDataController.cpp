/*
 * Keeps the client's records of achievements, categories, user and shop, and builds the sorted and
 * filtered lists shown from them. A Request method sends a call, the matching On method checks the
 * answer and stores it through the Set methods, and these raise the events that listeners redraw
 * on. A category's cached answer decides which entries belong to its list, while the entries
 * themselves come from the record maps, so a later update shows up without a new category request.
 * Lists therefore exist only after RequestUserCategory has been answered for that slug. Filters,
 * sort type and the four amounts are shared by achievement and category lists.
 */
#include "features/profile/achievements/AchievementsDataController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsLogChannel.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "foundation/Log.h"
#include "foundation/json/JsonMapping.h"

namespace features::profile::Achievements {

namespace {

using foundation::Log;
using Filter = AchievementsDataController::UiFilterTypes;
using Sort = AchievementsDataController::UiSortTypes;
using Action = AchievementsDataController::DataUpdateActionType;
constexpr std::string_view LogTag = LogChannelName;

// Entries that compare equal keep the order they arrived in, so ties do not jump about between
// redraws. The comparison must be strict: returning true for equal entries breaks the sort.
template <class T, class Less>
void StableSort(std::vector<T>& list, Less less) {
    std::stable_sort(list.begin(), list.end(), less);
}

}  // namespace

AchievementsDataController::AchievementsDataController(std::function<void()> filterUpdate)
    : _filterUpdate(std::move(filterUpdate)) {}

// The map entry is swapped for the new pointer and the old record is not altered, so a holder of
// the earlier pointer keeps its old values until it asks again. Storing comes before the event, so
// a listener that calls GetAchievementData finds the new record.
void AchievementsDataController::SetAchievementData(AchievementPtr achievement) {
    if (!achievement) {
        return;
    }
    _achievementData[achievement->AchievementDictId()] = achievement;
    FireAchievementDataUpdate(Action::UpdateData, achievement);
}

void AchievementsDataController::SetCategoryData(CategoryPtr category) {
    if (!category) {
        return;
    }
    _categoryData[category->CategorySlug] = category;
    FireCategoryDataUpdate(Action::UpdateData, category);
}

// An answer may come without a user; the last known one then stays and no event is raised.
void AchievementsDataController::SetUserData(const std::optional<User>& user) {
    if (!user) {
        return;
    }
    UserData = *user;
    UserDataUpdated.Raise();
}

AchievementPtr AchievementsDataController::GetAchievementData(const std::string& dictId) const {
    const auto found = dictId.empty() ? _achievementData.end() : _achievementData.find(dictId);
    return found == _achievementData.end() ? nullptr : found->second;
}

CategoryPtr AchievementsDataController::GetCategoryState(const std::string& slug) const {
    const auto found = _categoryData.find(slug);
    return found == _categoryData.end() ? nullptr : found->second;
}

void AchievementsDataController::FireAchievementDataUpdate(DataUpdateActionType type,
                                                           const AchievementPtr& a) {
    AchievementDataUpdateEvent.Raise(type, a);
}

void AchievementsDataController::FireCategoryDataUpdate(DataUpdateActionType type,
                                                        const CategoryPtr& category) {
    CategoryDataUpdateEvent.Raise(type, category);
}

// Looks only at records received so far, so it can turn true once further categories or
// achievements arrive. The pointers need no null test because both setters refuse null.
bool AchievementsDataController::HasUpdate() const {
    for (const auto& [slug, category] : _categoryData) {
        if (category->HasUpdates()) {
            return true;
        }
    }
    return std::any_of(_achievementData.begin(), _achievementData.end(),
                       [](const auto& entry) { return entry.second->HasOpenRewards(); });
}

// Each filter is held at most once, in the order of switching on. The callback runs even if the
// call changed nothing, for example when switching on a filter that is already active.
void AchievementsDataController::SetFilter(UiFilterTypes filter, bool on) {
    const auto found = std::find(_activeFilterTypes.begin(), _activeFilterTypes.end(), filter);
    if (on && found == _activeFilterTypes.end()) {
        _activeFilterTypes.push_back(filter);
    } else if (!on && found != _activeFilterTypes.end()) {
        _activeFilterTypes.erase(found);
    }
    RaiseFilterUpdate();
}

bool AchievementsDataController::IsFilterActive(UiFilterTypes filter) const {
    return std::find(_activeFilterTypes.begin(), _activeFilterTypes.end(), filter) !=
           _activeFilterTypes.end();
}

// Filters and sort type are both reset before the single callback, so it never sees one of them
// still at its old value.
void AchievementsDataController::ResetFilters() {
    _activeFilterTypes = {};
    _activeSortType = UiSortTypes::Default;
    RaiseFilterUpdate();
}

void AchievementsDataController::RaiseFilterUpdate() const {
    if (_filterUpdate) {
        _filterUpdate();
    }
}

// Returns the numbers of the most recent count, which may come from an achievement list or from a
// category list. Call it after the list it should describe has been built.
int AchievementsDataController::GetFilterAmount(UiFilterTypes filter) const {
    switch (filter) {
        case Filter::NotStarted:
            return _amountNotStarted;
        case Filter::InProgress:
            return _amountInProgress;
        case Filter::AvailableRewards:
            return _amountAvailableRewards;
        case Filter::Unlocked:
            return _amountUnlocked;
    }
    return 0;
}

// An entry can be cached for its categories alone, so finding the slug is not enough. A cached but
// empty achievement list does count as data.
bool AchievementsDataController::HasAchievementResponseCacheData(const std::string& slug) const {
    const auto found = _categoriesCachedResponses.find(slug);
    return found != _categoriesCachedResponses.end() && found->second.Achievements.has_value();
}

bool AchievementsDataController::HasCategoriesResponseCacheData(const std::string& slug) const {
    const auto found = _categoriesCachedResponses.find(slug);
    return found != _categoriesCachedResponses.end() && found->second.Categories.has_value();
}

// The filters are not exclusive: an achievement with open rewards can be in progress as well.
bool AchievementsDataController::Passes(UiFilterTypes filter, const Achievement& achievement) {
    switch (filter) {
        case Filter::AvailableRewards:
            return achievement.HasOpenRewards();
        case Filter::InProgress:
            return achievement.Progress != achievement.Goal && achievement.ProgressPercent() != 0;
        case Filter::Unlocked:
            return achievement.IsUnlocked();
        case Filter::NotStarted:
            // Rounding down lets 0.6 percent in stage 1 still count as not started. From stage 2
            // on the test fails even at 0 percent, since an earlier stage has been completed.
            return std::floor(achievement.ProgressPercent()) == 0 && achievement.Stage == 1;
    }
    return false;
}

bool AchievementsDataController::Passes(UiFilterTypes filter, const Category& category) {
    const auto up = category.UserAchievementPoints;
    const auto tp = category.TotalAchievementPoints;
    const auto us = category.UserAchievementStages;
    const auto ts = category.TotalAchievementStages;
    switch (filter) {
        case Filter::AvailableRewards:
            return category.HasUpdates();
        case Filter::InProgress:
            // Points at 50 of 200 pass the first test. Full points with 3 of 5 stages pass the
            // second, and a percentage other than 0 is enough by itself.
            return (up != 0 && up != tp) || (up != 0 && us != ts) ||
                   category.ProgressPercent() != 0;
        case Filter::Unlocked:
            return ts == us;
        case Filter::NotStarted:
            // Every sign of activity must be absent: percentage, points, open updates, gems and
            // stages.
            return category.ProgressPercent() == 0 && up == 0 && !category.HasUpdates() &&
                   category.UserAchievementGems == 0 && us == 0;
    }
    return false;
}

// One achievement can raise several amounts, so their sum may exceed the length of the list. The
// reset comes first because the amounts are members and would otherwise add up over calls.
void AchievementsDataController::CountAchievementData(const std::vector<AchievementPtr>& list) {
    _amountNotStarted = _amountInProgress = _amountAvailableRewards = _amountUnlocked = 0;
    for (const auto& achievement : list) {
        _amountNotStarted += Passes(Filter::NotStarted, *achievement) ? 1 : 0;
        _amountInProgress += Passes(Filter::InProgress, *achievement) ? 1 : 0;
        _amountAvailableRewards += Passes(Filter::AvailableRewards, *achievement) ? 1 : 0;
        _amountUnlocked += Passes(Filter::Unlocked, *achievement) ? 1 : 0;
    }
}

// Writes the same four members as CountAchievementData, so whichever of the two ran last
// determines what GetFilterAmount returns.
void AchievementsDataController::CountFilteredCategories(const std::vector<CategoryPtr>& list) {
    _amountNotStarted = _amountInProgress = _amountAvailableRewards = _amountUnlocked = 0;
    for (const auto& category : list) {
        _amountNotStarted += Passes(Filter::NotStarted, *category) ? 1 : 0;
        _amountInProgress += Passes(Filter::InProgress, *category) ? 1 : 0;
        _amountAvailableRewards += Passes(Filter::AvailableRewards, *category) ? 1 : 0;
        _amountUnlocked += Passes(Filter::Unlocked, *category) ? 1 : 0;
    }
}

// No value means that no achievement list has been received for this slug; an empty list means
// that one was received but has no entries to show. The call also refreshes the amounts, and is
// therefore not a pure read.
std::optional<std::vector<AchievementPtr>> AchievementsDataController::GetAchievements(
    const std::string& slug) {
    const auto cached = _categoriesCachedResponses.find(slug);
    if (cached == _categoriesCachedResponses.end() || !cached->second.Achievements) {
        return std::nullopt;
    }
    std::vector<AchievementPtr> list;
    for (const auto& achievement : *cached->second.Achievements) {
        // The cached copy supplies only the id. The record from the map carries later changes,
        // such as a reward collected since, and an id without a record is left out.
        if (auto record = GetAchievementData(achievement.AchievementDictId())) {
            list.push_back(std::move(record));
        }
    }
    CountAchievementData(list);
    switch (_activeSortType) {
        case Sort::Default: {
            // Each record's open rewards once, not once per comparison.
            std::vector<std::pair<bool, AchievementPtr>> keyed;
            for (auto& achievement : list) {
                // The move is only carried out inside emplace_back, after HasOpenRewards has been
                // evaluated, so the pointer is still valid for that call.
                keyed.emplace_back(achievement->HasOpenRewards(), std::move(achievement));
            }
            // Open rewards lead, then the lower SortDefault: an open 9 comes before a closed 1,
            // and an open 5 before the open 9.
            StableSort(keyed, [](const auto& a, const auto& b) {
                if (a.first != b.first) {
                    return a.first;
                }
                return a.second->SortDefault < b.second->SortDefault;
            });
            // The pointers in the list were moved out above and are null now, so it is emptied
            // before the sorted ones are put back.
            list.clear();
            for (auto& [open, achievement] : keyed) {
                list.push_back(std::move(achievement));
            }
            break;
        }
        case Sort::Alphabet:
            StableSort(list, [](const AchievementPtr& a, const AchievementPtr& b) {
                return a->AchievementTranslation() < b->AchievementTranslation();
            });
            break;
        case Sort::Progress:
            StableSort(list, [](const AchievementPtr& a, const AchievementPtr& b) {
                // Highest percentage first, hence the reversed comparison; the sort by Created
                // below is reversed likewise and puts the largest value first.
                return a->ProgressPercent() > b->ProgressPercent();
            });
            break;
        case Sort::New:
            StableSort(list, [](const AchievementPtr& a, const AchievementPtr& b) {
                return a->Created > b->Created;
            });
            break;
    }
    return list;
}

// Filters combine as "or": an achievement stays if at least one active filter accepts it, and the
// sort order is kept. With no filter active nothing is accepted and the result is empty, so the
// unfiltered list has to come from GetAchievements.
std::vector<AchievementPtr> AchievementsDataController::GetFilteredAchievements(
    const std::string& slug) {
    const auto all = GetAchievements(slug);
    if (!all) {
        // Sets the amounts to zero, so the numbers of a list built earlier are not shown for this
        // slug.
        CountAchievementData({});
        return {};
    }
    std::vector<AchievementPtr> kept;
    for (const auto& achievement : *all) {
        if (std::any_of(_activeFilterTypes.begin(), _activeFilterTypes.end(),
                        [&](Filter filter) { return Passes(filter, *achievement); })) {
            kept.push_back(achievement);
        }
    }
    // Counts the whole list and not the kept part, so each amount tells how many entries its
    // filter would find, whatever is switched on now.
    CountAchievementData(*all);
    return kept;
}

// The category counterpart of GetAchievements, with the same meaning of no value against an empty
// list. The slug names the parent whose answer lists these categories.
std::optional<std::vector<CategoryPtr>> AchievementsDataController::GetCategories(
    const std::string& slug) {
    const auto cached = _categoriesCachedResponses.find(slug);
    if (cached == _categoriesCachedResponses.end() || !cached->second.Categories) {
        return std::nullopt;
    }
    std::vector<CategoryPtr> list;
    for (const auto& category : *cached->second.Categories) {
        // Takes the current record, so updates flagged or cleared since the answer was cached
        // decide the order below.
        if (auto record = GetCategoryState(category.CategorySlug)) {
            list.push_back(std::move(record));
        }
    }
    CountFilteredCategories(list);
    switch (_activeSortType) {
        case Sort::Default:
            StableSort(list, [](const CategoryPtr& a, const CategoryPtr& b) {
                if (a->HasUpdates() != b->HasUpdates()) {
                    return a->HasUpdates();
                }
                return a->SortDefault < b->SortDefault;
            });
            break;
        case Sort::Alphabet:
            StableSort(list, [](const CategoryPtr& a, const CategoryPtr& b) {
                return a->GameName < b->GameName;
            });
            break;
        case Sort::Progress:
            StableSort(list, [](const CategoryPtr& a, const CategoryPtr& b) {
                return a->ProgressPercent() > b->ProgressPercent();
            });
            break;
        case Sort::New:
            StableSort(list, [](const CategoryPtr& a, const CategoryPtr& b) {
                return a->Created > b->Created;
            });
            break;
    }
    return list;
}

// Follows the same rules as GetFilteredAchievements: one accepting filter is enough, and no active
// filter gives an empty result.
std::vector<CategoryPtr> AchievementsDataController::GetFilteredCategories(
    const std::string& slug) {
    const auto all = GetCategories(slug);
    if (!all) {
        CountFilteredCategories({});
        return {};
    }
    std::vector<CategoryPtr> kept;
    for (const auto& category : *all) {
        Log::Print("LOG CAT " + category->CategorySlug, LogTag);
        if (std::any_of(_activeFilterTypes.begin(), _activeFilterTypes.end(),
                        [&](Filter filter) { return Passes(filter, *category); })) {
            kept.push_back(category);
        }
    }
    CountFilteredCategories(*all);
    return kept;
}

void AchievementsDataController::RequestUserOverview(
    std::function<void(const core::network::RequestError&)> onError) {
    // The weak reference lets an answer arrive after the controller is gone: Get then yields null
    // and the answer is dropped. The other requests use the same guard. It does not cover onError,
    // which is passed on as it is, so the caller must make sure that whatever it captures is still
    // valid.
    const auto alive = _weak.GetRef();
    std::make_shared<UserOverviewRequest>()->Request(
        [alive](const std::shared_ptr<UserOverviewResponse>& r) {
            if (auto* self = alive.Get()) {
                self->OnUserOverview(r.get());
            }
        },
        std::move(onError));
}

// The answer is filed under the slug of the category it contains, not under the slug requested
// here.
void AchievementsDataController::RequestUserCategory(const std::string& slug) {
    const auto alive = _weak.GetRef();
    std::make_shared<UserCategoryRequest>(slug)->Request(
        [alive](const std::shared_ptr<UserCategoryResponse>& r) {
            if (auto* self = alive.Get()) {
                self->OnUserCategory(r.get());
            }
        });
}

void AchievementsDataController::RequestUserSummary() {
    const auto alive = _weak.GetRef();
    std::make_shared<UserSummaryRequest>()->Request(
        [alive](const std::shared_ptr<UserSummaryResponse>& r) {
            if (auto* self = alive.Get()) {
                self->OnUserSummary(r.get());
            }
        });
}

// Nothing is changed locally when the request is sent; the records change only in
// OnRewardsCollect. A failure is logged and leaves them as they were.
void AchievementsDataController::RequestUserRewardsCollect(const Achievement& achievement) {
    const auto alive = _weak.GetRef();
    std::make_shared<UserRewardsCollectRequest>(achievement.AchievementSlug, achievement.GameSlug)
        ->Request(
            [alive](const std::shared_ptr<UserRewardsCollectResponse>& r) {
                if (auto* self = alive.Get()) {
                    self->OnRewardsCollect(r.get());
                }
            },
            [](const core::network::RequestError&) {
                Log::Error("OnErrorRewardsCollectCallback", LogTag);
            });
}

void AchievementsDataController::RequestShopData() {
    const auto alive = _weak.GetRef();
    std::make_shared<ShopDataRequest>()->Request(
        [alive](const std::shared_ptr<ShopDataResponse>& r) {
            if (auto* self = alive.Get()) {
                self->OnShopData(r.get());
            }
        },
        [](const core::network::RequestError& error) {
            Log::Error("AchievementDataController RequestShopData failed: " + error.Message,
                       LogTag);
        });
}

// The item and the gem balance are updated from the answer in OnShopPurchase, not in advance, so a
// failed purchase needs no rollback.
void AchievementsDataController::PurchaseShopItem(std::int64_t id) {
    const auto alive = _weak.GetRef();
    std::make_shared<ShopPurchaseRequest>(id)->Request(
        [alive](const std::shared_ptr<ShopPurchaseResponse>& r) {
            if (auto* self = alive.Get()) {
                self->OnShopPurchase(r.get());
            }
        },
        [](const core::network::RequestError& error) {
            Log::Error("AchievementDataController PurchaseShopItem failed: " + error.Message,
                       LogTag);
        });
}

// Categories and user are stored before UserOverviewDataReceived is raised, so its listeners can
// read all of them. The smaller update events fire earlier, while the rest is still being stored.
void AchievementsDataController::OnUserOverview(const UserOverviewResponse* answer) {
    if (!answer || !answer->Data) {
        return;
    }
    UserOverviewData = *answer->Data;
    if (UserOverviewData->Categories) {
        for (const auto& category : *UserOverviewData->Categories) {
            SetCategoryData(std::make_shared<const Category>(category));
        }
    }
    SetUserData(UserOverviewData->User);
    UserOverviewDataReceived.Raise();
}

// The order matters: GetAchievements and GetCategories skip entries without a record, so the
// records are stored before the list that refers to them is cached. An answer without its own
// category still updates the records, but caches no list and raises no received event.
void AchievementsDataController::OnUserCategory(const UserCategoryResponse* answer) {
    if (!answer || !answer->Data) {
        return;
    }
    const auto& data = *answer->Data;
    if (data.Achievements) {
        for (const auto& achievement : *data.Achievements) {
            SetAchievementData(std::make_shared<const Achievement>(achievement));
        }
    }
    if (data.Categories) {
        for (const auto& category : *data.Categories) {
            SetCategoryData(std::make_shared<const Category>(category));
        }
    }
    if (data.Category) {
        _categoriesCachedResponses[data.Category->CategorySlug] = data;
        SetCategoryData(std::make_shared<const Category>(*data.Category));
    }
    if (data.CategoryParent) {
        SetCategoryData(std::make_shared<const Category>(*data.CategoryParent));
    }
    // Tested a second time so that the parent category is stored before listeners hear that the
    // data is complete.
    if (data.Category) {
        UserCategoryDataReceived.Raise(data.Category->CategorySlug);
    }
}

// An answer without the achievement is rejected as a whole, before anything is stored. Otherwise
// the achievement is announced twice, first as UpdateData and at the end as Collected, when
// categories, achievement and user are all up to date.
void AchievementsDataController::OnRewardsCollect(const UserRewardsCollectResponse* answer) {
    if (!answer || !answer->Data || !answer->Data->Achievement) {
        Log::Error("AchievementDataController OnSuccessRewardsCollectCallback obj.Data is null",
                   LogTag);
        return;
    }
    const auto& data = *answer->Data;
    if (data.Category) {
        SetCategoryData(std::make_shared<const Category>(*data.Category));
    }
    if (data.CategoryParent) {
        SetCategoryData(std::make_shared<const Category>(*data.CategoryParent));
    }
    auto achievement = std::make_shared<const Achievement>(*data.Achievement);
    SetAchievementData(achievement);
    SetUserData(data.User);
    FireAchievementDataUpdate(Action::Collected, achievement);
}

void AchievementsDataController::OnUserSummary(const UserSummaryResponse* answer) {
    if (answer && answer->Data) {
        SetUserData(answer->Data->User);
    }
}

void AchievementsDataController::OnShopData(const ShopDataResponse* answer) {
    if (!answer || !answer->Payload) {
        Log::Error("AchievementDataController RequestShopData answer is invalid", LogTag);
        return;
    }
    // A requested shop answer replaces the stored data completely, including items that are no
    // longer in it.
    SetShopData(*answer->Payload, true);
}

// The item is stored before ShopPurchasedItem is raised, so listeners find the shop list already
// updated. The wallet is optional: without it the purchase is still reported and the gem balance
// stays untouched.
void AchievementsDataController::OnShopPurchase(const ShopPurchaseResponse* answer) {
    if (!answer || !answer->Payload) {
        Log::Error(
            "AchievementDataController PurchaseShopItem OnSuccessCallback Data is invalid! " +
                (answer ? foundation::json::Write(*answer).Dump() : std::string()),
            LogTag);
        return;
    }
    const auto& payload = *answer->Payload;
    SetShopItem(payload.BoughtItem);
    if (payload.BoughtItem) {
        ShopPurchasedItem.Raise(*payload.BoughtItem);
    }
    if (!payload.Wallet || !payload.Wallet->Currencies) {
        return;
    }
    for (const auto& currency : *payload.Wallet->Currencies) {
        if (currency.Currency == GemsCurrency) {
            if (auto* shop = progression::TrophyShop::Feature::Instance()) {
                shop->SetGemsWallet(currency.Amount);
            }
            // The first gems entry settles the balance; the remaining currencies are not looked
            // at, even if there was no shop feature to receive it.
            return;
        }
    }
}

// Changes the matching entry in place, so the order of the shop list is kept. An item whose id is
// not in the list is ignored, not added, and raises no event.
void AchievementsDataController::SetShopItem(const std::optional<ShopItem>& item) {
    if (!item || !_shopData) {
        return;
    }
    for (auto& entry : _shopData->Items) {
        if (entry.Id == item->Id) {
            entry = *item;
            ShopDataItemUpdate.Raise(entry);
        }
    }
}

// Without overwrite, data that is already stored is merged: items are replaced by id, and a rank
// or end of 0 counts as not supplied. A stored rank 4 survives an incoming 0 and becomes 5 on an
// incoming 5. Merging raises item updates but not ShopDataReceived, which marks a full
// replacement.
void AchievementsDataController::SetShopData(const Achievements::ShopData& data, bool overwrite) {
    if (overwrite || !_shopData) {
        _shopData = data;
        ShopDataReceived.Raise();
        return;
    }
    for (const auto& item : data.Items) {
        SetShopItem(item);
    }
    if (data.AchievementsRank != 0) {
        _shopData->AchievementsRank = data.AchievementsRank;
    }
    if (data.CompositionEnd != 0) {
        _shopData->CompositionEnd = data.CompositionEnd;
    }
}

bool AchievementsDataController::HasValidShopData() const {
    // CompositionEnd is in milliseconds and is brought to seconds for the comparison. An end of
    // 90000 becomes 90, so the data is valid at second 89 and no longer at 90.
    return _shopData && _shopData->CompositionEnd / 1000 > Feature::ServerTimeSeconds();
}

}  // namespace features::profile::Achievements
