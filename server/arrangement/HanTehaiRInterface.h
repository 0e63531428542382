// The reading class of the arrangement slip server: the coclass NUVOHanTehaiR (ProgID
// "NUVOSVR.NUVOHanTehaiR.1") and its dual interface INUVOHanTehaiR, whose six methods read an
// arrangement slip (its header row and its material lines, rebuilt from its purchase orders),
// move between slips of a kind and refresh a slip a client holds from the masters. It writes
// nothing.
//
// Common contract of every method:
//   - Each call is one reading business call that votes, abort for a negative result and
//     complete otherwise.
//   - A refusal returns its HANTEHAI_E_… code (HanTehaiResults.h) with COM error information
//     (GUID the CLSID below, source its ProgID, description the refusal's text) and writes no
//     error log entry. A COM error of an outside component or of the recordset layer is written
//     to the error log with the call context "呼び出しユーザーID:<caller>,
//     モジュール名:NUVOHanTehaiR, メソッド名:<method>" and returned with its own code and error
//     information.
//   - DISPATCH arguments carry recordsets: a null one, or an object that is no recordset, is no
//     recordset. In-out VARIANTs are set VT_EMPTY first and written only when the call
//     succeeds; a recordset handed out belongs to the caller. A null out pointer answers
//     E_POINTER at once: nothing is read or voted.
//
// Layouts: the header recordset is "HanTehaiResult", the detail recordset the layout whose first
// field is HanTehaidNJuchID (one row per material purchase order). Right word (pDenpRight): 3 may
// be changed; bit 2 cleared when a purchase order is protected for the caller or has no line; 1
// without the arrangement right (27). Status word (pDenpSts): bit 2 with every loss of the change
// right, bit 8 a purchase order approved, bit 16 one closed.
#pragma once

#include <cstdint>

#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "server/arrangement/HanTehaiResults.h"

namespace nuvhantehai {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOHanTehaiR =
    com::MakeGuid("{9DCB4A06-1EE6-4CAA-B90E-9FA4E767FCFE}");
inline constexpr char kProgIdNUVOHanTehaiR[] = "NUVOSVR.NUVOHanTehaiR.1";
inline constexpr char kVersionIndependentProgIdNUVOHanTehaiR[] = "NUVOSVR.NUVOHanTehaiR";
inline constexpr char kDescriptionNUVOHanTehaiR[] = "NUVOHanTehaiR Class";

// The methods of INUVOHanTehaiR, which the front INUVOHanTehaiWrap carries too, said once:
// a plain base with no IID, never handed out by itself; callers hold the interfaces.
class NUVOHanTehaiRMethods {
 public:
  // The stored slip lHanTehaiID: its header row, its material lines, the right and status words
  // (VT_I4). HANTEHAI_E_RSCOUNT when the slip is not stored exactly once, HANTEHAI_E_HEAD_INFO
  // when its product has no row at the slip date. nHanTehaiDkbn is not used.
  virtual HRESULT GetDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn, com::Variant* pDenpRight,
                            com::Variant* pDenpSts, com::Variant* pVarHanTehaiRegNDenpyo,
                            com::Variant* pVarHanTehaidRegNDenpyo) = 0;
  // HanTehaiID of the newest slip of kind nDkbn; 0 when there is none.
  virtual HRESULT GetHanTehaiLastID(int16_t nDkbn, int32_t* plHanTehaiID) = 0;
  // HanTehaiID of the slip before (after) the one the condition row pSiji names, that meets its
  // conditions (IArrangementSlipNavigation); 0 when there is none.
  virtual HRESULT GetHanTehaiPrevID(int16_t nDkbn, com::IDispatch* pSiji,
                                    int32_t* plHanTehaiID) = 0;
  virtual HRESULT GetHanTehaiNextID(int16_t nDkbn, com::IDispatch* pSiji,
                                    int32_t* plHanTehaiID) = 0;
  // HanTehaiYmd1 of the newest slip of kind nDkbn; -1 when there is none.
  virtual HRESULT GetHanTehaiLastYmd(int16_t nDkbn, int32_t* plHanTehaiYmd1) = 0;
  // Copies of the client's header and lines with their master codes and names as valid at the
  // slip's dates; the lines only when there is one (else the VARIANT stays VT_EMPTY).
  virtual HRESULT GetLatestHanTehaiMst(com::IDispatch* pHanTehaiRegNDenpyo,
                                       com::IDispatch* pHanTehaidRegNDenpyo,
                                       com::Variant* pVarHanTehaiRegNDenpyo,
                                       com::Variant* pVarHanTehaidRegNDenpyo) = 0;

 protected:
  ~NUVOHanTehaiRMethods() = default;
};

class INUVOHanTehaiR : public com::IDispatch, public NUVOHanTehaiRMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{23BD9EDC-E42C-4124-9B8C-E8F7CE829AA9}");
};

}  // namespace nuvhantehai
