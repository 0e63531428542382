// The public face of the monthly totals server NuvNMon (its type library NUVNMONLib): the class
// ids, ProgIDs, interfaces, enumerations and result codes of its three classes. Another
// deliverable includes this header and nothing else of the module, and creates the classes by
// CLSID or ProgID through the class registry.
//
//   class            ProgID                       interfaces
//   NUVONMon         "NUVOSVR.NUVONMon.1"         INUVONMon, INUVONMonCollection
//   NUVONMonRegist   "NUVOSVR.NUVONMonRegist.1"   INUVONMonRegist, INUVONMonRegistCollection
//   NUVONMonWrap     "NUVOSVR.NUVONMonWrap.1"     INUVONMonWrap, INUVONMonCollectionWrap
//
// The server keeps the table NMon: one row per account kind (NMonKkbn: 0 purchases on account
// subject 0, 1 other purchases, 2 sales), data kind (NMonDkbn), master id (NMonOldID) and
// year-month (NMonYm, yyyymm), with five currency amounts: quantity NMonXuris, amount NMonXurig,
// gross profit NMonXuria, amount less inner tax NMonXurij and inner tax NMonXuriz.
//
//   data kind  row of
//   0          the company (id 0)
//   10         the partner (NMonOldID2: its billing partner)
//   20         a product
//   31-33      the partner's classes 1-3
//   34-36      the billing partner's classes 1-3
//   41-43      the product's classes 1-3
//   51         the partner's employee
//   52         the billing partner's employee
//   60         the slip's employee
//   71         the partner employee's department
//   72         the billing partner employee's department
//   80         the slip's department
//
// Common contract of every method: it returns an HRESULT and never throws. A failure sets this
// thread's COM error information. The business classes (NUVONMon, NUVONMonRegist) run each call
// as a business call: inside the caller's call when there is one (their writes then stand or fall
// with it), otherwise as a call of their own whose writes commit or roll back together; every
// method votes abort on a failure and complete otherwise. Recordsets are passed as IDispatch and
// taken through their ado::Recordset interface; an argument that is no recordset counts as
// missing (E_POINTER).
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"

