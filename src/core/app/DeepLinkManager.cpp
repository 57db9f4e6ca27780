#include "core/app/DeepLinkManager.h"

#include <exception>

#include "foundation/Log.h"
#include "platform/device/links/DeepLinkSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace core::app {
namespace {

using foundation::Log;

constexpr std::string_view kAttributionLinkKey = "af_dp";
constexpr std::string_view kMask = "******";

// Focus changes reach components only; this one lives beside the app's scenes.
class FocusListener : public platform::engine::Component {
protected:
    void OnApplicationFocus(bool hasFocus) override {
        if (!hasFocus) {
            DeepLinkManager::Deactivate();
        }
    }
};

struct State {
    bool active = false;
    DeepLinkManager::Parameters parked;
    DeepLinkManager::Parameters lastSent;
    platform::device::DeepLinkSource* source = nullptr;
    platform::engine::Subscription links;
    platform::engine::Ref<platform::engine::Object> focusListener;
};

State& S() {
    static State state;
    return state;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// %XX sequences become their bytes; a broken sequence stays as it is, "+" stays "+".
std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~' ||
                           c == '*';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

bool IsDirectLoginKey(std::string_view key) {
    return key.size() == 2 && (key[0] == 'd' || key[0] == 'D') && (key[1] == 'l' || key[1] == 'L');
}

std::string MaskedQuery(std::string_view query) {
    std::string out;
    bool first = true;
    for (auto pair : Split(query, '&')) {
        if (!first) {
            out.push_back('&');
        }
        first = false;
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos) {
            out.append(pair);
            continue;
        }
        const auto key = pair.substr(0, equals);
        const auto value = pair.substr(equals + 1);
        out.append(key).push_back('=');
        if (IsDirectLoginKey(key)) {
            out.append(kMask);
        } else if (key == kAttributionLinkKey) {
            const std::string decoded = PercentDecode(value);
            const std::string masked = DeepLinkManager::MaskedLink(decoded);
            out.append(masked == decoded ? std::string(value) : PercentEncode(masked));
        } else {
            out.append(value);
        }
    }
    return out;
}

}  // namespace

bool DeepLinkManager::Active() {
    return S().active;
}

const DeepLinkManager::Parameters& DeepLinkManager::ParkedEvents() {
    return S().parked;
}

const DeepLinkManager::Parameters& DeepLinkManager::LastSendDeepLinkParameter() {
    return S().lastSent;
}

void DeepLinkManager::SetLastSendDeepLinkParameter(Parameters parameters) {
    S().lastSent = std::move(parameters);
}

void DeepLinkManager::Activate() {
    auto& s = S();
    if (s.active) {
        return;
    }
    s.active = true;
    // Taken out first: a link parked again by a listener waits for the next activation.
    Parameters parked = std::exchange(s.parked, {});
    if (!parked.empty()) {
        SendEvents(std::move(parked));
    }
}

void DeepLinkManager::Deactivate() {
    S().active = false;
}

void DeepLinkManager::Attach(platform::device::DeepLinkSource& source) {
    auto& s = S();
    if (s.source == &source && s.links.Active()) {
        return;
    }
    s.source = &source;
    s.links = source.LinkActivated.SubscribeScoped(
        [](const std::string& link) { OnDeepLinkActivated(link); });
    if (!s.focusListener) {
        auto& holder = platform::engine::Object::Create("DeepLinkManager");
        holder.AddComponent<FocusListener>();
        holder.DontDestroyOnLoad();
        s.focusListener = &holder;
    }
    if (!source.LaunchUrl().empty()) {
        OnDeepLinkActivated(source.LaunchUrl());
    }
}

void DeepLinkManager::Detach() {
    auto& s = S();
    s.links.Reset();
    s.source = nullptr;
    if (auto* holder = s.focusListener.Get()) {
        platform::engine::Object::Destroy(*holder);
    }
    s.focusListener = nullptr;
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& link) {
    Log::Breadcrumb("OnDeepLinkActivated: '" + MaskedLink(link) + "'");
    auto parameters = ParseParameters(link);
    if (!parameters) {
        return;
    }
    if (S().active) {
        SendEvents(std::move(*parameters));
    } else {
        ParkEvents(*parameters);
    }
}

void DeepLinkManager::InvokeTest(const std::string& appCmdAction) {
    DeepLinkActivated.Raise("app_cmd", appCmdAction);
}

std::optional<DeepLinkManager::Parameters> DeepLinkManager::ParseParameters(std::string_view url) {
    const auto pieces = Split(url, '?');
    Parameters result;
    if (pieces.size() < 2) {
        return result;
    }
    for (auto pair : Split(pieces[1], '&')) {
        const auto parts = Split(pair, '=');
        if (parts.size() < 2) {
            return std::nullopt;
        }
        const std::string key(parts[0]);
        if (key == kAttributionLinkKey) {
            auto nested = ParseParameters(PercentDecode(parts[1]));
            if (!nested) {
                return std::nullopt;
            }
            for (auto& entry : *nested) {
                if (!Find(result, entry.first)) {
                    result.push_back(std::move(entry));
                }
            }
            continue;
        }
        if (Find(result, key)) {
            return std::nullopt;
        }
        result.emplace_back(key, std::string(parts[1]));
    }
    return result;
}

std::string DeepLinkManager::MaskedLink(std::string_view link) {
    const auto pieces = Split(link, '?');
    std::string out(pieces.front());
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        out.push_back('?');
        out += MaskedQuery(pieces[i]);
    }
    return out;
}

const std::string* DeepLinkManager::Find(const Parameters& parameters, std::string_view key) {
    for (const auto& [k, v] : parameters) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
}

void DeepLinkManager::ResetForTesting() {
    Detach();
    auto& s = S();
    s.active = false;
    s.parked.clear();
    s.lastSent.clear();
}

void DeepLinkManager::SendEvents(Parameters parameters) {
    S().lastSent = parameters;
    for (const auto& [key, value] : parameters) {
        try {
            DeepLinkActivated.Raise(key, value);
        } catch (const std::exception& e) {
            Log::Error("Deep link listener failed on \"" + key + "\": " + e.what());
        }
    }
}

void DeepLinkManager::ParkEvents(const Parameters& parameters) {
    auto& parked = S().parked;
    for (const auto& [key, value] : parameters) {
        bool replaced = false;
        for (auto& entry : parked) {
            if (entry.first == key) {
                entry.second = value;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            parked.emplace_back(key, value);
        }
    }
}

}  // namespace core::app
