// The import screen (JX500) as a clerk uses it, by keys alone: the type picked from the index
// pane, the file named, the check pass and the transfer; Escape in the middle of a transfer.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "clerk/ClerkRoad.h"

namespace clerk {
namespace {

class TransferRoad : public ClerkRoad {
 protected:
  // A sales file of `slips` one-line slips of customer C002 (two tissues at 400), numbered
  // from 1, in UTF-8.
  std::string SalesFile(int slips) {
    const std::string path = desk().home() + "/sales.csv";
    std::ofstream out(path, std::ios::binary);
    for (int n = 1; n <= slips; ++n) {
      out << "3,0,20240515,," << n
          << ",C002,,,,,,,,,,,0002,,201,,,,,,,,,,,,,P004,0,,,,ティッシュ,,,,0000,0,,,2,,400,,800,"
             ",,,,,,,,,,10,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n";
    }
    return path;
  }

  // A purchase file of `slips` one-line slips of supplier S001 (two tissues at 300).
  std::string PurchaseFile(int slips) {
    const std::string path = desk().home() + "/purchases.csv";
    std::ofstream out(path, std::ios::binary);
    for (int n = 1; n <= slips; ++n) {
      out << "3,0,0,20240515,," << n
          << ",S001,,,,,,,,,,0003,,201,,,,,,,,P004,0,,,,ティッシュ,,,,0000,0,,,2,,300,600,,,,,,"
             "10,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n";
    }
    return path;
  }

  // From the opened screen: F6 into the index pane, the arrows down to the entry (the pane keeps
  // the keyboard), Tab back into the form and the file's name typed there.
  void PickAndName(const std::string& arrows, const std::string& file) {
    const Where pane = Field("");  // the index pane has no caption
    Key("F6", pane);
    Key(arrows, pane);
    Key("Tab", kFileName);
    Type(file, kFileName);
  }

  // From an import entry, F6 and `toFirst` to the export folder's first entry; then each entry
  // in turn (`kinds` its slip types) exported to out<n>.csv from 2024/05/01 on. Only the entry
  // `stored` has slips, two, and says so; each other says it has none and writes no file.
  void RunEveryExport(const std::string& toFirst, const std::vector<std::string>& kinds,
                      size_t stored) {
    Key("F6", Field(""));
    Key(toFirst, Field(""));
    for (size_t entry = 0; entry < kinds.size(); ++entry) {
      Key(entry == 0 ? "Down" : "F6 Down", Field(""));
      Key("Tab", kFileName);
      Type(ExportFile(entry), kFileName);
      const Where from = Field(kinds[entry] + "日付(D)");
      Key("alt+d", from);
      Key("ctrl+a", from);
      Type("2024/05/01", from);
      Key("alt+x", Box(entry == stored ? "2件の伝票を " + ExportFile(entry) + " に作成しました。"
                                       : std::string("作成条件に該当する伝票がありません。"),
                       "OK"));
      Key("Return", Field("実行(X)..."));  // answered, the keyboard on the button pressed
      if (entry != stored)
        EXPECT_FALSE(std::filesystem::exists(ExportFile(entry))) << kinds[entry];
    }
  }

  std::string ExportFile(size_t entry) {
    return desk().home() + "/out" + std::to_string(entry) + ".csv";
  }

  // The first line of an export's file, once written.
  std::string FirstLine(size_t entry) {
    std::string first;
    for (int look = 0; look < 100 && first.empty(); ++look) {
      std::ifstream in(ExportFile(entry), std::ios::binary);
      std::getline(in, first);
      if (first.empty())
        desk().Look();  // the client's answer paces the next look
    }
    return first;
  }

