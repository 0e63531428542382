/*
 * Reads a stored slip's state, approves it if that is still to be done, and turns a failure into a
 * com::ComError whose text says the slip itself is registered.
 */
#include "client/slipkit/OwedApproval.h"

#include <exception>

namespace slipkit {

std::string ApprovalFailedText(int32_t number, std::string_view cause) {
  std::string text = number != 0 ? "伝票番号[" + std::to_string(number) +
                                       "]で登録しましたが、承認できませんでした。\r\n"
                                 : std::string("登録した伝票を承認できませんでした。\r\n");
  text += cause;
  return text;
}

void ApproveStoredSlip(int32_t slipId, const ApprovalCalls& calls) {
  // A key stored by an earlier build names no slip: none can be approved for it.
  if (slipId == 0)
    throw com::ComError(com::E_FAIL, ApprovalFailedText(0, "承認する伝票が見つかりません。"));
  // Declared outside the try so the handlers can use it: if the read throws, number is still 0 and
  // the text leaves it out; if the approval throws, the text can name the slip.
  StoredApprovalState state;
  try {
    state = calls.read(slipId);
    if (!state.approved)
      calls.approve(slipId);
  } catch (const com::ComError& error) {
    throw com::ComError(error.hr(), ApprovalFailedText(state.number, error.what()));
  } catch (const std::exception& error) {
    throw com::ComError(com::E_FAIL, ApprovalFailedText(state.number, error.what()));
  }
}

}  // namespace slipkit
