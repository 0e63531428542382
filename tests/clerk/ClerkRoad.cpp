/*
 * Drives the client by keystrokes the way a clerk would, and tests after each step where the
 * keyboard ended up. A road names the expected spot with a Where, sends keys through the Desk that
 * SetUp makes, and Check polls the screen until the spot matches or time runs out, then takes a
 * picture. On top of those steps sit longer ones that fill in slips, import files, hold the
 * database and read printed output. They share the one desk, and many begin where an earlier step
 * left the keyboard, so their order matters. TearDown checks the books before the desk goes.
 */
#include "clerk/ClerkRoad.h"

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace clerk {

// The braces fill Where by position: kind, name, row, button, dialog. Reordering its members would
// break these makers, and Matches and Describe read name differently for each kind. Field("") is a
// real expectation: a focused control whose caption is empty.
Where Field(std::string caption) {
  return {Where::Kind::kField, std::move(caption), 0, {}};
}

Where Cell(std::string key, int row) {
  return {Where::Kind::kCell, std::move(key), row, {}};
}

Where Box(std::string text, std::string button) {
  return {Where::Kind::kBox, std::move(text), 0, std::move(button)};
}

Where Asked(std::string text) {
  return {Where::Kind::kAsked, std::move(text), 0, {}};
}

Where Menu(std::string item) {
  return {Where::Kind::kMenu, std::move(item), 0, {}};
}

Where MenuBar(std::string title) {
  return {Where::Kind::kMenuBar, std::move(title), 0, {}};
}

Where InDialog(std::string dialog, std::string caption) {
  return {Where::Kind::kInDialog, std::move(caption), 0, {}, std::move(dialog)};
}

Where InConditionForm(std::string caption) {
  return InDialog("条件指示", std::move(caption));
}

Where Screens(std::string open) {
  return {Where::Kind::kScreens, std::move(open), 0, {}};
}

// Words the expectation for the failure message in Check. The kAny case leaves the switch and ends
// at "anywhere".
std::string Where::Describe() const {
  switch (kind) {
    case Kind::kField:
      return "the field " + name;
    case Kind::kCell:
      return "the cell " + name + " of row " + std::to_string(row);
    case Kind::kBox:
      return "the box \"" + name + "\" on " + button;
    case Kind::kAsked:
      return "the box \"" + name + "\"";
    case Kind::kMenu:
      return "the menu item " + name;
    case Kind::kMenuBar:
      return "the menu bar on " + name;
    case Kind::kScreens:
      return "no box or menu, with the screens \"" + name + "\" open";
    case Kind::kInDialog:
      return "the control " + name + " of the dialog " + dialog;
    case Kind::kAny:
      break;
  }
  return "anywhere";
}

// Compares one look at the screen with the expected spot. An unsettled state matches nothing, not
// even kAny, so LookUntil keeps looking while the client is still at work.
bool Where::Matches(const FocusState& state) const {
  if (state.Get("settled") != "yes")
    return false;
  switch (kind) {
    case Kind::kField:
      // A control must have the keyboard: between a dialog's close and the window manager's
      // activation of the screen there is none, and an uncaptioned field would match that.
      return !state.HasBox() && !state.InGrid() && state.Has("focus.caption") &&
             state.Get("focus.caption") == name;
    // The row is compared as decimal text, so row 0 needs grid.row to be "0".
    case Kind::kCell:
      return !state.HasBox() && state.Get("grid.key") == name &&
             state.Get("grid.row") == std::to_string(row);
    case Kind::kBox:
      return state.HasBox() && state.Get("modal.text") == name &&
             state.Get("modal.button") == button;
    // Unlike kBox, this leaves the focused button out, for roads that care only about which box is
    // up.
    case Kind::kAsked:
      return state.HasBox() && state.Get("modal.text") == name;
    case Kind::kMenu:
      return state.Get("popup.item") == name;
    // With a popup open the bar doesn't count, which tells the first Escape out of a menu from the
    // menu itself.
    case Kind::kMenuBar:
      return !state.Has("popup") && state.Get("menubar") == name;
    case Kind::kScreens:
      return !state.HasBox() && !state.Has("popup") && state.Get("screens") == name;
    case Kind::kInDialog:
      // A closed message box hands the dialog its keyboard back a moment later.
      return state.Get("modal") == dialog && state.Has("focus.caption") &&
             state.Get("focus.caption") == name;
    case Kind::kAny:
      break;
  }
  return true;
}

// Each test gets its own picture folder, named suite.test, under the root. An empty
// NUVO_CLERK_PICTURES counts as unset and falls back to NUVO_CLERK_OUTPUT.
void ClerkRoad::SetUp() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // NUVO_CLERK_PICTURES moves the pictures elsewhere (copies of one road run side by side).
  const char* root = std::getenv("NUVO_CLERK_PICTURES");
  const std::filesystem::path folder =
      std::filesystem::path(root != nullptr && *root != '\0' ? root : NUVO_CLERK_OUTPUT) /
      (std::string(test->test_suite_name()) + "." + test->name());
  desk_ = std::make_unique<Desk>(folder, ClerksGroup());
}

