/*
 * Keeps the player's loyalty state in step with the server and opens the popups that follow from
 * it. InitializeAsync requests the tier table and registers the heartbeat and push listeners,
 * whose handlers write the fields and mark the feature dirty. A heartbeat is split by
 * ReadHeartbeatBlocks and applied block by block, while a push changes only the tier. The derived
 * queries combine the current tier with the table, so their answers shift when either one changes.
 */
#include "features/progression/loyalty/LoyaltyFeature.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/transport/BaseRequest.h"
#include "core/scenes/ScenesManager.h"
#include "features/progression/loyalty/LoyaltyLogChannel.h"
#include "features/progression/loyalty/LoyaltyReaders.h"
#include "features/progression/loyalty/LoyaltyRequests.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::progression::Loyalty {

namespace {

using foundation::Log;

// Built on first use, so SetServices does not depend on the order of static initialisation. Until
// it is called both functions are empty.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

}  // namespace

void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

// --- Static queries

std::string_view Feature::LoyaltyLevelSlug(int level) {
    // The range test comes before the cast, since a negative tier would turn into a huge index.
    // Tiers -1 and 9 both give "none", 8 gives "diamond".
    if (level < 0 || level >= static_cast<int>(LoyaltyLevelSlugs.size())) {
        return LoyaltyLevelSlugs.front();
    }
    return LoyaltyLevelSlugs[static_cast<std::size_t>(level)];
}

std::string Feature::GetLoyaltyLevelName(int level) {
    const std::string slug = "loyalty." + std::string(LoyaltyLevelSlug(level));
    auto* localization = core::l10n::LocalizationManager::Running();
    return localization ? localization->GetTranslatedText(slug) : "###" + slug + "###";
}

std::string Feature::GetLoyaltyLevelIconAddress(int level) {
    return "profile/loyalty/ico_" + std::string(LoyaltyLevelSlug(level));
}

// --- Derived

const LoyaltyLevelDetails* Feature::GetLevelDetails(int level) const {
    // The table is tested before its size is read. The result points into _tierTable, so it must
    // not be kept across a SetTierTable call.
    if (level < 0 || !_tierTable || level >= static_cast<int>(_tierTable->size())) {
        return nullptr;
    }
    return &(*_tierTable)[static_cast<std::size_t>(level)];
}

bool Feature::UserIsMaxLevel() const {
    // Measured against the loaded table, not the slug list: with 9 entries this is true at tier 8,
    // as 9 == 8 + 1.
    return _tierTable && static_cast<int>(_tierTable->size()) == _level + 1;
}

int Feature::PointsToLevelUp() const {
    const auto* next = GetLevelDetails(_level + 1);
    if (!next) {
        // The top tier has no successor, so its own entry is used. A table too short to hold that
        // entry gives null again, and so 0.
        next = GetLevelDetails(TierCount - 1);
    }
    return next ? next->Points : 0;
}

std::string Feature::TimeLeftString() const {
    using namespace std::chrono;
    const foundation::DateTime now = core::data::DataManager::CurrentServerTime();
    const year_month_day today = now.Date();
    // Dropping the day first avoids dates that do not exist, such as 31 February, and adding a
    // month carries the year: December 2024 becomes January 2025. On 30 June at 22:00 the span is
    // two hours.
    const year_month next = year_month(today.year(), today.month()) + months(1);
    const local_seconds start = local_days(next / day(1));
    const auto span = duration_cast<milliseconds>(start - now.reading);
    return core::l10n::CoreExtensionMethods::Readable(span, false, true, true, 2);
}

// --- Start

platform::engine::Task<void> Feature::InitializeAsync() {
    LoadTierTable();
    // The listeners hold a Ref instead of this and test it on every call, because they can fire
    // after the feature is gone.
    const platform::engine::Ref<Feature> self(this);
    if (auto* data = core::data::DataManager::Running()) {
        _heartbeat = data->HeartbeatReceived.SubscribeScoped([self](const auto& heartbeat) {
            if (auto* feature = self.Get(); feature && heartbeat) {
                feature->SetLoyaltyData(*heartbeat);
            }
        });
    }
    ListenToPush(std::string(PushKey), [self](const foundation::json::Value& message) {
        if (auto* feature = self.Get()) {
            feature->OnLoyaltyPush(message);
        }
    });
    co_return;
}

void Feature::LoadTierTable() {
    const platform::engine::Ref<Feature> self(this);
    std::make_shared<AllDetailsRequest>()->Request(
        [self](const std::shared_ptr<AllDetailsResponse>& answer) {
            if (auto* feature = self.Get(); feature && answer) {
                feature->SetTierTable(answer->LoyaltyData);
            }
        },
        [](const core::network::RequestError&) {
            Log::Warning("Loyalty tier table not loaded, the tier views stay empty",
                         LogChannelName);
        });
}

void Feature::SetTierTable(std::vector<LoyaltyLevelDetails> table) {
    // Finalising works on the parameter before the move, so readers of _tierTable do not see
    // unfinished entries.
    FinalizeTierTable(table);
    _tierTable = std::move(table);
    SetDirty();
}

