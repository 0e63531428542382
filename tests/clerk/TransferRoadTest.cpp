// The import screen (JX500) as a clerk uses it, by keys alone: the type picked from the index
// pane, the file named, the check pass and the transfer; Escape in the middle of a transfer.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "clerk/ClerkRoad.h"

namespace clerk {
namespace {

class TransferRoad : public ClerkRoad {
 protected:
  // A sales file of `slips` one-line slips (ClerkRoad::SalesLines), in UTF-8.
  std::string SalesFile(int slips) {
    const std::string path = desk().home() + "/sales.csv";
    std::ofstream(path, std::ios::binary) << SalesLines(slips);
    return path;
  }

  // A purchase file of `slips` one-line slips (ClerkRoad::PurchaseLines).
  std::string PurchaseFile(int slips) {
    const std::string path = desk().home() + "/purchases.csv";
    std::ofstream(path, std::ios::binary) << PurchaseLines(slips);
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
      if (entry != stored) {
        EXPECT_FALSE(std::filesystem::exists(ExportFile(entry))) << kinds[entry];
      }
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

  // The lines of the one import log the site holds (UTF-16LE with its byte-order mark), in
  // UTF-8.
  std::vector<std::string> LogLines() {
    const std::string folder = desk().home() + "/Documents/Nuv/NUVO/Log/NHanyoImport";
    std::vector<std::string> lines;
    if (!std::filesystem::exists(folder))
      return lines;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
      std::string text;
      for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        uint32_t unit =
            static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
          const uint32_t low = static_cast<unsigned char>(bytes[i + 2]) |
                               static_cast<unsigned char>(bytes[i + 3]) << 8;
          unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          i += 2;
        }
        if (unit < 0x80) {
          text += static_cast<char>(unit);
        } else if (unit < 0x800) {
          text += static_cast<char>(0xC0 | unit >> 6);
          text += static_cast<char>(0x80 | (unit & 0x3F));
        } else if (unit < 0x10000) {
          text += static_cast<char>(0xE0 | unit >> 12);
          text += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
          text += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
          text += static_cast<char>(0xF0 | unit >> 18);
          text += static_cast<char>(0x80 | (unit >> 12 & 0x3F));
          text += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
          text += static_cast<char>(0x80 | (unit & 0x3F));
        }
      }
      std::istringstream split(text);
      for (std::string line; std::getline(split, line);) {
        if (!line.empty() && line.back() == '\r')
          line.pop_back();
        lines.push_back(line);
      }
    }
    return lines;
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

// A key that stops a running pass: pressed on the client, or the window manager's close.
struct StopKey {
  const char* chord;
  bool windowManager;
};

class TransferStopRoad : public TransferRoad, public ::testing::WithParamInterface<StopKey> {
 protected:
  FocusState Stop(const Where& then) {
    return GetParam().windowManager ? WindowKey(GetParam().chord, then)
                                    : Key(GetParam().chord, then);
  }
};

// The stop while the slips go in (the keyboard on キャンセル(C)): the pass stops after the current
// line, and the dialog says at which line and, in its counts, how many slips were stored; it waits
// on OK. The import log says the same, after the lines of the slip it left unregistered.
TEST_P(TransferStopRoad, StopsATransferAndTheReportAndTheLogSayWhereItStopped) {
  constexpr int kSlips = 200;
  const std::string file = SalesFile(kSlips);
  Open("JX500", kFileName);
  PickAndName("Down Down Down", file);  // 売上伝票
  Key("alt+x", Box("", "転送する(A)..."));
  Key("alt+a", Box("", "キャンセル(C)"));
  const FocusState end = Stop(Box("", "OK"));
  const Rows stored = Sql("SELECT COUNT(*) FROM NDfh WHERE NDfhDkbn = 50");
  ASSERT_EQ(stored.size(), 1u);
  const int slips = std::stoi(stored[0][0]);
  EXPECT_LT(slips, kSlips);
  // One slip a line: the line the pass stopped on began a slip it did not register.
  const std::string line = std::to_string(slips + 1);
  EXPECT_EQ(end.Get("modal.labels"), line + "行目で転送を中止しました。 | 成功伝票件数: | " +
                                         std::to_string(slips) + "件 | 失敗伝票件数: | 0件")
      << end.Describe();
  Key("Return", Field("実行(X)..."));
  // Every stored slip is whole: one goods line and one tax line each.
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM NDf WHERE NDfDkbn = 50"),
            (Rows{{std::to_string(2 * slips)}}));
  const std::vector<std::string> log = LogLines();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].rfind(" ,3,0,20240515,," + line + ",C002,", 0), 0u) << log[0];
  EXPECT_EQ(log[1], "転送を" + line + "行目で中止しました（登録した伝票 " + std::to_string(slips) +
                        "件）。この行の伝票とこれより後の行は登録していません。");
}

INSTANTIATE_TEST_SUITE_P(Keys, TransferStopRoad,
                         ::testing::Values(StopKey{"Escape", false}, StopKey{"alt+F4", true}),
                         [](const auto& info) {
                           return std::string(info.param.windowManager ? "WindowClose" : "Escape");
                         });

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

