// The transfer pass of an import, without its window: reads the run's transfer file again, lets
// the slip type take each line (CHanyoBase::ProcessLine), registers the last slip and writes
// every rejected line with its check code to the run's import log. The transfer dialog drives it
// line by line and shows its counts.
//
// Results of ProcessLine, and what the pass does with them:
//   0 rejected, an earlier line of its slip was rejected ("" code)    line to the log
//   1 accepted into the pending slip                                   kept with the slip
//   2 rejected by the slip number or master checks (their code)       slip's lines and line to the
//   log 3 ignored (not counted)                                            - 4 rejected by the slip
//   under construction ("S")                    as 2 5 / 9 accepted as a new slip's first line; the
//   previous slip's registration failed / its
//         totals were out of range                                     previous slip "F" / "T"
//         ("R" when the front refused it for a number another slip took first)
//   6 accepted as a new slip's first line; the previous slip registered
//   7 / 8 / 10 rejected; the previous slip registered / failed / out of range
//
// Sound rules the pass keeps:
//   - every slip whose lines were all accepted is registered, or counted as failed, exactly once
//     (the last slip of the file too, whatever the status of its first line);
//   - a failure an operation raises instead of answering rejects the line and the slip under
//     construction with "F" (its message kept for the dialog); that slip is never registered with
//     part of its lines; the pass goes on;
//   - the log is created before the first line (a pass that cannot create it does not start);
//     when a write fails the pass stops after the line, keeping what was registered;
//   - a log nothing was written to is removed at the end; a cancelled pass always writes one: the
//     lines of the slip it did not register and the line it stopped at.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/transfer/ImportLog.h"
#include "client/transfer/TransferReader.h"

namespace transfer {

class CHanyoBase;

class TransferPass {
 public:
  explicit TransferPass(CHanyoBase& slipType);

  // Rewinds the transfer file, zeroes the counters, creates the log and loads the slip type's
  // defaults; false (message in ErrorText) when the log cannot be created.
  bool Start();
  // Takes the next line; false at the end of the file or when the pass had to stop.
  bool Step();
  // Registers the last pending slip unless cancelled or stopped, ends the run, closes the log.
  // A cancelled run's log ends with the lines of the slip it left and where it stopped.
  void Finish(bool cancelled);
  // The log's last line after a stop at `line`, `registered` slips stored.
  static std::string StoppedText(int32_t line, int32_t registered);

  // Lines counted (ignored lines not).
  int32_t Count() const { return count_; }
  const std::string& ErrorText() const { return errorText_; }
  const std::string& LogPath() const { return log_.path(); }
  bool LogWritten() const { return log_.written(); }
  // The messages of failures raised by the slip type's operations.
  const std::vector<std::string>& FailureMessages() const { return failures_; }

 private:
  int32_t Process(const RawLine& line, std::string& out);
  int32_t RejectWithFailure(const RawLine& line, const std::string& message, std::string& out);
  void LogResult(int32_t code, const std::string& out);
  void KeepPending(int32_t code, const RawLine& line);
  // The pending slip's lines with the letter in their check-code place.
  std::string Marked(char letter) const;
  std::string Joined() const;
  void Write(const std::string& text);
  void RegisterLast();

  CHanyoBase& slipType_;
  ImportLog log_;
  std::vector<std::string> pending_;
  std::optional<RawLine> lastLine_;
  int32_t count_ = 0;
  bool stopped_ = false;
  std::string errorText_;
  std::vector<std::string> failures_;
};

}  // namespace transfer
