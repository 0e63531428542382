// The reading class of the order slip server as its type library NUVNJUCREGISTLib gives it: the
// coclass NUVONJucRead (ProgID "NUVOSVR.NUVONJucRead.1") and its dual interface INUVONJucRead,
// whose fourteen methods read order-received (kind 80) and purchase-order slips (kinds 85 and
// 86) and answer the entry screen's lookups. It writes nothing.
//
// Common contract of every method:
//   - Each call is one reading business call: it never takes the database's write lock nor waits
//     for a writer. Every method votes, abort for a negative result and complete otherwise.
//   - A refusal of the class returns its NJUCREG_E_… code (NJucRegistResults.h) with COM error
//     information (GUID the CLSID below, source its ProgID, description the refusal's text) and
//     writes no error log entry. A COM error of an outside component or of the recordset layer
//     is written to the error log with the call context "呼び出しユーザーID:<caller>,
//     コンポーネント名:NuvNJucRead, メソッド名:<method>" (CheckHanyoDenno names itself
//     "CheckDenno") and returned with its own code and error information.
//   - A null out pointer answers E_POINTER at once: nothing is read or voted. Out values are
//     written only when the method succeeds; a recordset handed out belongs to the caller.
//   - Methods not built yet answer E_NOTIMPL with error information "<method> is not available in
//     this build." and vote abort; their in-out VARIANTs are left VT_EMPTY.
#pragma once

#include <cstdint>

#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "server/order/NJucRegistResults.h"

namespace nuvnjucregist {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVONJucRead =
    com::MakeGuid("{C74C2DA2-9EB8-4FD1-A881-8E92EFBBA52A}");
inline constexpr char kProgIdNUVONJucRead[] = "NUVOSVR.NUVONJucRead.1";
inline constexpr char kVersionIndependentProgIdNUVONJucRead[] = "NUVOSVR.NUVONJucRead";
inline constexpr char kDescriptionNUVONJucRead[] = "NUVO NJucRead Class";

// Bits of the rights word pNJucRight of GetNDenpyo.
inline constexpr int32_t kRightRead = 0x1;     // always set
inline constexpr int32_t kRightChange = 0x2;   // the slip has lines and the caller may change it
inline constexpr int32_t kRightApprove = 0x4;  // the caller may approve it or withdraw that

// Bits of the state word pNJucSts of GetNDenpyo.
inline constexpr int32_t kStateNoLines = 0x1;
inline constexpr int32_t kStateNoChangeRight = 0x2;
inline constexpr int32_t kStateApprovedNoRight = 0x8;     // approved; the caller may not withdraw
inline constexpr int32_t kStateUnapprovedNoRight = 0x10;  // not approved; the caller may not
                                                          // approve
inline constexpr int32_t kStateClosed = 0x20;             // NJuchCloseDate is set

// The methods of INUVONJucRead, which the front INUVONJucRegistWrap carries too, said once:
// a plain base with no IID, never handed out by itself; callers hold the interfaces.
class NUVONJucReadMethods {
 public:
  // One stored slip of kind 80 or 85 with the caller's rights: *pVarNJuchRegNDenpyo the header
  // record (layout "NJuchResult", at most one row) and *pVarNJucdRegNDenpyo its lines (layout
  // "NJucdID", by line number), with the masters' codes, names and projects as valid at the slip
  // date; *pNJucRight and *pNJucSts (VT_I4) the bits above. A slip without a header row (deleted
  // or replaced) answers S_OK with no header row, no line, rights 5 and state 1 (with the rights
  // bits of the caller); a header without lines answers its header, no line, state bit 1.
  // NJUCREG_E_HEAD_INFO for any other kind; NJUCREG_E_CREATE_IF when a component cannot be
  // created.
  virtual HRESULT GetNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn, com::Variant* pNJucRight,
                             com::Variant* pNJucSts, com::Variant* pVarNJuchRegNDenpyo,
                             com::Variant* pVarNJucdRegNDenpyo) = 0;

