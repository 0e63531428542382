// CNDfDetailThread: one fetch of a detail list's rows on a worker thread of its own: it asks the
// detail row source for the next batch (RefFetchCache rows, 100 by default), keeps the rows its
// screen shows and tells the view by message 2126 (wParam 0 done, -1 failed).
//
// The thread writes nothing of its document: the rows it keeps, the end-of-rows answer and the
// failure stay in the thread object, and the document takes them once it has seen the thread
// end (TakeResult). A fetch that is cancelled (the document gave up waiting for it) keeps and
// posts nothing more, so a late answer of the source never reaches a later list. The wait
// cursor is the document's: it shows it on the user-interface thread while a fetch is under way.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HResult.h"
#include "platform/components/interfaces/DetailListInterfaces.h"
#include "platform/ui/Types.h"

namespace j6390 {

inline constexpr ui::UINT kMsgFetchDone = 2126;
inline constexpr uint32_t kDefaultBatchSize = 100;

// What a finished fetch hands its document.
struct FetchResult {
  com::HRESULT resultCode = com::S_OK;
  std::string errorText;
  bool endOfRows = false;
  ado::RecordsetPtr rowCacheRows;  // for the row cache (null: nothing)
  ado::RecordsetPtr keptRows;      // for the shipment list's kept-rows cache (null: nothing)
};

// The batch size: RefFetchCache under SOFTWARE\Nuv\NUVO\CLIENT of the machine, 100 when it is
// absent, unreadable or 0.
uint32_t FetchBatchSize();

class CNDfDetailThread {
 public:
  CNDfDetailThread(com::ComPtr<components::IDetailRowSource> source, ui::HWND view);
  virtual ~CNDfDetailThread();  // cancels and joins
  CNDfDetailThread(const CNDfDetailThread&) = delete;
  CNDfDetailThread& operator=(const CNDfDetailThread&) = delete;

  // Starts the thread; false when it cannot be started (the fetch then never runs).
  bool Start();
  // Waits at most `limit` for the thread's end; true when it has ended.
  bool WaitFor(std::chrono::milliseconds limit);
  // From now on the fetch keeps and posts nothing.
  void Cancel() { cancelled_ = true; }
  // Waits for the thread's end however long it takes.
  void Join();
  // The fetch's result; only after the thread has ended (WaitFor true or Join).
  FetchResult TakeResult();

 protected:
  // Keeps the rows of `batch` the screen shows, into `result`.
  virtual void KeepRows(ado::Recordset& batch, FetchResult& result) = 0;

 private:
  void Run();
  void FetchRows();

  com::ComPtr<components::IDetailRowSource> source_;
  ui::HWND view_;
  std::atomic<bool> cancelled_{false};
  FetchResult result_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::thread thread_;
};

// A copy of the rows of `batch` whose row type (NDfDtRowType) `keep` accepts, in a recordset of
// the layout "NDfDtLockFlg" (fields copied by position, so the batch must have that layout).
ado::RecordsetPtr KeptCopy(ado::Recordset& batch, const std::function<bool(int32_t)>& keep);

}  // namespace j6390
