// Interfaces of the outside components the screens use beside the data components: the master
// readers and their reference windows, the list of pending slips, the input settings and the
// users' rights. Created by CLSID; failures come back as HRESULT with error information.
//
// A window travels as its handle's number (ui::HWND as uintptr_t), so that these interfaces do
// not depend on the window layer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"

namespace components {

using com::HRESULT;
using WindowHandle = uintptr_t;

// The choice of a reference window, sent to the window that opened it: wParam the requesting
// window (the button or field that asked), lParam a one-row recordset of the chosen record
// (ado::Recordset*, one reference the receiver takes over and releases).
constexpr uint32_t kMsgReferenceChosen = 0x0466;  // 1126
// A reference window closed without a choice: wParam the requesting window.
constexpr uint32_t kMsgReferenceClosed = 0x0468;  // 1128
// The choice of the pending-slip list opened by a button: wParam the button's window, lParam a
// one-row recordset with "SlipID" and "Denno" (taken over as above).
constexpr uint32_t kMsgPendingSlipChosen = 0x052C;  // 1324

// The master reader (MasterReaderComponent): one master kind at a time, its rows by key and a
// reference window over them.
//
// Kinds served (LoadMaster): 1 tax codes (TaxRate), 8 partners (Match), 10 contacts (Contact),
// 31 users (SysUser), 51 warehouses (NEms 1/41), 58 honorifics (NTani), 62 products (NSmsm),
// 67 customers (NTmsm), 68 suppliers (NRmsm), 71 accounts (Account), 74 employees (Employee),
// 88 departments (Soshiki), 102 projects (Pj); and as the import and export screens number
// them, 19 customers, 20 suppliers, 27 products, 63 employees, 101 projects, and for the
// receipt and payment exports 69 customers and 70 suppliers.
// Another kind answers E_INVALIDARG. The two values after the kind are the period the
// reference window shows versions for (0, 0: the date given to each call).
// Kind 56 serves the sets (NSet), one row per set code.
//
// Key kinds (GetMasterRecords): 2 by code (a text), 1 by history id, 3 by row id (numbers).
// Filter symbols: 0 equal, 1 not equal, 2 at most, 3 at least, 4 above, 6 below, 5 and 8 one
// of the values given (each call adds one value to the column's list). A column the master
// lacks answers E_INVALIDARG; values are only compared. The tax codes (kind 1) are the master's
// and those the screens make by their form (platform/tools/TaxCodes.h) the master lacks; their
// window class ("TaxRateWindowClass", the lines a code is offered for: 3 goods lines, 4 returns
// and discounts, 0 every line) offers the master's codes to every line and the made ones of the
// lines' side; the made ones a window lists are those in force at its date.
class IMasterReader : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{8241884C-EB51-46F7-95AE-9B47D8CA1ED1}");

  virtual HRESULT LoadMaster(int32_t kind, int32_t from, int32_t to) = 0;
  // The rows of the key valid at `date` (0: every version), by code; empty when none.
  virtual HRESULT GetMasterRecords(int32_t keyKind, const com::Variant& key, int32_t date,
                                   const com::Variant& reserved, ado::RecordsetPtr* rows) = 0;
  // Opens the reference window of the loaded master over `owner`, filtered, on the versions
  // valid at `date` (0: today) and with `text` in its search field; the choice comes to `owner`
  // as kMsgReferenceChosen with `requester`. *result: 0 the window opened, 1 nothing to show
  // (no window). The window stays until the clerk chooses or closes it (modeless).
  virtual HRESULT OpenRef(int32_t fieldKind, const com::Variant& text, int32_t date,
                          WindowHandle owner, WindowHandle requester, int32_t* result) = 0;
  // The same with three values of the caller (kept for the window).
  virtual HRESULT OpenRefWithOptions(int32_t fieldKind, const com::Variant& text, int32_t a,
                                     int32_t b, int32_t c, int32_t date, WindowHandle owner,
                                     WindowHandle requester, int32_t* result) = 0;
  virtual HRESULT CloseRef() = 0;
  virtual HRESULT SetFilter(const std::string& column, int32_t symbol,
                            const com::Variant& value) = 0;
  virtual HRESULT SetRangeFilter(const std::string& column, const com::Variant& low,
                                 const com::Variant& high) = 0;
  virtual HRESULT ClearFilter() = 0;
  // Settings of the next reference window: SetOption 0 lists only rows with a code; the flag,
  // value, option, tax payment mode and window option are accepted and change nothing.
  virtual HRESULT SetRefFlag(int16_t flag) = 0;
  virtual HRESULT SetRefValue(int16_t value) = 0;
  virtual HRESULT SetRefOption(int32_t option) = 0;
  virtual HRESULT SetTaxPayMode(int32_t mode) = 0;
  virtual HRESULT SetWindowOption(int32_t option) = 0;
  virtual HRESULT SetOption(int32_t option) = 0;