// GoogleTest runs this even when SetUp failed, so the desk may not exist. The books are checked
// through the desk, hence before the reset.
void ClerkRoad::TearDown() {
  if (desk_ == nullptr)
    return;
  // Whatever the road did, the books add up afterwards.
  const RunResult books = desk_->CheckBooks();
  EXPECT_EQ(books.exitCode, 0) << "nuvo-host check-books:\n" << books.output;
  desk_.reset();
}

FocusState ClerkRoad::Open(const std::string& programId, const Where& start,
                           const std::vector<std::string>& before) {
  return Check("open " + programId, desk_->Open(programId, before), start);
}

// Sends the chords, then waits for the keyboard to reach the given spot. The chords also name the
// step in the picture and in the failure message.
FocusState ClerkRoad::Key(const std::string& chords, const Where& then) {
  return Check(chords, desk_->Key(chords), then);
}

FocusState ClerkRoad::WindowKey(const std::string& chord, const Where& then) {
  return Check(chord, desk_->WindowManagerKey(chord), then);
}

FocusState ClerkRoad::Type(const std::string& text, const Where& then) {
  return Check("type " + text, desk_->Type(text), then);
}

// Goes from a half-typed cell into the menu and back, and tests that the edit survives. The first
// Escape closes the popup but leaves the keyboard on the menu bar; the second returns it to the
// cell. Typing must then append: with typed "12" and more "3" the cell has to show "123", not "3".
void ClerkRoad::EscapeTheMenuFrom(const Where& cell, const std::string& firstItem,
                                  const std::string& typed, const std::string& more) {
  EXPECT_EQ(desk().Look().Get("focus.text"), typed);
  Key("alt+o", Menu(firstItem));
  Key("Escape", MenuBar("操作(&O)"));
  EXPECT_EQ(Key("Escape", cell).Get("focus.text"), typed);
  EXPECT_EQ(Type(more, cell).Get("focus.text"), typed + more);
}

// Presses Tab until the focused control shows the text, at most limit times, and not at all if it
// is there already. The keyboard must stay inside the box after each Tab. Running out of presses
// fails the test, but the last state is still returned.
FocusState ClerkRoad::TabTo(const std::string& box, const std::string& text, int limit) {
  FocusState state = desk_->Look();
  for (int i = 0; i < limit && state.Get("focus.text") != text; ++i) {
    state = desk_->Key("Tab");
    const std::filesystem::path picture = desk_->Picture("Tab to " + text);
    EXPECT_EQ(state.Get("modal"), box)
        << "after Tab the keyboard left the box " << box << " (" << picture.string() << "):\n"
        << state.Describe();
  }
  EXPECT_EQ(state.Get("focus.text"), text) << state.Describe();
  return state;
}

