#pragma once
// ClubSearch: the club search of a player without a club (namespace features::social::Clubs):
// each enabling searches with the empty query, SearchClubs with the input's text; every answer
// replaces the result cards ("amount" = the count). A failed search changes nothing. Becoming
// the active view clears the query but keeps the last results.
//
// Rules: main thread only.

#include <memory>
#include <string>
#include <vector>

#include "features/social/clubs/ClubsData.h"
#include "platform/engine/Template.h"
#include "ui/SwitchViewController.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class InputField;
}
namespace ui {
class LocalizedText;
}

namespace features::social::Clubs {

class ClubSearch : public ui::SwitchViewController {
public:
    // --- Set in the scene
    platform::ui::InputField* inputField = nullptr;
    platform::engine::TemplateBuilder clubCardPrefab;
    ui::LocalizedText* results = nullptr;
    platform::engine::Object* previewHolder = nullptr;

    void FindClubs();
    void SearchClubs(const std::string& query);
    void SpawnClubPreviews(const std::vector<std::shared_ptr<Club>>& clubs);
    void DeleteOldPreview();

protected:
    void OnEnable() override;
    void OnActivated(bool wasInstant) override;
};

}  // namespace features::social::Clubs
