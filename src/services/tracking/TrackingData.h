#pragma once
// TrackingData: the payload of one tracking call, with an attribution part (AppsFlyerData)
// and an analytics part (FirebaseAnalyticsData). A part that is not given is an empty one.
//
//   kpi.Track(KpiManager::KpiEvent::AppStarted,
//             TrackingData(TrackingData::AppsFlyerData(std::to_string(starts))));
//
//   TrackingData::FirebaseAnalyticsData analytics;
//   analytics.AddParameter("revenue", 4.99);
//   analytics.AddParameter("currency", "EUR");
//   TrackingData data(TrackingData::AppsFlyerData(4.99, "EUR", productId, ""), analytics);
//   kpi.Track(KpiManager::KpiEvent::Payment, data);
//   kpi.Track(KpiManager::KpiEvent::PaymentD14, data);    // the same parameter object
//
// Sharing. Copies of a TrackingData share their parts, so an event tracked again with the
// same data sees what the first one added (the purchase relies on this: its second event
// carries the parameters and category of the first).
//
// Parameters. AddParameter keeps the first value of a name: adding a name again changes
// nothing and logs the error "Unable to add Firebase Analytics tracking parameter for <name>,
// <value>" on the channel "kpi". Integers are kept as 64-bit integers, floating-point values
// as doubles; parameters keep the order in which they were added.
//
// Rules: main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "services/frameworks/Firebase.h"

namespace services::tracking {

class TrackingData {
public:
    class AppsFlyerData {
    public:
        AppsFlyerData() = default;
        // Additional data alone, no payment data.
        explicit AppsFlyerData(std::string additionalData);
        // A payment: the revenue is kept as its invariant text ("4.99"); a revenue that is
        // not a finite number gives an error line on "kpi" and "0".
        AppsFlyerData(double revenue, std::string currency, std::string productIdentifier,
                      std::string additionalData);

        const std::string& AdditionalData() const { return _additionalData; }
        bool ContainsPaymentData() const { return _containsPaymentData; }
        const std::string& Revenue() const { return _revenue; }
        const std::string& Currency() const { return _currency; }
        const std::string& ProductIdentifier() const { return _productIdentifier; }

    private:
        std::string _additionalData;
        bool _containsPaymentData = false;
        std::string _revenue;
        std::string _currency;
        std::string _productIdentifier;
    };

    class FirebaseAnalyticsData {
    public:
        using Parameters = frameworks::Firebase::Parameters;

        void AddParameter(std::string_view name, std::string value);
        void AddParameter(std::string_view name, const char* value);
        void AddParameter(std::string_view name, std::int64_t value);
        void AddParameter(std::string_view name, int value);
        void AddParameter(std::string_view name, double value);

        const Parameters& GetParameters() const { return _parameters; }
        bool HasParameter(std::string_view name) const;

    private:
        void Add(std::string_view name, platform::device::AnalyticsValue value);

        Parameters _parameters;
    };

    TrackingData();
    explicit TrackingData(AppsFlyerData appsFlyer);
    explicit TrackingData(FirebaseAnalyticsData firebaseAnalytics);
    TrackingData(AppsFlyerData appsFlyer, FirebaseAnalyticsData firebaseAnalytics);

    AppsFlyerData& AppsFlyer() const { return *_appsFlyer; }
    FirebaseAnalyticsData& FirebaseAnalytics() const { return *_firebaseAnalytics; }

    // An analytics value as the log lines write it: text as it is, numbers in the invariant
    // culture (shortest form that reads back the same).
    static std::string ValueText(const platform::device::AnalyticsValue& value);

private:
    std::shared_ptr<AppsFlyerData> _appsFlyer;
    std::shared_ptr<FirebaseAnalyticsData> _firebaseAnalytics;
};

}  // namespace services::tracking
