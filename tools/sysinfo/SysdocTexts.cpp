/*
 * Looks up the fixed texts of the tool's dialog and report by number and returns each in English
 * or Japanese. UserLanguage picks the language from the environment, the caller builds a TextTable
 * with it, and Get then passes each number to Find and chooses one of the two texts of the entry
 * found. The entries are constants built into the program, so nothing has to be loaded first, and
 * a table object holds only its language. Texts come back with their placeholders still unfilled.
 */
#include "tools/sysinfo/SysdocTexts.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace sysdoc {
namespace {

// One numbered text in both languages. Get returns just one of the two without saying which, so
// both texts of a row need the same placeholders in the same order: row 12 has one %d in each, row
// 62 one %s in each.
struct TextEntry {
  // Rows of the table must stand in rising order of this number, each number once, because Find
  // uses a binary search. Gaps are allowed: 34, 42 to 44 and 71 have no row. A row put in out of
  // order could make itself or its neighbours impossible to find.
  int32_t id;
  const char* english;  // null: the entry exists in Japanese only
  // Must not be null: Get falls back on this text without a check, and building a std::string from
  // a null pointer is undefined behaviour.
  const char* japanese;
};

// The table, in number order. The texts are kept as the tool has always shown them, spelling
// included: support staff search reports for them.
constexpr TextEntry kTexts[] = {
    {1, "Nuv PC system information Ver5.6", "Nuv システム情報取得ユーティリティ Ver5.6"},
    {2, "ERROR: Failed to create temporary file.", "一時ファイルが作成できません。"},
    {3, "This program is gathering information. Please wait...",
     "現在、情報の取得中です。\n\nしばらくお待ちください..."},
    {4, "base system", "基本情報を取得中"},
    {5, "disk drives", "ディスク情報を取得中"},
    {6, "printers", "プリンタ情報を取得中"},
    {7, "completed.", "情報の取得が完了しました。"},
    {8, "COMPUTER NAME:", "コンピュータ名："},
    {9, "SYSTEM DATE:", "システム日時："},
    {10, "PROCESSOR:", "プロセッサ："},
    {11, "MEMORY:", "メモリ："},
    {12, "\tPhysical memory\t%dMB", "\t搭載メモリ\t%dMB"},
    {13, "\tIn use\t\t%d %%", "\tメモリ使用率\t%d %%"},
    {14, "\tTotal paging\t%dMB", "\tページング合計\t%dMB"},
    {15, "\tVirtual memory\t%dMB", "\t総仮想メモリ\t%dMB"},
    {16, "\tVersion string (in registry):", "\tレジストリ内バージョン文字列："},
    {17, "PATH:", "ディレクトリ："},
    {18, "Windows directory\t", "Windowsディレクトリ\t"},
    {19, "System directory\t", "Systemディレクトリ\t"},
    {20, "OPERATING SYSTEM:", "オペレーティングシステム："},
    {21, "INSTALLED IME (*:default):", "インストールされているＩＭＥ（*：標準）："},
    {22, "REGION AND LANGUAGE:", "地域と言語の設定："},
    {23, "MONITOR:", "ディスプレイ："},
    {24, "KEYBOARD:", "キーボード："},
    {25, "INSTALLED VIDEO DRIVER(S):", "インストール済みディスプレイドライバ："},
    {26, "INSTALLED NETWORK ADAPTER(S):", "インストール済みネットワークアダプタ："},
    {27, "DISK DRIVES:", "ディスクドライブ："},
    {28, "PRINTER DRIVER(S):", "プリンタドライバ："},
    {29, "SECTION:", "セクション："},
    {30, "ENVIRONMENT STRINGS:", "環境変数："},
    {31, "FILE VERSION:", "ファイルバージョン："},
    {32, "CONFIG.SYS:", "ＣＯＮＦＩＧ．ＳＹＳ："},
    {33, "AUTOEXEC.BAT:", "ＡＵＴＯＥＸＥＣ．ＢＡＴ："},
    {35, "REGISTRY:", "レジストリ情報："},
    {36, "PROCESSES CURRENTRY WORKING:", "動作プロセス情報："},
    {37,
     "This program gathers informations of your PC system/subsystem.\n\nPress Start button to "
     "continue...",
     "このコンピュータの情報を取得します。\n\n取得開始ボタンを押してください。"},
    {38, "&Close", "閉じる(&X)"},
    {39, "Country", "国名"},
    {40, "Decimal Chr", "小数点記号"},
    {41, "Desktop screen size", "スクリーンサイズ"},
    {45, "16 colors", "16色"},
    {46, "256 colors", "256色"},
    {47, "High color (%d bpp)", "ハイカラー (%d bpp)"},
    {48, "True color (%d bpp)", "フルカラー (%d bpp)"},
    {49, "(FDD)", "(ﾌﾛｯﾋﾟｰ)"},
    {50, "(REMOVABLE)", "(ﾘﾑｰﾊﾞﾌﾞﾙ)"},
    {51, "(REMOTE)", "(ﾈｯﾄﾜｰｸ)"},
    {52, "(HDD)", "(ﾊｰﾄﾞﾃﾞｨｽｸ)"},
    {53, "(CD-ROM)", "(CD-ROM)"},
    {54, "(RAM DRIVE)", "(RAMﾄﾞﾗｲﾌﾞ)"},
    {55, "NTFS compression is enabled", "ルートディレクトリが圧縮されています。"},
    {56, "Access denied.", "アクセスできません。"},
    {57, "Cannot enumerate installed printers.", "プリンタの一覧が取得できません。"},
    {58, "No printer installed.", "インストールされていません。"},
    {59, "(None)", "(設定なし)"},
    {60, "file version", "ファイルバージョンを取得中"},
    {61,
     "To print, click [File]-[Print].\nTo save file, click [File]-[Save As...] and save in another "
     "folder.",
     "環境情報の取得が終了しました。\n[閉じる]"
     "を押すとプログラムを終了します。\n\n結果を印刷する場合は "
     "メモ帳の[ファイル]-[印刷]、\n保存する場合は[ファイル]-[名前を付けて保存]"
     "を実行してください。"},
    {62, "Failed to launch notepad.exe. Result file is stored at\n %s",
     "メモ帳(notepad)の起動に失敗しました。環境取得の結果は\n%s\nに保存されています。"},
    {63, "File not found.", "ファイルが見つかりません"},
    {64, "Warning! Decimal character is not '.'(dot).", "注意！小数点記号が'.'ではありません"},
    {65, "LOCAL GROUP MEMBERSHIP:", "現在のユーザーが所属するローカルグループ："},
    {66, "free", "空き"},
    {67, "FREE RESOURCES:", "空きリソース(%)："},
    {68, "SYSTEM resource %d%%", "SYSTEM リソース %d%%"},
    {69, "USER    resource %d%%", "USER   リソース %d%%"},
    {70, "GDI    resource %d%%", "GDI    リソース %d%%"},
    {72, "NETWORK CLIENTS:", "ネットワーククライアント："},
    {73, "NETWORK SERVICES:", "ネットワークサービス："},
    {74, "NETWORK PROTOCOLS:", "ネットワークプロトコル："},
    {75, "INSTALLED PROGRAMS:", "インストールされたプログラム："},
    {77, "IBM PC/XT or compatible (83-key) keyboard",
     "IBM(R) PC/XT(R)または互換(83キー)キーボード"},
    {78, "Olivetti \"ICO\" (102-key) keyboard", "Olivetti(R)\"ICO\"(102キー)キーボード"},
    {79, "IBM PC/AT (84-key) or similar keyboard", "IBM AT(R) (84キー) または同型のキーボード"},
    {80, "IBM enhanced (101- or 102-key) keyboard", "IBM拡張(101または102キー)キーボード"},
    {81, "Nokia 1050 and similar keyboards", "Nokia(R) 1050および同型のキーボード"},
    {82, "Nokia 9140 and similar keyboards", "Nokia 9140および同型のキーボード"},
    {83, "NEC PC-9800 series keyboard", "PC-9800シリーズ キーボード"},
    {84, "NEC PC-9801 VX/UX, PC-98XL/XL2 keyboard (Normal mode)",
     "PC-9801 VX/UX、PC-98XL/XL2用キーボード(ノーマルモード)"},
    {85, "NEC PC-98XL/XL2 keyboard (High resolution mode)",
     "PC-98XL/XL2用キーボード(ハイレゾリューションモード)"},
    {86, "NEC PC-9800 series Laptop keyboard", "PC-9800シリーズ ラップトップ用キーボード"},
    {87, "101/104 keyboard", "101/104 キーボード"},
    {88, "AX keyboard", "AX キーボード"},
    {89, "Japanese 106/109 keyboard", "日本語106/109キーボード"},
    {90, "IBM-5576 002/003 keyboard", "IBM-5576 002/003キーボード"},
    {91, "IBM-5576 001 keyboard", "IBM-5596 001キーボード"},
    {92, "(Cannot recognize keyboard type if Microsoft Intellipoint Software is installed.)",
     "Microsoft IntelliPoint Softareがインストールされているため判別できません。"},
    {93, "Nuv COMMON PATH:", "Nuv 共通ファイルディレクトリ："},
    {94, "domain PDC info:", "ドメイン PDCの情報："},
    {95, "Local machine", "ローカルマシン"},
    {96, "LOGON ACCOUNT:", "ログオンアカウント："},
    {97, "domain name", "ドメイン名"},
    {98, "user name", "ユーザー名"},
    {99, "not logged on.", "ログオンしていません。"},
    {101, "Compressed volume", "圧縮ボリューム(Drivespace等)です。"},
    {102, "OEM INFORMATION:", "OEM情報："},
    {103, "Manufacturer", "製造元"},
    {104, "Model", "モデル"},
    {105, "DATA ACCESS:", "データアクセス："},
    {106, "Current user has local administrator rights.", "Administrator権限を持っています。"},
    {107, "Current user does not have local administrator rights.",
     "Administrator権限を持っていません。"},
    {108, "ADVANCED TEXT SERVICES:", "詳細なテキストサービスのサポート："},
    {109, "Extend support of advanced text services to all programs is ENABLED",
     "すべてのプログラムに拡張：する"},
    {110, "Extend support of advanced text services to all programs is DISABLED",
     "すべてのプログラムに拡張：しない"},
    {111, "COMPONENT SERVICES:", "コンポーネントサービス："},
    {112, "Windows Registration Information:", "Windows登録情報："},
    {113, "Owner", "氏名"},
    {114, "Organization", "会社"},
    {115, "Nuv Software installation log:", "Nuv インストールログ："},
    {117, "Connect to SQL Server", "SQL Serverに接続する。"},
    {118, "Network DTC Access", "ネットワークDTCアクセス"},
    {119, "not exist", "存在しません"},
    {120, "Allow inbound", "受信を許可する"},
    {121, "Allow outbound", "送信を許可する"},
    {122, "Mutual Authentication Required", "相互認証を必要とする"},
    {123, "Incoming Caller Authentication Required", "着信呼び出し側には認証を必要とする"},
    {124, "No Authentication Required", "認証を必要としない"},
    {125, "DTC logon account", "DTC ログオン アカウント"},
    {126, "DCOM Settings", "DCOM設定を取得中"},
    {127, "domain and account", "ドメイン・権限を取得中"},
    {129, "CONFIG.SYS", "CONFIG.SYSを取得中"},
    {130, "SQL Server", "SQL Server情報を取得中"},
    {132, "Nuv Application", "Nuv製品情報を取得中"},
    {133, "NETWORK:", "ネットワーク:"},
    {134, "Allow Remote Client", "リモートクライアントを許可する"},
    {135, "Allow Remote Administration", "リモート管理を許可する"},
    {136, "Enable XA Transactions", "XAトランザクションを有効にする"},
    {137, "Enable SNA LU 6.2 Transactions", "SNA LU 6.2トランザクションを有効にする"},
    {138, "Enable TIP", "TIPトランザクションを有効にする"},
    {139, "Client and Administration", "クライアントおよび管理"},
    {140, "Transaction Manager Communication", "トランザクションマネージャー通信"},
    {141, "INSTALLED PROGRAMS(x64):", "インストールされたプログラム(x64)："},
    {142, "&Start", "取得開始(&S)"},
    {143, "Re&start", "再取得(&S)"},
    {144, nullptr, "オプション"},
    {145, nullptr, "このツールについて..."},
    {146, nullptr, "このツールについて"},
    {147, nullptr, ".Net Frameworkのバージョン取得中"},
    {148, nullptr, "インストールされた.Net Framework バージョン："},
    {149, nullptr, "Vexilシリーズの複数製品に対する共有情報："},
    {150, nullptr, "国税電子申告関連 セットアップ情報："},
    {151, nullptr, "コントロールされたフォルダー アクセス："},
    {152, nullptr, "保護されているフォルダー："},
    {153, nullptr, "許可されたアプリ："},
    {154, nullptr, "有効なWindowsの機能の取得中"},
    {155, nullptr, "有効なWindowsの機能："},
    {156, nullptr, "パッケージ更新履歴の取得中"},
    {157, nullptr, "パッケージ更新履歴 (直近の1年分)："},
};

// Entry 76, the about box.
constexpr TextEntry kAbout = {
    76,
    "Nuv PC system information Ver5.6\n\nA support tool of the Nuvo sales system, by Nuv.\n\n"
    "The information this tool gathers is used only to support you.",
    "Nuv システム情報取得ユーティリティ Ver5.6\n\nNuvo 販売管理システムのサポートツールです"
    "（Nuv）。\n\n取得した情報は、ユーザーサポートのためにのみ使用します。"};

// Returns the entry with this number, or null when there is none. The pointer refers to a constant
// with static storage, so it stays valid for the whole run and is not to be freed.
const TextEntry* Find(int32_t id) {
  // Entry 76 is kept outside the table, so it has to be tested here; the search below would stop
  // at row 77 and report it as absent.
  if (id == kAbout.id)
    return &kAbout;
  // Finds the first row whose number is not below the wanted one. For 35 that is row 35 itself,
  // for the gap 34 it is row 35 as well, and for 200 it is the end of the table.
  const auto* it = std::lower_bound(std::begin(kTexts), std::end(kTexts), id,
                                    [](const TextEntry& e, int32_t n) { return e.id < n; });
  // The end must be ruled out before the row is read. The number is compared again because a gap
  // leads to the next higher row: without the test, 34 would return the text of row 35.
  return it != std::end(kTexts) && it->id == id ? it : nullptr;
}

}  // namespace

