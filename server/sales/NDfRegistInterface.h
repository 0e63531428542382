// The registering class of the sales slip server as its type library NUVNDFREGISTLib gives it:
// the coclass NUVONDfRegist (ProgID "NUVOSVR.NUVONDfRegist.1") and its dual interface
// INUVONDfRegist, whose 25 methods insert, update and delete sales-side slips, set their flags,
// hold record locks and hand out slip numbers. Results are the NDFREGHRESULTS codes
// (NDfRegistResults.h) or the code of a failing outside component.
//
// Common contract of every method:
//   - Each call is one business call: its writes commit together when it succeeds and are rolled
//     back when it fails (the object votes SetAbort for a negative result). Called inside another
//     business object's call, it joins that call and a failure dooms it.
//   - A refusal of the registering class returns its NDFREG_E_… code with COM error information
//     (GUID the CLSID below, source the ProgID, description the refusal's text, "Unknown Error"
//     when the failing step has none) and writes no error log entry. A COM error of an outside
//     component is written to the error log with the call context and returned with its own
//     code and error information.
//   - Texts (BSTR in) are UTF-8; a null BSTR is the empty view. DISPATCH arguments carry
//     recordsets: a null one, or an object that is no recordset, reaches the body as no recordset.
//   - An out DISPATCH receives a referenced pointer the caller owns (null when there is none).
//     Other out values are written only when the method succeeds.
//   - BOOL arguments are VARIANT_BOOL: 0 is false, anything else true.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "server/sales/NDfRegistResults.h"

