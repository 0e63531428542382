// The public face of the statement server NuvNSstMaking (its type library): the class that makes
// billing statements for customers and payment statements for suppliers, its interface and its
// result codes. A client includes this header and nothing else of the module, and creates the
// class through the class registry by CLSID or ProgID.
//
//   class                 ProgID                             interfaces
//   NUVONSstMaking        "NUVOSVR.NUVONSstMaking.1"         INUVONSstMaking
//   NUVONSstMakingPrint   "NUVOSVR.NUVONSstMakingPrint.1"    INUVOOutputImage, INUVONSstMakingSub
//
// The print image interface INUVOOutputImage and OutputTypeEnum are the system's
// (platform/components/interfaces/PrintInterfaces.h); the statement print object pages through
// statements by them.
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
//   - The writing methods (CalcNSstProc, DeleteNSstProc) vote abort when they fail: a failed
//     registration leaves no statement and no billed mark of the run.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/PrintInterfaces.h"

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

inline constexpr com::CLSID kClsidNUVONSstMakingPrint =
    com::MakeGuid("{8955C206-93CA-467B-BDA8-AF678B02E60C}");
inline constexpr char kProgIdNUVONSstMakingPrint[] = "NUVOSVR.NUVONSstMakingPrint.1";
inline constexpr char kVersionIndependentProgIdNUVONSstMakingPrint[] =
    "NUVOSVR.NUVONSstMakingPrint";
inline constexpr char kDescriptionNUVONSstMakingPrint[] = "NUVO NSstMakingPrint Class";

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

  // The detail lines of the run (layout "NSstEda"), built at once from the summary the object
  // holds and handed out in blocks. CreateNSstDitl: *plRet 1 when the run has a line, else 0;
  // NSST_E_NO_DATA without a summary row. GetNextNSstDitl: the next lLineCnt lines (every one
  // for a negative count, none for 0) in a new recordset; null once all were handed out;
  // NSST_E_NO_DATA when the run has no line at all.
  virtual HRESULT CreateNSstDitl(int16_t sNSstDkbn, int16_t sNengo, com::IDispatch* pSiji,
                                 int32_t* plRet) = 0;
  virtual HRESULT GetNextNSstDitl(int32_t lLineCnt, ado::RecordsetPtr* ppNSst) = 0;

  // Registering and deleting the statements of a run. CalcNSstProc computes the run party by
  // party (the Ex methods, through this object), hands each statement with its rate rows to the
  // statement writer (one statement per kind, party and period end: a second run replaces it)
  // and then marks the slips of every registered statement billed (the sales slip server's
  // UpdateRequestFlgForRequest); *plRet 1, or 0 when the run has no party (nothing written). The
  // condition's SH_User must be the caller's account or empty (the writer keeps the caller's);
  // another is refused with NSST_E_BAD_CONDITION. DeleteNSstProc removes the statements of the
  // kind, closing day (SH_Smb) and period (SH_Kikan_Start, SH_Kikan_End) and keeps the billed
  // marks. Both write in one transaction and vote abort when they fail.
  virtual HRESULT CalcNSstProc(int16_t sNSstDkbn, com::IDispatch* pSiji, int32_t* plRet) = 0;
  virtual HRESULT DeleteNSstProc(int16_t sNSstDkbn, com::IDispatch* pSiji) = 0;

  // VARIANT_TRUE when every line of the last CreateNSstDitl was handed out (also before any).
  virtual HRESULT get_EndOfData(VariantBool* pVal) = 0;

  // The statements party by party: CreateNSstDitlEx opens the run's party list (no summary
  // needed); each GetNextNSstDitlEx computes up to lLineCnt further parties and returns their
  // statement rows (layout "NSstNMstOcdID") and lines (layout "NSstEda", or the slip rows with
  // SH_Out 15) as recordsets in the two variants, empty after the last party; EndOfDataEx tells
  // when the list is done. The lines go on numbering from one call to the next.
  virtual HRESULT CreateNSstDitlEx(int16_t sNSstDkbn, int16_t sNengo, com::IDispatch* pSiji) = 0;
  virtual HRESULT GetNextNSstDitlEx(int32_t lLineCnt, com::Variant* pVarNSstMirror,
                                    com::Variant* pVarNSstDitail) = 0;
  virtual HRESULT get_EndOfDataEx(VariantBool* pVal) = 0;
};

// The print image interface the statement print object answers, and the output type it tests
// (1058: billing statements; any other value payment statements).
using components::INUVOOutputImage;
using components::OUTPUT_TYPE_J7420;
using components::OutputTypeEnum;

// The statement print object's second interface: the serial number of the statement on the
// current page (0 after Reset). E_POINTER for a null pVal.
class INUVONSstMakingSub : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{691763E6-0413-4E37-A160-1A125751F3BF}");

  virtual HRESULT get_State(int32_t* pVal) = 0;
};

}  // namespace nuvnsstmaking
