// The shipment slip in memory: the block the form edits and its copy as last loaded, which lines
// count as entered, and the product's tax settings kept beside each line. Lines are numbered 0 to
// 199, tax lines 0 to 19; a number outside them is refused (std::out_of_range), never a read or
// write past the block.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "client/shipment/ShipmentSlipBlock.h"
#include "client/shipment/Snapshots.h"
#include "platform/com/Currency.h"

namespace j9460 {

inline constexpr int16_t kShipmentKind = 25;
inline constexpr char16_t kProgramId[] = u"J9460";

class ShipmentSlip {
 public:
  static constexpr int kLines = ShipmentSlipBlock::kLines;
  static constexpr int kTaxLines = ShipmentSlipBlock::kTaxLines;

  ShipmentSlip();

  // The clerk a new slip is entered by (NSykhInputUserID).
  void SetLoginUser(std::u16string user) { loginUser_ = std::move(user); }

  ShipmentSlipBlock& working() { return *working_; }
  const ShipmentSlipBlock& working() const { return *working_; }
  ShipmentSlipHeader& header() { return working_->header; }
  const ShipmentSlipHeader& header() const { return working_->header; }
  ShipmentSlipBlock& saved() { return *saved_; }
  const ShipmentSlipBlock& saved() const { return *saved_; }
  // The working block becomes the saved copy (after a slip is loaded).
  void SaveSlip() { *saved_ = *working_; }
  // True when the working block differs from the saved copy in the header, a line or a tax line;
  // the used flags and the per-line product settings are not part of it.
  bool IsModified() const { return !(*working_ == *saved_); }

  ShipmentSlipLine& line(int i) { return working_->lines[Index(i)]; }
  const ShipmentSlipLine& line(int i) const { return working_->lines[Index(i)]; }
  ShipmentSlipLine& taxLine(int j) { return working_->taxLines[TaxIndex(j)]; }
  void SetLineRecord(const ShipmentSlipLine& record, int i) { line(i) = record; }

  // Every byte of the block 0, then stamped as a new slip: kind 25, today's input date, the
  // clerk, "J9460"; every line kind 25, today, "J9460"; every tax line kind 25, line kind 7,
  // "J9460". `block` null means the working block.
  void InitSlip(ShipmentSlipBlock* block);
  // The lines and tax lines of `block` (null: the working block) emptied and stamped as
  // InitSlip does (the tax lines without an input date); the used flags cleared. The caller
  // gives the tax lines their rates again.
  void ClearLines(ShipmentSlipBlock* block);
  // The customer's fields of the header emptied; the customer code, the date and the number
  // stay.
  void ClearCustomerHeader();
  bool IsSlipApproved() const;

  // Line i moves down (line 199 is lost) and becomes an empty line; its used flag 0 and its kept
  // NSmsmKomi2 -1 move with it. The used count does not change.
  void InsertLine(ShipmentSlipBlock* block, int i);
  // Line i goes, the lines after it move up and line 199 becomes empty, the used flags and kept
  // NSmsmKomi2 moving with them.
  void DeleteLine(ShipmentSlipBlock* block, int i);
  // Line i counts as entered when its instruction is not 9 and its kind or quantity is not 0;
  // its flag and the count follow. Returns the count.
  int SetLineUsed(int i);
  void RecountUsedLines();
  int CountUsedLines();
  void ClearUsedFlags();
  bool IsLineUsed(int i) const { return used_[Index(i)] != 0; }
  int usedLineCount() const { return usedCount_; }
  void SetAllLinesEndUriDate();

  // The product's settings kept for each line (NSmsmKomi2, NSmsmTax, the reduced-rate flags).
  void StoreLineKomi2(int i, int16_t value) { komi2_[Index(i)] = value; }
  void StoreLineTaxClass(int i, int16_t value) { productTax_[Index(i)] = value; }
  void StoreLineReducedTax(int i, int16_t han, int16_t shi);
  int16_t GetLineKomi2(int i) const { return komi2_[Index(i)]; }
  int16_t GetLineTaxClass(int i) const { return productTax_[Index(i)]; }
  int16_t GetLineReducedTaxHan(int i) const { return reducedHan_[Index(i)]; }
  int16_t GetLineReducedTaxShi(int i) const { return reducedShi_[Index(i)]; }
  void ForgetLineKomi2() { komi2_.fill(-1); }
  // Line i keeps the product's tax inclusion, tax class and reduced-rate flags.
  void StoreLineProduct(int i, const ProductRecord& product) {
    StoreLineKomi2(i, product.NSmsmKomi2);
    StoreLineTaxClass(i, product.NSmsmTax);
    StoreLineReducedTax(i, product.NSmsmReducedTaxHan, product.NSmsmReducedTaxShi);
  }
  // NSykdKomi of line i from the customer's tax inclusion: 1 included, 2 on top, any other
  // value the product's kept NSmsmKomi2.
  void SetLineKomi(int i, int16_t customerKan);

  // The limits of a typed unit price and quantity by the line's decimals; a count of decimals
  // outside the table leaves that limit as the caller set it.
  void GetLineValueLimits(int i, double& priceLimit, double& quantityLimit) const;
  // A quantity may not fall below what was already taken further (NSykdRuikei, by its sign).
  bool IsQuantityNotBelowRuikei(com::Currency quantity, int i) const;

  static size_t Index(int i);
  static size_t TaxIndex(int j);

 private:
  ShipmentSlipBlock& Block(ShipmentSlipBlock* block) {
    return block != nullptr ? *block : *working_;
  }
  void StampLine(ShipmentSlipLine& line) const;

  std::u16string loginUser_;
  std::unique_ptr<ShipmentSlipBlock> working_;
  std::unique_ptr<ShipmentSlipBlock> saved_;
  std::array<uint8_t, kLines> used_{};
  int usedCount_ = 0;
  std::array<int16_t, kLines> komi2_{};
  std::array<int16_t, kLines> productTax_{};
  std::array<int16_t, kLines> reducedHan_{};
  std::array<int16_t, kLines> reducedShi_{};
};

}  // namespace j9460