  // The five lookups of the sales slip reader NUVONDfRead (GetNDfhNTmsm, GetNDfNSmsm,
  // GetNDfNTaxRate, GetNDfDispPrice, GetNDfDispZaiko) under the order slip's names: the
  // arguments are passed on in their order and the recordset it answers is handed out as it
  // is. What it answers, a failure included, is its own (NDFREGHRESULTS codes, error
  // information of that class); a failure reaches the caller as this method's COM error.
  // NJUCREG_E_CREATE_IF when the sales slip reader cannot be created.
  virtual HRESULT GetNJuchNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan, int16_t nBumon,
                                int32_t lStdDate, com::IDispatch** ppNJuchNTmsm) = 0;
  virtual HRESULT GetNJucdNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                                com::IDispatch** ppNJucdNSmsm) = 0;

  // Navigation through the stored slips of kind nDkbn (ordered by NJuchID): the last slip's id;
  // the id of the nearest slip before (Prev) or after (Next) the condition row's NJuchID that
  // meets the row's other conditions (a row of the layout "NJuchID"; an EMPTY field sets no
  // condition; without an NJuchID, Prev answers the newest and Next the oldest match). 0 when
  // there is none. NJUCREG_E_CREATE_IF when the order slip table cannot be created.
  virtual HRESULT GetNJuchLastID(int16_t nDkbn, int32_t* plNJuchID) = 0;
  virtual HRESULT GetNJuchPrevID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNJuchID) = 0;
  virtual HRESULT GetNJuchNextID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNJuchID) = 0;

  // Forwarded to the sales slip reader as above.
  virtual HRESULT GetNJucNTaxRate(com::IDispatch** ppNJucNTaxRate) = 0;
  virtual HRESULT GetNJucDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                                   com::IDispatch** ppNJucDispPrice) = 0;

  // The slip date NJuchYmd1 of the last slip of kind nDkbn; -1 when there is none.
  virtual HRESULT GetNJuchLastYmd(int16_t nDkbn, int32_t* plNJuchYmd1) = 0;

  // Forwarded to the sales slip reader as above.
  virtual HRESULT GetNJucDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID, int32_t lStdDate,
                                   com::IDispatch** ppNJucDispZaiko) = 0;

  // A slip held on the screen (header rows "NJuchResult", lines "NJucdID") refreshed from the
  // masters valid at its date: *pVarNJuchRegNDenpyo one refreshed row per given header row;
  // *pVarNJucdRegNDenpyo the refreshed lines, left VT_EMPTY when no line was given. The slip's
  // own entries (amounts, quantities, flags, user fields) come back as sent. NJUCREG_E_RSCOUNT
  // without a header row; NJUCREG_E_CREATE_IF when a master cannot be created.
  virtual HRESULT GetLatestNJucMst(com::IDispatch* pNJuchRegNDenpyo,
                                   com::IDispatch* pNJucdRegNDenpyo,
                                   com::Variant* pVarNJuchRegNDenpyo,
                                   com::Variant* pVarNJucdRegNDenpyo) = 0;
  // An order slip built from the estimate of kind nDkbn (the screen passes 90) numbered lMno, or,
  // for lMno 0, the one whose id is the header's NJuchNMithID; pNJuchRegNDenpyo is the screen's
  // header (layout "NJuchResult"), whose values the built header keeps where the estimate gives
  // none. Nothing is written. On S_OK *pVarNJuchRegNDenpyo holds the built header (one row) and
  // *pVarNJucdRegNDenpyo its lines (layout "NJucdID": the estimate's lines with the products,
  // warehouses, rates and tax codes valid at the slip date, then one tax line per tax group), both
  // VT_DISPATCH. The header's NJuchResult is 1 when the slip may not be taken over (a project or
  // product not valid at the slip date, more than 200 lines, no line at all; the screen header's
  // own NJuchResult is set to 1 too when a header project refuses): still S_OK.
  // Refusals: NJUCREG_E_RSCOUNT without a header row; NJUCREG_E_HEAD_INFO
  // "未反映見積伝票からは入力できません。" for an estimate not yet reflected;
  // NJUCREG_E_MST_NOT_EXIST when a line's tax kind has no rate valid at the slip date or no
  // warehouse "0000" is; NJUCREG_E_CREATE_IF, NJUCREG_E_CREATE_SCHEMA. An estimate that does not
  // exist is the recordset's COM error (no current record), logged.
  virtual HRESULT GetNJucNMit(int16_t nDkbn, int32_t lMno, com::IDispatch* pNJuchRegNDenpyo,
                              com::Variant* pVarNJuchRegNDenpyo,
                              com::Variant* pVarNJucdRegNDenpyo) = 0;

  // Whether a stored slip of kind nDkbn carries the number lDenno: *pVarResult VT_I4 1 when one
  // does, 0 when none (a slip of another kind does not count).
  virtual HRESULT CheckHanyoDenno(int16_t nDkbn, int32_t lDenno, com::Variant* pVarResult) = 0;

  // Whether the order lines whose ids psaId holds (0 elements and a null array name none) may
  // be deleted: *pVarResult VARIANT_TRUE (-1) unless an unreflected line (condition class 0) of
  // a sales-side slip refers to one of them (purchase slips 10 for kind 85, sales slips 50 for
  // kind 80, slip kind 0 for any other kind), or, for kind 80, an unreflected shipment line (kind
  // 25); VARIANT_FALSE (0) then.
  virtual HRESULT IsDeleteMeisai(int16_t nDkbn, const com::SafeArray* psaId,
                                 int16_t* pVarResult) = 0;

 protected:
  ~NUVONJucReadMethods() = default;
};

class INUVONJucRead : public com::IDispatch, public NUVONJucReadMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{B317A9B2-C063-41D8-A888-ACE3F443D8FD}");
};

}  // namespace nuvnjucregist
