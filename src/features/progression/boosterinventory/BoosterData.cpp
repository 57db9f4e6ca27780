/*
 * Names the JSON fields of the booster records, puts an answer in order and merges newer records
 * into held ones. Finalize fills Data and sorts it, then builds two lookups from it: a multiplier
 * map in each category and DataByType, which operator[] searches. A spin update takes the same
 * path, by type to a category and by multiplier to a booster. Merges write into the shared records
 * in place, so the lookups and other holders of a pointer see the new values.
 */
#include "features/progression/boosterinventory/BoosterData.h"

#include <algorithm>
#include <stdexcept>

#include "core/data/RewardHelper.h"
#include "features/progression/boosterinventory/BoosterInventoryLogChannel.h"
#include "foundation/Log.h"

namespace features::progression::BoosterInventoryV2 {

namespace {

using foundation::Log;
using foundation::json::Mapper;

// Keeps the held record, takes the newer one when none is held, else merges.
template <class T>
void MergeInto(std::shared_ptr<T>& held, const std::shared_ptr<T>& newer) {
    // An absent newer record does not count as a deletion: the held one stays as it is.
    if (!newer) {
        return;
    }
    if (!held) {
        // Shares the newer object instead of copying it, so later merges into held change that
        // same object.
        held = newer;
        return;
    }
    held->Update(*newer);
}

}  // namespace

void ShopItem::Map(Mapper<ShopItem>& m) {
    m.Field("PriceFormat", &ShopItem::PriceFormat);
    m.Field("CurrencyIso", &ShopItem::CurrencyIso);
    m.Field("PriceCents", &ShopItem::PriceCents);
    m.Field("PriceWas", &ShopItem::PriceWas);
    m.Field("Currency", &ShopItem::Currency);
    m.Field("Price", &ShopItem::Price);
    m.Field("Slug", &ShopItem::Slug);
}

void Buy::Update(const Buy& newer) {
    Spins = newer.Spins;
    Joker = newer.Joker;
    Chips = newer.Chips;
    MergeInto(ShopItem, newer.ShopItem);
}

void Buy::Map(Mapper<Buy>& m) {
    m.Field("ShopItem", &Buy::ShopItem);
    m.Field("Spins", &Buy::Spins);
    m.Field("SpinsWas", &Buy::SpinsWas);
    m.Field("Joker", &Buy::Joker);
    m.Field("Chips", &Buy::Chips);
}

BoosterStatus BoosterData::Status() const {
    if (StatusString == "open") {
        return BoosterStatus::Open;
    }
    if (StatusString == "active") {
        return BoosterStatus::Active;
    }
    return BoosterStatus::None;
}

// Type and Meta are not copied; they stay as first read.
void BoosterData::Update(const BoosterData& newer) {
    _isDirty = true;
    StatusString = newer.StatusString;
    SpinCount = newer.SpinCount;
    Multiplier = newer.Multiplier;
    MaxCap = newer.MaxCap;
    MergeInto(Buy, newer.Buy);
}

core::data::RewardHelper::Reward BoosterData::ToReward() const {
    BoosterReward reward;
    reward.Type = Type;
    reward.Multiplier = Multiplier;
    return core::data::RewardHelper::ToReward(reward);
}

const std::string& BoosterData::IconAddress() {
    // The empty test covers the first call, when nothing has marked the icon stale yet.
    if (_iconAddress.empty() || _isDirty) {
        _isDirty = false;
        _iconAddress = ToReward().ImageAddress();
    }
    return _iconAddress;
}

void BoosterData::Map(Mapper<BoosterData>& m) {
    m.Field("Type", &BoosterData::Type);
    // The member's name differs from the answer's, so the key is given by hand.
    m.Field("StatusString", &BoosterData::StatusString).Key("status");
    m.Field("Meta", &BoosterData::Meta);
    m.Field("SpinCount", &BoosterData::SpinCount);
    m.Field("Multiplier", &BoosterData::Multiplier);
    m.Field("MaxCap", &BoosterData::MaxCap);
    m.Field("Buy", &BoosterData::Buy);
}

BoosterList CategoryData::WithStatus(BoosterStatus status) const {
    BoosterList list;
    for (const auto& booster : Boosters) {
        if (booster && booster->Status() == status) {
            // The list is new but its pointers are the held boosters, so a change made through it
            // reaches the category.
            list.push_back(booster);
        }
    }
    return list;
}

BoosterPtr CategoryData::Find(const std::string& multiplier) {
    // The map is built once and then kept, so a later change to Boosters shows up here only after
    // Remap.
    if (!_boosterMap) {
        Remap();
    }
    const auto it = _boosterMap->find(multiplier);
    return it == _boosterMap->end() ? nullptr : it->second;
}

BoosterPtr CategoryData::GetActiveBooster() const {
    for (const auto& booster : Boosters) {
        if (booster && booster->Status() == BoosterStatus::Active) {
            return booster;
        }
    }
    return nullptr;
}

void CategoryData::Remap() {
    _boosterMap.emplace();
    for (const auto& booster : Boosters) {
        if (booster) {
            // try_emplace leaves an existing key alone: for the multipliers 2, 3, 2 the third
            // booster is left out and Find("2") gives the first.
            _boosterMap->try_emplace(booster->Multiplier, booster);
        }
    }
}

void CategoryData::Map(Mapper<CategoryData>& m) {
    m.Field("Boosters", &CategoryData::Boosters);
    m.Field("Type", &CategoryData::Type);
    m.Field("Enabled", &CategoryData::Enabled);
    m.Field("CategoryId", &CategoryData::CategoryId);
}

void SaleData::Map(Mapper<SaleData>& m) {
    m.Field("Type", &SaleData::Type);
    m.Field("Subtype", &SaleData::Subtype);
    m.Field("Value", &SaleData::Value);
    m.Field("Expire", &SaleData::Expire);
}

CategoryPtr DataResponse::operator[](const std::string& type) const {
    // Before Finalize or UpdateBoosterTypeMap has run there is no type list, and every type gives
    // null.
    if (!DataByType) {
        return nullptr;
    }
    const auto it = std::find_if(DataByType->begin(), DataByType->end(),
                                 [&](const auto& entry) { return entry.first == type; });
    return it == DataByType->end() ? nullptr : it->second;
}

void DataResponse::Finalize(const foundation::json::Value& data) {
    if (!data.IsObject()) {
        throw std::runtime_error("the answer has no data");
    }
    // Works on a copy, because "sale" has to come out before the remaining members are read as
    // categories and the caller's value is const.
    foundation::json::Value categories = data;
    const auto sale = categories.Find("sale");
    categories.Remove("sale");
    Data = foundation::json::Read<CategoryMap>(categories, "boosters");
    // Must come before the three calls below, which use each category pointer without a null
    // check.
    std::erase_if(Data, [](const auto& entry) { return !entry.second; });
    // Sorting goes ahead of the type map, so that of two categories sharing a type the one with
    // the higher CategoryId is met first and wins.
    SortData();
    Remap();
    UpdateBoosterTypeMap();
    // A missing or null sale clears the one held from an earlier answer.
    Sale = sale && !sale->IsNull() ? foundation::json::Read<std::shared_ptr<SaleData>>(*sale)
                                   : nullptr;
}

void DataResponse::SortData() {
    // The ids 3, 7, 3 become 7, 3, 3, with the two 3s in the order they arrived.
    std::stable_sort(Data.begin(), Data.end(), [](const auto& a, const auto& b) {
        return a.second->CategoryId > b.second->CategoryId;
    });
}

void DataResponse::Remap() {
    for (const auto& [key, category] : Data) {
        category->Remap();
    }
}

void DataResponse::UpdateBoosterTypeMap() {
    if (!DataByType) {
        DataByType.emplace();
    }
    DataByType->clear();
    for (const auto& [key, category] : Data) {
        // A category is filed under its first booster's type, so one without a first booster is
        // left out of DataByType but stays in Data.
        if (category->Boosters.empty() || !category->Boosters.front()) {
            continue;
        }
        const std::string& type = category->Boosters.front()->Type;
        // Searches the list being built, so a hit means an earlier category in this pass has taken
        // the type.
        if ((*this)[type]) {
            Log::Warning(
                "Two booster categories start with the type " + type + "; the first one is used",
                LogChannelName);
            continue;
        }
        DataByType->emplace_back(type, category);
    }
}

void DataResponse::UpdateSpinsCount(const BoosterList& updates) {
    for (const auto& update : updates) {
        if (!update) {
            continue;
        }
        const auto category = (*this)[update->Type];
        if (!category) {
            continue;
        }
        const auto held = category->Find(update->Multiplier);
        if (!held) {
            Log::Warning("Error while updating booster spins count [" + update->Type + "]-[x " +
                             update->Multiplier + "]",
                         LogChannelName);
            continue;
        }
        held->Multiplier = update->Multiplier;
        // The whole optional is assigned, so an update without a count clears the held count. The
        // cached icon stays, as its address comes from the type and multiplier.
        held->SpinCount = update->SpinCount;
        held->StatusString = update->StatusString;
    }
}

}  // namespace features::progression::BoosterInventoryV2

namespace features::progression::BoosterInventoryV2 {

// Maps no fields: Data, DataByType and Sale are filled by Finalize.
void DataResponse::Map(foundation::json::Mapper<DataResponse>&) {}

void BoostersListResponse::Map(foundation::json::Mapper<BoostersListResponse>& m) {
    m.Field("data", &BoostersListResponse::data);
}

}  // namespace features::progression::BoosterInventoryV2
