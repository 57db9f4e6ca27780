/*
 * Searches for clubs and shows the answer as a list of cards. Enabling the view starts a search
 * with the empty query; the answer arrives in a callback that hands its clubs to
 * SpawnClubPreviews, which clears the old cards before it builds the new ones.
 */
#include "features/social/clubs/ClubSearch.h"

#include "features/social/clubs/ClubCard.h"
#include "features/social/clubs/ClubsRequests.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputField.h"
#include "ui/LocalizedText.h"

namespace features::social::Clubs {

void ClubSearch::OnEnable() {
    SwitchViewController::OnEnable();
    FindClubs();
}

void ClubSearch::OnActivated(bool /*wasInstant*/) {
    if (inputField) {
        inputField->SetTextWithoutNotify("");
    }
}

void ClubSearch::FindClubs() {
    SearchClubs("");
}

void ClubSearch::SearchClubs(const std::string& query) {
    // The view can be destroyed before the answer comes, so the callback holds a Ref rather than
    // this, and a null answer leaves the old cards alone.
    std::make_shared<SearchClubRequest>(query)->Request(
        [self = platform::engine::Ref<ClubSearch>(this)](
            const std::shared_ptr<SearchClubResponse>& answer) {
            if (auto* search = self.Get(); search && answer) {
                search->SpawnClubPreviews(answer->Clubs);
            }
        });
}

void ClubSearch::DeleteOldPreview() {
    if (!previewHolder) {
        return;
    }
    for (auto* card : previewHolder->GetComponentsInChildren<ClubCard>(true)) {
        platform::engine::Object::Destroy(card->GetObject());
    }
}

void ClubSearch::SpawnClubPreviews(const std::vector<std::shared_ptr<Club>>& clubs) {
    DeleteOldPreview();
    // Written before the prefab check, so the count appears even where no card can be built.
    if (results) {
        results->SetReplacements("amount", std::to_string(clubs.size()), "", "");
    }
    if (!previewHolder || !clubCardPrefab) {
        return;
    }
    for (const auto& club : clubs) {
        auto& object = platform::engine::Instantiate(clubCardPrefab, "ClubCard", previewHolder);
        if (auto* card = object.GetComponent<ClubCard>()) {
            card->SetClub(club);
        }
    }
}

}  // namespace features::social::Clubs
