// The interface of the query class NUVODA.NUVOThisMonth: this month's figures of every master of
// one kind beside four comparison periods and, on the sales side, the budget; and the budget
// figures alone. Included through NuvQGenHanInterfaces.h, whose common contract every method
// keeps.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOThisMonth =
    com::MakeGuid("{17EC6719-2F9B-4995-B914-F433C94836CE}");
inline constexpr char kProgIdNUVOThisMonth[] = "NUVODA.NUVOThisMonth.1";
inline constexpr char kVersionIndependentProgIdNUVOThisMonth[] = "NUVODA.NUVOThisMonth";
inline constexpr char kDescriptionNUVOThisMonth[] = "NUVO ThisMonth Class";

class INUVOThisMonth : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{C736515D-0D71-456A-AF66-2AE431D28711}");

  // The figures text: nKkbn 0 the purchase form, 2 the sales form with the budget, any other
  // value the base rows alone. E_INVALIDARG for a key (sh_inquiry) this report does not know.
  virtual HRESULT SetCondition(int16_t nKkbn, ado::Recordset* pCondition) = 0;
  // The budget text, in the forms of SetCondition. E_INVALIDARG for an unknown key.
  virtual HRESULT SetNYsnCondition(int16_t nKkbn, ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