// The session ends (a log-out's SIGTERM) while a long check pass runs: the pass stops and the
// client ends at once, without a result dialog waiting for a clerk who has gone. Nothing is
// stored.
TEST_F(TransferRoad, ALogOutDuringTheCheckPassEndsTheClient) {
  const std::string file = SalesFile(20000);
  Open("JX500", kFileName);
  PickAndName("Down Down Down", file);  // 売上伝票
  Key("alt+x", Field("キャンセル(C)"));
  desk().SignalClient(SIGTERM);
  EXPECT_EQ(desk().ClientExit(std::chrono::seconds(10)), 0) << desk().ClientLog();
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM NDfh"), (Rows{{"0"}}));
}

// The file picker of the form's "..." opens titled by the field's caption without its access key
// and gives the keyboard back to the button when left by Escape; the form stays drawn behind it.
TEST_F(TransferRoad, TheFilePickerIsTitledByTheFieldAndLeftByEscape) {
  Open("JX500", kFileName);
  Key("Tab", Field("..."));
  Key("space", Where{});
  // The picker takes the keyboard on its file name a moment after it shows.
  const FocusState picker = FocusedOn("ファイル名(N):");
  EXPECT_EQ(picker.Get("modal"), "汎用データ・ファイル名") << picker.Describe();
  desk().Picture("the picker over the form");
  Key("Escape", Field("..."));
}

// An export's department code refers to the departments: F8 on it opens their reference window,
// which takes the keyboard on its search with the form drawn behind it; Escape gives the keyboard
// back to the code.
TEST_F(TransferRoad, AnExportsCodeOpensItsReferenceByF8) {
  Open("JX500", kFileName);
  Key("F6", Field(""));
  Key("End Up", Field(""));  // 売上伝票 of the exports
  Key("Tab", kFileName);
  Key("alt+b", Field("部門コード(B)"));
  Key("F8", Where{});
  EXPECT_EQ(FocusedOn("検索(F):").Get("focus.caption"), "検索(F):");
  desk().Picture("the reference over the form");
  Key("Escape", Field("部門コード(B)"));
}

// JX500 and PX500 open with the index pane on the entry the form shows, their first import: a
// sales file checked there at once, without touching the pane, is checked as that entry's
// (quotations, purchase orders) and refused; F6 then finds the pane on that entry.
struct FirstEntry {
  const char* programId;
  const char* entry;
};

class FirstEntryRoad : public TransferRoad, public ::testing::WithParamInterface<FirstEntry> {};

TEST_P(FirstEntryRoad, TheFormAndThePaneShowTheSameEntryFromTheStart) {
  const std::string file = SalesFile(1);
  Open(GetParam().programId, kFileName);
  Type(file, kFileName);
  Key("alt+x", Box("", "ログファイルの表示(L)..."));
  Key("Escape", Field("実行(X)..."));
  EXPECT_EQ(Key("F6", Field("")).Get("focus.text"), GetParam().entry);
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM NDfh"), (Rows{{"0"}}));
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstEntryRoad,
                         ::testing::Values(FirstEntry{"JX500", "見積伝票"},
                                           FirstEntry{"PX500", "発注伝票"}),
                         [](const auto& info) { return std::string(info.param.programId); });

// The other import types, each picked in the pane by keys and a file of two slips checked and
// transferred: the slips are stored where their type keeps them.
struct ImportType {
  const char* name;
  const char* programId;
  const char* arrows;  // from the pane's first entry; "" to stay on it
  const char* lines;
  const char* count;  // the query of the slips stored
};

class ImportTypeRoad : public TransferRoad, public ::testing::WithParamInterface<ImportType> {};

