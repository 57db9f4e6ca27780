#pragma once
// Competition2Shared::CompetitionEvent<Derived>: what the live competitions that run on the shared
// service (slot race, gem race) do alike as events: the service of the activation and its closing,
// the teasers at Derived's addresses and the match on Derived's EventType and SubType. Derived
// decides when the service is made and adds its other teasers.
//
//   class Event : public Competition2Shared::CompetitionEvent<Event> { ... };
//   _service = MakeService(output);          // from Activate
//
// Rules: main thread only.

#include <memory>
#include <optional>
#include <string>

#include "core/feature/BaseEvent.h"
#include "features/competitions/shared/Competition2Service.h"
#include "features/competitions/shared/CompetitionSocketAddress.h"

namespace features::competitions::Competition2Shared {

template <class Derived>
class CompetitionEvent : public core::feature::BaseEvent<Derived> {
public:
    using Config = typename core::feature::BaseEvent<Derived>::Config;

    // The service of the current activation; none before the first one and after one that
    // failed.
    Competition2Shared::Service* Service() const { return _service.get(); }

    std::optional<core::feature::TeaserList> GetBigTeaser() override {
        return this->CreateTeaserList(core::feature::TeaserType::Big,
                                      std::string(Derived::BigTeaserAddress));
    }
    std::optional<core::feature::TeaserList> GetTabTeaser() override {
        return this->CreateTeaserList(core::feature::TeaserType::Tab,
                                      std::string(Derived::TabTeaserAddress));
    }
    std::optional<core::feature::TeaserList> GetGameTeaser() override {
        return this->CreateTeaserList(core::feature::TeaserType::Game,
                                      std::string(Derived::GameTeaserAddress));
    }
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override {
        return this->CreateTeaserList(core::feature::TeaserType::Feature,
                                      std::string(Derived::FeatureTeaserAddress));
    }

protected:
    bool IsEvent(const Config& config) const override {
        return config.EventType == Derived::EventType && config.SubType == Derived::SubType;
    }

    // An unconnected service on the configuration's socket address.
    static std::unique_ptr<Competition2Shared::Service> MakeService(
        const foundation::json::Value& output) {
        return std::make_unique<Competition2Shared::Service>(SocketAddress(output),
                                                             std::string(Derived::LogTag));
    }

    void CloseService() {
        if (_service) {
            _service->Reset();
            _service->Close();
        }
    }

    std::unique_ptr<Competition2Shared::Service> _service;
};

}  // namespace features::competitions::Competition2Shared