  const Where kFileName = Field("汎用データ・ファイル名(Y)");
};

TEST_F(TransferRoad, ASalesFileIsCheckedAndTransferredByKeys) {
  const std::string file = SalesFile(2);
  Open("JX500", kFileName);
  PickAndName("Down Down Down", file);  // 売上伝票
  // The check pass's counts, the keyboard on the transfer button; the transfer's end on OK.
  Key("alt+x", Box("", "転送する(A)..."));
  Key("alt+a", Box("", "OK"));
  Key("Return", Field("実行(X)..."));
  EXPECT_EQ(SqlOnce("SELECT NDfhDenno, NDfhKingaku1 FROM NDfh WHERE NDfhDkbn = 50 ORDER BY 1", 2),
            (Rows{{"1", "8000000"}, {"2", "8000000"}}));
}

TEST_F(TransferRoad, EscapeStopsATransferAndTheDialogShowsWhatWasStored) {
  constexpr int kSlips = 200;
  const std::string file = SalesFile(kSlips);
  Open("JX500", kFileName);
  PickAndName("Down Down Down", file);  // 売上伝票
  Key("alt+x", Box("", "転送する(A)..."));
  // Escape while the slips go in (the keyboard on キャンセル(C)): the pass stops after the
  // current line and waits on OK.
  Key("alt+a", Box("", "キャンセル(C)"));
  Key("Escape", Box("", "OK"));
  Key("Return", Field("実行(X)..."));
  const Rows stored = Sql("SELECT COUNT(*) FROM NDfh WHERE NDfhDkbn = 50");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_LT(std::stoi(stored[0][0]), kSlips);
  // Every stored slip is whole: one goods line and one tax line each.
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM NDf WHERE NDfDkbn = 50"),
            (Rows{{std::to_string(2 * std::stoi(stored[0][0]))}}));
}

// The purchase side: 仕入伝票, the second import of PX500.
TEST_F(TransferRoad, APurchaseFileIsTransferredOnThePurchaseSide) {
  const std::string file = PurchaseFile(2);
  Open("PX500", kFileName);
  PickAndName("Down", file);
  Key("alt+x", Box("", "転送する(A)..."));
  Key("alt+a", Box("", "OK"));
  Key("Return", Field("実行(X)..."));
  EXPECT_EQ(SqlOnce("SELECT NDfhDenno, NDfhKingaku1 FROM NDfh WHERE NDfhDkbn = 10 ORDER BY 1", 2),
            (Rows{{"1", "6000000"}, {"2", "6000000"}}));
}

// The sales slips imported, then exported: 作成対象 売上伝票 picked in the pane, the export's
// file named, the dates moved back to the slips' by their caption's mnemonic, and the file
// written with the two slips.
TEST_F(TransferRoad, ImportedSlipsAreExportedByKeys) {
  Open("JX500", kFileName);
  PickAndName("Down Down Down", SalesFile(2));
  Key("alt+x", Box("", "転送する(A)..."));
  Key("alt+a", Box("", "OK"));
  Key("Return", Field("実行(X)..."));
  const std::string out = desk().home() + "/out.csv";
  Key("F6", Field(""));
  Key("Down Down Down Down Down Down", Field(""));
  Key("Tab", kFileName);
  Type(out, kFileName);
  const Where from = Field("売上伝票日付(D)");
  Key("alt+d", from);
  Key("ctrl+a", from);
  Type("2024/05/01", from);
  // The export says how many slips went where; answered, the file holds them.
  Key("alt+x", Box("2件の伝票を " + out + " に作成しました。", "OK"));
  Key("Return", Field("実行(X)..."));
  std::vector<std::string> lines;
  for (int look = 0; look < 100 && lines.size() < 2; ++look) {
    lines.clear();
    std::ifstream in(out, std::ios::binary);
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    if (lines.size() < 2)
      desk().Look();  // the client's answer paces the next look
  }
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("C002"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("C002"), std::string::npos) << lines[1];
}

// Every export the pane offers on JX500, walked from its first entry after two sales slips were
// imported: each entry's file named, its dates moved back to the slips' and the export run. The
// sales export holds the imported slips; the other kinds, holding none, say so and write no file.
TEST_F(TransferRoad, EveryExportOfTheSalesSideIsRunByKeys) {
  Open("JX500", kFileName);
  PickAndName("Down Down Down", SalesFile(2));
  Key("alt+x", Box("", "転送する(A)..."));
  Key("alt+a", Box("", "OK"));
  Key("Return", Field("実行(X)..."));
  // From 売上伝票: past 入金伝票 and the export folder's line.
  RunEveryExport("Down Down", {"見積伝票", "受注伝票", "販売出荷伝票", "売上伝票", "入金伝票"}, 3);
  const std::string first = FirstLine(3);
  EXPECT_EQ(first.rfind("5,0,20240515,,1,C002,", 0), 0u) << first;
}

TEST_F(TransferRoad, EveryExportOfThePurchaseSideIsRunByKeys) {
  Open("PX500", kFileName);
  PickAndName("Down", PurchaseFile(2));
  Key("alt+x", Box("", "転送する(A)..."));
  Key("alt+a", Box("", "OK"));
  Key("Return", Field("実行(X)..."));
  // From 仕入伝票: past 支払伝票, 出荷伝票 and the export folder's line.
  RunEveryExport("Down Down Down", {"発注伝票", "仕入伝票", "支払伝票", "出荷伝票"}, 1);
  const std::string first = FirstLine(1);
  EXPECT_NE(first.find(",20240515,"), std::string::npos) << first;
  EXPECT_NE(first.find(",S001,"), std::string::npos) << first;
}

// The form's own mnemonic goes before the frame's menu of the same letter: ログ(W) is pressed
// (this desk has no viewer, so the box names the log folder), ウィンドウ(W) stays shut.
TEST_F(TransferRoad, AltWPressesTheLogButtonNotTheWindowMenu) {
  Open("JX500", kFileName);
  const std::string folder = desk().home() + "/Documents/Nuv/NUVO/Log/NHanyoImport";
  const Where box = Box("ログフォルダを開けませんでした。\\n" + folder, "OK");
  const Where log = Field("ログ(W)...");  // answered, the keyboard on the button pressed
  Key("alt+w", box);
  Key("Return", log);
  Key("alt+f", Field("CSV"));  // from a radio of the form, too
  Key("alt+w", box);
  Key("Return", log);
}

// Shift+Tab walks back through the file control: from its browse button to the name, and only
// from the name on to the index pane.
TEST_F(TransferRoad, ShiftTabFromTheBrowseButtonGoesBackToTheFileName) {
  Open("JX500", kFileName);
  Key("Tab", Field("..."));
  Key("shift+Tab", kFileName);
  Key("shift+Tab", Field(""));
}

// A sales file of an unknown customer: the check's result offers only the error list, which this
// desk has no viewer for, so the box names the log folder; the list is there, nothing stored.
TEST_F(TransferRoad, TheResultOfAFileWithAnErrorLeadsToItsLog) {
  const std::string path = desk().home() + "/bad.csv";
  {
    std::ofstream out(path, std::ios::binary);
    out << "3,0,20240515,,1,ZZZZ,,,,,,,,,,,0002,,201,,,,,,,,,,,,,P004,0,,,,ティッシュ,,,,0000,0,,,"
           "2,"
           ",400,,800,,,,,,,,,,,10,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n";
  }
  Open("JX500", kFileName);
  PickAndName("Down Down Down", path);
  const Where result = Box("", "ログファイルの表示(L)...");
  Key("alt+x", result);
  const std::string folder = desk().home() + "/Documents/Nuv/NUVO/Log";
  Key("alt+l", Box("ログフォルダを開けませんでした。\\n" + folder, "OK"));
  Key("Return", result);
  Key("Escape", Field("実行(X)..."));
  std::string first;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::getline(in, first);
  }
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM NDfh"), (Rows{{"0"}}));
}

