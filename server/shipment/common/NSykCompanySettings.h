// The company settings row (master query 19 of the company settings component, table CompLast) as
// the shipment server keeps it for one call: read at the first use in a call and cleared by the
// next call's reset, so a changed setting counts from the next call on.
//
//   field         column                          use
//   startDate     CompLastStartDate               slips dated before it lie in the past area
//   fraction      CompLastHasuuWayHanbai          the rounding of sales-side amounts, in the
//                                                 partners' coding (0 down, 1 up, 2 half up),
//                                                 as every server passes it to the amount of a
//                                                 quantity and to CCalcBaika::GetRoundMode
//   approvalMode  CompLastDenApproveModeSyukka    1: shipment slips are registered unreflected
//                                                 and wait for approval; 0: reflected
//   taxRateBase   CompLastTaxRateBaseDateHan      1: a slip taken over keeps its source's rates
//   includedTax   CompLastUriageUchizeiTax        the company's rule for the tax-included
//                                                 adjustment (regist/NSykRegistInclusiveTax.h)
#pragma once

#include <cstdint>
#include <string>

namespace nuvnsykregist {

struct CompanySettingsRecord {
  bool loaded = false;  // a row was read; false makes the next use read again
  int32_t startDate = 0;
  int16_t fraction = 0;
  int16_t approvalMode = 0;
  int16_t taxRateBase = 0;
  int16_t includedTax = 0;
};

// The company settings row. Without a row the record stays cleared (loaded false): every use
// then reads again. Throws the company settings component's COM error (ComFailure) when it
// cannot be created or a call fails.
CompanySettingsRecord ReadCompanySettings(const std::string& userContext);

}  // namespace nuvnsykregist
