// The interface of the query class NUVODA.NUVOHanParts: the set-parts master: set headers valid at
// a date, navigation by product code, the header and parts of one set, the sets with their parts,
// and the parts of a set with their stock. Included through NuvQGenHanInterfaces.h, whose common
// contract every method keeps.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOHanParts =
    com::MakeGuid("{4BE9BB59-C357-4894-8018-8D3D2FF2C43B}");
inline constexpr char kProgIdNUVOHanParts[] = "NUVODA.NUVOHanParts.1";
inline constexpr char kVersionIndependentProgIdNUVOHanParts[] = "NUVODA.NUVOHanParts";
inline constexpr char kDescriptionNUVOHanParts[] = "NUVOHanParts Class";

class INUVOHanParts : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{3D6DE6CC-F208-493A-A873-B362AFA328BB}");

  // The set headers valid at sh_as2da_date, optionally one id, OldID, set product or product code.
  virtual HRESULT SetHanPartsSlipCondition(ado::Recordset* pCondition) = 0;
  // The header of the set product sh_as2da_oldid.
  virtual HRESULT SetHanPartsProcHCondition(ado::Recordset* pCondition) = 0;
  // The parts of the set header sh_as2da_id, by line number.
  virtual HRESULT SetHanPartsProcDCondition(ado::Recordset* pCondition) = 0;
  // The set after (bNext not 0) or before sh_as2da_code by product code.
  virtual HRESULT SetHanPartsNextPrevCondition(ado::Recordset* pCondition, int32_t bNext) = 0;
  // The parts of the set product sh_as2da_oldid with their stock in the warehouse sh_as2da_oldid2.
  virtual HRESULT SetHanPartsStockListCondition(ado::Recordset* pCondition) = 0;
  // The sets with their parts for a range of set (or part) product codes.
  virtual HRESULT SetHanPartsConditionEx(ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
