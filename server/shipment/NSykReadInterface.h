// The reading class of the shipment slip server as its type library NuvNSykRegistLib gives it:
// the coclass NUVONSykRead (ProgID "NUVOSVR.NUVONSykRead.1") and its dual interface
// INUVONSykRead, whose fifteen methods read stored shipment slips (kind 25), move between them,
// check slip numbers and line deletions, and pass the shipment screen's master, price, stock,
// tax-rate and credit-limit lookups on to the sales slip reader. It writes nothing.
//
// Common contract of every method:
//   - Each call is one reading business call: it never takes the database's write lock nor waits
//     for a writer. Every method votes, abort for a negative result and complete otherwise.
//   - A refusal of the class returns its NSYKREG_E_… code (NSykRegistResults.h) with COM error
//     information (GUID the CLSID below, source its ProgID, description the refusal's text) and
//     writes no error log entry. A COM error of an outside component or of the recordset layer
//     is written to the error log with the call context "呼び出しユーザーID:<caller>,
//     コンポーネント名:NuvNSykRead, メソッド名:<method>" and returned with its own code and error
//     information.
//   - A null out pointer answers E_POINTER at once: nothing is read or voted. Out values are
//     written only when the method succeeds; in-out VARIANTs are emptied first (but
//     pMinimumNDfhYmd1), so a failed call leaves them VT_EMPTY. A recordset handed out belongs to
//     the caller. A DISPATCH argument that is no recordset reaches the body as none.
#pragma once

#include <cstdint>

#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "server/shipment/NSykRegistResults.h"

namespace nuvnsykregist {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVONSykRead =
    com::MakeGuid("{464F5B3D-ACA7-445E-A07C-CA69A5EF8049}");
inline constexpr char kProgIdNUVONSykRead[] = "NUVOSVR.NUVONSykRead.1";
inline constexpr char kVersionIndependentProgIdNUVONSykRead[] = "NUVOSVR.NUVONSykRead";
inline constexpr char kDescriptionNUVONSykRead[] = "NUVONSykRead Class";

// Bits of the rights word pNSykRight of GetNDenpyo (starts at 7; 0x8 is never set).
inline constexpr int32_t kRightRead = 0x1;     // always set
inline constexpr int32_t kRightChange = 0x2;   // the slip has a header and lines, the caller may
                                               // change it
inline constexpr int32_t kRightApprove = 0x4;  // the caller may approve it or withdraw that

// Bits of the state word pNSykSts of GetNDenpyo (starts at 0).
inline constexpr int32_t kStateNoLines = 0x01;        // no header row or no line
inline constexpr int32_t kStateNoChangeRight = 0x02;  // the caller may not change it
inline constexpr int32_t kStateApproved = 0x08;       // NSykhCheckUserID is set
inline constexpr int32_t kStateMayNotApprove = 0x10;  // not approved, the caller may not
inline constexpr int32_t kStateClosed = 0x20;         // NSykhCloseUserID is set
inline constexpr int32_t kStateMayNotClose = 0x40;    // not closed, the caller may not

// The rights program of shipment slips in the user authorities: bit 0x1 change, 0x2 approve,
// 0x4 close.
inline constexpr int32_t kRightsProgramShipment = 14;

// The methods of INUVONSykRead, which the front INUVONSykRegistWrap carries too, said once:
// a plain base with no IID, never handed out by itself; callers hold the interfaces.
class NUVONSykReadMethods {
 public:
  // One stored slip with the caller's rights: *pVarNSykhRegNDenpyo its header record (layout
  // "NSykhResult", one row) with the customer, billing customer, direct delivery destination,
  // person in charge, department, estimate and order numbers and projects as valid at the slip
  // date (a master without a row then shows empty texts and zeros); *pVarNSykdRegNDenpyo its
  // lines (layout "NSykdID", by NSykdEda) with the products, warehouses (a goods line whose
  // warehouse has no row takes the default warehouse "0000"), projects and tax code kinds;
  // *pNSykRight and *pNSykSts (VT_I4) the bits above, the rights those of the caller's account
  // (program 14); *pMinimumNDfhYmd1 (VT_I4) the earliest date of the sales slips (kind 50,
  // condition class 0 or 1) made from it, 0 when none. A header without lines answers its
  // header, no line and state bit 0x01. Refusals: NSYKREG_E_HEAD_INFO "対象の伝票は既に
  // 修正・削除されています。" when no header of that id and kind is stored;
  // NSYKREG_E_MST_NOT_EXIST when a goods line needs the default warehouse and none is valid at
  // the slip date; NSYKREG_E_CREATE_IF, NSYKREG_E_CREATE_SCHEMA.
  virtual HRESULT GetNDenpyo(int32_t lNSykhID, int16_t nNSykhDkbn, com::Variant* pMinimumNDfhYmd1,
                             com::Variant* pNSykRight, com::Variant* pNSykSts,
                             com::Variant* pVarNSykhRegNDenpyo,
                             com::Variant* pVarNSykdRegNDenpyo) = 0;

