#include "platform/device/locale/DeviceLocale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/PlatformLog.h"
#include "support/CasePrinter.h"

namespace platform::device {
namespace {

struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> environment;
    const char* localeId;
    const char* languageCode;
};

using testsupport::PrintTo;

class DeviceLocaleTable : public ::testing::TestWithParam<EnvironmentCase> {
protected:
    ~DeviceLocaleTable() override {
        DeviceLocale::SetEnvironment({});
        DeviceLocale::SetOverride(std::nullopt);
    }
};

TEST_P(DeviceLocaleTable, ReadsTheEnvironmentInOrder) {
    const auto environment = GetParam().environment;
    DeviceLocale::SetEnvironment([environment](const char* name) -> const char* {
        auto it = environment.find(name);
        return it == environment.end() ? nullptr : it->second.c_str();
    });
    auto previous = engine::PlatformLog::SetSink([](engine::LogLevel, std::string_view) {});
    EXPECT_EQ(DeviceLocale::LocaleId(), GetParam().localeId);
    EXPECT_EQ(DeviceLocale::LanguageCode(), GetParam().languageCode);
    engine::PlatformLog::SetSink(std::move(previous));
}

INSTANTIATE_TEST_SUITE_P(
    Locale, DeviceLocaleTable,
    ::testing::Values(
        EnvironmentCase{"BrazilianPortuguese", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR", "pt-br"},
        EnvironmentCase{"Portugal", {{"LANG", "pt_PT.UTF-8"}}, "pt_PT", "pt"},
        EnvironmentCase{"UnitedStates", {{"LANG", "en_US.UTF-8"}}, "en_US", "en"},
        EnvironmentCase{
            "AllBeatsLang", {{"LC_ALL", "de_DE@euro"}, {"LANG", "en_US"}}, "de_DE", "de"},
        EnvironmentCase{
            "MessagesBeatLang", {{"LC_MESSAGES", "fr_FR"}, {"LANG", "en_US"}}, "fr_FR", "fr"},
        EnvironmentCase{"EmptyValueSkipped", {{"LC_ALL", ""}, {"LANG", "it_IT"}}, "it_IT", "it"},
        EnvironmentCase{"CaseAndDash", {{"LANG", "EN-us"}}, "en_US", "en"},
        EnvironmentCase{"LanguageOnly", {{"LANG", "nl"}}, "nl", "nl"},
        EnvironmentCase{"TraditionalChinese", {{"LANG", "zh_TW.UTF-8"}}, "zh_TW", "zh-tw"},
        EnvironmentCase{"CLocale", {{"LANG", "C.UTF-8"}}, "", "en"},
        EnvironmentCase{"Nothing", {}, "", "en"},
        EnvironmentCase{
            "BadValueSkipped", {{"LC_ALL", "../../x"}, {"LANG", "pl_PL"}}, "pl_PL", "pl"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DeviceLocaleTest, TheSettingOverridesTheEnvironment) {
    DeviceLocale::SetEnvironment([](const char*) -> const char* { return "en_US.UTF-8"; });
    DeviceLocale::SetOverride("pt-br");
    EXPECT_EQ(DeviceLocale::LocaleId(), "pt_BR");
    EXPECT_EQ(DeviceLocale::LanguageCode(), "pt-br");

    std::vector<std::string> lines;
    auto previous = engine::PlatformLog::SetSink(
        [&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    DeviceLocale::SetOverride("not a locale");
    EXPECT_EQ(DeviceLocale::LocaleId(), "en_US") << "a bad setting falls back to the environment";
    EXPECT_EQ(DeviceLocale::LocaleId(), "en_US");
    engine::PlatformLog::SetSink(std::move(previous));
    EXPECT_EQ(lines,
              std::vector<std::string>{"Ignoring device locale 'not a locale': not a locale name"});
    DeviceLocale::SetOverride(std::nullopt);
    DeviceLocale::SetEnvironment({});
}

}  // namespace
}  // namespace platform::device
