// One row of the tax code master (master query 21 of the tax code component), as the schema
// library copies it (FillTaxCodeRecords) and the tax code lookup searches it (TaxCodeKind).
//
//   field / column       meaning
//   TaxRateCode          the tax code (TaxCodes.h makes codes of 2 characters)
//   TaxRateName          its name
//   TaxRateRate          the rate as a fraction (0.10 for 10 %)
//   TaxRateCodeKbn       tax-code kind: 1 for codes of rates before the 2019-10-01 reform, 2 for
//                        codes from it, 0 when the master leaves it to the code's form
//   TaxRateReducedFlg    1 for the reduced rate
//   TaxRateStartDate     first day the code applies (yyyymmdd, 0 = always)
//   TaxRateEndDate       day after the last (yyyymmdd, 0 = open)
//
// A column the master rows lack leaves its field zero or empty.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/Currency.h"

namespace nuvtools {

struct TaxCodeRecord {
  std::string TaxRateCode;
  std::string TaxRateName;
  com::Currency TaxRateRate;
  int16_t TaxRateCodeKbn = 0;
  int16_t TaxRateReducedFlg = 0;
  int32_t TaxRateStartDate = 0;
  int32_t TaxRateEndDate = 0;
};

}  // namespace nuvtools
