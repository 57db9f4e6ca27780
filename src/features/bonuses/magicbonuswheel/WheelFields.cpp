#include "features/bonuses/magicbonuswheel/WheelFields.h"

#include <string>

#include "foundation/json/JsonValue.h"

namespace features::bonuses::MagicBonusWheel {

WheelFields ReadWheelFields(const foundation::json::Value& answer) {
    WheelFields fields;
    const auto wheel = answer.IsObject() ? answer.FindIgnoreCase("magicwheelBonus") : std::nullopt;
    const auto all = wheel && wheel->IsObject() ? wheel->FindIgnoreCase("allFields") : std::nullopt;
    if (!all || !all->IsObject()) {
        return fields;
    }
    fields.found = true;
    std::size_t present = 0;
    for (std::size_t i = 0; i < WheelFields::Count; ++i) {
        const auto value = all->Find(std::to_string(i + 1));
        present += value ? 1 : 0;
        if (!value || !value->IsNumber()) {
            ++fields.missing;
            continue;
        }
        fields.amounts[i] = value->AsInt64();
    }
    fields.leftOff = all->Size() - present;
    return fields;
}

}  // namespace features::bonuses::MagicBonusWheel