namespace nuvndfregist {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVONDfRegist =
    com::MakeGuid("{46CA6EB1-FC6C-40BF-BDEA-25D34B8E0B20}");
inline constexpr char kProgIdNUVONDfRegist[] = "NUVOSVR.NUVONDfRegist.1";
inline constexpr char kVersionIndependentProgIdNUVONDfRegist[] = "NUVOSVR.NUVONDfRegist";
inline constexpr char kDescriptionNUVONDfRegist[] = "NUVONDfRegist Class";

// Slip kinds (NDfhDkbn) of the module: 10 purchase, 20 payment, 30 goods issue, 50 sales,
// 60 deposit, 70 transfer. Flags and classes are 16-bit, ids, numbers and dates 32-bit
// (dates yyyymmdd).
// The methods of INUVONDfRegist, which the front INUVONDfRegistWrap carries too, said once:
// a plain base with no IID, never handed out by itself; callers hold the interfaces.
class NUVONDfRegistMethods {
 public:
  // Registers a new slip of kind nNDfhDkbn (10, 20, 30, 50, 60, 70) from its header and line
  // recordsets with all its effects (journal slips, offset slip, linked order or shipment, stock,
  // related data, monthly totals), in one transaction; *ppRetNDfh receives the stored header row
  // (NDfhID, NDfhDenno, NDfhConditionClass) and is null on failure. A slip whose every line is an
  // order or shipment line it does not take over has nothing to write: NDFREG_E_RSCOUNT.
  virtual HRESULT InsertNDenpyo(int16_t nNDfhDkbn, com::IDispatch* pInsNDfhRegNDenpyo,
                                com::IDispatch* pInsNDfRegNDenpyo, int16_t vbUpdateJournalNum,
                                std::string_view bstrProgramClass, int16_t nVendorType,
                                std::string_view bstrIdentity, com::IDispatch** ppRetNDfh) = 0;
  // Retires the stored slip lNDfhID of kind nNDfhDkbn (condition class 9 when it was reflected,
  // else 10) and takes back every effect its insert applied, in one transaction. Refused: a
  // physical delete (vbLogical 0), a slip that is missing, already replaced or deleted, or
  // approved, and a journal slip id lDfhID other than 0 or the slip's own. nNDfhConditionClass
  // is not read: the stored one counts.
  virtual HRESULT DeleteNDenpyo(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                int16_t nNDfhConditionClass, std::string_view bstrNDfhProgramClass,
                                int16_t nNDfhVendorType, std::string_view bstrIdentity,
                                int16_t vbLogical) = 0;
  // Sets the sticky note (flag and text) of line nNDfEda of slip lNDfhID (a transfer slip,
  // kind 70, names its lines as kind 71). Returns the slip table's code; a line that does not
  // exist fails with the table's code.
  virtual HRESULT UpdateNFusen(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfEda,
                               int16_t nNDfFusenFlag, std::string_view bstrNDfFusenString,
                               std::string_view bstrNDfProgramClass, int16_t nNDfhVendorType,
                               std::string_view bstrIdentity) = 0;
  // Replaces the stored slip version lNDfhID (kind nNDfhDkbn) by the new version the two
  // recordsets hold, in one transaction: the stored version is retired (as DeleteNDenpyo does)
  // and every effect it had taken back, the new one is checked and written as an insert would be
  // under a new NDfhID, with NDfhPrevID = lNDfhID and the slip's NDfhOldID, and its effects
  // applied. *ppRetNDfh receives the new header row. Refused, nothing written: a version that is
  // missing, already replaced or deleted (NDFREG_E_HEAD_INFO, so two saves of one version never
  // both succeed), approved, a journal slip id lDfhID other than 0 or the version's own, a
  // payment or deposit slip whose header names a counter slip other than the stored one's; the
  // insert's checks of the new version (its dates included) and the delete's of the stored one.
  virtual HRESULT UpdateNDenpyo(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                com::IDispatch* pUpNDfhRegNDenpyo, com::IDispatch* pUpNDfRegNDenpyo,
                                std::string_view bstrProgramClass, int16_t nVendorType,
                                std::string_view bstrIdentity, com::IDispatch** ppRetNDfh) = 0;
  // The next number of the series of (nDkbn, nDenku) into *plDenno; with vbUpdate the series is
  // advanced to it in the same call, so no two callers that advance get the same number.
  virtual HRESULT GetNDenno(int16_t nDkbn, int16_t nDenku, int16_t vbUpdate, int32_t* plDenno) = 0;
  // Moves the series of (nDkbn, nDenku) up to lDenno, so the next number taken follows it; a
  // number at or below the series leaves it as it is (the numbers up to it may be out already).
  // NDFREG_E_GET_DENNO for a number outside 1 to 99,999,999, nothing changed.
  virtual HRESULT UpdateNDenno(int16_t nDkbn, int16_t nDenku, int32_t lDenno) = 0;
  // Tax adjustment slips (NDfhDenku 7, lines of consumption tax only). InsertTaxAdjust saves
  // one such slip built from pInsTaxAdjust, one row per tax line (NDfhDkbn, NDfNSmsmOldID,
  // NDfTaxRate, NDfSotozei, NDfUchizei, NDfBaitan, NDfTaxCode, NDfKo, NDfhTax; the header's
  // NDfhKamoku, NDfhYmd1, NDfhLink1OldID and NDfhInputUserID from the first row), through the
  // insert road: lines numbered from 10001, NDfhYmd2 = NDfhYmd1, the tax totals in NDfhKingaku2
  // (external) and NDfhKingaku3 (internal). NDFREG_E_RSCOUNT without rows, NDFREG_E_DITL_INFO
  // for rows of different kinds, and every refusal of InsertNDenpyo; nothing is written then.
  // DeleteTaxAdjust retires (always logically, vbLogical is not read) each reflected tax
  // adjustment slip of kind nDkbn dated (NDfhYmd2) from lNSstFrom to lNSstTo whose partner is
  // billed (50, customers) or paid (10, suppliers) through lOldID on lNSstTo, or is lOldID when
  // none is; S_OK when there is none. The first refused delete fails the call with its refusal
  // (as DeleteNDenpyo) and nothing is retired.
  virtual HRESULT InsertTaxAdjust(com::IDispatch* pInsTaxAdjust, std::string_view bstrProgramClass,
                                  int16_t nVendorType, std::string_view bstrIdentity) = 0;
  virtual HRESULT DeleteTaxAdjust(int16_t nDkbn, int32_t lNSstFrom, int32_t lNSstTo, int32_t lOldID,
                                  std::string_view bstrProgramClass, int16_t nNDfhVendorType,
                                  int16_t vbLogical, std::string_view bstrIdentity) = 0;
  // Takes the record locks of a slip being edited: the order-received slip lJucID (when not 0),
  // then the sales slip lNDfID, or the journal slip lDfID when that is not 0. *plRlocked (VT_I4):
  // 0 all held, 1 the order slip is held by someone else (nothing else tried), 2 the sales or
  // journal slip is held by someone else (the order lock taken here is released again). The
  // lock numbers come back in *pnRlockJucId and *pnRlockNDfId (VT_I4, 0 when not held), the
  // holder's description of a refused lock in *pRlockingInfoJuc / *pRlockingInfoNDf. All
  // VARIANT pointers must be given (E_POINTER). A refusal is no failure.
  virtual HRESULT LockNDfRecord(int32_t lJucID, int32_t lNDfID, int32_t lDfID,
                                std::string_view bstrProgramID, std::string_view bstrComputerName,
                                com::Variant* pRlockingInfoJuc, com::Variant* pRlockingInfoNDf,
                                com::Variant* pnRlockJucId, com::Variant* pnRlockNDfId,
                                com::Variant* plRlocked) = 0;
  // Releases the locks of those numbers (lRlockJucID only when not 0). S_OK.
  virtual HRESULT UnlockNDfRecord(int32_t lRlockJucID, int32_t lRlockNDfID) = 0;
  // Sets the done flag of line nNDfEda of slip lNDfhID unless the stored slip is a deleted
  // version (condition class 9): *plResult 1 when nothing was written, else 0.
  // NDFREG_E_HEAD_INFO when there is no such slip.
  virtual HRESULT UpdateNSumi(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfEda,
                              int16_t nNDfSumiFlg, std::string_view bstrNDfProgramClass,
                              int16_t nNDfhVendorType, std::string_view bstrIdentity,
                              int32_t* plResult) = 0;
  // Sets the request flag (0 to 3) of the stored slip. NDFREG_E_HEAD_INFO when there is no such
  // slip, NDFREG_E_REQUESTFLG for another flag.
  virtual HRESULT UpdateRequestFlg(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfhRequestFlg,
                                   std::string_view bstrNDfProgramClass, int16_t nNDfhVendorType,
                                   std::string_view strIdentity) = 0;
  // Sets the request flag of every reflected slip, current or archived, of the statement period
  // lNSstFrom..lNSstTo of the billed party lOldID (nKkbn 2 customer side, 0 supplier side).
  virtual HRESULT UpdateRequestFlgForRequest(int16_t nKkbn, int32_t lNSstFrom, int32_t lNSstTo,
                                             int32_t lOldID, int16_t nRequestFlg,
                                             std::string_view bstrNDfProgramClass,
                                             int16_t nNDfhVendorType,
                                             std::string_view bstrIdentity) = 0;
  // The first number from lDenno that no stored slip of (nDkbn, nDenku) carries, into *plDenno
  // (0 when the search answers nothing); with vbUpdate the series is moved up to it, never back.
  // NDFREG_E_GET_DENNO when no number up to 99,999,999 is free, even from 1.
  virtual HRESULT GetNextUnusedDenno(int32_t lDenno, int16_t nDkbn, int16_t nDenku,
                                     int16_t vbUpdate, int32_t* plDenno) = 0;
  // Approval (vbApprove true) or its withdrawal by the caller: `bstrUserID` must be the caller's
  // own account with the approval right of the slip's program, else 0x80040222 and nothing is
  // written. The slip's effects follow its new condition class.
  virtual HRESULT ApproveDenpyo(std::string_view bstrIndentity, int16_t nNDfhDkbn,
                                int16_t vbApprove, int32_t lNDfhID,
                                std::string_view bstrUserID) = 0;
  virtual HRESULT ApproveDenpyo2(std::string_view bstrIndentity, int16_t nNDfhDkbn,
                                 int16_t vbApprove, int32_t lNDfhID, std::string_view bstrUserID,
                                 std::string_view bstrComputerName,
                                 std::string_view bstrProgramClass, int16_t nVendorType) = 0;
  // The forms of the first methods with the computer name (passed to the journal slips); they
  // work as the methods above.
  virtual HRESULT InsertNDenpyo2(int16_t nNDfhDkbn, com::IDispatch* pInsNDfhRegNDenpyo,
                                 com::IDispatch* pInsNDfRegNDenpyo, int16_t vbUpdateJournalNum,
                                 std::string_view bstrComputerName,
                                 std::string_view bstrProgramClass, int16_t nVendorType,
                                 std::string_view bstrIdentity, com::IDispatch** ppRetNDfh) = 0;
  virtual HRESULT DeleteNDenpyo2(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                 int16_t nNDfhConditionClass, std::string_view bstrComputerName,
                                 std::string_view bstrNDfhProgramClass, int16_t nNDfhVendorType,
                                 std::string_view bstrIdentity, int16_t vbLogical) = 0;
  virtual HRESULT UpdateNDenpyo2(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                 com::IDispatch* pUpNDfhRegNDenpyo,
                                 com::IDispatch* pUpNDfRegNDenpyo,
                                 std::string_view bstrComputerName,
                                 std::string_view bstrProgramClass, int16_t nVendorType,
                                 std::string_view bstrIdentity, com::IDispatch** ppRetNDfh) = 0;
  // The tax adjustment forms work as InsertTaxAdjust and DeleteTaxAdjust above.
  virtual HRESULT InsertTaxAdjust2(com::IDispatch* pInsTaxAdjust, std::string_view bstrComputerName,
                                   std::string_view bstrProgramClass, int16_t nVendorType,
                                   std::string_view bstrIdentity) = 0;
  virtual HRESULT DeleteTaxAdjust2(int16_t nDkbn, int32_t lNSstFrom, int32_t lNSstTo,
                                   int32_t lOldID, std::string_view bstrComputerName,
                                   std::string_view bstrProgramClass, int16_t nNDfhVendorType,
                                   int16_t vbLogical, std::string_view bstrIdentity) = 0;
  // Approval answering its refusal in a business result (S_OK with the refusal's code).
  virtual HRESULT ApproveDenpyo3(std::string_view bstrIndentity, int16_t nNDfhDkbn,
                                 int16_t vbApprove, int32_t lNDfhID, std::string_view bstrUserID,
                                 std::string_view bstrComputerName,
                                 std::string_view bstrProgramClass, int16_t nVendorType,
                                 com::IDispatch** ppBusinessResult) = 0;
  // Sets the arrival date of a stored slip; refusals and success answer as a business result.
  virtual HRESULT UpdateArrivalDate(int16_t nNDfhDkbn, int32_t lNDfhID, int32_t lNDfhYmd3,
                                    std::string_view bstrComputerName,
                                    std::string_view bstrProgramClass, int16_t nVendorType,
                                    std::string_view bstrIdentity,
                                    com::IDispatch** ppBusinessResult) = 0;
  // LockNDfRecord with a second journal slip lDfID2 (locked after lDfID, when not 0, into
  // *pnRlockNDfId2): when it is refused, the first journal lock and the order lock are released.
  virtual HRESULT LockNDfRecord2(int32_t lJucID, int32_t lNDfID, int32_t lDfID, int32_t lDfID2,
                                 std::string_view bstrProgramID, std::string_view bstrComputerName,
                                 com::Variant* pRlockingInfoJuc, com::Variant* pRlockingInfoNDf,
                                 com::Variant* pnRlockJucId, com::Variant* pnRlockNDfId,
                                 com::Variant* pnRlockNDfId2, com::Variant* plRlocked) = 0;
  // UnlockNDfRecord with a third lock number (released when not 0).
  virtual HRESULT UnlockNDfRecord2(int32_t lRlockJucID, int32_t lRlockNDfID,
                                   int32_t lRlockNDfID2) = 0;

 protected:
  ~NUVONDfRegistMethods() = default;
};

class INUVONDfRegist : public com::IDispatch, public NUVONDfRegistMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{55B94707-8C3A-4ACB-B4B5-1DA16C09F989}");
};

}  // namespace nuvndfregist
