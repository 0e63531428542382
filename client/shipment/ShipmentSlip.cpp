/*
 * Holds the editable state of a shipment slip: the working block, its saved copy, and arrays
 * beside the 200 detail lines with the used flag and the product's tax settings. InsertLine and
 * DeleteLine shift the block and the arrays together, so that an index means the same line in
 * both. SetLineUsed decides whether a line counts, and the slip's totals read its flags, so a
 * changed kind, quantity or instruction needs SetLineUsed before the totals are taken again. The
 * arrays exist once per slip, not per block, and follow whichever block an operation is given.
 */
#include "client/shipment/ShipmentSlip.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "client/slipkit/LineValueLimits.h"
#include "platform/tools/Dates.h"

namespace j9460 {
namespace {

constexpr int16_t kUnshippedInstruction = 9;

}  // namespace

ShipmentSlip::ShipmentSlip()
    : working_(std::make_unique<ShipmentSlipBlock>()),
      saved_(std::make_unique<ShipmentSlipBlock>()) {
  // -1 marks a line with no kept setting; 0 cannot, because SetLineKomi uses 0 as a real value
  // (tax on top).
  komi2_.fill(-1);
}

size_t ShipmentSlip::Index(int i) {
  if (i < 0 || i >= kLines)
    throw std::out_of_range("shipment slip line " + std::to_string(i));
  return static_cast<size_t>(i);
}

size_t ShipmentSlip::TaxIndex(int j) {
  if (j < 0 || j >= kTaxLines)
    throw std::out_of_range("shipment slip tax line " + std::to_string(j));
  return static_cast<size_t>(j);
}

void ShipmentSlip::StampLine(ShipmentSlipLine& line) const {
  // The reset has to come first, as it would wipe the stamps that follow.
  line = {};
  line.NSykdDkbn = kShipmentKind;
  line.NSykdInputDate = nuvtools::Today();
  line.NSykdProgramClass.Assign(kProgramId);
}

void ShipmentSlip::InitSlip(ShipmentSlipBlock* block) {
  ShipmentSlipBlock& b = Block(block);
  b.header = {};
  b.header.NSykhDkbn = kShipmentKind;
  b.header.NSykhInputDate = nuvtools::Today();
  b.header.NSykhInputUserID.Assign(loginUser_);
  b.header.NSykhProgramClass.Assign(kProgramId);
  ClearLines(&b);
}

void ShipmentSlip::ClearLines(ShipmentSlipBlock* block) {
  ShipmentSlipBlock& b = Block(block);
  for (ShipmentSlipLine& line : b.lines)
    StampLine(line);
  for (ShipmentSlipLine& tax : b.taxLines) {
    tax = {};
    tax.NSykdDkbn = kShipmentKind;
    tax.NSykdMkbn = ShipmentSlipBlock::kTaxLineKind;
    tax.NSykdProgramClass.Assign(kProgramId);
  }
  // The flags go even when `block` is not the working one. The kept product settings stay;
  // ForgetLineKomi2 resets the kept NSmsmKomi2.
  ClearUsedFlags();
}

void ShipmentSlip::ClearCustomerHeader() {
  ShipmentSlipHeader& h = header();
  h.NSykhLink1OldID = h.NSykhTanOldID = h.NSykhBmnOldID = 0;
  // Assigning an empty text clears the whole room, so the block compares as a new one.
  h.NSykhMatchPersonLastName = {};
  h.NSykhMatchPerson1stName = {};
  h.NSykhContactZipCode = {};
  h.NSykhContactAddress1 = {};
  h.NSykhContactTav = {};
  h.NSykhContactTel = {};
  h.NSykhContactFax = {};
  h.NSykhContactEMail = {};
  h.NSykhTanmei = {};
  h.NSykhEmployeeCode = {};
  h.NSykhMatch2PersonName = {};
  h.NSykhSoshikiCode = {};
  h.NSykhSoshikiName = {};
  h.NSykhNTmsmKeisyo = {};
  h.NSykhTax = 0;
  h.NSykhKingaku1 = h.NSykhKingaku2 = h.NSykhKingaku3 = h.NSykhKingaku4 = com::Currency();
  h.NSykhNTmsmBno = h.NSykhNTmsmKake = h.NSykhNTmsmKan = h.NSykhNTmsmSmb = 0;
  h.NSykhNTmsmHasu = h.NSykhNTmsmKancyo = h.NSykhNTmsmNJisya = h.NSykhNTmsmNYosi2 = 0;
}

// Needs both the check date and the checking user; one without the other is not an approval.
bool ShipmentSlip::IsSlipApproved() const {
  return header().NSykhCheckDate > 0 && !header().NSykhCheckUserID.empty();
}

void ShipmentSlip::InsertLine(ShipmentSlipBlock* block, int i) {
  // Checked before anything moves, so a refused number leaves the slip as it was.
  const size_t at = Index(i);
  ShipmentSlipBlock& b = Block(block);
  std::move_backward(b.lines + at, b.lines + kLines - 1, b.lines + kLines);
  std::move_backward(used_.begin() + at, used_.end() - 1, used_.end());
  std::move_backward(komi2_.begin() + at, komi2_.end() - 1, komi2_.end());
  // The product's settings kept beside a line go with it, or the line below would register
  // with the tax settings of the line above.
  for (auto* kept : {&productTax_, &reducedHan_, &reducedShi_}) {
    std::move_backward(kept->begin() + at, kept->end() - 1, kept->end());
    (*kept)[at] = 0;
  }
  StampLine(b.lines[at]);
  // Takes back the program id StampLine has just set; the kind and the input date stay.
  b.lines[at].NSykdProgramClass.Assign(u"");
  used_[at] = 0;
  komi2_[at] = -1;
}

void ShipmentSlip::DeleteLine(ShipmentSlipBlock* block, int i) {
  const size_t at = Index(i);
  ShipmentSlipBlock& b = Block(block);
  std::move(b.lines + at + 1, b.lines + kLines, b.lines + at);
  std::move(used_.begin() + at + 1, used_.end(), used_.begin() + at);
  // The last entry of the kept NSmsmKomi2 keeps its value: nothing moved into it.
  std::move(komi2_.begin() + at + 1, komi2_.end(), komi2_.begin() + at);
  for (auto* kept : {&productTax_, &reducedHan_, &reducedShi_}) {
    std::move(kept->begin() + at + 1, kept->end(), kept->begin() + at);
    kept->back() = 0;
  }
  StampLine(b.lines[kLines - 1]);
  b.lines[kLines - 1].NSykdProgramClass.Assign(u"");
  used_[kLines - 1] = 0;
}

// The count moves only when the flag changes, so repeated calls for one line do not count it
// twice. A line with kind 0 and quantity 10 counts, but not once its instruction is 9.
int ShipmentSlip::SetLineUsed(int i) {
  const size_t at = Index(i);
  const ShipmentSlipLine& l = working_->lines[at];
  const bool used =
      l.NsykdSiji != kUnshippedInstruction && (l.NSykdMkbn != 0 || l.NSykdSuryo != com::Currency());
  if (used && used_[at] == 0) {
    used_[at] = 1;
    ++usedCount_;
  } else if (!used && used_[at] == 1) {
    used_[at] = 0;
    --usedCount_;
  }
  return usedCount_;
}

// Rebuilds the flags from the working block. A line whose NSykdNSmsmOldID is 0 is passed over and
// stays unused, even with a quantity.
void ShipmentSlip::RecountUsedLines() {
  ClearUsedFlags();
  for (int i = 0; i < kLines; ++i)
    if (working_->lines[i].NSykdNSmsmOldID != 0)
      SetLineUsed(i);
}

// Counts the flags as they stand, without judging the lines again as RecountUsedLines does.
int ShipmentSlip::CountUsedLines() {
  usedCount_ = static_cast<int>(std::ranges::count_if(used_, [](uint8_t f) { return f != 0; }));
  return usedCount_;
}

void ShipmentSlip::ClearUsedFlags() {
  used_.fill(0);
  usedCount_ = 0;
}

// Goes by the flags, so they must be current; unused lines keep the date they have.
void ShipmentSlip::SetAllLinesEndUriDate() {
  for (int i = 0; i < kLines; ++i)
    if (used_[static_cast<size_t>(i)] != 0)
      working_->lines[i].NSykdEndUriDate = header().NSykhYmd1;
}

void ShipmentSlip::StoreLineReducedTax(int i, int16_t han, int16_t shi) {
  reducedHan_[Index(i)] = han;
  reducedShi_[Index(i)] = shi;
}

// With a customer value other than 1 or 2 the product's setting must have been stored first, or
// the line takes the -1 of an empty entry.
void ShipmentSlip::SetLineKomi(int i, int16_t customerKan) {
  ShipmentSlipLine& l = line(i);
  if (customerKan == 1)
    l.NSykdKomi = 1;
  else if (customerKan == 2)
    l.NSykdKomi = 0;
  else
    l.NSykdKomi = komi2_[Index(i)];
}

void ShipmentSlip::GetLineValueLimits(int i, double& priceLimit, double& quantityLimit) const {
  const ShipmentSlipLine& l = line(i);
  slipkit::LineValueLimits(l.NSykdTketa, l.NSykdSketa, priceLimit, quantityLimit);
}

// With 5 taken, 5 passes and 4 fails; with -5 taken, -6 passes and -4 fails. With nothing taken
// every quantity passes.
bool ShipmentSlip::IsQuantityNotBelowRuikei(com::Currency quantity, int i) const {
  const com::Currency taken = line(i).NSykdRuikei;
  if (taken > com::Currency())
    return quantity >= taken;
  if (taken < com::Currency())
    return quantity <= taken;
  return true;
}

}  // namespace j9460
