// Helpers of the units on the open sales slip form: keys sent to the widget that has the focus,
// and, by code, a header item or a grid cell entered (the input order and the cursor set as a
// click would set them: units of what follows, not the clerk's road there, which the clerk suite
// walks by keys), the grid's cells read back, and the message boxes the form showed read back as
// their message numbers or texts. Each step handles the events it posts before the next one.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/sales/CellMoves.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/ui/Interaction.h"
#include "tests/support/UiTestSupport.h"

namespace sales_test {

// Types `text` into the widget that has the focus.
inline void TypeKeys(const std::string& text) {
  nuvo_test::TypeText(QApplication::focusWidget(), text);
  nuvo_test::ProcessEvents();
}

// Types `text` a character at a time, each into the widget that has the focus by then (a cell
// that commits on its own moves the focus while the clerk types on).
inline void TypeEachKey(const std::string& text) {
  for (const QChar c : QString::fromStdString(text))
    TypeKeys(QString(c).toStdString());
}

inline void PressKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, mods);
  nuvo_test::ProcessEvents();
}

// The master reference window open now (its title names 参照), or null.
inline QWidget* ReferenceWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle().contains(QString::fromUtf8("参照")))
      return w;
  return nullptr;
}

// Takes the record the open reference window stands on, with Enter; the window goes.
inline void TakeReference() {
  QWidget* window = ReferenceWindow();
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  nuvo_test::ProcessEvents();
  PressKey(Qt::Key_Return);
  ASSERT_EQ(ReferenceWindow(), nullptr);
}

// Closes the open reference window, if any, without a choice.
inline void CloseReference() {
  if (QWidget* window = ReferenceWindow()) {
    window->close();
    nuvo_test::ProcessEvents();
  }
}

// The codes the open reference window lists, in its order; none without a window.
inline std::vector<std::string> ReferenceCodes() {
  const QWidget* window = ReferenceWindow();
  return window != nullptr ? nuvo_test::ListedCodes(*window) : std::vector<std::string>{};
}

// Enters header item `item` by code (the input order set and the field entered), as a click on
// its field would.
inline void EnterHeaderItem(j6360::J6360Form& view, int32_t item) {
  view.inputOrder().curItem = item;
  view.headerNavigation().EnterHeaderField();
  nuvo_test::ProcessEvents();
}

// A new slip whose number is typed, as for the typed-number classes, dated `date`: the header's
// state and dates set by code.
inline void StartTypedNumberSlip(j6360::J6360Form& view, int32_t date) {
  view.headerState().autoNumber = false;
  view.SetDlgItemText(19101, "");
  view.ShowDefaultDates(date);
}

// Slip number 7 and customer C001 set into the header's fields by code and the walk moved on past
// the customer by code (a unit of what the header holds then; the clerk's typing is the clerk
// suite's road).
inline void TypeSlipNumberAndCustomer(j6360::J6360Form& view) {
  view.SetDlgItemText(19101, "7");
  view.SetDlgItemText(19099, "C001");
  EnterHeaderItem(view, j6360::kItemCustomer);
  view.headerNavigation().MoveHeaderItem(1);
  nuvo_test::ProcessEvents();
}

// Puts the input on cell `key` of `row` of the detail grid by code (SetCurCell and the input
// order), as a click on the cell would once the header is left: a unit of the cell's behaviour,
// not the clerk's walk to it.
inline void EnterGridCell(j6360::J6360Form& view, const char* key, int32_t row) {
  nuvclient::CNuvTbl2& grid = *view.detailGrid();
  grid.SetFocus();
  nuvo_test::ProcessEvents();
  ASSERT_TRUE(grid.SetCurCell(0, key, row));
  for (int32_t code = j6360::kItemFirstColumn; code <= j6360::kItemLastColumn; ++code)
    if (j6360::ColumnKey(code) == key)
      view.inputOrder().curItem = code;
  view.cellMoves().curColumn = key;
  view.cellMoves().curRow = row;
  nuvo_test::ProcessEvents();
}

// Cell `key` of `row` as text; "" when it is empty or holds no text.
inline std::string CellText(nuvclient::CNuvTbl2& grid, const char* key, int32_t row) {
  com::Variant text;
  const com::Variant value = grid.GetCellValue(0, key, row);
  if (value.IsEmpty() || com::FAILED(value.ChangeType(com::VT_BSTR, text)))
    return "";
  return text.bstr();
}

// Cell `key` of `row` as a number; 0 when it is empty or holds none.
inline com::Currency CellNumber(nuvclient::CNuvTbl2& grid, const char* key, int32_t row) {
  com::Variant number;
  const com::Variant value = grid.GetCellValue(0, key, row);
  if (value.IsEmpty() || com::FAILED(value.ChangeType(com::VT_CY, number)))
    return {};
  return number.cy();
}

// The grid's current cell as "KEY@row".
inline std::string CurrentCell(nuvclient::CNuvTbl2& grid) {
  int32_t row = -1;
  const std::string key = grid.GetCurCell(&row, nullptr);
  return key + "@" + std::to_string(row);
}

// The boxes shown, in order, each as the number of `known` whose text it shows, `none` for a
// text of none of them.
inline std::vector<int32_t> MessageNumbers(const std::vector<ui::MessageBoxRequest>& boxes,
                                           const std::vector<int32_t>& known, int32_t none = 0) {
  std::vector<int32_t> numbers;
  for (const auto& box : boxes) {
    int32_t found = none;
    for (const int32_t n : known)
      if (box.text == nuvclient::CUtility::LoadMessageText(n))
        found = n;
    numbers.push_back(found);
  }
  return numbers;
}

// The texts of the boxes shown, in order.
inline std::vector<std::string> BoxTexts(const std::vector<ui::MessageBoxRequest>& boxes) {
  std::vector<std::string> texts;
  for (const auto& box : boxes)
    texts.push_back(box.text);
  return texts;
}

}  // namespace sales_test
