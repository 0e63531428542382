// CJ6390Doc: the document of the sales (J6390) and purchase (P6390) detail lists: the company
// settings read when it is made (the project items in use, their project classes, the slip
// classes), the detail row source of the open list, its one fetch thread and the row cache the
// view and the copy read rows from by number.
//
// The fetch thread never touches the document: the document takes a fetch's rows into its cache
// once it has seen the thread end (WaitForFetch). A fetch that does not end in time is cancelled
// and kept until its thread ends; the next fetch, a new list and the document's end first join
// it, so two fetches never use the row source at once and no thread outlives its document.
//
// User-interface thread.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/detaillist/J6390Resources.h"
#include "client/detaillist/NDfDetailRow.h"
#include "client/detaillist/RowCache.h"
#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/DetailListInterfaces.h"
#include "platform/rs/CWrapRs.h"
#include "platform/ui/Document.h"
#include "platform/ui/Types.h"

namespace j6390 {

class CNDfDetailThread;
struct FetchResult;

// One slip class of the slip-class table: its code and name.
struct SlipClassEntry {
  int16_t code = 0;
  std::string name;
};

// One project item's class: its code and name.
struct ProjectClassRecord {
  std::string code;
  std::string name;
};

class CJ6390Doc : public ui::CDocument {
 public:
  static constexpr size_t kSlipClasses = 9;
  static constexpr std::chrono::milliseconds kFetchWait{30000};

  CJ6390Doc();
  ~CJ6390Doc() override;

  // Reads the company settings. Failures of the company or project-class components are thrown
  // (com::ComError); a failure of the slip classes is shown and passed over.
  bool OnNewDocument() override;
  bool IsModified() const { return false; }

  // Opens the list of `condition` (its current row): 1 when a fetch started or the list is
  // known empty (2126 is posted then), 0 when the previous fetch could not be joined. Errors of
  // the row source are thrown (com::ComError).
  int32_t OpenDetailList(ado::Recordset* condition, std::string_view programId, ui::HWND view);
  // Waits for the running fetch and takes its rows; false, after a box, on a time-out or a
  // failed fetch.
  bool WaitForFetch();
  // The rows of the cache the display flags choose; -1 when the wait failed.
  virtual int32_t GetRowCount(uint32_t displayFlags);
  // Row `n` (from 0) of the cache the display flags choose into `row`: 1 when read; else 0,
  // after starting the next fetch when `allowFetch` and more rows are to come.
  virtual int32_t GetRow(int32_t n, CNDfDetailRow& row, uint32_t displayFlags, bool allowFetch);
  virtual void ClearRows();
  // Appends the copy text of rows `first` to `last` (inclusive) of the cache the display flags
  // choose, without fetching; stops at the first row not held. The number of rows written.
  int32_t CopyRows(int32_t first, int32_t last, std::string& text, uint32_t displayFlags,
                   uint32_t secondFlags, int16_t gotoType, int16_t betumeisaiType);
  virtual bool FetchNextRows();
  // Fetches batch after batch until the last row is held: false when a fetch failed or could
  // not be waited for (after its box).
  bool FetchToEnd();
  int32_t IsEndReached();
  void SetTaxRows(bool on) { taxRows_ = on; }

  const std::string& programId() const { return programId_; }
  Screen screen() const { return ScreenOf(programId_); }
  const std::string& title() const { return title_; }
  const std::array<bool, 3>& projectItemsInUse() const { return projectItems_; }
  const std::array<ProjectClassRecord, 3>& projectClasses() const { return projectClasses_; }
  const std::array<SlipClassEntry, kSlipClasses>& slipClasses() const { return slipClasses_; }
  nuvrs::CWrapRs& conditionHolder() { return conditionHolder_; }
  ui::HWND viewWindow() const { return view_; }

  // How long the document waits for a fetch; tests shorten it to see a time-out at once.
  void SetFetchWait(std::chrono::milliseconds wait) { fetchWait_ = wait; }

 protected:
  // The cache the display flags choose.
  virtual CCashRs& CacheFor(uint32_t displayFlags);
  // The fetch thread of this document's screen.
  virtual std::unique_ptr<CNDfDetailThread> MakeFetch(
      com::ComPtr<components::IDetailRowSource> source);
  // Takes a finished fetch's rows into the caches.
  virtual void TakeRows(FetchResult& result);
  // Joins a fetch given up on earlier (see the class comment).
  void JoinAbandoned();

  CCashRs rows_;
  bool endOfRows_ = false;
  int16_t gotoType_ = 0;
  int16_t betumeisaiType_ = 0;
  bool taxRows_ = false;

 private:
  void LoadProjectClasses();
  void LoadCompanySettings();
  void LoadSlipClassNames();
  void ShowWarning(const std::string& text, ui::HWND owner);

  std::array<ProjectClassRecord, 3> projectClasses_{};
  nuvrs::CWrapRs conditionHolder_;
  std::array<bool, 3> projectItems_{};
  std::array<SlipClassEntry, kSlipClasses> slipClasses_{};
  com::ComPtr<components::IDetailRowSource> source_;
  std::unique_ptr<CNDfDetailThread> fetch_;
  std::vector<std::unique_ptr<CNDfDetailThread>> abandoned_;
  ui::HWND view_{};
  std::string title_;
  std::string programId_;
  std::chrono::milliseconds fetchWait_ = kFetchWait;
};

}  // namespace j6390