// Builds one CSV line per slip, numbered from 1 in the fifth field: SalesLines(2) gives slips 1
// and 2, and 0 gives an empty string. The commas fix each value's column, so none may be dropped.
std::string ClerkRoad::SalesLines(int slips) {
  std::string lines;
  for (int n = 1; n <= slips; ++n) {
    lines += "3,0,20240515,," + std::to_string(n) +
             ",C002,,,,,,,,,,,0002,,201,,,,,,,,,,,,,P004,0,,,,ティッシュ,,,,0000,0,,,2,,400,,800,"
             ",,,,,,,,,,10,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n";
  }
  return lines;
}

// Works like SalesLines with another column layout: here the slip number is the sixth field.
std::string ClerkRoad::PurchaseLines(int slips) {
  std::string lines;
  for (int n = 1; n <= slips; ++n) {
    lines += "3,0,0,20240515,," + std::to_string(n) +
             ",S001,,,,,,,,,,0003,,201,,,,,,,,P004,0,,,,ティッシュ,,,,0000,0,,,2,,300,600,,,,,,"
             "10,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n";
  }
  return lines;
}

// Three lines but two numbers in the third field: the first two lines share 1 and C002, the last
// has 2 and C001.
std::string ClerkRoad::ShipmentLines() {
  return "1,20240515,1,C002,,,,,,,,山田様,0002,,201,,,,P008,0,,,棚板,,,,0000,,,2,,300,600,,,,,,,,,,"
         ",,,,,,,,,,,,,,,,,,,,,,,\r\n"
         "1,20240515,1,C002,,,,,,,,,0002,,201,,,,P008,0,,,棚板,,,,0000,,,3,,300,900,,,,,,,,,,,,,,,,"
         ",,,,,,,,,,,,,,,,,\r\n"
         "1,20240515,2,C001,,,,,,,,,0002,,201,,,,P007,0,,,収納棚キット,,,,0000,,,1,,2000,2000,,,,,,"
         ",,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n";
}

// Writes the lines to a file in the desk's home, then imports it through the program's form. Empty
// arrows keep the index entry the form opens with. The client has ended afterwards, so a road must
// Open a program before sending more keys. A failed ASSERT leaves only this helper, not the
// calling test.
void ClerkRoad::ImportByKeys(const std::string& programId, const std::string& arrows,
                             const std::string& lines) {
  const std::string path = desk_->home() + "/import-" + programId + ".csv";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // client is told its path. Binary mode keeps the \r\n endings as written.
  std::ofstream(path, std::ios::binary) << lines;
  const Where file = Field("汎用データ・ファイル名(Y)");
  Open(programId, file);
  if (!arrows.empty()) {
    Key("F6", Field(""));  // the index pane has no caption
    Key(arrows, Field(""));
    Key("Tab", file);
  }
  Type(path, file);
  Key("alt+x", Box("", "転送する(A)..."));
  Key("alt+a", Box("", "OK"));
  Key("Return", Field("実行(X)..."));
  // Ends the client and waits for it; exit code 0 shows it shut down in order rather than dying
  // from the signal.
  desk_->SignalClient(SIGTERM);
  ASSERT_EQ(desk_->ClientExit(std::chrono::seconds(30)), 0) << desk_->ClientLog();
}

void ClerkRoad::RunMainJob() {
  const RunResult job = clerk::Run({{NUVO_HOST_PATH, "run"}}, std::chrono::seconds(120));
  ASSERT_EQ(job.exitCode, 0) << "nuvo-host run:\n" << job.output;
}

// Expects the keyboard in the date field and leaves the date as it is. Type keeps the keyboard in
// place and Return moves it on, so each stop is checked in turn. It ends in TANI of row 0, with
// the quantity entered and nothing saved.
void ClerkRoad::TypeAnOrderFromItsDate(const char* product, const char* quantity) {
  Key("Return", Field("得意先コード"));
  Type("C001", Field("得意先コード"));
  for (const char* next : {"見積番号", "直送先コード", "先方担当者", "担当者", "部　門",
                           "プロジェクト2", "プロジェクト３", "摘　要"})
    Key("Return", Field(next));
  Key("Return", Cell("SCODE", 0));
  Type(product, Cell("SCODE", 0));
  for (const char* next : {"HINMEI", "PROJECT", "SOUKO", "IRISU", "HAKOSU", "SURYO"})
    Key("Return", Cell(next, 0));
  Type(quantity, Cell("SURYO", 0));
  Key("Return", Cell("TANI", 0));
}

