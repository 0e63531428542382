// A detail cell the clerk changed, taken into the slip by its column: the texts stored as typed,
// the shipment instruction of a line from an order, cases and quantities (the limit of a line of
// an approved order and the lines whose product has an expansion formula among them), and the
// price, amount and code cells handed to their own commits. A refused value is put back into its
// cell and the input returns to it once the grid has finished its own move (message 0x7F1).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/shipment/LineCodeCommit.h"
#include "client/shipment/LineEntry.h"
#include "client/shipment/LinePriceCommit.h"
#include "client/shipment/ProductEntry.h"
#include "client/shipment/QuantityCommit.h"
#include "platform/com/Variant.h"

namespace j9460 {

class DetailCellCommit {
 public:
  // The view's own message: the input returns to the refused cell.
  static constexpr uint32_t kMsgReturnToCell = 0x7F1;
  static constexpr int32_t kZeroQuantity = 1800;
  static constexpr int32_t kPartialNotGoods = 2922;
  static constexpr char kPartialFormulaText[] =
      "計算式が設定されているため一部出荷は指示できません。";
  static constexpr char kCorrectionApprovedText[] =
      "選択した明細行は承認済みの受注伝票から作成されたため訂正出荷は出来ません。";
  static constexpr char kOverBacklogText[] =
      "選択した明細行は承認済みの受注伝票から作成されたため受注残以上の数の登録はできません。";
  // More than an unapproved order has left raises the order's own quantity: asked first.
  static constexpr char kRaiseOrderQuestion[] =
      "受注残を超える数量です。受注伝票の数量を増やして出荷してよろしいですか？";

  explicit DetailCellCommit(LineEntry::Context context);

  // The input item of the detail column `key`; 0 for a column that is none.
  static int32_t ItemOfColumn(std::string_view key);

  // The grid's change of (`key`, `row`) from `old` to `value`; `sixth` is the event's flag (0:
  // the commit does not move the cursor), `shift` whether Shift was held. `value` leaves as the
  // cell is to hold it.
  void OnDetailCellCommit(const std::string& key, int32_t row, const com::Variant& old,
                          com::Variant& value, int32_t sixth, bool shift);
  // Message 0x7F1.
  void OnReturnToCell() { entry_.TakeReturn(); }

  // The column of the item that had the input last, the last old value, and the flags the
  // grid's events and the register command read.
  int32_t prevItem() const { return prevItem_; }
  const com::Variant& lastOldValue() const { return lastOld_; }
  bool commitNoMove() const { return commitNoMove_; }
  void ClearCommitNoMove() { commitNoMove_ = false; }
  bool correctionRefused() const { return correctionRefused_; }
  // Set by the reference command before it presses a cell's button: a refused code returns at
  // once.
  void SetReferenceCommit(bool on) { refCommit_ = on; }
  // A reset forgets a pending return and the reference flag.
  void Reset();
  // The document is closing: commits are not taken.
  void SetClosing(bool closing) { closing_ = closing; }

  LineEntry& entry() { return entry_; }
  LinePriceCommit& prices() { return prices_; }
  QuantityCommit& quantities() { return quantities_; }
  ProductEntry& products() { return products_; }
  LineCodeCommit& codes() { return codes_; }

 private:
  void Commit(const std::string& key, int32_t row, const com::Variant& old,
              const com::Variant& value, int32_t sixth, bool shift);
  void Instruction(int32_t row, const com::Variant& old, const com::Variant& value);
  bool CodeCell(const std::string& key, int32_t row, const com::Variant& old,
                const com::Variant& value);
  void PiecesPerCase(int32_t row, const com::Variant& old, const com::Variant& value);
  void Quantity(int32_t row, const com::Variant& old, const com::Variant& value, int32_t sixth,
                bool shift);
  void BacklogLimit(const char* key, int32_t row, const com::Variant& old,
                    const com::Variant& value);
  void FormulaLine(const std::string& key, int item, int32_t row, const com::Variant& old);

  LineEntry entry_;
  LinePriceCommit prices_;
  QuantityCommit quantities_;
  ProductEntry products_;
  LineCodeCommit codes_;
  com::Variant lastOld_;
  int32_t prevItem_ = 0;
  bool commitNoMove_ = false;
  bool correctionRefused_ = false;
  bool refCommit_ = false;
  bool closing_ = false;
};

}  // namespace j9460
