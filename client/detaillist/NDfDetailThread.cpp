/*
 * Runs one row fetch on a worker thread and hands its outcome to the document. Run calls
 * FetchRows, which asks the source for a batch and passes a non-empty one to the derived class's
 * KeepRows; the outcome lands in result_ under the mutex, then done_ is set, waiters are woken and
 * the view gets its message. The document must see the end through WaitFor or Join before it calls
 * TakeResult. Cancel only raises a flag, so a source call already under way still runs until it
 * returns.
 */
#include "client/detaillist/NDfDetailThread.h"

#include <utility>

#include "platform/com/ErrorInfo.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/RegistrySettings.h"
#include "platform/ui/MessageQueue.h"

namespace j6390 {

uint32_t FetchBatchSize() {
  try {
    const uint32_t size = nuvtools::RegistryDword(
        win::RegistryRoot::LocalMachine, nuvtools::kClientKey, "RefFetchCache", kDefaultBatchSize);
    return size == 0 ? kDefaultBatchSize : size;
  } catch (const com::ComError&) {
    return kDefaultBatchSize;
  }
}

CNDfDetailThread::CNDfDetailThread(com::ComPtr<components::IDetailRowSource> source, ui::HWND view)
    : source_(std::move(source)), view_(view) {}

// By this point the derived part is gone, and with it KeepRows, so each derived destructor has to
// cancel and join first; here both calls then find nothing left to do.
CNDfDetailThread::~CNDfDetailThread() {
  Cancel();
  Join();
}

bool CNDfDetailThread::Start() {
  try {
    thread_ = std::thread([this] { Run(); });
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

bool CNDfDetailThread::WaitFor(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  if (!thread_.joinable() && !done_)
    return true;  // never started
  if (!ended_.wait_for(lock, limit, [this] { return done_; }))
    return false;
  lock.unlock();
  Join();
  return true;
}

void CNDfDetailThread::Join() {
  // A thread that joins itself gets a system_error, hence the id check.
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
    thread_.join();
}

FetchResult CNDfDetailThread::TakeResult() {
  std::lock_guard lock(mutex_);
  // The exchange leaves an empty result behind: a second call returns S_OK with no rows.
  return std::exchange(result_, FetchResult{});
}

void CNDfDetailThread::Run() {
  ui::WPARAM answer = 0;
  {
    try {
      FetchRows();
    } catch (const com::ComError& error) {
      std::lock_guard lock(mutex_);
      result_.resultCode = error.hr();
      result_.errorText = error.what();
      result_.rowCacheRows = nullptr;
      result_.keptRows = nullptr;
      answer = static_cast<ui::WPARAM>(-1);
    } catch (const std::bad_alloc&) {
      std::lock_guard lock(mutex_);
      result_.resultCode = com::E_OUTOFMEMORY;
      result_.errorText = com::ComError::DescribeHResult(com::E_OUTOFMEMORY);
      result_.rowCacheRows = nullptr;
      result_.keptRows = nullptr;
      answer = static_cast<ui::WPARAM>(-1);
    }
  }
  // Released on the worker and before done_ is set, so whoever sees the end knows this object no
  // longer holds the source.
  source_ = nullptr;
  // Read once, so that dropping the result and skipping the message agree even when Cancel arrives
  // between the two.
  const bool cancelled = cancelled_;
  {
    std::lock_guard lock(mutex_);
    if (cancelled)
      result_ = FetchResult{};
    done_ = true;
  }
  ended_.notify_all();
  if (!cancelled && view_ != ui::HWND{})
    ui::PostMessage(view_, kMsgFetchDone, answer, 0);
}

void CNDfDetailThread::FetchRows() {
  if (!source_)
    throw com::ComError(com::E_POINTER);
  const auto batchSize = static_cast<int32_t>(FetchBatchSize());
  com::ComPtr<com::IUnknown> unknown;
  com::ThrowIfFailedWithInfo(source_->GetNextRows(batchSize, unknown));
  ado::RecordsetPtr batch;
  if (unknown)
    batch = unknown.As<ado::Recordset>();
  int16_t end = 0;
  com::ThrowIfFailedWithInfo(source_->IsEndOfRows(&end));
  FetchResult result;
  // The source answers with an automation boolean, where true is -1.
  result.endOfRows = end == -1;
  if (batch && !(batch->IsBOF() && batch->IsEOF()) && !cancelled_)
    KeepRows(*batch, result);
  std::lock_guard lock(mutex_);
  result_ = std::move(result);
}

ado::RecordsetPtr KeptCopy(ado::Recordset& batch, const std::function<bool(int32_t)>& keep) {
  ado::RecordsetPtr kept;
  com::ThrowIfFailed(nuvschema::MakeEmptyRecordset("NDfDtLockFlg", kept));
  const int32_t fields = batch.FieldCount();
  const int32_t rowType = batch.FieldIndex("NDfDtRowType");
  if (rowType < 0)
    throw com::ComError(com::ADO_E_ITEMNOTFOUND, "NDfDtRowType");
  for (batch.MoveFirst(); !batch.IsEOF(); batch.MoveNext()) {
    const com::Variant type = batch.GetValue(rowType);
    // A row whose type is empty or null is judged as type 0.
    if (!keep(type.IsEmpty() || type.IsNull() ? 0 : type.ToI4()))
      continue;
    kept->AddNew();
    for (int32_t f = 0; f < fields; ++f)
      kept->SetValue(f, batch.GetValue(f));
    kept->Update();
  }
  return kept;
}

}  // namespace j6390