namespace nuvnmon {

using com::HRESULT;
using com::ISupportErrorInfo;

// A VARIANT_BOOL: 0 is false, any other value true (VARIANT_TRUE is -1).
using VariantBool = int16_t;

// The type library named by every class's TypeLib key.
inline constexpr com::GUID kLibIdNUVNMONLib =
    com::MakeGuid("{BCD16D51-108F-46E5-A51D-A6B37A64783A}");

inline constexpr com::CLSID kClsidNUVONMon =
    com::MakeGuid("{66BAEE25-3A78-4668-897B-92EB5B060937}");
inline constexpr char kProgIdNUVONMon[] = "NUVOSVR.NUVONMon.1";
inline constexpr char kVersionIndependentProgIdNUVONMon[] = "NUVOSVR.NUVONMon";
inline constexpr char kDescriptionNUVONMon[] = "NUVO NMon Class";

inline constexpr com::CLSID kClsidNUVONMonRegist =
    com::MakeGuid("{7324E371-4222-45E1-91C4-F22430661099}");
inline constexpr char kProgIdNUVONMonRegist[] = "NUVOSVR.NUVONMonRegist.1";
inline constexpr char kVersionIndependentProgIdNUVONMonRegist[] = "NUVOSVR.NUVONMonRegist";
inline constexpr char kDescriptionNUVONMonRegist[] = "NUVO NMonRegist Class";

inline constexpr com::CLSID kClsidNUVONMonWrap =
    com::MakeGuid("{6C77AF35-B077-40F0-B91E-1C519B87E9F9}");
inline constexpr char kProgIdNUVONMonWrap[] = "NUVOSVR.NUVONMonWrap.1";
inline constexpr char kVersionIndependentProgIdNUVONMonWrap[] = "NUVOSVR.NUVONMonWrap";
inline constexpr char kDescriptionNUVONMonWrap[] = "NUVO NMonWrap Class";

// How GetNMonData reads lOldID. Each value is one bit.
enum NMonKeyTypeEnum : int32_t {
  KEY_TYPE_NMON_ALL = 1,   // NMonOldID = lOldID, whatever the data kind
  KEY_TYPE_NMONOLDID = 2,  // NMonOldID = lOldID for data kinds with a master id; sorted by
                           // NMonKkbn, NMonYm, NMonOldID2
  KEY_TYPE_NMONOCD = 4,    // NMonOldID2 = lOldID (the billing partner)
};

// How WriteNMonData treats a stored row of the same key.
enum NMonUpdateTypeEnum : int32_t {
  KEY_TYPE_UPDATE_RENEWALCHECK = 1,  // the given amounts replace the stored ones
  KEY_TYPE_UPDATE_RENEWAL = 2,       // the same
  KEY_TYPE_UPDATE_ADDITION = 4,      // the given amounts are added; the only mode of expansions
};

// Which rows of related masters WriteNMonData also writes.
enum NMonExpandTypeEnum : int32_t {
  KEY_TYPE_EXPAND_NONE = 1,           // the given row only
  KEY_TYPE_EXPAND_SHOHIN = 2,         // product row (kind 20): its classes 41-43
  KEY_TYPE_EXPAND_TOKUI_ALL = 4,      // partner row (kind 10): 0, 31-36, 51, 52, 60, 71, 72, 80
  KEY_TYPE_EXPAND_TOKUI_NOINPUT = 8,  // partner row: as above without the slip's 60 and 80
};

// Result codes of the server (besides the standard E_POINTER, E_INVALIDARG and the codes of the
// components it calls), each with its text as error description:
//   NMON_E_NO_INFO          "情報の取得に失敗しました。" (no company settings row)
//   NMON_E_NO_USER_CONTEXT  message text 815: the caller has no user context
//   NMON_E_INVALID_ROW      the text of the row or slip check that failed (INUVONMonRegist)
inline constexpr HRESULT NMON_E_NO_INFO = com::MakeHResult(0x80040202);
inline constexpr HRESULT NMON_E_NO_USER_CONTEXT = com::MakeHResult(0x80040206);
inline constexpr HRESULT NMON_E_INVALID_ROW = com::MakeHResult(0x80040207);

// The methods below are said once, in plain bases with no IID that are never handed out by
// themselves: the interfaces that carry the same methods derive from them beside com::IDispatch.

// Writing and deleting rows: NUVONMonRegist's own (INUVONMonRegist); INUVONMon and the front
// INUVONMonWrap carry them too.
class NUVONMonRegistMethods {
 public:
  // Writes the one row of pNData (an NMon row: NMonKkbn and NMonDkbn VT_I2, NMonOldID,
  // NMonOldID2 and NMonYm VT_I4, the amounts currency): inserted when its key is not stored;
  // otherwise the stored row takes the given amounts, or with KEY_TYPE_UPDATE_ADDITION the sums
  // (gross profit and net amount are added only for account kind 2). vbClearInnerTax moves the
  // row's inner tax out of it (0 stored) on an addition. Then, for an expansion, the amounts go
  // to the rows of the related masters, found at the reference dates NMontYmd1/NMontYmd2 of pSiji
  // (today without them); TOKUI_ALL also needs the slip's NMontTanOldID and NMontBmnOldID.
  // Refusals, NMON_E_INVALID_ROW with the text: "科目区分が不正です。", "データ区分が不正です。",
  // "各マスター元IDが不正です。", "請求書元IDが不正です。", "年月が不正です。" (198904 to 400012,
  // months 1 to 12), "展開フラグが不正です。", "更新フラグが不正です。". E_INVALIDARG when
  // pNData does not hold exactly one row or pSiji has no row (or lacks the slip's employee or
  // department for TOKUI_ALL).
  virtual HRESULT WriteNMonData(com::IDispatch* pNData, NMonUpdateTypeEnum enumUpdateType,
                                NMonExpandTypeEnum enumExpandType, com::IDispatch* pSiji,
                                VariantBool vbClearInnerTax) = 0;
  // Deletes the rows of NMontKkbn, NMontDkbn and NMontOldID (required) for the month NMontYm1
  // (or NMontYm2 when only it is positive) or every month between the two, inclusive. Rows of
  // other data kinds are left as they are. E_INVALIDARG for a missing key or no positive month.
  virtual HRESULT DeleteNMonData(com::IDispatch* pSiji) = 0;

