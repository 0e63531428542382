// The writing class of the arrangement slip server: the coclass NUVOHanTehaiW (ProgID
// "NUVOSVR.NUVOHanTehaiW.1") and its dual interface INUVOHanTehaiW, whose six methods register,
// change, delete and approve arrangement slips (kind 86) and hand out their numbers. A slip is
// one HanTehai row and one material purchase order per line with a required quantity: a
// purchase-order slip of the order slip server (kind 85 as stored, NJuchNMithID = HanTehaiID,
// registered through NUVONJucRegist with kind 86).
//
// Common contract of every method:
//   - Each call is one writing business call: the HanTehai row, the numbering row and every
//     purchase order the order slip server writes for it (which joins the call) commit together,
//     or all roll back; a failure at any step leaves the database as it was.
//   - A refusal returns its HANTEHAI_E_… code (HanTehaiResults.h) with COM error information
//     (GUID the CLSID below, source its ProgID, description the refusal's text) and writes no
//     error log entry. A COM error of an outside component (the order slip server's included) is
//     written to the error log with the call context "呼び出しユーザーID:<caller>,
//     モジュール名:NUVOHanTehaiW, メソッド名:<method>" and returned with its own code and error
//     information.
//   - DISPATCH arguments carry recordsets (read through clones: the client's cursors stay where
//     they were). A null out pointer answers E_POINTER at once: nothing is read, written or
//     voted. BOOL arguments are VARIANT_BOOL: 0 false, anything else true.
//   - Numbers of kind 86 come from the numbering series NDen, read and written inside the call:
//     no two calls get the same number, and a series never moves back below a number handed out.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "server/arrangement/HanTehaiResults.h"

namespace nuvhantehai {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOHanTehaiW =
    com::MakeGuid("{4C823B95-6631-4872-AC97-C753EBECC3FB}");
inline constexpr char kProgIdNUVOHanTehaiW[] = "NUVOSVR.NUVOHanTehaiW.1";
inline constexpr char kVersionIndependentProgIdNUVOHanTehaiW[] = "NUVOSVR.NUVOHanTehaiW";
inline constexpr char kDescriptionNUVOHanTehaiW[] = "NUVOHanTehaiW Class";

// The slip kind of arrangement slips.
inline constexpr int16_t kArrangementSlip = 86;

// The methods of INUVOHanTehaiW, which the front INUVOHanTehaiWrap carries too, said once:
// a plain base with no IID, never handed out by itself; callers hold the interfaces.
class NUVOHanTehaiWMethods {
 public:
  // Registers a new slip from its header (one row, "HanTehaiResult") and lines (one or more)
  // under the program lock "P5240T", held beside other savers of arrangements and purchase
  // orders; a header number below 1 takes the series' next number, a given one moves the series
  // up to it with vbUpdateJournalNum (a number past 99,999,999 is refused either way,
  // HANTEHAI_E_GET_DENNO). A line ordered from a supplier without an order number takes the next
  // number of the purchase orders' series. *ppRetHanTehai receives the written header row with
  // its new HanTehaiID.
  virtual HRESULT InsertDenpyo(int16_t nHanTehaiDkbn, com::IDispatch* pInsHanTehaiRegNDenpyo,
                               com::IDispatch* pInsHanTehaidRegNDenpyo, int16_t vbUpdateJournalNum,
                               std::string_view bstrProgramClass, int16_t nVendorType,
                               std::string_view bstrIdentity, com::IDispatch** ppRetHanTehai) = 0;
  // Deletes the slip's purchase orders and its header row; an approved slip only with
  // vbIgnoreApprovalType. Answers the pre-write check's success code.
  virtual HRESULT DeleteDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn,
                               std::string_view bstrProgramClass, int16_t nVendorType,
                               std::string_view bstrIdentity, int16_t vbIgnoreApprovalType) = 0;
  // Rewrites the stored slip lHanTehaiID (its number, quantity, person in charge and department
  // unchanged), deletes the purchase orders of removed lines and of lines whose required
  // quantity became 0, and rewrites the others; clears the approval.
  virtual HRESULT UpdateDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn,
                               com::IDispatch* pUpHanTehaiRegNDenpyo,
                               com::IDispatch* pUpHanTehaidRegNDenpyo,
                               std::string_view bstrProgramClass, int16_t nVendorType,
                               std::string_view bstrIdentity) = 0;
  // The number after the last one of kind nDkbn (1 after 99,999,999) into *plDenno; with
  // vbUpdate the series is set to it in the same call. HANTEHAI_E_GET_DENNO when the kind has no
  // numbering row.
  virtual HRESULT GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) = 0;
  // Moves the series of kind nDkbn up to lDenno (creating its row when missing); a number at or
  // below the stored one changes nothing. HANTEHAI_E_GET_DENNO outside 0 to 99,999,999.
  virtual HRESULT UpdateNDenno(int16_t nDkbn, int32_t lDenno) = 0;
  // Approves the slip and every purchase order named in pHacUpdateTimeInfo (rows NJuchDkbn,
  // NJuchID, NJuchUpdateTime), or withdraws the approval (vbApprove false), in the name of the
  // caller: bstrUserID must be the caller's own account, a user of the company with the
  // arrangement approval right. *ppBusinessResult receives the one-row "HResult" business result
  // whether the approval was done or refused; the method answers its HResult (0 when done, a
  // refusal's code otherwise: nothing changed then).
  virtual HRESULT ApproveDenpyo(std::string_view bstrIndentity, int16_t nHanTehaiDkbn,
                                int16_t vbApprove, int32_t lHanTehaiID,
                                const com::Variant& vUpdateTime, com::IDispatch* pHacUpdateTimeInfo,
                                std::string_view bstrUserID, std::string_view bstrComputerName,
                                std::string_view bstrProgramClass, int16_t nVendorType,
                                com::IDispatch** ppBusinessResult) = 0;

 protected:
  ~NUVOHanTehaiWMethods() = default;
};

class INUVOHanTehaiW : public com::IDispatch, public NUVOHanTehaiWMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{802C805B-2D76-41FE-A9A0-911E4D5A91D1}");
};

}  // namespace nuvhantehai