// A long check pass (a file big enough that the pass still runs when the key comes) stopped by
// Escape on its dialog, and once more by Alt+F4: no result dialog comes, the keyboard is back on
// 実行, and 実行 starts the pass again. Nothing is stored.
TEST_F(TransferRoad, EscapeAndAltF4OnTheCheckPassStopIt) {
  const std::string file = SalesFile(20000);
  Open("JX500", kFileName);
  PickAndName("Down Down Down", file);  // 売上伝票
  const Where checking = Field("キャンセル(C)");
  Key("alt+x", checking);
  Key("Escape", Field("実行(X)..."));
  Key("alt+x", checking);
  WindowKey("alt+F4", Field("実行(X)..."));
  Key("alt+x", checking);
  Key("Escape", Field("実行(X)..."));
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM NDfh"), (Rows{{"0"}}));
}

// The main window closed while a long check pass runs: the screen asks first; answered, the pass
// stops and the screen closes, the client running on without it. Nothing is stored.
TEST_F(TransferRoad, ClosingTheMainWindowDuringTheCheckPassAsksAndStopsIt) {
  const std::string file = SalesFile(20000);
  Open("JX500", kFileName);
  PickAndName("Down Down Down", file);  // 売上伝票
  Key("alt+x", Field("キャンセル(C)"));
  WindowKey("alt+Tab", Field("実行(X)..."));  // the window manager's switch to the main window
  WindowKey("alt+F4", Box("データの受入を実行中です。中止して画面を閉じますか？", "はい(Y)"));
  Key("Return", Screens(""));
  EXPECT_FALSE(desk().ClientExit(std::chrono::milliseconds(500)).has_value()) << desk().ClientLog();
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM NDfh"), (Rows{{"0"}}));
}

}  // namespace
}  // namespace clerk
