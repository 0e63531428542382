// The interface of the query class NUVODA.NUVONZmsRegist: the stock registration list (by product
// or by warehouse, paged) and the selections of stock, valuation and carried-over rows for update.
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

inline constexpr com::CLSID kClsidNUVONZmsRegist =
    com::MakeGuid("{BDF36397-40EB-4FE1-BAC4-64BACB0B59BB}");
inline constexpr char kProgIdNUVONZmsRegist[] = "NUVODA.NUVONZmsRegist.1";
inline constexpr char kVersionIndependentProgIdNUVONZmsRegist[] = "NUVODA.NUVONZmsRegist";
inline constexpr char kDescriptionNUVONZmsRegist[] = "NUVO NZmsRegist Class";

class INUVONZmsRegist : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{FDF490F5-1259-4B40-805A-BFEA21265B9C}");

  // The registration list (bRecord not 0) or its row count (bRecord 0); sh_dsporder 0 by product,
  // 1 by warehouse, E_INVALIDARG for any other value.
  virtual HRESULT SetCondition(int32_t bRecord, ado::Recordset* pCondition) = 0;
  // The NZkkn rows of the nCount pairs (product, warehouse), or of the products alone (kind 0)
  // when the warehouse array is null or its first id is 0. E_POINTER when nCount > 0 and the
  // product array is null.
  virtual HRESULT SetUpdateNZkknCondition(int32_t nCount, const int32_t* pnNZkknNSmsmOldID,
                                          const int32_t* pnNZkknNEmsSoOldID) = 0;
  // The same for NZkur.
  virtual HRESULT SetUpdateNZkurCondition(int32_t nCount, const int32_t* pnNZkurNSmsmOldID,
                                          const int32_t* pnNZkurNEmsSoOldID) = 0;
  // The NZms rows of the nCount pairs (every row for nCount 0). E_POINTER when nCount > 0 and an
  // array is null.
  virtual HRESULT SetUpdateNZmsCondition(int32_t nCount, const int32_t* pnNZkknNSmsmOldID,
                                         const int32_t* pnNZkknNEmsSoOldID) = 0;
};

}  // namespace nuvqgenhan
