// What every screen shares from the window layer, tried by keys alone: the grid brings its
// current cell into sight, menu commands give the keyboard back, Alt with a letter is never
// typed, a field entered by a key or a mnemonic has its text selected, boxes carry their
// screen's caption, the status pane forgets a closed screen, and menus have mnemonics.
#include <gtest/gtest.h>

#include <filesystem>

#include "clerk/ClerkRoad.h"

namespace clerk {
namespace {

class WindowLayerRoad : public ClerkRoad {};

// Enter walks the order's line out to its memo at the grid's right: the cell comes into sight
// and what is typed there shows whole.
TEST_F(WindowLayerRoad, TheGridBringsTheCellEnterWalksToIntoSight) {
  Open("J5240", Field("受　注　日"));
  TypeAnOrderFromItsDate();
  for (int n = 0; n < 12 && desk().Look().Get("grid.key") != "BIKOU"; ++n)
    Key("Return", Where{});
  ASSERT_EQ(desk().Look().Get("grid.key"), "BIKOU");
  Type("memo1", Cell("BIKOU", 0));
  EXPECT_EQ(desk().Look().Get("focus.insight"), "yes");
  EXPECT_EQ(desk().Look().Get("focus.text"), "memo1");
}

// 編集 → コピー and すべて選択 open no window: the keyboard stays with the field, which takes the
// next key.
TEST_F(WindowLayerRoad, AMenuCommandThatOpensNoWindowLeavesTheKeyboardOnTheField) {
  Open("J6360", Field("伝　区"));
  Key("alt+e c", Field("伝　区"));
  Key("alt+e a", Field("伝　区"));
  Key("BackSpace", Field("伝　区"));
  Type("1", Field("伝　区"));
  EXPECT_EQ(desk().Look().Get("focus.text"), "1");
}

// Alt with a letter that is no mnemonic of the order screen does nothing in the unit cell: the
// unit stays.
TEST_F(WindowLayerRoad, AltWithALetterIsNeverTypedIntoACell) {
  Open("J5240", Field("受　注　日"));
  TypeAnOrderFromItsDate();
  Key("alt+q", Cell("TANI", 0));
  EXPECT_EQ(desk().Look().Get("focus.text"), "本");
}

// The order date back from its refusal, and the due date entered by its mnemonic, have their
// dates selected: what the clerk types replaces them. The refusal's box is the screen's.
TEST_F(WindowLayerRoad, AFieldEnteredByAMnemonicOrAfterABoxTakesTheTypedDateWhole) {
  Open("J5240", Field("受　注　日"));
  Type("20240231", Field("受　注　日"));
  const FocusState box = Key("Return", Box("日付が正しくありません。", "OK"));
  EXPECT_EQ(box.Get("modal"), "受注伝票");
  Key("Return", Field("受　注　日"));
  Type("20240531", Field("受　注　日"));
  EXPECT_EQ(desk().Look().Get("focus.text"), "20240531");
  Key("alt+d", Field("納　期(D)"));
  Type("20261231", Field("納　期(D)"));
  EXPECT_EQ(desk().Look().Get("focus.text"), "20261231");
}

// The order checklist printed through the save dialog: the dialog offers a name no file has, so
// Enter saves at once without asking to replace one, and the print is there.
TEST_F(WindowLayerRoad, PrintingThroughTheSaveDialogSavesTheOfferedNameAtOnce) {
  Open("J5240", Field("受　注　日"));
  TypeAnOrderFromItsDate();
  Key("alt+s", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("受　注　日"));
  SqlOnce("SELECT NJuchID FROM NJuch", 1);
  Key("alt+o l", Where{});
  Key("alt+r Tab", Where{});
  const FocusState dialog = Key("Return", Where{});
  ASSERT_EQ(dialog.Get("modal"), "印刷") << dialog.Describe();
  const FocusState saved = Key("Return", Where{});
  EXPECT_EQ(saved.Get("modal"), "") << "no question about replacing a file";
  const std::filesystem::path folder =
      std::filesystem::path(desk().home()) / "Documents" / "Nuv" / "NUVO" / "Print";
  size_t prints = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    prints += entry.path().extension() == ".pdf" && entry.file_size() > 0 ? 1 : 0;
  EXPECT_EQ(prints, 1u);
}

// A menu opened while a cell is being typed and closed by Escape twice gives the keyboard back
// to that cell as it was left, which takes the next key: on the order's name, unit and cost
// price, each then stored as typed.
TEST_F(WindowLayerRoad, AMenuClosedByEscapeGivesTheOrdersTypedCellBack) {
  Open("J5240", Field("受　注　日"));
  Key("Return", Field("得意先コード"));
  Type("C001", Field("得意先コード"));
  for (const char* next : {"見積番号", "直送先コード", "先方担当者", "担当者", "部　門",
                           "プロジェクト2", "プロジェクト３", "摘　要"})
    Key("Return", Field(next));
  Key("Return", Cell("SCODE", 0));
  Type("P001", Cell("SCODE", 0));
  Key("Return", Cell("HINMEI", 0));
  Type("apple", Cell("HINMEI", 0));
  EscapeTheMenuFrom(Cell("HINMEI", 0), "伝票検索(&F)", "apple", " juice");
  for (const char* next : {"PROJECT", "SOUKO", "IRISU", "HAKOSU", "SURYO"})
    Key("Return", Cell(next, 0));
  Type("2", Cell("SURYO", 0));
  Key("Return", Cell("TANI", 0));
  Type("k", Cell("TANI", 0));
  EscapeTheMenuFrom(Cell("TANI", 0), "伝票検索(&F)", "k", "g");
  Key("Return", Cell("TANKA", 0));
  Key("Return", Cell("GENTANKA", 0));
  Type("12", Cell("GENTANKA", 0));
  EscapeTheMenuFrom(Cell("GENTANKA", 0), "伝票検索(&F)", "12", "0");
  Key("Return", Where{});
  Key("alt+s", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("受　注　日"));
  EXPECT_EQ(SqlOnce("SELECT NJucdMei, NJucdTani, NJucdGentan / 10000 FROM NJucd WHERE "
                    "NJucdMkbn = 0",
                    1),
            (Rows{{"apple juice", "kg", "120"}}));
}

// The same on the sales slip's unit.
TEST_F(WindowLayerRoad, AMenuClosedByEscapeGivesTheSalesSlipsTypedCellBack) {
  TypeSalesSlip();
  Type("k", Cell("TANI", 1));
  EscapeTheMenuFrom(Cell("TANI", 1), "前伝票(&B)", "k", "g");
}

// An order registered from its line's last column, scrolled to the grid's right: the next
// order's grid shows from its first row and column (its No and 出 columns in sight).
TEST_F(WindowLayerRoad, TheNextOrdersGridShowsItsFirstColumn) {
  Open("J5240", Field("受　注　日"));
  TypeAnOrderFromItsDate();
  for (const char* next : {"TANKA", "GENTANKA", "URIAGE", "GENKA", "BIKOU", "HACHU"})
    Key("Return", Cell(next, 0));
  EXPECT_NE(desk().Look().Get("grid.left"), "0");
  Key("alt+s", Box("伝票を登録します。よろしいですか？", "はい(Y)"));
  Key("Return", Field("受　注　日"));
  TypeAnOrderFromItsDate();
  const FocusState next = desk().Look();
  EXPECT_EQ(next.Get("grid.left"), "0") << next.Describe();
  EXPECT_EQ(next.Get("grid.top"), "0") << next.Describe();
}

// The order screen closed by ファイル → 閉じる takes its hint out of the status pane.
TEST_F(WindowLayerRoad, TheStatusPaneForgetsAScreenThatClosed) {
  Open("J5240", Field("受　注　日"));
  EXPECT_NE(desk().Look().Get("status"), "");
  Key("alt+f c", Screens(""));
  EXPECT_EQ(desk().Look().Get("status"), "");
}

// The detail list's menus open on items with mnemonics, its ファイル menu on a command it has
// (閉じる), not on a sample item.
TEST_F(WindowLayerRoad, TheDetailListsMenusHaveMnemonicsAndNoSampleItems) {
  Open("J6390", Asked("条件に合うデータがありません。"));
  Key("Return", Where{});
  Key("alt+f", Menu("閉じる(&C)"));
  Key("Escape Escape", Where{});
  Key("alt+o", Menu("再集計(&R)"));
}

// The checklist's menus open on items with mnemonics.
TEST_F(WindowLayerRoad, TheChecklistsMenusHaveMnemonics) {
  Open("J6361", Where{});
  Key("Escape", Field("売上年月日(D):"));  // the conditions are left as they are
  // The first command of 編集 open to an empty list.
  Key("alt+e", Menu("再集計(&R)"));
}

}  // namespace
}  // namespace clerk
