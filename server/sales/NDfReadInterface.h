// The sales slip reader NUVONDfRead of the module NuvNDfRegist: its identity and its interface
// INUVONDfRead. Clients include NuvNDfRegistInterfaces.h, which includes this header.
//
// Every method returns an HRESULT and never throws. A failure leaves its out values as the
// method's first step set them (null pointers, 0, VT_EMPTY), sets this thread's COM error
// information and aborts the call's transaction; a success completes it. The module's own
// refusals are codes of NDFREGHRESULTS (NDfRegistResults.h) with the class's CLSID as GUID, its
// ProgID as source and a Japanese message as description, and are not logged; failures of the
// outside components or the recordset layer return their own code and are also written to the
// error log with the call context.
//
// Recordsets travel as com::IDispatch pointers of ado::Recordset objects (ado::Recordset::
// FromVariant / ToVariant); a recordset handed out belongs to the caller.
#pragma once

#include <cstdint>

#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"

namespace nuvndfregist {

inline constexpr com::CLSID kClsidNUVONDfRead =
    com::MakeGuid("{296E2F20-1A6F-49B5-8FEC-E67D20DED166}");
inline constexpr char kProgIdNUVONDfRead[] = "NUVOSVR.NUVONDfRead.1";
inline constexpr char kVersionIndependentProgIdNUVONDfRead[] = "NUVOSVR.NUVONDfRead";
inline constexpr char kDescriptionNUVONDfRead[] = "NUVO NDfRead Class";

// Bits of the rights word of GetNDenpyo.
inline constexpr int32_t kRightView = 0x1;
inline constexpr int32_t kRightChange = 0x2;   // update or delete the slip
inline constexpr int32_t kRightApprove = 0x4;  // approve it or withdraw the approval

// Bits of the slip state word of GetNDenpyo.
inline constexpr int32_t kStateDeletedVersion = 0x1;  // condition class 9 or 10
inline constexpr int32_t kStateNoChangeRight = 0x2;
inline constexpr int32_t kStateJournalClosed = 0x8;  // slip date on or before the journal closing
inline constexpr int32_t kStatePast = 0x10;          // read from the past tables
inline constexpr int32_t kStateNoApproveRight = 0x40;
inline constexpr int32_t kStateSlipClosed = 0x80;  // slip date on or before its kind's closing

// Bits of the journal state word of GetNDenpyo, besides those the journal component reports
// (0x1 deleted or corrected, 0x2 cleared, 0x4 approved in accounting).
inline constexpr int32_t kJournalNone = 0x100;            // no linked journal slip
inline constexpr int32_t kJournalSecondApproved = 0x200;  // kind 50: the second one approved

// NDfhPast, the mode of the header row GetNDenpyo answers: why the slip may only be viewed.
enum SlipMode : int16_t {
  kModeChangeable = 0,
  kModePast = 1,           // found in the past tables
  kModeJournalClosed = 2,  // slip date on or before the journal closing date
  kModeSlipClosed = 3,     // slip date on or before the closing date of its kind
};

// Dual interface of the reader (slots 7 to 26 in the type library's order). Short parameters are
// kinds, long ones ids and dates (yyyymmdd).
// The methods of INUVONDfRead, which the front INUVONDfRegistWrap carries too, said once:
// a plain base with no IID, never handed out by itself; callers hold the interfaces.
class NUVONDfReadMethods {
 public:
  // Reads one stored sales-side slip: the current version of history `lNDfhOldID` of kind
  // `nNDfhDkbn` (condition class 0 or 1), or with `lNDfhOldID` 0 the header row `lNDfhID` of that
  // kind in any condition class; from the past tables when the current ones lack it. Kinds 10
  // and 20 are supplier slips, 30, 50 and 60 customer slips, every other kind (70 ...) a
  // warehouse slip whose lines are of kind 71 for kind 70.
  //
  // All five VARIANTs are set to VT_EMPTY first. On success: the rights word (kRight…, VT_I4),
  // the state word (kState…, VT_I4), the journal state word (VT_I4), the header as one row of
  // the layout "NDfhResult" (VT_DISPATCH) with its master columns as valid on the slip date and
  // NDfhPast set (SlipMode), and the lines in line order in the layout "NDfID" (VT_DISPATCH).
  //
  // Refusals: NDFREG_E_RSCOUNT when no slip has that key, NDFREG_E_MST_NOT_EXIST when the
  // slip's partner has no master row valid on the slip date, NDFREG_E_CREATE_IF when a
  // component cannot be created, NDFREG_E_CREATE_SCHEMA when a result layout cannot be made.
  // E_POINTER (nothing done) for a null VARIANT pointer.
  virtual com::HRESULT GetNDenpyo(int32_t lNDfhOldID, int32_t lNDfhID, int16_t nNDfhDkbn,
                                  com::Variant* pNDenpRight, com::Variant* pNDenpSts,
                                  com::Variant* pSiwakeSts, com::Variant* pVarNDfhRegNDenpyo,
                                  com::Variant* pVarNDfRegNDenpyo) = 0;

