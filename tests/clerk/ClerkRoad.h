// The fixture of a clerk's road: a desk (Desk.h) per test, steps that press keys and check
// where the keyboard went after every one, a picture of every step, and the book check at the
// end of every road.
//
// How a road reads (see README.md):
//   Open("J6360", Field("伝　区"));
//   Type("0", Field("伝　区"));
//   Key("Return", Field("売　上　日"));
//   Key("Return", Cell("SCODE", 0));
//   Key("F12", Box("登録しますか？", "はい"));
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clerk/Desk.h"

namespace clerk {

// Where the keyboard is expected after a step.
struct Where {
  enum class Kind { kField, kCell, kBox, kAsked, kMenu, kMenuBar, kScreens, kInDialog, kAny };
  Kind kind = Kind::kAny;
  // the field's caption, the cell's key, the box's text, the menu item, the open screens
  std::string name;
  int row = 0;         // a cell's row
  std::string button;  // the box's focused button
  std::string dialog;  // the title of the dialog a control is in

  std::string Describe() const;
  // Whether `state` shows the keyboard there; false also when the client did not settle.
  bool Matches(const FocusState& state) const;
};

// A header field or control, by the caption a clerk reads beside it (a button by its text).
Where Field(std::string caption);
// A grid cell by its column key and row.
Where Cell(std::string key, int row);
// A message box or question by its text, with `button` focused.
Where Box(std::string text, std::string button);
// A message box or question by its text, whichever control has the keyboard.
Where Asked(std::string text);
// The control `caption` of the open dialog titled `dialog`, with the keyboard on it.
Where InDialog(std::string dialog, std::string caption);
// The control `caption` of a screen's condition form (条件指示: the lists' and the slips' search).
Where InConditionForm(std::string caption);
// An open menu with `item` highlighted (its text as the menu shows it, "&" marks included).
Where Menu(std::string item);
// The menu bar worked by keys, no menu open, with `title` highlighted ("操作(&O)").
Where MenuBar(std::string title);
// No box and no menu open, with the screens `open` open ("J6360,J6390"; "" for none).
Where Screens(std::string open);

class ClerkRoad : public ::testing::Test {
 protected:
  void SetUp() override;
  // The group the site is set up for (nuvo-host setup --clerks-group); none by default.
  virtual std::string ClerksGroup() const { return {}; }
  // Ends the desk after the book check.
  void TearDown() override;

  // Opens the screen `programId` in the client host (after the screens `before`, which stay open
  // behind it); the keyboard must be at `start`.
  FocusState Open(const std::string& programId, const Where& start,
                  const std::vector<std::string>& before = {});
  // Presses `chords` (xdotool's names, space separated) and checks the keyboard is at `then`.
  FocusState Key(const std::string& chords, const Where& then);
  // Presses a key of the window manager's own (Desk::WindowManagerKey: "alt+F4", "alt+Tab") and
  // checks the keyboard is at `then`.
  FocusState WindowKey(const std::string& chord, const Where& then);
  // Types `text` and checks the keyboard is at `then` (the text shows there).
  FocusState Type(const std::string& text, const Where& then);

  // From `cell` being typed: Alt+O opens the 操作 menu on `firstItem`, Escape closes it onto the
  // menu bar and Escape again gives the cell back as it was left, `typed` in it and the caret
  // after it; `more` typed there follows it.
  void EscapeTheMenuFrom(const Where& cell, const std::string& firstItem, const std::string& typed,
                         const std::string& more);
  // Presses Tab until the keyboard is on the control showing `text` in the box `box` (a dialog
  // whose tab order the road need not spell out), at most `limit` times; every press must leave
  // the keyboard in the box.
  FocusState TabTo(const std::string& box, const std::string& text, int limit);
  // Import lines of `slips` one-line slips numbered from 1, dated 2024/05/15: sales of customer
  // C002 (two tissues at 400), purchases from supplier S001 (two tissues at 300).
  static std::string SalesLines(int slips);
  static std::string PurchaseLines(int slips);
  // Two shipment slips (the purchase side's 出荷伝票): to C002 of five shelf boards at 300 on two
  // lines, to C001 of one storage kit at 2000.
  static std::string ShipmentLines();
  // The clerk imports `lines` on `programId` (JX500 or PX500) by keys: the entry `arrows` below
  // the pane's first one, the file named, checked and transferred; then the client ends.
  void ImportByKeys(const std::string& programId, const std::string& arrows,
                    const std::string& lines);
  // nuvo-host run on the site before the client starts: the main job registers the sample
  // company's slips (a sales slip, approved and billed, and a shipment slip among them).
  void RunMainJob();
  // Opens the sales slip screen (J6360) and types a credit sale of the sample company for
  // 東京商店 (C001) on 2026/03/16: two products with their quantities, P001 × 3 and P002 × 5.
  // The keyboard ends on the unit cell of the second line.
  void TypeSalesSlip();
  // The same slip typed on the sales slip screen's new form, the keyboard on its first field.
  void TypeSalesSlipOnTheForm();
  // Its header alone, from the first field of the form into the grid's first product code.
  FocusState TypeSalesSlipHeader();
  // From the first field of the form: a credit sale for 東京商店 (C001) dated `date` (YYYYMMDD),
  // the keyboard on 受注番号.
  void TypeSalesSlipToItsOrderNumber(const char* date);
  // From a new order's date on the order screen (J5240): 東京商店 (C001), `quantity` of
  // `product` (two of P001 unless told); the keyboard ends on the line's unit cell.
  void TypeAnOrderFromItsDate(const char* product = "P001", const char* quantity = "2");

  // Another program holding the site database's write lock until LetGo (at most 30 s, however
  // slow the machine is); it waits its turn first, should the client be writing just then.
  struct DatabaseHold {
    std::string release;  // the file whose making lets the holder go
    std::unique_ptr<Process> writer;
  };
  DatabaseHold HoldTheDatabase();
  void LetGo(DatabaseHold& hold);

  Desk& desk() { return *desk_; }
  using Rows = std::vector<std::vector<std::string>>;
  // The rows of `query` on the site's database.
  Rows Sql(const std::string& query) const { return desk_->Sql(query); }
  // The rows of `query` once there are at least `count` (a slip is stored in the background
  // after the clerk registered it); what there is after a bounded wait.
  Rows SqlOnce(const std::string& query, size_t count) const;
  // The screen once the keyboard is on the control `caption` (a dialog takes it from the window
  // manager a moment after it shows); the last look after 10 s, as a clerk waits for a window.
  FocusState FocusedOn(const std::string& caption);
  // The text of the file a print went to, as the status bar of `state` names it ("印刷しました：
  // <path>"); its pages are kept as pictures beside the steps'. A failure when none is named.
  std::string PrintedText(const FocusState& state);
  // The words after `label` on each line of a print's `text` that holds it.
  static Rows FiguresAfter(const std::string& text, const std::string& label);

 private:
  FocusState Check(const std::string& step, const FocusState& settled, const Where& then);
  // `state`, or a later look once `shown` holds; the last look after 10 s.
  FocusState LookUntil(FocusState state, const std::function<bool(const FocusState&)>& shown);

  std::unique_ptr<Desk> desk_;
};

}  // namespace clerk
