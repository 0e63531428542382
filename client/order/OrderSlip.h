// The order slip in memory: the working block the form edits and its saved copy, which lines are
// in use, and the tax settings each line had when the form last showed it. Lines are numbered 0
// to 199; a number outside them is refused (std::out_of_range), never read past the block.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "client/order/OrderSlipBlock.h"
#include "platform/com/Currency.h"

namespace j5240 {

class OrderSlip {
 public:
  static constexpr int kLines = OrderSlipBlock::kLines;

  // What a reset block carries of the screen: its slip kind, its program id and the clerk.
  struct Identity {
    int16_t slipKind = 0;
    std::u16string programId;
    std::u16string loginUser;
  };

  // Refusals of a quantity on a bulk-order line, and of a line inserted into a full slip.
  static constexpr char kBulkSignText[] = "一括発注明細の数量の符号は変えられません。";
  static constexpr char kBulkRequiredText[] = "一括発注伝票は必要数以上の発注はできません。";
  static constexpr char kSlipFullText[] =
      "明細行がいっぱいのため、行を挿入できません。\r\n最終行を削除してから挿入してください。";

  OrderSlip();

  void SetIdentity(Identity identity) { identity_ = std::move(identity); }
  const Identity& identity() const { return identity_; }

  OrderSlipBlock& working() { return *working_; }
  const OrderSlipBlock& working() const { return *working_; }
  OrderSlipBlock& saved() { return *saved_; }
  // The working block becomes the saved copy (after a load, a registration or a deletion).
  void SaveSlip() { *saved_ = *working_; }
  // 1 when the working block differs from the saved copy in any field; the used flags and the
  // remembered tax settings are not part of it.
  int IsModified() const { return *working_ == *saved_ ? 0 : 1; }

  OrderSlipLine* GetLineRecord(int n) { return &working_->lines[Index(n)]; }
  void SetLineRecord(int n, const OrderSlipLine& line) { working_->lines[Index(n)] = line; }

  // A line is in use when its product kind or its quantity is not 0.
  int CountUsedLines();
  int SetLineUsed(int n);
  int usedCount() const { return usedCount_; }
  int32_t usedFlag(int n) const { return used_[Index(n)]; }
  void ClearUsedFlags();

  // Makes line n empty, moving lines n to 198 down. A block whose last line is in use has no
  // room: the insert is refused (false) and nothing moves, so no line is ever dropped. The moved
  // lines keep their server line numbers. `block` null means the working block.
  bool InsertLine(OrderSlipBlock* block, int n);
  // Removes line n, moving the lines after it up; line 199 becomes empty.
  void DeleteLine(OrderSlipBlock* block, int n);
  // The whole block empty for a new slip: kinds, today's date, the clerk and the program id.
  void ResetSlipBlock(OrderSlipBlock* block);
  // An empty line of this screen (the slip kind and today's input date).
  void ClearLine(OrderSlipLine& line) const;
  // Empties the header fields that come from the party.
  void ClearHeader();

  // The tax settings a line had when last shown, copied from the current values.
  void StoreLineTaxInclusion(int n) { komi_[Index(n)] = current_.komi; }
  int16_t GetLineTaxInclusion(int n) const { return komi_[Index(n)]; }
  void SetCurrentTaxInclusion(int16_t value) { current_.komi = value; }
  void StoreLineTaxClass(int n) { taxClass_[Index(n)] = current_.taxClass; }
  int16_t GetLineTaxClass(int n) const { return taxClass_[Index(n)]; }
  void SetCurrentTaxClass(int16_t value) { current_.taxClass = value; }
  void StoreLineReducedTaxFlags(int n);
  int16_t GetLineSalesReducedFlag(int n) const { return reducedHan_[Index(n)]; }
  int16_t GetLinePurchaseReducedFlag(int n) const { return reducedShi_[Index(n)]; }
  void SetCurrentReducedTaxFlags(int16_t sales, int16_t purchase);
  // Every line not yet shown (-1); the other remembered settings stay.
  void ForgetTaxInclusions() { komi_.fill(-1); }

  // How far the slip on screen may be changed (the edit states of ScreenConstants.h).
  int16_t editState() const { return editState_; }
  void SetEditState(int16_t state) { editState_ = state; }

  // 1 when the slip was approved (a check date and a checking user).
  int IsApprovedSlip() const;
  // The refusal of `newQuantity` against a bulk-order line's required quantity, null when it is
  // accepted (any slip but a bulk order accepts everything).
  const char* BulkOrderRefusal(com::Currency newQuantity, com::Currency required) const;

  static size_t Index(int n);

 private:
  struct Current {
    int16_t komi = 0;
    int16_t taxClass = 0;
    int16_t reducedHan = 0;
    int16_t reducedShi = 0;
  };

  OrderSlipBlock& Block(OrderSlipBlock* block) { return block != nullptr ? *block : *working_; }

  Identity identity_;
  std::unique_ptr<OrderSlipBlock> working_;
  std::unique_ptr<OrderSlipBlock> saved_;
  std::array<int32_t, kLines> used_{};
  int usedCount_ = 0;
  std::array<int16_t, kLines> komi_{};
  std::array<int16_t, kLines> taxClass_{};
  std::array<int16_t, kLines> reducedHan_{};
  std::array<int16_t, kLines> reducedShi_{};
  Current current_;
  int16_t editState_ = 0;
};

}  // namespace j5240
