// The public face of the statement server NuvNSstMaking (its type library): the class that makes
// billing statements for customers and payment statements for suppliers, its interface and its
// result codes. A client includes this header and nothing else of the module, and creates the
// class through the class registry by CLSID or ProgID.
//
//   class            ProgID                          interface
//   NUVONSstMaking   "NUVOSVR.NUVONSstMaking.1"      INUVONSstMaking
//
// One object serves one statement run of one caller: the methods hand the run to each other
// through the object (GetNSstMirror, then GetNSstZeiritsu, CreateNSstDitl, GetNextNSstDitl until
// EndOfData), so a run uses one object from start to end. The run belongs to the caller that
// started it: a deactivated object, or one called by another account, starts without it.
//
// Common contract of every method:
//   - It returns an HRESULT and never throws. Each call is a reading business call; no method
//     votes on the transaction.
//   - A refusal (NSST_E_NO_DATA, NSST_E_BAD_CONDITION) returns its code with COM error
//     information (GUID the CLSID below, source its ProgID, description the message text) and
//     writes no log entry. A COM error of an outside component, of the recordset layer or of a
//     conversion is written to the error log with the call context "呼び出しユーザーID:<caller>,
//     コンポーネント名:NUVONSstMaking, メソッド名:<method>" (the properties as "get_EndOfData" and
//     "get_EndOfDataEx") and returned with its own code.
//   - A recordset handed out belongs to the caller. The statement kind sNSstDkbn is 2 for billing
//     statements (customers) and 0 for payment statements (suppliers); any other kind is refused.
//   - Methods not built yet answer E_NOTIMPL with error information "<method> is not available in
//     this build.", not logged.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"

namespace nuvnsstmaking {

using com::HRESULT;

// A VARIANT_BOOL: VARIANT_TRUE (-1) or VARIANT_FALSE (0).
using VariantBool = int16_t;

// The module's type library, named by the class's TypeLib key.
inline constexpr com::GUID kLibIdNuvNSstMaking =
    com::MakeGuid("{767AA70D-83C1-4F2A-8030-ACD3A599BACB}");

inline constexpr com::CLSID kClsidNUVONSstMaking =
    com::MakeGuid("{7D1EE8DB-0793-4BC1-A4C1-0CF97094195E}");
inline constexpr char kProgIdNUVONSstMaking[] = "NUVOSVR.NUVONSstMaking.1";
inline constexpr char kVersionIndependentProgIdNUVONSstMaking[] = "NUVOSVR.NUVONSstMaking";
inline constexpr char kDescriptionNUVONSstMaking[] = "NUVO NSstMaking Class";

// The statement kinds.
inline constexpr int16_t kPaymentStatements = 0;  // suppliers
inline constexpr int16_t kBillingStatements = 2;  // customers

// Result codes of the server, each with its message text as the error description:
//   NSST_E_NO_DATA         message 841: no summary of a run to work on, no detail line to hand
//   NSST_E_BAD_CONDITION   message 859: a condition record without a row; a statement kind other
//                          than 0 and 2
inline constexpr HRESULT NSST_E_NO_DATA = com::MakeHResult(0x80040202);
inline constexpr HRESULT NSST_E_BAD_CONDITION = com::MakeHResult(0x80040203);

// The statement condition record (pSiji) is a recordset whose current row carries the run's
// conditions: SH_Kikan_Start and SH_Kikan_End (the period, yyyymmdd, 4-byte), SH_Smb (the closing
// day), SH_Code_Start and SH_Code_End (the range of party codes; blank ends are open),
// SH_Ocd_OldID (one billing party, 0 for the range), SH_Keitai, SH_Out, SH_Only, SH_Yosi,
// SH_Bunrui, SH_Inji…, SH_Jyoken…, SH_Program, SH_User, sh_identity, sh_vendortype. Flags count
// only when they hold 2-byte integers.
class INUVONSstMaking : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{889A3348-A9E2-4059-89E2-5575CF3CC65F}");

  // The statement summary of the run: one row of the layout "NSstNMstID" per party in party-code
  // order (the party's master columns, carry-in NSstSei, receipts NSstNyu, discounts NSstNebiki,
  // carried forward NSstKuri, sales without tax NSstUri, tax NSstZei, sales with tax NSstKomi,
  // balance NSstZan, slip count NSstDen, included tax NSstUchi, NSstGonyu, NSstMiuri, the account
  // kind NSstKamoku and rate group 0); an empty recordset when no party qualifies. The object
  // keeps the summary with each party's rate rows (rate groups 1 to 9) for the rest of the run.
  // E_POINTER (logged) for a pSiji that is no recordset, and for a null ppNSst once the
  // condition is checked; NSST_E_BAD_CONDITION for a condition without a row or a bad kind.
  virtual HRESULT GetNSstMirror(int16_t sNSstDkbn, com::IDispatch* pSiji,
                                ado::RecordsetPtr* ppNSst) = 0;
  // Every summary row and rate row of the last GetNSstMirror of this caller, in a read-only copy.
  // E_POINTER at once for a null ppNSst; NSST_E_NO_DATA when the object holds no summary row.
  virtual HRESULT GetNSstZeiritsu(ado::RecordsetPtr* ppNSst) = 0;

  // The detail lines of the run (layout "NSstEda"), built at once and handed out in blocks.
  virtual HRESULT CreateNSstDitl(int16_t sNSstDkbn, int16_t sNengo, com::IDispatch* pSiji,
                                 int32_t* plRet) = 0;
  virtual HRESULT GetNextNSstDitl(int32_t lLineCnt, ado::RecordsetPtr* ppNSst) = 0;

  // Registering and deleting the statements of a run.
  virtual HRESULT CalcNSstProc(int16_t sNSstDkbn, com::IDispatch* pSiji, int32_t* plRet) = 0;
  virtual HRESULT DeleteNSstProc(int16_t sNSstDkbn, com::IDispatch* pSiji) = 0;

  virtual HRESULT get_EndOfData(VariantBool* pVal) = 0;

  // The statements party by party.
  virtual HRESULT CreateNSstDitlEx(int16_t sNSstDkbn, int16_t sNengo, com::IDispatch* pSiji) = 0;
  virtual HRESULT GetNextNSstDitlEx(int32_t lLineCnt, com::Variant* pVarNSstMirror,
                                    com::Variant* pVarNSstDitail) = 0;
  virtual HRESULT get_EndOfDataEx(VariantBool* pVal) = 0;
};

}  // namespace nuvnsstmaking
