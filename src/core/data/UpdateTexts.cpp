/*
 * Pairs each locale's stored text with its language name, for display in English or in German.
 */
#include "core/data/UpdateTexts.h"

namespace core::data {

// English comes first and the rest follow alphabetically by displayed name, so an index doesn't
// carry over to TextsDE: entry 1 is Czech here, Danish there. A new locale needs a row in both
// lists.
std::vector<std::pair<std::string, std::string>> UpdateTexts::TextsEN() const {
    return {
        {"English", en_GB}, {"Czech", cs_CZ},      {"Danish", da_DK},    {"Dutch", nl_NL},
        {"French", fr_FR},  {"German", de_DE},     {"Hungarian", hu_HU}, {"Italian", it_IT},
        {"Polish", pl_PL},  {"Portuguese", pt_PT}, {"Romanian", ro_RO},  {"Russian", ru_RU},
        {"Spanish", es_ES}, {"Swedish", sv_SE},    {"Turkish", tr_TR},
    };
}

std::vector<std::pair<std::string, std::string>> UpdateTexts::TextsDE() const {
    return {
        {"Englisch", en_GB},    {"Dänisch", da_DK},       {"Deutsch", de_DE},
        {"Französisch", fr_FR}, {"Italienisch", it_IT},   {"Niederländisch", nl_NL},
        {"Polnisch", pl_PL},    {"Portugiesisch", pt_PT}, {"Rumänisch", ro_RO},
        {"Russisch", ru_RU},    {"Schwedisch", sv_SE},    {"Spanisch", es_ES},
        {"Tschechisch", cs_CZ}, {"Türkisch", tr_TR},      {"Ungarisch", hu_HU},
    };
}

}  // namespace core::data