void ClerkRoad::TypeSalesSlip() {
  Open("J6360", Field("伝　区"));
  TypeSalesSlipOnTheForm();
}

void ClerkRoad::TypeSalesSlipOnTheForm() {
  TypeSalesSlipHeader();
  Type("P001", Cell("SCODE", 0));
  Key("Return", Cell("SOUKO", 0));
  Key("Return", Cell("KU", 0));
  Key("Return", Cell("IRISU", 0));
  Key("Return", Cell("HAKOSU", 0));
  Key("Return", Cell("HINMEI", 0));
  Key("Return", Cell("SURYO", 0));
  Type("3", Cell("SURYO", 0));
  Key("Return", Cell("TANI", 0));
  Key("Return", Cell("TANKA", 0));
  Key("Return", Cell("GENTANKA", 0));
  Key("Return", Cell("ARARI", 0));
  Key("Return", Cell("RIEKIRITSU", 0));
  Key("Return", Cell("BIKOU", 0));
  Key("Return", Cell("HKAKAKU", 0));
  Key("Return", Cell("NYUKA", 0));
  Key("Return", Cell("ZEIKUBUN", 0));
  // Return in the last column of row 0 moves to the first column of row 1.
  Key("Return", Cell("SCODE", 1));
  Type("P002", Cell("SCODE", 1));
  Key("Return", Cell("SOUKO", 1));
  Key("Return", Cell("KU", 1));
  Key("Return", Cell("IRISU", 1));
  Key("Return", Cell("HAKOSU", 1));
  Key("Return", Cell("HINMEI", 1));
  Key("Return", Cell("SURYO", 1));
  Type("5", Cell("SURYO", 1));
  Key("Return", Cell("TANI", 1));
}

// Stops in 受注番号 with nothing typed there, so a caller can enter an order number or pass over it as
// TypeSalesSlipHeader does.
void ClerkRoad::TypeSalesSlipToItsOrderNumber(const char* date) {
  Type("0", Field("伝　区"));
  Key("Return", Field("売　上　日"));
  Type(date, Field("売　上　日"));
  Key("Return", Field("請　求　日"));
  Key("Return", Field("得意先コード"));
  Type("C001", Field("得意先コード"));
  Key("Return", Field("見積番号"));
  Key("Return", Field("受注番号"));
}

FocusState ClerkRoad::TypeSalesSlipHeader() {
  TypeSalesSlipToItsOrderNumber("20260316");
  Key("Return", Field("出荷番号"));
  Key("Return", Field("直送先コード"));
  Key("Return", Field("先方担当者"));
  Key("Return", Field("担当者"));
  Key("Return", Field("部　門"));
  Key("Return", Field("摘　要"));
  Key("Return", Field("分類コード"));
  Key("Return", Field("伝票区分"));
  return Key("Return", Cell("SCODE", 0));
}

// Starts a second process that keeps the database locked until LetGo, and returns once the lock is
// seen to be held. The caller must keep the returned hold, since it owns that process.
ClerkRoad::DatabaseHold ClerkRoad::HoldTheDatabase() {
  const std::string database = desk_->home() + "/nuvo.db";
  // Tries to start a write of its own: sqlite3 exits with an error while another connection holds
  // the lock. If it does get the lock, the ROLLBACK gives it straight back.
  const auto locked = [&] {
    return clerk::Run({{"sqlite3", database, "BEGIN IMMEDIATE;", "ROLLBACK;"}},
                      std::chrono::seconds(20))
               .exitCode != 0;
  };
  DatabaseHold hold{desk_->home() + "/release-the-writer", nullptr};
  // A refused command ends sqlite3: the holder waits its turn first.
  hold.writer = std::make_unique<Process>(
      Command{{"sqlite3", database, ".timeout 10000", "BEGIN EXCLUSIVE;",
               ".shell i=0; while [ ! -e '" + hold.release +
                   "' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done",
               "ROLLBACK;"}});
  // Also stops when the holder has exited, or a failed sqlite3 would keep this waiting forever.
  while (!locked() && !hold.writer->Exited())
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(hold.writer->Exited()) << "the database was never held";
  return hold;
}