// Looks only at the start of the name, so the territory and encoding that follow play no part. The
// comparison is case-sensitive, and "C", "POSIX" or an empty name give English.
Language LanguageOfLocale(std::string_view localeName) {
  return localeName.starts_with("ja") ? Language::Japanese : Language::English;
}

// Reads the environment afresh on each call and keeps nothing. The first variable that has a value
// decides alone, even if a later one names another language: with LC_ALL=C and LANG=ja_JP.UTF-8
// the result is English.
Language UserLanguage() {
  // This is the precedence POSIX gives the variables for messages; another order would let LANG
  // override a more specific choice.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset. With LC_ALL empty, LC_MESSAGES unset and
    // LANG=ja_JP.UTF-8, the loop goes on to LANG and the result is Japanese.
    if (value != nullptr && *value != '\0')
      return LanguageOfLocale(value);
  }
  return Language::English;
}

// Copies the chosen text into a new string, so a caller can fill in placeholders without touching
// the table.
std::string TextTable::Get(int32_t id) const {
  const TextEntry* entry = Find(id);
  // An unknown number is not treated as an error, so a mistyped one shows up as missing text and
  // not as a failure.
  if (entry == nullptr)
    return {};
  // Both conditions are needed. In English, Get(38) returns "&Close" here, while Get(144) finds no
  // English text and goes on to the Japanese one below.
  if (language_ == Language::English && entry->english != nullptr)
    return entry->english;
  return entry->japanese;
}

}  // namespace sysdoc
