/*
 * Keeps the order slip's working block together with per-line arrays that run parallel to its 200
 * lines: the used flags and the remembered tax settings. Line numbers pass through Index before
 * they touch a block or an array. Inserting and deleting lines shifts the used flags and the tax
 * inclusions along with the lines, so an index goes on meaning the same line. The remembered
 * settings are filled in two steps: a current value is set first, then stored for a line.
 */
#include "client/order/OrderSlip.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "client/order/ScreenConstants.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Dates.h"

namespace j5240 {
namespace {

bool InUse(const OrderSlipLine& line) {
  return line.NJucdMkbn != 0 || line.NJucdSuryo != com::Currency();
}

}  // namespace

OrderSlip::OrderSlip()
    : working_(std::make_unique<OrderSlipBlock>()), saved_(std::make_unique<OrderSlipBlock>()) {
  // -1 marks a line whose tax inclusion was not yet stored; 0 would not do, being the value
  // `current_` starts with.
  komi_.fill(-1);
}

size_t OrderSlip::Index(int n) {
  // Checked while still signed: a negative number cast to size_t would turn into a huge index.
  if (n < 0 || n >= kLines)
    throw std::out_of_range("order slip line " + std::to_string(n));
  return static_cast<size_t>(n);
}

int OrderSlip::CountUsedLines() {
  usedCount_ = static_cast<int>(std::count(used_.begin(), used_.end(), 1));
  return usedCount_;
}

// Brings one flag in line with the working block and moves the count only when the flag flips, so
// repeated calls are harmless. With a count of 3, giving an empty line a quantity of 5 makes it 4,
// and a second call leaves it at 4.
int OrderSlip::SetLineUsed(int n) {
  const size_t i = Index(n);
  const bool inUse = InUse(working_->lines[i]);
  if (!inUse && used_[i] == 1) {
    used_[i] = 0;
    --usedCount_;
  } else if (inUse && used_[i] == 0) {
    used_[i] = 1;
    ++usedCount_;
  }
  return usedCount_;
}

void OrderSlip::ClearUsedFlags() {
  used_.fill(0);
  usedCount_ = 0;
}

void OrderSlip::ClearLine(OrderSlipLine& line) const {
  line = OrderSlipLine{};
  line.NJucdDkbn = identity_.slipKind;
  line.NJucdInputDate = nuvtools::Today();
}

bool OrderSlip::InsertLine(OrderSlipBlock* block, int n) {
  const size_t i = Index(n);
  OrderSlipBlock& slip = Block(block);
  // Tested before anything moves, because the shift overwrites the last line.
  if (InUse(slip.lines[kLines - 1]))
    return false;
  std::move_backward(slip.lines + i, slip.lines + kLines - 1, slip.lines + kLines);
  ClearLine(slip.lines[i]);
  std::move_backward(used_.begin() + i, used_.end() - 1, used_.end());
  used_[i] = 0;
  std::move_backward(komi_.begin() + i, komi_.end() - 1, komi_.end());
  komi_[i] = -1;
  return true;
}

void OrderSlip::DeleteLine(OrderSlipBlock* block, int n) {
  const size_t i = Index(n);
  OrderSlipBlock& slip = Block(block);
  // For the last line the range is empty, so nothing moves and the line is just cleared.
  std::move(slip.lines + i + 1, slip.lines + kLines, slip.lines + i);
  ClearLine(slip.lines[kLines - 1]);
  std::move(used_.begin() + i + 1, used_.end(), used_.begin() + i);
  used_[kLines - 1] = 0;
  // The last entry keeps its value: the form shows the lines again before it is read.
  std::move(komi_.begin() + i + 1, komi_.end(), komi_.begin() + i);
}

void OrderSlip::ResetSlipBlock(OrderSlipBlock* block) {
  OrderSlipBlock& slip = Block(block);
  slip = OrderSlipBlock{};
  // Read once, so the header and all lines carry the same date even if midnight passes during the
  // reset.
  const int32_t today = nuvtools::Today();
  slip.header.NJuchDkbn = identity_.slipKind;
  slip.header.NJuchInputDate = today;
  slip.header.NJuchInputUserID.Assign(identity_.loginUser);
  slip.header.NJuchProgramClass.Assign(identity_.programId);
  for (OrderSlipLine& line : slip.lines) {
    line.NJucdDkbn = identity_.slipKind;
    line.NJucdInputDate = today;
    line.NJucdProgramClass.Assign(identity_.programId);
  }
  for (OrderSlipLine& summary : slip.taxLines) {
    summary.NJucdMkbn = OrderSlipBlock::kTaxSummaryKind;
    summary.NJucdDkbn = identity_.slipKind;
    summary.NJucdTaxRateShi = com::Currency();
  }
}

void OrderSlip::ClearHeader() {
  // Works on the working block alone. Only the fields listed are emptied, the tax and the four
  // amounts among them; the slip number and the slip dates stay.
  OrderSlipHeader& h = working_->header;
  h.NJuchLink1OldID = 0;
  h.NJuchMatchPersonLastName = {};
  h.NJuchMatchPerson1stName = {};
  h.NJuchContactZipCode = {};
  h.NJuchContactAddress1 = {};
  h.NJuchContactTav = {};
  h.NJuchContactTel = {};
  h.NJuchContactFax = {};
  h.NJuchContactEMail = {};
  h.NJuchTanmei = {};
  h.NJuchTanOldID = 0;
  h.NJuchEmployeeCode = {};
  h.NJuchMatch2PersonName = {};
  h.NJuchBmnOldID = 0;
  h.NJuchSoshikiCode = {};
  h.NJuchSoshikiName = {};
  h.NJuchNTmsmKeisyo = {};
  h.NJuchNTmsmBno = h.NJuchNTmsmKake = h.NJuchNTmsmKan = h.NJuchNTmsmHasu = 0;
  h.NJuchTax = 0;
  h.NJuchKingaku1 = h.NJuchKingaku2 = h.NJuchKingaku3 = h.NJuchKingaku4 = com::Currency();
}

void OrderSlip::StoreLineReducedTaxFlags(int n) {
  const size_t i = Index(n);
  reducedHan_[i] = current_.reducedHan;
  reducedShi_[i] = current_.reducedShi;
}

void OrderSlip::SetCurrentReducedTaxFlags(int16_t sales, int16_t purchase) {
  current_.reducedHan = sales;
  current_.reducedShi = purchase;
}

int OrderSlip::IsApprovedSlip() const {
  const OrderSlipHeader& h = working_->header;
  return h.NJuchCheckDate > 0 && !h.NJuchCheckUserID.empty() ? 1 : 0;
}

const char* OrderSlip::BulkOrderRefusal(com::Currency newQuantity, com::Currency required) const {
  if (working_->header.NJuchKamoku != kBulkOrder)
    return nullptr;
  const com::Currency zero;
  // Opposite signs are refused first, since the size test below ignores signs. With 10 required,
  // -3 fails here, 12 fails below and 10 passes; with -10 required, -12 fails below. A new
  // quantity of 0 passes both tests.
  if ((newQuantity > zero && required < zero) || (newQuantity < zero && required > zero))
    return kBulkSignText;
  if (nuvtools::CurrencyAbs(newQuantity) > nuvtools::CurrencyAbs(required))
    return kBulkRequiredText;
  return nullptr;
}

}  // namespace j5240
