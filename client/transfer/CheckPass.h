// The check pass of an import, without its window: copies the import file to the run's transfer
// file and checks every line (CHanyoBase::CheckLine), counting the lines read, acceptable, with
// errors and excluded. The status dialog drives it line by line.
//
// A failure an operation raises instead of answering (a slip type's own check, the company's
// code attributes) becomes one error of its line, with the failure's message, in the error list;
// the pass goes on.
#pragma once

#include <cstdint>
#include <string>

namespace transfer {

class CHanyoBase;

struct CheckCounts {
  int32_t read = 0;
  int32_t acceptable = 0;
  int32_t errors = 0;
  int32_t excluded = 0;
};

class CheckPass {
 public:
  explicit CheckPass(CHanyoBase& slipType);

  // Loads the company's expansion-item digits and prepares the transfer file; false with the
  // slip type's error text when the file cannot be prepared.
  bool Start();
  // Lines the file holds (after Start).
  int32_t Total() const { return total_; }
  // Checks the next line; false at the end of the file.
  bool Step();
  // Closes the transfer file.
  void Finish();
  const CheckCounts& Counts() const { return counts_; }
  // The transfer pass may run: no errors and something to import.
  bool CanTransfer() const { return counts_.errors == 0 && counts_.acceptable > 0; }

 private:
  CHanyoBase& slipType_;
  int32_t total_ = 0;
  CheckCounts counts_;
};

}  // namespace transfer
