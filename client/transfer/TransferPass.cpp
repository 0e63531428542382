/*
 * Runs an import line by line: Start prepares the log and the slip type, Step takes one line,
 * Finish registers the slip still open and ends the run. pending_ holds, as text, the lines of the
 * slip the slip type is building, so they can be logged if that slip fails. The order in Step
 * matters: Process gets the result code, LogResult writes the old pending lines, and after that
 * KeepPending drops or replaces them. Once a log write fails, stopped_ blocks further writes and
 * steps.
 */
#include "client/transfer/TransferPass.h"

#include <cstdio>

#include "client/common/AreaProfile.h"
#include "client/transfer/HanyoBase.h"
#include "client/transfer/ImportFormat.h"
#include "platform/resource/MessageCatalogue.h"

namespace transfer {

namespace {

constexpr int32_t kMsgLogFailed = 9063;
constexpr int32_t kCodeFailure = 3;  // "F"
constexpr std::string_view kLineEnd = "\r\n";

template <class Body>
void Guarded(Body body) {
  try {
    body();
  } catch (const std::exception&) {
    // Cleaning up after a failure: a second failure changes nothing of the outcome.
  }
}

}  // namespace

std::string TransferPass::StoppedText(int32_t line, int32_t registered) {
  char text[256];
  std::snprintf(text, sizeof text,
                "転送を%d行目で中止しました（登録した伝票 %d件）。"
                "この行の伝票とこれより後の行は登録していません。",
                static_cast<int>(line), static_cast<int>(registered));
  return text;
}

TransferPass::TransferPass(CHanyoBase& slipType) : slipType_(slipType) {}

bool TransferPass::Start() {
  slipType_.ResetCounters();
  slipType_.RewindInput();
  slipType_.SetPreviousResult(0);
  // The log is reserved before BeginTransfer, so a run that cannot have a log begins no transfer.
  // An exception from the loading steps below also makes Start return false, with its text as the
  // error.
  if (!log_.Reserve(slipType_.GetSlipTypeName(), nuvclient::LastUsedAreaId())) {
    errorText_ = nvoresource::MessageText(kMsgLogFailed) + "\n" +
                 NextImportLogPath(slipType_.GetSlipTypeName(), nuvclient::LastUsedAreaId());
    return false;
  }
  try {
    slipType_.BeginTransfer();
    slipType_.LoadTaxRates();
    slipType_.LoadDefaults();
  } catch (const std::exception& e) {
    errorText_ = e.what();
    return false;
  }
  return true;
}

bool TransferPass::Step() {
  if (stopped_)
    return false;
  const auto line = slipType_.ReadLine();
  if (!line)
    return false;
  ++count_;
  std::string out;
  const int32_t code = Process(*line, out);
  // An ignored line takes its count back (10, 11, 10 again) and is neither logged nor remembered
  // as lastLine_.
  if (code == 3) {
    --count_;
    return true;
  }
  lastLine_ = *line;
  LogResult(code, out);
  KeepPending(code, *line);
  return !stopped_;
}

int32_t TransferPass::Process(const RawLine& line, std::string& out) {
  // ProcessLine gets a copy of the pending text. If it comes back empty, pending_ is cleared too,
  // so LogResult does not write a registered slip's lines to the log.
  std::string pendingText = Joined();
  try {
    const int32_t code = slipType_.ProcessLine(line, out, pendingText);
    if (pendingText.empty())
      pending_.clear();  // ProcessLine registered the pending slip
    return code;
  } catch (const std::exception& e) {
    return RejectWithFailure(line, e.what(), out);
  }
}

int32_t TransferPass::RejectWithFailure(const RawLine& line, const std::string& message,
                                        std::string& out) {
  failures_.push_back(message);
  out = slipType_.PutCheckCode(line.text, kCodeFailure).value_or(line.text);
  if (!slipType_.FailedWhileAdding()) {
    // The pending slip is as it was before the line: a slip the line ends is registered (or
    // fails) as for any rejected first line; a slip the line continues goes with it.
    std::string pendingText = Joined();
    // The 2 stands if RejectLine itself throws; the pending slip is then logged with F and
    // dropped. Other codes go on to LogResult, which marks the pending lines for 8 and 10. For 7
    // they are cleared here, as that slip was registered.
    int32_t code = 2;
    Guarded([&] { code = slipType_.RejectLine(line, false, pendingText); });
    if (code == 2) {
      Write(Marked('F'));
      pending_.clear();
      Guarded([&] { slipType_.DropPendingSlip(); });
      return code;
    }
    if (code == 7)
      pending_.clear();
    return code;
  }
  // Inside AddLineToSlip the pending slip may be half taken: it goes with the line, as failed.
  bool sameSlip = true;
  Guarded([&] { sameSlip = slipType_.IsSameSlip(); });
  // With slip 12 pending and a failing line of slip 13, both slips are lost and two failures
  // count. With nothing pending, the same slip, or a comparison that throws, it is one.
  const int32_t slips = pending_.empty() || sameSlip ? 1 : 2;
  Write(Marked('F'));
  pending_.clear();
  Guarded([&] { slipType_.DropPendingSlip(); });
  Guarded([&] { slipType_.RememberSlipKey(); });
  slipType_.SetPreviousResult(2);
  slipType_.AddFailures(slips);
  return 2;
}

std::string TransferPass::Joined() const {
  std::string text;
  for (const auto& kept : pending_)
    text += kept;
  return text;
}

void TransferPass::LogResult(int32_t code, const std::string& out) {
  // These codes settle the previous slip: its lines go out with their letter and are cleared, so
  // they are not written again in front of the line's own text. For 2 and 4, lines still pending
  // are written just before the rejected line.
  if (code == 5 || code == 8 || code == 9 || code == 10) {
    Write(Marked(code == 5 || code == 8 ? slipType_.TakeFailedSlipLetter() : 'T'));
    pending_.clear();
  }
  if (code == 1 || code == 5 || code == 6 || code == 9)
    return;
  if (!out.empty())
    Write(Joined() + out + std::string(kLineEnd));
}

void TransferPass::KeepPending(int32_t code, const RawLine& line) {
  // Code 1 extends the pending slip, 5, 6 and 9 start a new one with this line, and other codes
  // leave nothing pending. Lines are kept with check code 0 until Marked puts a letter there.
  if (code != 1)
    pending_.clear();
  if (code == 1 || code == 5 || code == 6 || code == 9)
    pending_.push_back(slipType_.PutCheckCode(line.text, 0).value_or(line.text) +
                       std::string(kLineEnd));
}

std::string TransferPass::Marked(char letter) const {
  std::string text = Joined();
  MarkCheckCodes(text, letter, slipType_.settings().separatorForm);
  return text;
}

void TransferPass::Write(const std::string& text) {
  // After the first failed write later calls do nothing, so the error text set below is kept.
  if (text.empty() || stopped_)
    return;
  if (!log_.Write(text)) {
    stopped_ = true;
    errorText_ = nvoresource::MessageText(kMsgLogFailed) + "\n" + log_.path();
  }
}

void TransferPass::RegisterLast() {
  std::string message;
  int32_t result = 0;
  // An exception counts as result 5. Result 6 is success; any other adds one failure and logs the
  // slip's lines, with T for 10 and the slip type's own letter otherwise.
  try {
    result = slipType_.RegisterSlip(lastLine_ ? lastLine_->text : std::string(), message);
  } catch (const std::exception& e) {
    failures_.push_back(e.what());
    result = 5;
  }
  if (result == 6) {
    slipType_.AddRegistered();
    return;
  }
  slipType_.AddFailures(1);
  Write(Marked(result == 10 ? 'T' : slipType_.TakeFailedSlipLetter()));
  if (result == 0 && !message.empty())
    Write(message + std::string(kLineEnd));
}

void TransferPass::Finish(bool cancelled) {
  // After a cancel or a failed log write the last slip is dropped, not registered.
  if (!cancelled && !stopped_ && slipType_.HasPendingSlip() && slipType_.CanRegisterPending())
    RegisterLast();
  if (cancelled) {
    // The log of a stopped run says what it left: the lines of the slip it did not register,
    // then where it stopped and how many slips it had stored.
    Write(Joined());
    Write(StoppedText(count_, slipType_.Registered()) + std::string(kLineEnd));
  }
  pending_.clear();
  // Guarded one by one, so an exception from dropping the slip skips neither EndRun nor the
  // closing of the log.
  Guarded([&] { slipType_.DropPendingSlip(); });
  Guarded([&] { slipType_.EndRun(); });
  log_.Finish();
}

}  // namespace transfer