// Only the file's existence matters to the holder, not its contents. Waiting for the exit means
// the lock is gone when this returns.
void ClerkRoad::LetGo(DatabaseHold& hold) {
  std::ofstream(hold.release) << "";
  ASSERT_TRUE(hold.writer->WaitExit(std::chrono::seconds(20)).has_value());
}

// Repeats the query until it yields at least count rows, for up to 20 seconds. After that it
// returns what there is, perhaps fewer, without failing the test: the caller has to check.
ClerkRoad::Rows ClerkRoad::SqlOnce(const std::string& query, size_t count) const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  Rows rows = Sql(query);
  while (rows.size() < count && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    rows = Sql(query);
  }
  return rows;
}

// Tests the given state first, so a match costs no further look. On timeout it returns the last
// state unmatched and records no failure; judging it is left to the caller.
FocusState ClerkRoad::LookUntil(FocusState state,
                                const std::function<bool(const FocusState&)>& shown) {
  // A window just opened gets the keyboard from the window manager, a process of its own: look
  // again for a while, as a clerk waits for a window to come up.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!shown(state) && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    state = desk_->Look();
  }
  return state;
}

// Waits for the caption alone: it neither requires a settled state nor fails the test on timeout.
FocusState ClerkRoad::FocusedOn(const std::string& caption) {
  return LookUntil(desk_->Look(),
                   [&](const FocusState& state) { return state.Get("focus.caption") == caption; });
}

// Takes the PDF's name from the status bar, pictures its pages and returns its text. From
// "印刷しました：a.pdf | x" it cuts "a.pdf"; with no " |" after it, the name runs to the end. Without the
// message the test fails and the result is empty.
std::string ClerkRoad::PrintedText(const FocusState& state) {
  const std::string status = state.Get("status");
  const std::string said = "印刷しました：";
  const size_t start = status.find(said);
  if (start == std::string::npos) {
    ADD_FAILURE() << "no print named in the status bar:\n" << state.Describe();
    return {};
  }
  const size_t from = start + said.size();
  const size_t end = status.find(" |", from);
  const std::string pdf = status.substr(from, end == std::string::npos ? end : end - from);
  desk_->PdfPictures(pdf);
  return desk_->PdfText(pdf);
}

// Gives one row per line that contains the label, holding the words after its first occurrence.
// With the label "Total", the line "Total 10 20" yields {"10", "20"}. A line ending at the label
// yields an empty row, and other lines yield none.
ClerkRoad::Rows ClerkRoad::FiguresAfter(const std::string& text, const std::string& label) {
  Rows figures;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find(label);
    if (at == std::string::npos)
      continue;
    std::istringstream words(line.substr(at + label.size()));
    figures.emplace_back(std::istream_iterator<std::string>(words),
                         std::istream_iterator<std::string>());
  }
  return figures;
}

// The shared end of Open, Key, WindowKey and Type. It uses EXPECT, so a missed spot is recorded
// and the road goes on. The picture is taken after the waiting, whether or not the spot was
// reached, so a failure has one to point to.
FocusState ClerkRoad::Check(const std::string& step, const FocusState& settled, const Where& then) {
  // The client has taken the keys and settled; a window it opened may still be coming up.
  const FocusState state =
      LookUntil(settled, [&](const FocusState& shown) { return then.Matches(shown); });
  const std::filesystem::path picture = desk_->Picture(step);
  EXPECT_TRUE(then.Matches(state))
      << "after " << step << " the keyboard should be at " << then.Describe() << "; the screen ("
      << picture.string() << ") shows:\n"
      << state.Describe();
  return state;
}

}  // namespace clerk
