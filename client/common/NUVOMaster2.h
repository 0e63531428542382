// CNUVOMaster2: the maker's master reference class, as the screens hold one per master (67
// customers, 62 products, 74 employees, 102 projects ...): the record of a code at a date, the
// projects of a code in a project class, and the master's reference window with its filters.
// It stands over the outside master reader (IMasterReader, by CLSID), whose kinds, filters and
// window it uses.
//
// A failing call throws com::ComError with the reader's code and description, as a COM error
// reaches the screens.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/ui/Types.h"

namespace nuvclient {

class CNUVOMaster2 {
 public:
  explicit CNUVOMaster2(std::string_view programId = {});
  ~CNUVOMaster2();
  CNUVOMaster2(const CNUVOMaster2&) = delete;
  CNUVOMaster2& operator=(const CNUVOMaster2&) = delete;

  // Prepares the master of `kind`; `a` and `b` the period of the reference window's versions
  // (0, 0: the date of each call).
  void LoadMaster(int32_t kind, int32_t a, int32_t b);
  // Lets the master go (its reference window closes).
  void ReleaseMaster();

  // The record of `key` (field kind 2: a code) valid at `date`: `record` becomes a recordset
  // (VT_DISPATCH) positioned on it, or VT_EMPTY when there is none; answers whether there is.
  bool GetMaster(int32_t fieldKind, const com::Variant& key, int32_t date, com::Variant* record);
  // The projects of `code` in project class `groupCode` ("100", "200", "300"): the rows with
  // "PjID", "PjCode", "PjName", "PjStartDate", "PjEndDate" (maybe none). `flag` is accepted.
  ado::RecordsetPtr GetMasterByGroupCode(int32_t fieldKind, const com::Variant& code,
                                         const std::string& groupCode, int32_t flag);

  // The filters of the next reference window (symbols as IMasterReader's).
  void ClearRefWndFilter();
  void AddRefWndFilter(const std::string& column, int32_t symbol, const com::Variant& value);
  void AddRefWndBetweenFilter(const std::string& column, const com::Variant& low,
                              const com::Variant& high);
  // Accepted: the window shows the versions valid at the date given to OpenRefWnd.
  void SetRefWndValidDate(int32_t flag);
  // The company's tax payment mode and the window option of the next tax-code window.
  void SetTaxPayMode(int32_t mode);
  void SetWindowOption(int32_t option);
  // Opens the reference window over `owner` with `text` searched; the choice reaches `owner` as
  // kMsgReferenceChosen with `requester`. Answers 0 when it opened, 1 when there is nothing to
  // show.
  int32_t OpenRefWnd(int32_t fieldKind, const com::Variant& text, int32_t date, ui::HWND owner,
                     ui::HWND requester);
  // The same through the reader's extended call, with its three options (the remarks window
  // opens with 1, 0, 0).
  int32_t OpenRefWndEx(int32_t fieldKind, const com::Variant& text, int32_t a, int32_t b, int32_t c,
                       int32_t date, ui::HWND owner, ui::HWND requester);
  void CloseRefWnd();

  const std::string& programId() const { return programId_; }

 private:
  components::IMasterReader& Reader();

  std::string programId_;
  components::MasterReaderPtr reader_;
};

}  // namespace nuvclient
