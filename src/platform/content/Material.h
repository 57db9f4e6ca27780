#pragma once
// Material: a shader name and its properties, read from JSON.
//
//   {"shader": "UI/Glow", "properties": {"_GlowPower": 0.5, "_GlowColor": "#FFCC00FF",
//                                        "_OutlineColor": [1, 0, 0, 1], "_Mode": "additive"}}
//
//   const Material* glow = handle.ResultAs<Material>();
//   glow->Number("_GlowPower");            // 0.5
//   glow->GetColor("_GlowColor");          // {1, 0.8, 0, 1}
//
// A property is a number, a colour ("#RRGGBB", "#RRGGBBAA", or an array of 3 or 4 numbers
// 0..1) or any other text.
// Rules: immutable; see Asset.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/content/Asset.h"
#include "platform/engine/Vector.h"

namespace platform::content {

using MaterialValue = std::variant<double, engine::Color, std::string>;

class Material final : public Asset {
public:
    static constexpr ResourceType kType = ResourceType::Material;

    Material(std::string name, std::string shader,
             std::map<std::string, MaterialValue, std::less<>> properties)
        : Asset(std::move(name)), _shader(std::move(shader)), _properties(std::move(properties)) {}

    ResourceType Type() const override { return kType; }
    const std::string& Shader() const { return _shader; }
    const std::map<std::string, MaterialValue, std::less<>>& Properties() const {
        return _properties;
    }
    bool Has(std::string_view property) const { return _properties.contains(property); }
    // The property as that kind, or nullopt when absent or of another kind.
    std::optional<double> Number(std::string_view property) const { return Get<double>(property); }
    std::optional<engine::Color> GetColor(std::string_view property) const {
        return Get<engine::Color>(property);
    }
    std::optional<std::string> GetText(std::string_view property) const {
        return Get<std::string>(property);
    }

private:
    template <class T>
    std::optional<T> Get(std::string_view property) const {
        auto it = _properties.find(property);
        if (it == _properties.end() || !std::holds_alternative<T>(it->second)) {
            return std::nullopt;
        }
        return std::get<T>(it->second);
    }

    std::string _shader;
    std::map<std::string, MaterialValue, std::less<>> _properties;
};

}  // namespace platform::content
