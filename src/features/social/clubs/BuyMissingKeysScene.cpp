/*
 * Reads the vault of the current challenge to fill the popup and, when the player buys, to get the
 * price again. CurrentVault gives null when the feature, its challenge or the vault is missing,
 * and the callers then work with 0 missing keys and a price of 0. BuyKeys tries the joker bail-out
 * first and sends the unlock request if that declines.
 */
#include "features/social/clubs/BuyMissingKeysScene.h"

#include <memory>
#include <string>

#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsRequests.h"
#include "features/social/clubs/KeyField.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::social::Clubs {

namespace {

std::shared_ptr<Vault> CurrentVault() {
    const auto* feature = Feature::Instance();
    const auto& challenge = feature ? feature->Challenge() : nullptr;
    return challenge ? challenge->vault : nullptr;
}

}  // namespace

void BuyMissingKeysScene::Initialize(const core::scenes::SceneParameter&) {
    const auto vault = CurrentVault();
    const int missing = vault ? vault->MissingKeys() : 0;
    if (auto* text = keysMissing.Get()) {
        // Counts of 0 and 1 take the singular slug, 2 or more the plural one.
        text->SetTranslationSlug(missing > 1 ? "clubs.popup_challenge_question_open_missing_keys"
                                             : "clubs.popup_challenge_question_open_missing_key");
        text->SetReplacements("amount", std::to_string(missing), "", "");
    }
    if (auto* holder = keyFieldHolder.Get(); holder && keyFieldPrefab) {
        // With 3 missing keys the holder gets three fields, with 0 it gets none.
        for (int i = 0; i < missing; ++i) {
            auto& object = platform::engine::Instantiate(keyFieldPrefab, "KeyField", holder);
            if (auto* field = object.GetComponent<KeyField>()) {
                field->SetState(KeyField::FieldState::Achieved);
            }
        }
    }
    if (auto* text = buyButtonText.Get()) {
        text->SetPrefix(std::to_string(vault ? vault->unlockJokerPrice : 0) +
                        foundation::TextIcons::JokerBig());
    }
}

void BuyMissingKeysScene::BuyKeys() {
    const auto vault = CurrentVault();
    const int price = vault ? vault->unlockJokerPrice : 0;
    // True means the bail-out has taken over, so no request goes out.
    if (!Feature::TryJokerBailout(price)) {
        std::make_shared<VaultUnlockRequest>(price)->Request();
    }
    CloseScene();
}

}  // namespace features::social::Clubs