  // The lookups of the entry screens. Each runs in the frame above: on a failure its out value
  // stays as its first step set it (null, 0, VT_EMPTY); a null out pointer answers E_POINTER
  // and runs nothing. A failure answers with error information of the class naming the method,
  // and a vote to abort. NDFREG_E_CREATE_IF when a component cannot be
  // created, NDFREG_E_CREATE_SCHEMA when a result layout cannot be made; E_POINTER (logged as a
  // COM error) for a missing recordset argument a lookup reads.
  //
  // The customer (kinds 25, 30, 50, 60, 80, 90) or supplier (10, 20, 85) `lNTmsmOldID` as a slip
  // header takes it over at `lStdDate`: one row of layout "NTmsmResult" whose NTmsmResult is 0
  // for a usable party or the status that says why not (200-212 customers, 300-310 suppliers,
  // with the fields read before the failing check); an unusable party is no failure. `nTan` not
  // 0 makes the all-zero employee the person in charge; `nBumon` not 0 the department with OldID
  // 1. Any other kind: S_OK and no recordset.
  virtual com::HRESULT GetNDfhNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan,
                                    int16_t nBumon, int32_t lStdDate,
                                    com::IDispatch** ppNDfhNTmsm) = 0;
  // The product of a slip line, or the components of a set: `pSiji` (layout "NSmsmOldID") names
  // the product (NSetCode 0) or the set and the number of sets, the party, its price settings and
  // the slip's dates and tax setting; masters are read as of `lStdDate`. The answer (layout
  // "NSmsmResult") holds one row with a result code for a product (0 usable, 100-107 why not),
  // one row per usable set component, or one row with 700 for a set without a version; a refusal
  // is no failure. E_POINTER for a missing `pSiji`.
  virtual com::HRESULT GetNDfNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                                   com::IDispatch** ppNDfNSmsm) = 0;

  // Paging through the stored slips of kind `nDkbn`. Old (past) slips come before current
  // ones, each group in NDfhOldID order. GetNDfhLastOldID: the newest current slip, without any
  // the newest old one, 0 when none. GetNDfhPrevOldID / GetNDfhNextOldID: the neighbour of the
  // slip named by `pSiji`'s NDfhOldID (layout "NDfhOldID") among the slips that meet its search
  // conditions, wrapping once between the groups, 0 when none; a wrap rewrites that NDfhOldID.
  // GetNDfhLastYmd: the slip date of the newest current slip, -1 when there is none.
  virtual com::HRESULT GetNDfhLastOldID(int16_t nDkbn, int32_t* plNDfhOldID) = 0;
  virtual com::HRESULT GetNDfhPrevOldID(int16_t nDkbn, com::IDispatch* pSiji,
                                        int32_t* plNDfhOldID) = 0;
  virtual com::HRESULT GetNDfhNextOldID(int16_t nDkbn, com::IDispatch* pSiji,
                                        int32_t* plNDfhOldID) = 0;
  // The whole consumption-tax rate table (NTaxRate) by tax kind, then start date.
  virtual com::HRESULT GetNDfNTaxRate(com::IDispatch** ppNDfNTaxRate) = 0;
  // The party's latest earlier lines of the product (at most five, layout "PriceUribi") on
  // slips of the screen's side (kinds 25, 50, 80, 90 sales, others purchase). S_FALSE and no
  // recordset when there is no earlier line.
  virtual com::HRESULT GetNDfDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                                       com::IDispatch** ppNDfDispPrice) = 0;
  virtual com::HRESULT GetNDfhLastYmd(int16_t nDkbn, int32_t* plNDfhYmd1) = 0;
  // Whether the sales slip `pNDfhRegNDenpyo` would take its customer's billing group over the
  // billing customer's credit limit: one row of layout "LimitResult", LimitResult 1 with the
  // limit, the receivable and consignment balances and the remaining credit when it would, else
  // 0 and zero figures (no customer, no limit, slip class not 0). Its source shipment is left
  // out of the consignment balance. E_POINTER for a missing header.
  virtual com::HRESULT CheckLimitAmount(com::IDispatch* pNDfhRegNDenpyo,
                                        com::IDispatch** ppNDfLimitAmount) = 0;
  // The product's stock figures in the warehouse and the decimals to show them with (one row
  // of layout "ZaikoSketa"; zeros without a stock row).
  virtual com::HRESULT GetNDfDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID, int32_t lStdDate,
                                       com::IDispatch** ppNDfDispZaiko) = 0;
  // The slip the screen holds (header `pNDfhRegNDenpyo`, layout "NDfhResult"; lines
  // `pNDfRegNDenpyo`, layout "NDfID") as the current masters would fill it on its dates: party,
  // employee, department, destination, warehouse, product, account and project codes and names
  // refreshed, those the masters no longer support cleared or replaced by their defaults; the
  // rest as sent. Answers a VT_DISPATCH of a new "NDfhResult" recordset and, when lines were
  // sent, of a new "NDfID" recordset (VT_EMPTY without lines). Both inputs are required
  // (E_POINTER, logged). NDFREG_E_HEAD_INFO "売上日が出荷日よりも前に指定されています。" for a
  // sales slip dated before its linked shipment slip.
  virtual com::HRESULT GetLatestNDfMst(com::IDispatch* pNDfhRegNDenpyo,
                                       com::IDispatch* pNDfRegNDenpyo,
                                       com::Variant* pVarNDfhRegNDenpyo,
                                       com::Variant* pVarNDfRegNDenpyo) = 0;
  // VT_I4 1 when a reflected slip (condition class 1) of the kind and number class carries the
  // number, 0 when none does.
  virtual com::HRESULT CheckDenno(int16_t nDkbn, int16_t nDenku, int32_t lDenno,
                                  com::Variant* pVarResult) = 0;
  // Proposes a new sales slip taken from an estimate (nDkbn 90), a shipment (25) or an
  // order-table slip of kind nDkbn (80 order received, 85 purchase order): the source is found by
  // its slip number `lNDfMJno`, or with 0 by the id in the caller's header `pNDfhRegNDenpyo`
  // (NDfhNMithID, NDfhNSykhID, NDfhNJuchID), which is also the new header's starting point
  // (copied by column name). On success the new header (layout "NDfhResult", one row; NDfhResult
  // 0 built, 1 nothing to take over, 2 a shipment dated after the sale) and lines ("NDfID": the
  // open lines and their consumption-tax lines) are handed out as VT_DISPATCH; nothing is
  // written to the database. Runs in the frame above; on failure both out values stay VT_EMPTY:
  // E_POINTER for a null out pointer (nothing run) or a missing caller header,
  // NDFREG_E_CREATE_IF, NDFREG_E_CREATE_SCHEMA, NDFREG_E_HEAD_INFO (also for a source registered
  // unreflected) and NDFREG_E_DITL_INFO; a source that does not exist fails as the recordset
  // layer's COM error (logged).
  virtual com::HRESULT GetNDfNMitNJuc(int16_t nDkbn, int32_t lNDfMJno,
                                      com::IDispatch* pNDfhRegNDenpyo,
                                      com::Variant* pVarNDfhRegNDenpyo,
                                      com::Variant* pVarNDfRegNDenpyo) = 0;
  // The account item of an entry setting: one row of layout "HKKEKmkKAttribID" with its
  // attribute and debit-side tax code, 0 and "" when no setting or account item exists at the
  // date. GetNDfHKKEKmk reads the general setting of the kind and pattern; GetNDfHKKEKmkEx the
  // setting of `pSiji`'s target (HKKmkEntryTarget, HKKmkEntryTargetID, HKKmkEntryKind,
  // HKKmkEntryPattern), else the general one.
  virtual com::HRESULT GetNDfHKKEKmk(int32_t lHKKmkEntryKind, int32_t lHKKmkEntryPattern,
                                     int32_t lStdDate, com::IDispatch** ppNDfHKKEKmk) = 0;
  virtual com::HRESULT GetNDfHKKEKmkEx(com::IDispatch* pSiji, int32_t lStdDate,
                                       com::IDispatch** ppNDfHKKEKmk) = 0;
  // VT_I4 1 when a slip of the kind (condition class 0 or 1) carries the number within what the
  // kind narrows to (the header's party by its code NDfhNTmsmTcd, slip date, account item and
  // number class; read/NDfReadNumberChecks.h), 0 when none does.
  virtual com::HRESULT CheckHanyoDenno(int16_t nDkbn, com::IDispatch* pNDfhRegNDenpyo,
                                       int32_t lDenno, com::Variant* pVarResult) = 0;
  // The same for a slip of kind `nDkbn`: 50 a sales slip whose lines `pNDfRegNDenpyo` (may be
  // null) revalue the open lines of its source shipment; any other kind a consignment shipment
  // slip (NSykh, NSykd), whose lines, for a stored slip, get their open value in
  // NSykdSekisouGaku.
  virtual com::HRESULT CheckLimitAmount2(int16_t nDkbn, com::IDispatch* pNDfhRegNDenpyo,
                                         com::IDispatch* pNDfRegNDenpyo,
                                         com::IDispatch** ppNDfLimitAmount) = 0;
  // VARIANT_BOOL answers (-1 true, 0 false), S_OK whatever the answer. IsDeleteMeisai: may
  // lines of a sales (50) or purchase (10) slip be deleted, that is its order slip is not closed
  // and (sales only) its shipment slip not ended? IsExistMotoDenp: does the source slip exist
  // (kind 25 a shipment slip, any other kind an order slip of that kind)?
  virtual com::HRESULT IsDeleteMeisai(int16_t nDkbn, int32_t lNJuchID, int32_t lNSykhID,
                                      int16_t* pVarResult) = 0;
  virtual com::HRESULT IsExistMotoDenp(int16_t nDkbn, int32_t lNJuchID, int16_t* pVarResult) = 0;

 protected:
  ~NUVONDfReadMethods() = default;
};

class INUVONDfRead : public com::IDispatch, public NUVONDfReadMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{7A7A4E24-B5CB-4CDD-9879-9C97996B3A79}");
};

}  // namespace nuvndfregist
