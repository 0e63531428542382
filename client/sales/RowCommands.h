// The commands on whole detail rows: copy the selected rows to the clipboard, insert an empty
// row, delete the selected rows, and the check before registration that every line with a
// product carries its code.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "client/slipkit/FormTypes.h"

namespace j6360 {

class InputOrder;

class CJ6360Doc;

class RowCommands {
 public:
  // What the part uses of the form: the window, the state it reads and the parts and view
  // functions it calls (the view binds them; a part made later is reached through its owner).
  struct Context {
    // The form window: its controls, messages and frame.
    ui::CWnd& form;
    // The clerk's item order.
    InputOrder& order;
    // The document's rows into the grid (-1: all) and the totals below it.
    std::function<void(int32_t row)> showRows;
    std::function<void()> showTotals;
  };

  // The text shown when a selected line comes from an approved or cancelled source slip, or the
  // servers do not let its source's lines go.
  static constexpr char kRefusedText[] =
      "選択した明細行は承認もしくは取消処理された伝票から作成されたものを含むため削除はできません"
      "。";

  RowCommands(Context context, CJ6360Doc& doc, nuvclient::CNuvTbl2& grid);

  void Copy();
  void Insert();
  void Delete();
  // False when a line has a product but no product code: the cursor is put on that code.
  bool CheckProductCodes();

 private:
  // The selected rows, clamped to the slip; false when nothing usable is selected. Selection
  // also resets a range selection.
  bool SelectedRows(int32_t& first, int32_t& last) const;
  bool Selection(int32_t& first, int32_t& last);
  bool LinkedToClosedSource(int32_t first, int32_t last) const;
  bool ServersRefuse(int32_t first, int32_t last);
  bool AnyUsed(int32_t first, int32_t last) const;
  void ShowAgain(int32_t first);

  Context c_;
  CJ6360Doc& doc_;
  nuvclient::CNuvTbl2& grid_;
};

}  // namespace j6360
