// What the sales slip screen looks up when it starts: the consumption-tax periods and the
// tax-line rates from the sales slip front, the end of the company's latest fiscal term, the
// logged-in user's rights, and user names. Each lookup binds its component by CLSID, makes its
// call and releases it; a failure is raised as com::ComError for the document to report.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/slipkit/FixedText.h"
#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "platform/tools/TaxCodeRecord.h"

namespace slipkit {
struct TaxPeriod;
}

namespace j6360 {

class SlipAmounts;
using slipkit::TaxPeriod;

// One project class of the company (classes 1 to 3).
struct ProjectClass {
  int32_t inUse = 0;
  int32_t fillZero = 0;             // PjClassFillZero
  int16_t codeLength = 0;           // PjClassCodeLen
  slipkit::FixedText<7> shortName;  // PjClassShortName
};

class SlipLookups {
 public:
  static constexpr int kTaxPeriods = 10;

  // Raised when the front's tax-rate table has more periods or rates than the screen holds;
  // the periods and rates read before it stay.
  static constexpr char kTooManyRatesText[] =
      "消費税率の設定が多すぎるため、この画面では扱えません。\r\n"
      "税率の期間は10件まで（軽減税率を含む）にしてください。";

  // Fills the tax periods and the tax-line rates from the front's table: the first row takes
  // period 0, each further row the next period and a rate entry (kind 2 above 8 %, else 1), and
  // a reduced rate one more entry (and leaves its period empty).
  static void LoadTaxRates(std::array<TaxPeriod, kTaxPeriods>& periods, SlipAmounts& amounts);

  // The largest end date of the company's fiscal terms; 0 when there is none.
  static int32_t LatestCompanyTermEnd();
  // The user's gross-profit right in area `areaId` (1 may see costs and gross profit).
  static int16_t UserAuthorityArari(const std::string& userId, int32_t areaId);
  // The rights word of `userId` for this screen (asked with `secondUserId`).
  static int32_t UserRights(const std::string& userId, const std::string& secondUserId);
  // The short name of the user whose id equals `userId` but for case and trailing blanks; ""
  // when there is none.
  static std::string UserShortName(const std::string& userId);

  // The first three project classes by code; classes the company lacks stay empty.
  static void LoadProjectClasses(std::array<ProjectClass, 3>& classes);
  // The names of the expansion items of kinds 11, 12, 13, 21, 22, 23 (a later row of a kind
  // replaces an earlier one; other kinds are skipped).
  static void LoadItemNames(std::array<std::u16string, 6>& names);
  // The date up to which stock was carried over.
  static int32_t StockCarryOverDate();

  // The company's tax code master (the tax codes and their kinds).
  static std::vector<nuvtools::TaxCodeRecord> TaxCodeMaster();
  // The revenue type (NTmsmRevenueType) of the customer's record valid at `date`, read from the
  // customer master; 0 when there is no record or it holds none.
  static int16_t CustomerRevenueType(int32_t customerOldId, int32_t date);

  // The area id of the per-area profile ("AREA", "LastUsedAreaID" of NUVO.CFG, default 0).
  static int32_t AreaId();

  // The record of master `kind` with key `key` (key kind 2 a code, 3 a row id) valid at `date`,
  // on its first row; null when there is none.
  static ado::RecordsetPtr MasterRecord(int32_t kind, int32_t keyKind, const com::Variant& key,
                                        int32_t date);
};

}  // namespace j6360