 protected:
  ~NUVONMonRegistMethods() = default;
};

// Reads of NUVONMon (INUVONMon, and the front INUVONMonWrap), beside the writes, which NUVONMon
// forwards to a new NUVONMonRegist and answers with its result unchanged.
class NUVONMonMethods : public NUVONMonRegistMethods {
 public:
  // The NMon rows of one key, in a new recordset the caller owns (empty when none):
  //   NMonKkbn = sKkbn when 0 to 2; NMonDkbn = sDkbn when it is a data kind above;
  //   lOldID (when 0 or more) as enumKeyType says;
  //   NMonYm = lStartYm (lEndYm not positive or equal), = lEndYm (lStartYm not positive), from
  //   the smaller to the larger of the two otherwise; no month condition when neither is
  //   positive.
  // E_POINTER for a null ppNMon (nothing else done, no vote); NMON_E_NO_USER_CONTEXT when the
  // caller has no user context.
  virtual HRESULT GetNMonData(NMonKeyTypeEnum enumKeyType, int16_t sKkbn, int16_t sDkbn,
                              int32_t lOldID, int32_t lStartYm, int32_t lEndYm,
                              ado::RecordsetPtr* ppNMon) = 0;
  // The company's monthly closing day (CompLastShimekiriDate: 20 for the 20th, 31 for the
  // month's end). E_POINTER for a null psDate (no vote); otherwise *psDate is 0 unless the call
  // succeeds. NMON_E_NO_INFO when the company settings row is missing.
  virtual HRESULT GetMonthlyDeadline(int16_t* psDate) = 0;

 protected:
  ~NUVONMonMethods() = default;
};

// Monthly totals from a saved slip (INUVONMonCollection, INUVONMonRegistCollection and the
// front's INUVONMonCollectionWrap). Both methods take sales slips (sDkbn 50) and purchase slips
// (sDkbn 10) as a header recordset (NDfh columns, on its one row) and a detail recordset (NDf
// columns); any other kind, a header whose NDfhDkbn is not sDkbn, and a classification that does
// not count (sales 5 and 6, purchases 6 and 7) are accepted and write nothing. bNormalUpdate
// true adds the slip's amounts, false takes them back. A take-back removes each row it leaves
// with every amount 0, in the same call as its other writes, so that a slip added and taken back
// leaves NMon as it was; adding never removes a row. E_POINTER for a missing recordset,
// E_INVALIDARG for one without rows; NMON_E_INVALID_ROW with the entry screens' text for a slip
// that counts and carries an amount, quantity or unit price beyond what a slip may
// (server/framework/SlipFigureLimits.h), nothing written.
class NUVONMonCollectionMethods {
 public:
  // The older road: one WriteNMonData per counted line (product row with its classes) and one
  // for the partner row with its related masters.
  virtual HRESULT WriteNMonFromDenpyo(int16_t sDkbn, com::IDispatch* pHeader,
                                      com::IDispatch* pDetail, VariantBool bNormalUpdate) = 0;
  // The road of the sales slip server: every row the slip touches (partner, products, their
  // classes, employees, departments and the company total) merged with the stored rows and
  // written at once. Adding a slip and taking it back leaves every amount as it was.
  virtual HRESULT WriteNMonFromDenpyoEX(int16_t sDkbn, com::IDispatch* pHeader,
                                        com::IDispatch* pDetail, VariantBool bNormalUpdate) = 0;

 protected:
  ~NUVONMonCollectionMethods() = default;
};

// Reads of NUVONMon, and its writes, which it forwards to a new NUVONMonRegist.
class INUVONMon : public com::IDispatch, public NUVONMonMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{F366FBC5-25FF-4975-9C0C-53889F1E5986}");
};

class INUVONMonCollection : public com::IDispatch, public NUVONMonCollectionMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{83B35A89-20A6-414A-A394-D80CFE1E4BB2}");
};

// Writing and deleting rows (NUVONMonRegist).
class INUVONMonRegist : public com::IDispatch, public NUVONMonRegistMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{57184962-B13E-410D-90D1-EC89315C75B5}");
};

class INUVONMonRegistCollection : public com::IDispatch, public NUVONMonCollectionMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{55A13CEF-460B-4294-8426-D3737C0ABC43}");
};

// The retrying front (NUVONMonWrap): the methods of INUVONMon, each on a new inner object. The
// four writing methods are tried again on a failure: TranRetryNum attempts in all (DWORD under
// HKEY_LOCAL_MACHINE "SOFTWARE\Nuv\NUVO\SERVER", default 5; 0 or less still makes one),
// TranRetryInterval milliseconds apart (default 500), each attempt a business call of its own;
// the last attempt's failure is the result. The reads are called once. The front casts no vote.
class INUVONMonWrap : public com::IDispatch, public NUVONMonMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{74B28FC6-A13B-44AD-9E3F-F2F9D065811A}");
};

class INUVONMonCollectionWrap : public com::IDispatch, public NUVONMonCollectionMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{61F0A4C6-EBEF-4560-AA36-2A4EF6783BB2}");
};

}  // namespace nuvnmon
