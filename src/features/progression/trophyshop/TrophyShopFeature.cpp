/*
 * Keeps the trophy and gem balances up to date from two sources, the answer to RequestWallet and
 * the socket push read by ParseMessage. Both end in the setters, which mark the feature dirty. It
 * also opens the shop overlay for players of sufficient level and renames one reward key.
 */
#include "features/progression/trophyshop/TrophyShopFeature.h"

#include <exception>
#include <memory>
#include <optional>

#include "core/data/DataManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/progression/trophyshop/TrophyShopLogChannel.h"
#include "features/progression/trophyshop/TrophyShopRequests.h"
#include "foundation/Log.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::progression::TrophyShop {

namespace {

using foundation::Log;

// Without a running DataManager the level counts as 0, so OpenMainScene stays shut for any
// activate level above 0.
int Level() {
    const auto* data = core::data::DataManager::Running();
    return data ? data->User().Level() : 0;
}

}  // namespace

void Feature::SetWallet(std::int64_t value) {
    _wallet = value;
    SetDirty();
}

void Feature::SetGemsWallet(std::int64_t value) {
    _gemsWallet = value;
    SetDirty();
}

void Feature::RequestWallet() {
    const platform::engine::Ref<Feature> self(this);
    std::make_shared<GetUserTrophiesRequest>()->Request(
        [self](const std::shared_ptr<ShopUserInitResponse>& answer) {
            auto* feature = self.Get();
            if (!feature || !answer) {
                return;
            }
            // The conditional yields a temporary copy; binding it to a const reference keeps it
            // alive to the end of the handler.
            const auto& wallet =
                answer->Payload ? answer->Payload->Wallet : std::optional<ShopInitData>();
            // Set even when the answer carries no wallet: the balances then count as known, both
            // being 0.
            feature->_hasBalances = true;
            feature->SetWallet(wallet ? wallet->Amount : 0);
            const auto gems =
                wallet && wallet->Currencies ? GemsOf(*wallet->Currencies) : std::nullopt;
            feature->SetGemsWallet(gems.value_or(0));
        });
}

void Feature::ParseMessage(const foundation::json::Value& message) {
    std::optional<ShopUserInitResponse> response;
    try {
        response = foundation::json::Read<ShopUserInitResponse>(message, std::string(PushKey));
    } catch (const std::exception&) {
        Log::Error("TrophyShop Socket Message - Parse Error!", LogChannelName);
        return;
    }
    if (!response->Payload || !response->Payload->Wallet) {
        return;
    }
    const auto& wallet = *response->Payload->Wallet;
    _hasBalances = true;
    SetWallet(wallet.Amount);
    if (wallet.Currencies) {
        if (const auto gems = GemsOf(*wallet.Currencies)) {
            SetGemsWallet(*gems);
        }
    }
}

void Feature::OpenMainScene(const std::string& item) {
    if (Level() < ActivateLevel()) {
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(MainLayerAddress),
                                 foundation::SceneParameter("goto", item));
    }
}

// The key is rewritten in place for the caller; the reward itself stays untouched.
void Feature::HandleReward(std::string& key, core::data::SerializedReward&) {
    if (key == "secondarycurrency") {
        key = "premiumshopcurrency";
    }
}

platform::engine::Task<void> Feature::InitializeAsync() {
    const platform::engine::Ref<Feature> self(this);
    // Listening starts before the request goes out, so a push that arrives ahead of the answer is
    // still handled. Whichever comes last sets the final trophy balance.
    ListenToPush(std::string(PushKey), [self](const foundation::json::Value& message) {
        if (auto* feature = self.Get()) {
            feature->ParseMessage(message);
        }
    });
    RequestWallet();
    co_return;
}

}  // namespace features::progression::TrophyShop