  // The same operations under the names the screens give them.
  HRESULT SelectMaster(int32_t k, int32_t f, int32_t t) { return LoadMaster(k, f, t); }
  HRESULT Load(int32_t k, int32_t f, int32_t t) { return LoadMaster(k, f, t); }
  HRESULT GetMasterRs(int32_t k, const com::Variant& key, int32_t date, ado::RecordsetPtr* rows) {
    return GetMasterRecords(k, key, date, com::Variant(), rows);
  }
  HRESULT OpenRefEx(int32_t k, const com::Variant& t, int32_t a, int32_t b, int32_t c, int32_t date,
                    WindowHandle o, WindowHandle r, int32_t* result) {
    return OpenRefWithOptions(k, t, a, b, c, date, o, r, result);
  }
};
using MasterReaderPtr = com::ComPtr<IMasterReader>;
constexpr com::CLSID kClsidMasterReader = com::MakeGuid("{48ECDC84-5FA8-4C96-A27C-A7DA303DB0C1}");

// The pending slips of a customer that a new slip may take over: estimates (kind 1),
// order-received slips (kind 2) and sales shipment slips (kind 7) (PendingSlipListComponent).
class IPendingSlipList : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{236A2836-3374-44D5-A237-EA55F30197C5}");

  // Finds the slips: mode 1 the slip of `number`, 2 every pending slip of the customer (history
  // id `customerId`; 0 any customer). *result 1 when none qualifies, 0 when the list can show.
  virtual HRESULT FindSlips(const std::string& programId, int32_t kind, int32_t mode,
                            int32_t customerId, int32_t number, int32_t* result) = 0;
  // Shows the slips found, modally, below `anchor`: *result 1 when the list was shown;
  // *selection the chosen slip's id, 0 when none was chosen, -1 when the chosen slip can no
  // longer be taken over. A choice is also sent to `owner` as kMsgPendingSlipChosen.
  virtual HRESULT ShowSlipList(WindowHandle owner, WindowHandle anchor, int32_t* selection,
                               int32_t* result) = 0;
};
constexpr com::CLSID kClsidPendingSlipList =
    com::MakeGuid("{6B87BCA6-8B6E-4B4E-BD65-08CF667BF515}");

// The input settings of the screens (InputConfigComponent): the "NInpConfig" switches of
// NUVO.CFG (1: the field opens its reference or list when entered; for NRegist_inp: register
// without asking; NSync_inp: register at once instead of queueing), shown in a dialog for the
// switches whose bits the flag word sets (kInputSwitches).
class IInputConfig : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{E7CBF0A3-BBBB-476A-8D1B-E105893EE08F}");

  // The dialog, modal over the active window; the confirmed switches are written to NUVO.CFG.
  // *result IDOK (1) when confirmed, IDCANCEL (2) when not. User-interface thread.
  virtual HRESULT ShowDialog(int32_t flags, int32_t* result) = 0;
};
constexpr com::CLSID kClsidInputConfig = com::MakeGuid("{2C0B7B1B-A4B9-4571-ABE0-3EDD8395A264}");

// The switches by the bit of the flag word that offers them: the items every slip has, the
// customer side, the supplier side, the lines, and the three project classes.
struct InputSwitch {
  int32_t bit;
  const char* key;      // NUVO.CFG [NInpConfig]
  const char* caption;  // as the dialog shows it
};
inline constexpr InputSwitch kInputSwitches[] = {{0, "NTan_inp", "担当者"},
                                                 {1, "NBu_inp", "部門"},
                                                 {2, "NRem_inp", "摘要"},
                                                 {4, "NTmsm_inp", "得意先"},
                                                 {5, "NNcd_inp", "直送先"},
                                                 {6, "NMit_inp", "見積番号"},
                                                 {7, "NSykp_inp", "出荷番号"},
                                                 {8, "NRmsm_inp", "仕入先"},
                                                 {9, "NHac_inp", "発注番号"},
                                                 {12, "NJuc_inp", "受注番号"},
                                                 {13, "NUser_inp", "入力ユーザー"},
                                                 {15, "NSmsm_inp", "商品"},
                                                 {16, "NSouko_inp", "倉庫"},
                                                 {17, "NTax_inp", "税区分"},
                                                 {18, "NRegist_inp", "登録の確認を省く"},
                                                 {19, "NSync_inp", "その場で登録する"},
                                                 {28, "NPj1_inp", "プロジェクト1"},
                                                 {29, "NPj2_inp", "プロジェクト2"},
                                                 {30, "NPj3_inp", "プロジェクト3"}};

// The users and their rights for the screens (UserMasterComponent).
class IUserMaster : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{E1FBED85-D42A-440F-979A-83E7A4C05CF0}");

  // Every user: "SysUserID", "SysUserShortName", by id.
  virtual HRESULT GetUsers(ado::RecordsetPtr* users) = 0;
  // One row with "UserAuthorityArari" (16-bit: 1 may see costs and gross profit) for the user
  // (the row of program 0, else 0) in area `areaId`.
  virtual HRESULT GetUserAuthority(const std::string& userId, int32_t areaId,
                                   ado::RecordsetPtr* authority) = 0;

  HRESULT GetUserList(ado::RecordsetPtr* u) { return GetUsers(u); }
  HRESULT GetAuthority(const std::string& user, int32_t area, ado::RecordsetPtr* a) {
    return GetUserAuthority(user, area, a);
  }
};
constexpr com::CLSID kClsidUserMaster = com::MakeGuid("{9D7CD7F4-D181-404C-8079-979ACCDE1F75}");

}  // namespace components
