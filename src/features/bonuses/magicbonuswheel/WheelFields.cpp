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
        try {
            fields.amounts[i] = value->AsInt64();
        } catch (const foundation::json::TypeError&) {
            ++fields.missing;  // a fraction or a number past 64 bits is no amount either
        }
    }
    fields.leftOff = all->Size() - present;
    return fields;
}

}  // namespace features::bonuses::MagicBonusWheel
