// What every slip screen reads of the company and the clerk when it opens: the project classes,
// the names of the expansion items, the clerk's gross-profit right, the area the clerk used last
// and the end of the company's latest accounting term. Each call makes its component for itself;
// a component that cannot be made, or a failing call, throws com::ComError for the screen to show.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/tools/TaxCodeRecord.h"

namespace slipkit {

// One project class (PjClass) as the screens take it.
struct ProjectClassRow {
  int32_t fillZero = 0;    // PjClassFillZero
  int16_t codeLength = 0;  // PjClassCodeLen
  std::string shortName;   // PjClassShortName, trimmed
};

// A code setting (HHistory) of the company valid at `date`: the length and whether codes are
// filled with zeros; nullopt when the company has none.
struct CodeSetting {
  int32_t length = 0;
  bool zeroFill = false;
};
std::optional<CodeSetting> ReadCodeSetting(int32_t classNumber, const std::string& group,
                                           int32_t date);
// The department code length (SHistorySoshikiCodeLen); nullopt when the company has none.
std::optional<int32_t> ReadDepartmentCodeLength(int32_t date);

// The company's project classes by code, at most `count` of them (fewer when it has fewer).
std::vector<ProjectClassRow> ReadProjectClasses(size_t count);

// The names of the expansion items of `kinds` into the slots of the same index: a kind without
// a row leaves its slot as it was, and a later row of one kind replaces an earlier one.
void ReadExpansionItemNames(std::span<const int16_t> kinds, std::span<std::u16string> names);

// The clerk's gross-profit right (UserAuthorityArari) in `area`; 0 when no row gives one.
int16_t ReadGrossProfitRight(const std::string& user, int32_t area);

// The area of NUVO.CFG ("AREA", "LastUsedAreaID"); 0 when it is absent or cannot be read.
int32_t LastUsedAreaOrZero();

// The latest end date (CompTermEndDate) of the company's terms into `latest` (0 first): 0 read,
// 1 the company has no term, 2 after a failure given to `show`.
int ReadLatestTermEndDate(int32_t& latest, const std::function<void(const com::ComError&)>& show);

// The company's settings row (CompLast), on its row; null when the company has none.
ado::RecordsetPtr ReadCompanySettings();

// The company's tax codes (the tax-rate list's rows).
std::vector<nuvtools::TaxCodeRecord> ReadTaxCodeList();

}  // namespace slipkit
