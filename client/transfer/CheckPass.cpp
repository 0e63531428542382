/*
 * Runs the check over one slip type: Start once, Step until it answers false, then Finish to close
 * the input. Each completed step adds one to read and to exactly one other count.
 */
#include "client/transfer/CheckPass.h"

#include <exception>

#include "client/transfer/HanyoBase.h"

namespace transfer {

CheckPass::CheckPass(CHanyoBase& slipType) : slipType_(slipType) {}

bool CheckPass::Start() {
  counts_ = {};
  // Without the company's digits every expansion item takes whole numbers only.
  slipType_.LoadExpansionDigits();
  return slipType_.PrepareTransfer(total_);
}

bool CheckPass::Step() {
  const auto line = slipType_.ReadLine();
  if (!line)
    return false;
  ++counts_.read;
  // Stays in place when CheckLine throws, so the line counts as an error.
  int32_t result = kLineHasErrors;
  try {
    result = slipType_.CheckLine(*line);
  } catch (const std::exception& e) {
    slipType_.RecordLineFailure(e.what());
  }
  if (result == kLineAccepted) {
    ++counts_.acceptable;
  } else if (result == kLineExcluded) {
    ++counts_.excluded;
  } else {
    ++counts_.errors;
  }
  return true;
}

void CheckPass::Finish() {
  slipType_.CloseInput();
}

}  // namespace transfer
