#include "client/shipment/SlipRegistration.h"

#include <chrono>
#include <exception>
#include <system_error>
#include <thread>

#include "client/shipment/RegistrationJournal.h"
#include "client/shipment/ServerCalls.h"
#include "client/shipment/SlipRecordsets.h"
#include "client/slipkit/FailureLog.h"
#include "client/slipkit/ScreenBoxes.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageQueue.h"
#include "platform/win/Clock.h"

namespace j9460 {
namespace {

// How long the stopping user-interface thread sleeps between two rounds of its events.
constexpr std::chrono::milliseconds kStopPollInterval{5};

com::ComError AsComError(const std::exception& error) {
  return com::ComError(com::E_FAIL, error.what());
}

}  // namespace

SlipRegistration::SlipRegistration(Context context) : context_(std::move(context)) {}

SlipRegistration::~SlipRegistration() {
  queue_.WaitRegistThread();
}

bool SlipRegistration::Start() {
  // What the clerk was told is registered survives a crash; what an earlier run left goes first.
  queue_.KeepJournal(RegistrationJournal(), [this](const std::string& text) {
    context_.showError(com::ComError(com::E_FAIL, text));
  });
  try {
    queue_.Start([this](const QueuedSlip& item) { RegistQueuedSlip(item); });
  } catch (const std::system_error&) {
    return false;
  }
  return queue_.running();
}

int32_t SlipRegistration::Register(QueuedSlip item, bool now) {
  // A slip the journal cannot keep is registered now, the clerk told why (the queue's Tell).
  if (now || !queue_.running() || !queue_.Append(item)) {
    // The slips queued before it go first, so the server sees them in the clerk's order.
    WaitForQueuedSlips();
    return RegistQueuedSlip(item);
  }
  return 0;
}

std::string SlipRegistration::LogPath() {
  return slipkit::FailureLogPath(kLogFileName);
}

int32_t SlipRegistration::RegistQueuedSlip(const QueuedSlip& item) {
  if (!item.slip)
    return 0;
  const ShipmentSlipBlock& slip = *item.slip;
  try {
    const ado::RecordsetPtr header = SlipRecordsets::EmptyHeader();
    const ado::RecordsetPtr lines = SlipRecordsets::EmptyDetail();
    SlipRecordsets::WriteHeaderRs(*header, slip.header, item.markDefault);
    SlipRecordsets::WriteDetailRs(*lines, slip, 0, ShipmentSlipBlock::kLines);
    SlipRecordsets::WriteTaxLineRs(*lines, slip, 0, ShipmentSlipBlock::kTaxLines);
    header->MoveFirst();
    if (lines->RecordCount() > 0)
      lines->MoveFirst();
    if (item.update) {
      fronts::UpdateSlip(slip.header.NSykhID, *header, *lines);
      const int32_t id = slip.header.NSykhID;
      // The slip is stored: a lock that will not go is told, and the registration stands.
      try {
        context_.unlock(item.editSlipLock, item.editOrderLock);
      } catch (const com::ComError& error) {
        context_.showError(error);
        context_.showWarning(kUnlockFailedMessage);
      }
      if (context_.postUpdateNotice)
        context_.postUpdateNotice(slip.header.NSykhDenno);
      if (item.printAfterUpdate)
        context_.print(id, slip.header.NSykhNTmsmNYosi2);
      context_.postQueueNotice(id);
      return id;
    }
    const ado::RecordsetPtr written = fronts::InsertSlip(*header, *lines, !item.numberDrawn);
    try {
      context_.unlock(0, item.orderLock);
    } catch (const com::ComError& error) {
      context_.showError(error);
      context_.showWarning(kUnlockFailedMessage);
    }
    if (!written || written->RecordCount() == 0) {
      context_.postQueueNotice(0);
      return 0;
    }
    written->MoveFirst();
    const int32_t id = written->GetValue("NSykhID").ToI4();
    if (item.printEachTime && written->GetValue("NSykhConditionClass").ToI2() == 1)
      context_.print(id, slip.header.NSykhNTmsmNYosi2);
    context_.postNumberNotice(written->GetValue("NSykhDenno").ToI4());
    context_.postQueueNotice(id);
    return id;
  } catch (const com::ComError& error) {
    Fail(item, error);
  } catch (const std::exception& error) {
    Fail(item, AsComError(error));
  }
  return 0;
}

void SlipRegistration::Fail(const QueuedSlip& item, const com::ComError& error) {
  // The clerk reads the refusal's own words; the failure log keeps the statement with them.
  context_.showError(com::ComError(error.hr(), slipkit::ClerkFailureText(error)));
  // The header line, then the lines up to the first without a product.
  std::u16string text;
  LineText::BuildHeaderLogText(text, item.slip->header);
  for (int i = 0; i < ShipmentSlipBlock::kLines && item.slip->lines[i].NSykdNSmsmOldID != 0; ++i)
    LineText::BuildCopyText(text, item.slip->lines[i], item.products[i], item.costRight);
  if (!slipkit::AppendFailureLog(LogPath(),
                                 slipkit::FailureLogEntry(win::Now(), error.what(), text))) {
    context_.showError(com::ComError(
        com::E_FAIL,
        kLogFailedText + std::to_string(item.slip->header.NSykhDenno) + "\r\n" + LogPath()));
  }
  // Nothing was stored: every lock the slip held goes, so the slips stay open to the others, but
  // those of a slip the form keeps.
  const bool release = item.update && !item.keepEditLocks;
  try {
    context_.unlock(release ? item.editSlipLock : 0, release ? item.editOrderLock : 0);
    context_.unlock(0, item.orderLock);
  } catch (const com::ComError& unlockError) {
    context_.showError(unlockError);
  }
  // A caller waiting for the slip learns that none was registered: 0, never the id the slip
  // was queued with.
  if (item.calledMode)
    context_.postQueueNotice(0);
}

void SlipRegistration::StopRegistrationWorker() {
  if (!queue_.running())
    return;
  if (ui::IsUiThread())
    WaitForQueuedSlips();
  queue_.WaitRegistThread();
}

void SlipRegistration::WaitForQueuedSlips() {
  while (queue_.running() && queue_.size() > 0) {
    ui::Application::ProcessEvents();
    std::this_thread::sleep_for(kStopPollInterval);
  }
}

}  // namespace j9460
