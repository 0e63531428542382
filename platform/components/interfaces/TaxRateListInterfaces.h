// The tax-rate code list a slip screen keeps from its start: the rows of the company's tax code
// table (TaxRate, every column), by code. Created by CLSID; failures come back as HRESULT with
// error information.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"

namespace components {

using com::HRESULT;

class ITaxRateList : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{DF6EF05E-4178-4BD9-BACA-60E29CA0FA11}");

  // Every tax code row. The two texts and the five numbers are accepted and not used (callers
  // pass "", "", -1, 0, -1, -1, -1).
  virtual HRESULT GetRateList(const std::string& a, const std::string& b, int32_t c, int32_t d,
                              int32_t e, int32_t f, int32_t g, ado::RecordsetPtr& rows) = 0;
};
constexpr com::CLSID kClsidTaxRateList = com::MakeGuid("{F8A557EE-9800-4625-A580-535CC0EB40EB}");

}  // namespace components