  // The lookups of the sales slip reader NUVONDfRead under the shipment slip's names
  // (GetNDfhNTmsm, GetNDfNSmsm): the arguments are passed on in their order and the recordset
  // it answers is handed out as it is. What it answers, a failure included, is its own
  // (NDFREGHRESULTS codes, its error information), logged under this method's name.
  // NSYKREG_E_CREATE_IF when the sales slip reader cannot be created.
  virtual HRESULT GetNSykhNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan, int16_t nBumon,
                                int32_t lStdDate, com::IDispatch** ppNSykhNTmsm) = 0;
  virtual HRESULT GetNSykdNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                                com::IDispatch** ppNSykdNSmsm) = 0;

  // Navigation through the stored slips of kind nDkbn, by NSykhID: the last slip's id; the id of
  // the nearest slip before (Prev) or after (Next) the condition row's NSykhID that meets the
  // row's other conditions (a row of the layout "NSykhID"; the shipment table's navigation says
  // what each condition narrows; texts are only compared). 0 when there is none.
  // NSYKREG_E_CREATE_IF when the shipment slip table cannot be created.
  virtual HRESULT GetNSykhLastID(int16_t nDkbn, int32_t* plNSykhID) = 0;
  virtual HRESULT GetNSykhPrevID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNSykhID) = 0;
  virtual HRESULT GetNSykhNextID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNSykhID) = 0;

  // Forwarded to the sales slip reader (GetNDfNTaxRate, GetNDfDispPrice) as above.
  virtual HRESULT GetNSykNTaxRate(com::IDispatch** ppNSykNTaxRate) = 0;
  virtual HRESULT GetNSykDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                                   com::IDispatch** ppNSykDispPrice) = 0;

  // The slip date of the last slip of kind nDkbn, read as a slip of kind 25; -1 when there is
  // none.
  virtual HRESULT GetNSykhLastYmd(int16_t nDkbn, int32_t* plNSykhYmd1) = 0;

  // Forwarded to the sales slip reader (GetNDfDispZaiko) as above.
  virtual HRESULT GetNSykDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID, int32_t lStdDate,
                                   com::IDispatch** ppNSykDispZaiko) = 0;

  // The slip the screen holds (header rows "NSykhResult", lines "NSykdID") with every value it
  // mirrors from a master read again at its slip date: the new header rows,
  // and the new lines only when lines were sent. NSYKREG_E_RSCOUNT without a header row;
  // NSYKREG_E_MST_NOT_EXIST when a default it needs is missing at the date.
  virtual HRESULT GetLatestNSykMst(com::IDispatch* pNSykhRegNDenpyo,
                                   com::IDispatch* pNSykdRegNDenpyo,
                                   com::Variant* pVarNSykhRegNDenpyo,
                                   com::Variant* pVarNSykdRegNDenpyo) = 0;
  // A new slip taken over from the order-received slip (nDkbn 80) or estimate (90) the caller's
  // header names: NSykhResult 0 built, 1 refused.
  virtual HRESULT GetNSykNJucNMit(int16_t nDkbn, com::IDispatch* pNSykhRegNDenpyo,
                                  com::Variant* pVarNSykhRegNDenpyo,
                                  com::Variant* pVarNSykdRegNDenpyo) = 0;

  // Whether a stored slip of kind nDkbn carries the number lDenno: *pVarResult VT_I4 1 when one
  // does, 0 when none (a slip of another kind does not count).
  virtual HRESULT CheckHanyoDenno(int16_t nDkbn, int32_t lDenno, com::Variant* pVarResult) = 0;

  // Whether the shipment lines whose ids psaId holds may be deleted: *pVarResult VARIANT_TRUE
  // (-1) unless an unreflected sales slip line (kind 50, condition class 0) was made from one of
  // them, or lNJuchID names an order-received slip (kind 80) that is closed; VARIANT_FALSE (0)
  // then. A null array, or one of zeros only, asks nothing (VARIANT_TRUE). nDkbn is not used.
  virtual HRESULT IsDeleteMeisai(int16_t nDkbn, int32_t lNJuchID, const com::SafeArray* psaId,
                                 int16_t* pVarResult) = 0;

  // The customer's credit limit against the slip: the sales slip reader's CheckLimitAmount2 with
  // slip kind 25, the header and the lines as given; its answer (layout "LimitResult") handed
  // out as it is.
  virtual HRESULT CheckLimitAmount(com::IDispatch* pNSykhRegNDenpyo,
                                   com::IDispatch* pNSykdRegNDenpyo,
                                   com::IDispatch** ppNDfLimitAmount) = 0;

 protected:
  ~NUVONSykReadMethods() = default;
};

class INUVONSykRead : public com::IDispatch, public NUVONSykReadMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{5EFCE0C8-39D4-4789-9CDA-F5BB8A06F3B1}");
};

}  // namespace nuvnsykregist
