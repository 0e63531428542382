// What the stored line reader and the line refresh share: the runs of line columns both copy
// unchanged, in the order they are written, the account and partner columns both fill, and what
// the lines of a slip kind carry.
#pragma once

#include <cstdint>
#include <string_view>

namespace nuvndfregist {

inline constexpr std::string_view kLineKeyColumns[] = {
    "NDfID", "NDfDkbn", "NDfNHedID",     "NDfY",    "NDfM",
    "NDfD",  "NDfEda",  "NDfNSmsmOldID", "NDfMkbn", "NDfNEmsSoOldID"};
inline constexpr std::string_view kLineAmountColumns[] = {
    "NDfTax",    "NDfTaxRate", "NDfKomi",        "NDfTketa",  "NDfSketa",   "NDfMei",
    "NDfKikaku", "NDfColor",   "NDfSize",        "NDfKu",     "NDfIri",     "NDfHako",
    "NDfSuryo",  "NDfTani",    "NDfTanka",       "NDfGentan", "NDfKingaku", "NDfGenka",
    "NDfBiko",   "NDfBaitan",  "NDfBaika",       "NDfMark",   "NDfHyo",     "NDfHyo2",
    "NDfArari",  "NDfSotozei", "NDfUchizei",     "NDfHasu",   "NDfNJucdID", "NDfSumiFlg",
    "NDfKo",     "NDfDfID",    "NDfAccountOldID"};
inline constexpr std::string_view kLineNoteColumns[] = {
    "NDfFusenFlag",      "NDfFusenString", "NDfInputDate",    "NDfTankaDT",
    "NDfConditionClass", "NDfUpdateTime",  "NDfProgramClass", "NDfLink1OldID"};
inline constexpr std::string_view kLineAccountColumns[] = {"NDfAccCode", "NDfAccName",
                                                           "NDfAccLongName"};
inline constexpr std::string_view kLinePartyColumns[] = {"NDfLink1Code", "NDfLink1ShortName",
                                                         "NDfLink1LongName1", "NDfLink1LongName2"};

// Payments and receipts carry no products, warehouses or tax codes.
constexpr bool IsMoneySlip(int16_t kind) {
  return kind == 20 || kind == 60;
}
constexpr bool HasTaxCodes(int16_t kind) {
  return kind == 10 || kind == 50;
}
constexpr bool HasLineProjects(int16_t kind) {
  return kind == 10 || kind == 20 || kind == 30 || kind == 50 || kind == 60;
}

}  // namespace nuvndfregist
