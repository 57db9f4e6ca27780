#pragma once
// SelectGenderLayer: the gender picker "profile/v2/scenes/select-gender-layer" (namespace
// features::profile::ProfileV2), opened with "selected" (a Gender; Male when missing). It
// lists Male, Female and None (the diverse item), the selection on; confirm raises
// OnGenderSelected once with the gender and its wire text ("male", "female", "na"); confirm
// and close drop every listener of OnGenderSelected.
//
// Rules: main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "features/profile/profile/ProfilePopup.h"
#include "features/profile/profile/ProfileResponses.h"
#include "platform/engine/Event.h"

namespace features::profile::ProfileV2 {

class GenderItem;

class SelectGenderLayer : public ProfilePopup {
public:
    static constexpr std::string_view Address = "profile/v2/scenes/select-gender-layer";
    static constexpr std::string_view SelectedKey = "selected";

    static platform::engine::Event<Gender, const std::string&>& OnGenderSelected();
    static std::string Evaluate(Gender gender);

    // --- Set in the scene
    std::function<GenderItem*(platform::engine::Object& holder)> itemPrefab;
    platform::engine::Ref<platform::engine::Object> itemHolder;

    void OnGenderClicked(GenderItem& item);
    void OnTapConfirm();
    void Close();
    Gender Selected() const { return _selected; }
    const std::vector<platform::engine::Ref<GenderItem>>& Items() const { return _items; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    Gender _selected = Gender::Male;
    platform::engine::Ref<GenderItem> _selectedItem;
    std::vector<platform::engine::Ref<GenderItem>> _items;
    std::vector<platform::engine::Subscription> _clicks;
    platform::engine::Subscription _confirm;
};

}  // namespace features::profile::ProfileV2
