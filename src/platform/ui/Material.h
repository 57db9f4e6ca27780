#pragma once
// Material: how a graphic is drawn: a shader by name and its named float, colour and texture
// properties. Headless nothing is drawn; effects still set and read the values.
//
//   auto glow = std::make_shared<Material>("UI/Glow");
//   glow->SetFloat("_Intensity", 0.8);
//   image.SetMaterial(glow);              // shared: other images may use the same one
//
// Rules: main thread only. Unset floats read 0, unset colours white and unset textures "".

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Vector.h"

namespace platform::ui {

class Material {
public:
    explicit Material(std::string shaderName) : _shader(std::move(shaderName)) {}

    const std::string& ShaderName() const { return _shader; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool HasFloat(std::string_view property) const;
    double GetFloat(std::string_view property) const;
    void SetFloat(std::string property, double value) { _floats[std::move(property)] = value; }
    bool HasColor(std::string_view property) const;
    engine::Color GetColor(std::string_view property) const;
    void SetColor(std::string property, engine::Color value) {
        _colors[std::move(property)] = value;
    }

    bool HasTexture(std::string_view property) const;
    // The texture's content address.
    const std::string& GetTexture(std::string_view property) const;
    void SetTexture(std::string property, std::string address) {
        _textures[std::move(property)] = std::move(address);
    }

private:
    std::string _shader;
    std::string _name;
    std::map<std::string, double, std::less<>> _floats;
    std::map<std::string, engine::Color, std::less<>> _colors;
    std::map<std::string, std::string, std::less<>> _textures;
};

}  // namespace platform::ui
