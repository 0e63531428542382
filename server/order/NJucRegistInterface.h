// The registering class of the order slip server as its type library NUVNJUCREGISTLib gives it:
// the coclass NUVONJucRegist (ProgID "NUVOSVR.NUVONJucRegist.1") and its dual interface
// INUVONJucRegist, whose eleven methods write order-received slips (kind 80) and purchase-order
// slips (kinds 85 and 86, 86 written as 85), approve and close them, set their sticky notes and
// hand out their slip numbers. Results are the NJUCREGHRESULTS codes (NJucRegistResults.h) or the
// code of a failing outside component.
//
// Common contract of every method:
//   - Each call is one writing business call: its writes commit together when it succeeds and
//     are rolled back when it fails (the object votes abort for a negative result). Called inside
//     another business object's call, it joins that call and a failure dooms it.
//   - A refusal of the class returns its NJUCREG_E_… code with COM error information (GUID the
//     CLSID below, source its ProgID, description the refusal's text) and writes no error log
//     entry. A COM error of an outside component is written to the error log with the call
//     context "呼び出しユーザーID:<caller>, コンポーネント名:NuvNJucRegist, メソッド名:<method>"
//     and returned with its own code and error information.
//   - Texts (BSTR in) are UTF-8. DISPATCH arguments carry recordsets: a null one, or an object
//     that is no recordset, reaches the body as no recordset.
//   - A null out pointer answers E_POINTER at once: nothing is read, written or voted. Other out
//     values are written only when the method succeeds.
//   - BOOL arguments are VARIANT_BOOL: 0 is false, anything else true.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "server/order/NJucRegistResults.h"

