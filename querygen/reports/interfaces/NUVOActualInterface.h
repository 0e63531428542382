// The interface of the query class NUVODA.NUVOActual: the collection and payment results.
// Included through NuvQGenHanInterfaces.h, whose common contract every method keeps.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOActual =
    com::MakeGuid("{D13265DB-A6F4-4B58-9EE6-D4DFA2BEBDE8}");
inline constexpr char kProgIdNUVOActual[] = "NUVODA.NUVOActual.1";
inline constexpr char kVersionIndependentProgIdNUVOActual[] = "NUVODA.NUVOActual";
inline constexpr char kDescriptionNUVOActual[] = "NUVO Actual Class";

class INUVOActual : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{9A591F66-5EEA-43F7-9A74-BA7DB99C27E6}");

  // Per party that is its own billing party, its latest statement of the period with the money
  // received (nDkbn 2: customers, deposit slips) or paid (nDkbn 0: suppliers, payment slips) up
  // to the cut-off date. E_INVALIDARG for any other nDkbn, which names no statement side.
  virtual HRESULT SetCondition(ado::Recordset* pCondition, int16_t nDkbn) = 0;
};

}  // namespace nuvqgenhan