TEST_P(ImportTypeRoad, AFileOfTheTypeIsImportedByKeys) {
  const ImportType& type = GetParam();
  const std::string path = desk().home() + "/import.csv";
  {
    std::ofstream out(path, std::ios::binary);
    out << type.lines;
  }
  Open(type.programId, kFileName);
  if (*type.arrows != '\0') {
    PickAndName(type.arrows, path);
  } else {
    Type(path, kFileName);
  }
  Key("alt+x", Box("", "転送する(A)..."));
  Key("alt+a", Box("", "OK"));
  Key("Return", Field("実行(X)..."));
  EXPECT_EQ(SqlOnce(type.count, 1), (Rows{{"2"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Types, ImportTypeRoad,
    ::testing::Values(
        ImportType{"Quotations", "JX500", "",
                   "4,0,20240515,,104,C002,,,,,,,,山田様,20240510,77,0002,,201,,照会者,,,,,,,,,,,"
                   "P004,0,,,,ティッシュ,,,,0000,,,2,組,400,,800,,,0,,,,,,,10,,,,,,,,,,,,,,5,,,,,"
                   "12.5,,,,,ヘッダ,,,9,,,,,1.25,,,,,明細,,\r\n"
                   "4,0,20240515,,204,C002,,,,,,,,山田様,20240510,77,0002,,201,,照会者,,,,,,,,,,,"
                   "P004,0,,,,ティッシュ,,,,0000,,,2,組,400,,800,,,0,,,,,,,10,,,,,,,,,,,,,,5,,,,,"
                   "12.5,,,,,ヘッダ,,,9,,,,,1.25,,,,,明細,,\r\n",
                   "SELECT COUNT(*) FROM NMith WHERE NMithDkbn = 90"},
        ImportType{"Orders", "JX500", "Down",
                   "3,,20240515,,1,C002,,,,,,,,,,0002,,201,,,,,,,,,,P004,0,,,,ティッシュ,,,,0000,,,"
                   "2,,400,,800,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n"
                   "3,,20240515,,2,C002,,,,,,,,,,0002,,201,,,,,,,,,,P004,0,,,,ティッシュ,,,,0000,,,"
                   "2,,400,,800,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n",
                   "SELECT COUNT(*) FROM NJuch WHERE NJuchDkbn = 80"},
        ImportType{
            "SalesShipments", "JX500", "Down Down",
            "2,20240515,,102,C002,,,,,,,,,,山田様,0002,,201,,,,,摘要,,,,,A1,01,,P004,0,,,,"
            "ティッシュ,,,,0000,,,2,組,400,,800,,,,,,,,,,10,,,,,,,,,,,,,,,5,,,,,12.5,,,,,ヘッ"
            "ダ,,,9,,,,,1.25,,,,,明細,,\r\n"
            "2,20240515,,202,C002,,,,,,,,,,山田様,0002,,201,,,,,摘要,,,,,A1,01,,P004,0,,,,"
            "ティッシュ,,,,0000,,,2,組,400,,800,,,,,,,,,,10,,,,,,,,,,,,,,,5,,,,,12.5,,,,,ヘッ"
            "ダ,,,9,,,,,1.25,,,,,明細,,\r\n",
            "SELECT COUNT(*) FROM NSykh WHERE NSykhDkbn = 25"},
        ImportType{"Receipts", "JX500", "Down Down Down Down",
                   "1,20240515,1,C002,,,,,,,,0002,,201,,振込分,,,,1,1000,,,,,,,,,,,,,,,,,,,,,,,,,"
                   ",,,,,,,,,,,,,,,\r\n"
                   "1,20240515,2,C001,,,,,,,,0002,,201,,,,,,1,-300,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"
                   ",,,,,,,,\r\n",
                   "SELECT COUNT(*) FROM NDfh WHERE NDfhDkbn = 60"},
        ImportType{"PurchaseOrders", "PX500", "",
                   "2,,,20240515,20240531,102,S001,,,,,,,,佐藤様,0003,,201,,,,,摘要,,,,P004,0,,,,"
                   "ティッシュ,,,,0000,,,2,組,300,600,,,,,,,,,,,,,,,5,,,,,12.5,,,,,ヘッダ,,,9,,,,,"
                   "1.25,,,,,明細,,\r\n"
                   "2,,,20240515,20240531,202,S001,,,,,,,,佐藤様,0003,,201,,,,,摘要,,,,P004,0,,,,"
                   "ティッシュ,,,,0000,,,2,組,300,600,,,,,,,,,,,,,,,5,,,,,12.5,,,,,ヘッダ,,,9,,,,,"
                   "1.25,,,,,明細,,\r\n",
                   "SELECT COUNT(*) FROM NJuch WHERE NJuchDkbn = 85"},
        ImportType{"Payments", "PX500", "Down Down",
                   "1,0,20240515,1,S001,,,,,,,,0003,,201,,月末払い,,,,0,1000,,,,,,,,,,,,,,,,,,,,,"
                   ",,,,,,,,,,,,,,,,,,\r\n"
                   "1,1,20240515,2,S001,,,,,,,,0003,,201,,,,,,0,700,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"
                   ",,,,,,,\r\n",
                   "SELECT COUNT(*) FROM NDfh WHERE NDfhDkbn = 20"},
        ImportType{"Shipments", "PX500", "Down Down Down",
                   "1,20240515,1,C002,,,,,,,,山田様,0002,,201,,,,P008,0,,,棚板,,,,0000,,,2,,300,600"
                   ",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n"
                   "1,20240515,2,C001,,,,,,,,,0002,,201,,,,P007,0,,,収納棚キット,,,,0000,,,1,,2000"
                   ",2000,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n",
                   "SELECT COUNT(*) FROM NDfh WHERE NDfhDkbn = 30"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each caption's access key of the import form takes the keyboard to its field: the format, the
// character code, the file name; the execute button with no file named says so and gives the
// keyboard back to it.
TEST_F(TransferRoad, TheFormsAccessKeysReachTheirFields) {
  Open("JX500", kFileName);
  Key("alt+f", Field("CSV"));
  Key("alt+c", Field("実行時に自動で判定する"));
  Key("alt+y", kFileName);
  Key("alt+c", Field("実行時に自動で判定する"));
  Key("Down", Field("Unicode(UTF8)"));
  const FocusState asked = Key("alt+x", Where{});
  EXPECT_TRUE(asked.HasBox()) << asked.Describe();
  Key("Return", Field("実行(X)..."));
}

}  // namespace
}  // namespace clerk