namespace nuvnjucregist {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVONJucRegist =
    com::MakeGuid("{2D48EDF3-A4D5-45FD-8A37-E701BB365CE6}");
inline constexpr char kProgIdNUVONJucRegist[] = "NUVOSVR.NUVONJucRegist.1";
inline constexpr char kVersionIndependentProgIdNUVONJucRegist[] = "NUVOSVR.NUVONJucRegist";
inline constexpr char kDescriptionNUVONJucRegist[] = "NUVO NJucRegist Class";

// Slip kinds (NJuchDkbn): 80 order received, 85 purchase order, 86 purchase order of the second
// kind. Kinds and flags are 16-bit, ids, numbers and dates 32-bit (dates yyyymmdd).
// The methods of INUVONJucRegist, which the front INUVONJucRegistWrap carries too, said once:
// a plain base with no IID, never handed out by itself; callers hold the interfaces.
class NUVONJucRegistMethods {
 public:
  // Registers a new slip from its header (NJuchResult layout) and line (NJucdID layout)
  // recordsets under the slip family's program lock ("J5240T" for 80, "P5240T" otherwise);
  // *ppRetNJuch receives the stored header row with its new NJuchID and NJuchDenno.
  virtual HRESULT InsertNDenpyo(int16_t nNJuchDkbn, com::IDispatch* pInsNJuchRegNDenpyo,
                                com::IDispatch* pInsNJucdRegNDenpyo, int16_t vbUpdateJournalNum,
                                std::string_view bstrProgramClass, int16_t nVendorType,
                                std::string_view bstrIdentity, com::IDispatch** ppRetNJuch) = 0;
  // Deletes a stored slip with its lines and takes its quantities out of the stock table; an
  // approved or closed slip, or one that unreflected sales or purchase slips refer to, is
  // refused.
  virtual HRESULT DeleteNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn,
                                std::string_view bstrProgramClass, int16_t nVendorType,
                                std::string_view bstrIdentity) = 0;
  // Sets the sticky note (flag and text, stored as given) of line nNJucdEda of slip lNJuchID of
  // kind nNJuchDkbn, and the line's program class; whatever the slip's state, without a program
  // lock. Returns the order slip table's answer; a line that does not exist fails with the
  // table's code and error information (logged). nNJucdVendorType and bstrIdentity are not used.
  virtual HRESULT UpdateNFusen(int32_t lNJuchID, int16_t nNJuchDkbn, int16_t nNJucdEda,
                               int16_t nNJucdFusenFlag, std::string_view bstrNJucdFusenString,
                               std::string_view bstrNJucdProgramClass, int16_t nNJucdVendorType,
                               std::string_view bstrIdentity) = 0;
  // Replaces a stored slip by the given header and lines, under the program lock as insert.
  virtual HRESULT UpdateNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn,
                                com::IDispatch* pUpNJuchRegNDenpyo,
                                com::IDispatch* pUpNJucdRegNDenpyo,
                                std::string_view bstrProgramClass, int16_t nVendorType,
                                std::string_view bstrIdentity) = 0;
  // The number after the last one handed out for slip kind nDkbn (1 after 99,999,999) into
  // *plDenno; with vbUpdate the series is advanced to it in the same call, so no two callers
  // that advance get the same number, in one process or many. A kind without its numbering row
  // fails with the recordset layer's error (logged).
  virtual HRESULT GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) = 0;
  // Moves the series of slip kind nDkbn up to lDenno, so that the next number follows it; a
  // number at or below the series leaves it as it is (the numbers up to it may be out on slips
  // not saved yet); a kind without its row gets one. NJUCREG_E_GET_DENNO for a number outside
  // 0 to 99,999,999, nothing changed.
  virtual HRESULT UpdateNDenno(int16_t nDkbn, int32_t lDenno) = 0;
  // Approval and its withdrawal by the caller (bstrUserID must be the caller's own account with
  // the approval right); refusals are raised.
  virtual HRESULT ApproveDenpyo(std::string_view bstrIndentity, int16_t nNJuchDkbn,
                                int16_t vbApprove, int32_t lNJuchID,
                                const com::Variant& vUpdateTime, std::string_view bstrUserID) = 0;
  // Deletion, optionally ignoring the approval state.
  virtual HRESULT DeleteNDenpyo2(int32_t lNJuchID, int16_t nNJuchDkbn,
                                 std::string_view bstrProgramClass, int16_t nVendorType,
                                 std::string_view bstrIdentity, int16_t vbIgnoreApprovalType) = 0;
  // Approval answering its refusals in a one-row "HResult" business result with S_OK.
  virtual HRESULT ApproveDenpyo2(std::string_view bstrIndentity, int16_t nNJuchDkbn,
                                 int16_t vbApprove, int32_t lNJuchID,
                                 const com::Variant& vUpdateTime, std::string_view bstrUserID,
                                 std::string_view bstrComputerName,
                                 std::string_view bstrProgramClass, int16_t nVendorType,
                                 com::IDispatch** ppBusinessResult) = 0;
  // Closing (取消) and its withdrawal, answering refusals in the business result; a close takes
  // the open quantities out of the stock table, its withdrawal puts them back.
  virtual HRESULT CloseDenpyo(std::string_view bstrIndentity, int16_t nNJuchDkbn, int16_t vbClose,
                              int32_t lNJuchID, const com::Variant& vUpdateTime,
                              std::string_view bstrUserID, std::string_view bstrComputerName,
                              std::string_view bstrProgramClass, int16_t nVendorType,
                              com::IDispatch** ppBusinessResult) = 0;
  // Deletion, optionally ignoring the approval and the close state.
  virtual HRESULT DeleteNDenpyo3(int32_t lNJuchID, int16_t nNJuchDkbn,
                                 std::string_view bstrProgramClass, int16_t nVendorType,
                                 std::string_view bstrIdentity, int16_t vbIgnoreApprovalType,
                                 int16_t vbIgnoreCloseType) = 0;

 protected:
  ~NUVONJucRegistMethods() = default;
};

class INUVONJucRegist : public com::IDispatch, public NUVONJucRegistMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{47F040E7-89C3-4FE9-83DB-FCF9DF02F61A}");
};

}  // namespace nuvnjucregist
