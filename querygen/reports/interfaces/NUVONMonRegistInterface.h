// The interface of the query class NUVODA.NUVONMonRegist: the texts with which a rebuilding run
// removes, recomputes and reads the monthly totals table NMon. Included through
// NuvQGenHanInterfaces.h, whose common contract every method keeps.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVONMonRegist =
    com::MakeGuid("{E758CFB7-DA63-4A51-8B8B-E031659D32FA}");
inline constexpr char kProgIdNUVONMonRegist[] = "NUVODA.NUVONMonRegist.1";
inline constexpr char kVersionIndependentProgIdNUVONMonRegist[] = "NUVODA.NUVONMonRegist";
inline constexpr char kDescriptionNUVONMonRegist[] = "NUVO NMonRegist Class";

class INUVONMonRegist : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{4239BEA5-4F23-487E-A1AA-B5B9FA73F5EC}");

  // DELETE: the rows of one account side (sh_kkbn 2 sales, else every kind below 2) and data
  // kind, optionally for a range of months. The caller's run of it removes data.
  virtual HRESULT SetRemoveCondition(ado::Recordset* pCondition) = 0;
  // The rows of one data kind computed afresh from the current and archived slips, in the
  // columns of NMon.
  virtual HRESULT SetCalculationCondition(ado::Recordset* pCondition) = 0;
  // The stored totals summed by account kind and month over a range of months and the same
  // months one year earlier, optionally for one master.
  virtual HRESULT SetRegistCondition(ado::Recordset* pCondition) = 0;
  // Every column of the rows of one account kind and month that belong to the masters of one
  // slip header, with the row of all slips.
  virtual HRESULT SetUpdateHeaderCondition(ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
