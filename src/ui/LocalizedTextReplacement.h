#pragma once
// LocalizedTextReplacement: placeholder values for the LocalizedText of its object, set in the
// scene instead of in code (namespace ui).
//
//   auto& values = object.AddComponent<LocalizedTextReplacement>();
//   values.replacements = {{"casino", "%casino"}, {"bonus", "500"}};
//
// When it starts, each value in order is added to the LocalizedText (AddReplacement); a value
// that contains "%casino" is replaced as a whole by the app's localised name
// (Config::LocalizedAppName), and the record keeps the new value.
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace ui {

class LocalizedTextReplacement : public platform::engine::Component {
public:
    static constexpr const char* AppNameMarker = "%casino";

    struct KV {
        std::string key;
        std::string value;
    };

    // --- Set in the scene
    std::vector<KV> replacements;

protected:
    void Start() override;
};

}  // namespace ui