// --- Heartbeat

void Feature::SetLoyaltyData(const core::network::BaseRequest& heartbeat) {
    // Reading and applying share one try block, so a standard exception from either is logged here
    // and does not reach the heartbeat event. Blocks applied before the throw keep their new
    // values.
    try {
        SetLoyaltyData(heartbeat.ObjectResponse());
    } catch (const std::exception& e) {
        Log::Warning(std::string("Loyalty heartbeat unreadable: ") + e.what(), LogChannelName);
    }
}

void Feature::SetLoyaltyData(const foundation::json::Value& heartbeat) {
    auto blocks = ReadHeartbeatBlocks(heartbeat);
    for (const auto& problem : blocks.problems) {
        Log::Warning("Loyalty heartbeat: " + problem, LogChannelName);
    }
    if (blocks.layers) {
        SetLayers(*blocks.layers);
    }
    if (blocks.loyalty) {
        ApplyData(*blocks.loyalty);
    }
    if (blocks.levelUp) {
        Write(_levelUpLoyaltyReward, *blocks.levelUp);
    }
    if (blocks.offer) {
        _offer = std::move(*blocks.offer);
    }
    // Set even when every block was absent, so HasData means that a heartbeat was processed, not
    // that each field came from the server.
    _hasData = true;
    SetDirty();
}

// Marks the feature dirty even for an equal value, unlike SetLevel. V is deduced from both
// arguments, so field and value must have exactly the same type; hence the casts in ApplyData.
template <class V>
void Feature::Write(V& field, const V& value) {
    field = value;
    SetDirty();
}

void Feature::ApplyData(const LoyaltyResponseData& data) {
    Write(_level, static_cast<int>(data.Level));
    Write(_points, static_cast<int>(data.CurrentPoints));
    Write(_monthlyPoints, static_cast<int>(data.MonthlyPoints));
    Write(_monthlyGoalPoints, static_cast<int>(data.MonthlyGoalPoints));
    Write(_monthlyGoalShow, data.MonthlyGoalShow);
    _benefits.ExtraChips = data.BonusLevelHourlyDlb;
    _benefits.ShopBonus = data.BonusPurchase;
    _benefits.StatusPoints = data.BonusLoyaltyPoints;
    // Indexed by the tier written above, so that write has to stay first. It also relies on the
    // reader having rejected tiers outside the table.
    _benefits.PersonalRudevav = MyRudevavBenefits[static_cast<std::size_t>(_level)];
    _benefits.MonthlyGift = data.MonthlySurprise;
    _benefits.VipSupport = data.PhoneService;
    _benefits.SpecialSlots = data.SpecialSlots;
    _benefits.SpecialRudevavs = data.SpecialRudevavs;
}

void Feature::SetLayers(const std::vector<LoyaltyLayer>& layers) {
    _layersOffers.clear();
    _gift.reset();
    for (const auto& layer : layers) {
        // A layer carrying both counts as an offer only. Of several gifts the last one wins, and
        // the popup waits for the end of the loop so that it opens once.
        if (layer.offer) {
            _layersOffers.push_back(ToOffer(*layer.offer));
        } else if (layer.gift) {
            _gift = ToGift(*layer.gift).Rewards;
        }
        SetDirty();
    }
    if (_gift) {
        ShowPopup(GiftAddress, foundation::SceneParameter("gift", MonthlyGift{*_gift}));
    }
}

// --- Push

void Feature::OnLoyaltyPush(const foundation::json::Value& message) {
    const auto push = ReadPushLevel(message);
    if (!push.level) {
        if (!push.problem.empty()) {
            Log::Warning("Loyalty push ignored: " + push.problem, LogChannelName);
        }
        return;
    }
    // The tier is set before the popup opens because LoyaltyLevelUpScene reads it from the
    // feature. A push repeating the current tier still opens the popup.
    SetLevel(*push.level);
    ShowPopup(LevelUpAddress);
}

// --- Opening

void Feature::ShowPopup(std::string_view address,
                        const std::optional<foundation::SceneParameter>& parameter) {
    // An installed function takes precedence over the scene manager; with neither, the call does
    // nothing.
    if (const auto& show = Installed().showPopupScene) {
        show(std::string(address), parameter);
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(address), parameter);
    }
}

void Feature::OpenOfferLayer() {
    ShowPopup(OfferLayerAddress);
}

void Feature::OpenOverview() {
    if (const auto& show = Installed().showOverlayScene) {
        show(std::string(MainSceneAddress));
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(MainSceneAddress));
    }
}

void Feature::SetLevel(int level) {
    // 12 becomes 8 and -3 becomes 0. Only the tier changes here; the benefits follow with the next
    // heartbeat that carries loyalty data.
    const int tier = std::clamp(level, 0, static_cast<int>(LoyaltyLevelSlugs.size()) - 1);
    if (tier != _level) {
        _level = tier;
        SetDirty();
    }
}

}  // namespace features::progression::Loyalty
