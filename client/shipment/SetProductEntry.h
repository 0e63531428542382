// セット商品の入力 on the empty detail line under the cursor: the set the clerk picks in the
// dialog is written from that row on, one line per component, each filled from its product as
// if its code had been typed and its cases or quantity put through their commits. The rows below
// move down; a set with more components than the free rows at the end of the slip is refused by
// the dialog (message 1812), so no line is pushed off the slip.
#pragma once

#include <cstdint>
#include <span>

#include "client/common/SetProductDlg.h"
#include "client/slipkit/FormTypes.h"
#include "platform/ado/Recordset.h"

namespace slipkit {
struct ProductRecord;
}

namespace j9460 {

using ProductRecord = slipkit::ProductRecord;
class DetailCellCommit;
class ShipmentSlip;

class SetProductEntry {
 public:
  static constexpr uint32_t kCommand = 32793;

  struct Context {
    nuvclient::CNuvTbl2& grid;
    DetailCellCommit& commit;
  };

  explicit SetProductEntry(Context context) : c_(context) {}

  // The command: nothing without a current row or on a row that holds a product; after the
  // dialog the input is on the row's product code (or on the quantity a commit refused).
  void OnInputSethin();

  // The empty rows at the end of the slip, counted up to `row` (0 when the last row holds a
  // product).
  static int32_t FreeRows(const ShipmentSlip& slip, int32_t row);
  // The component as the product record a line is filled from.
  static ProductRecord ProductOf(const nuvclient::SetComponentLine& component);

  // The components written from `row` on: true, or false when a component's quantity was
  // refused (its quantity left 0, the components after it not written, the return to it posted).
  bool WriteSet(int32_t row, std::span<const nuvclient::SetComponentLine> components);

 private:
  ado::RecordsetPtr Condition() const;
  // Component `component` onto row `row`; false as WriteSet.
  bool WriteComponent(int32_t row, const nuvclient::SetComponentLine& component);
  void CommitLineQuantity(int32_t row, const nuvclient::SetComponentLine& component);
  void ShowWrittenRows(int32_t row, int32_t count);

  Context c_;
};

}  // namespace j9460
