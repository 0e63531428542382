// The report collector over a scripted machine: the whole report against golden files, the
// collector's rules for probes that answer or not, and the report file's safety.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/tools/sysinfo/CollectorTestSupport.h"

namespace sysdoc_test {
namespace {

std::string GoldenPath(const std::string& name) {
  return std::string(NUVO_SYSDOC_GOLDEN_DIR) + "/" + name;
}

// Compares with the golden file; NUVO_UPDATE_GOLDEN=1 writes it instead (for a person to read
// and commit).
void ExpectGolden(const std::string& bytes, const std::string& name) {
  if (std::getenv("NUVO_UPDATE_GOLDEN") != nullptr) {
    std::filesystem::create_directories(NUVO_SYSDOC_GOLDEN_DIR);
    std::ofstream(GoldenPath(name), std::ios::binary) << bytes;
  }
  const std::string golden = ReadBytes(GoldenPath(name));
  ASSERT_FALSE(golden.empty()) << GoldenPath(name);
  EXPECT_EQ(bytes, golden) << "report differs from " << name;
}

TEST_F(CollectorTest, TheWholeReportInJapaneseEqualsItsGoldenFile) {
  ExpectGolden(CollectBytes(Language::Japanese), "report-ja.txt");
}

TEST_F(CollectorTest, TheWholeReportInEnglishEqualsItsGoldenFile) {
  ExpectGolden(CollectBytes(Language::English), "report-en.txt");
}

TEST_F(CollectorTest, TheReportIsCp932WithCrLfAndNoByteOrderMark) {
  const std::string bytes = CollectBytes(Language::Japanese);
  ASSERT_GE(bytes.size(), 3u);
  EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare line feed at byte " << i;
    }
  }
  // The Japanese heading of the computer name, in CP932.
  EXPECT_NE(bytes.find(com::text::ToCp932("コンピュータ名：")), std::string::npos);
}

struct EdgeCase {
  const char* name;
  std::function<void(FakeProbeSource&)> script;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

class CollectorEdgeCases : public CollectorTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(CollectorEdgeCases, WritesWhatThePartsRulesSay) {
  const EdgeCase& edge = GetParam();
  edge.script(machine);
  const std::string report = Collect();
  for (const std::string& text : edge.present)
    EXPECT_NE(report.find(text), std::string::npos) << "missing: " << text << "\n" << report;
  for (const std::string& text : edge.absent)
    EXPECT_EQ(report.find(text), std::string::npos) << "unexpected: " << text;
}

const std::string kCrLf = "\r\n";

INSTANTIATE_TEST_SUITE_P(
    Rules, CollectorEdgeCases,
    ::testing::Values(
        EdgeCase{"OneProcessor",
                 [](FakeProbeSource& m) {
                   m.processors = {1, {0}};
                 },
                 {"PROCESSOR:\r\n\tProcessor line of CPU 0\r\n"},
                 {"processors)", "CPU #"}},
        EdgeCase{"FourProcessorsTwoAllowed",
                 [](FakeProbeSource& m) {
                   m.processors = {4, {0, 1}};
                 },
                 {"PROCESSOR:(4 processors)\r\n      CPU #0\r\n\tProcessor line of CPU 0\r\n"
                  "      CPU #1\r\n\tProcessor line of CPU 1\r\n"},
                 {"CPU #2", "CPU #3"}},
        EdgeCase{"CommaDecimal",
                 [](FakeProbeSource& m) { m.locale.decimal = ","; },
                 {"\tDecimal Chr\t\",\"\r\n\t\tWarning! Decimal character is not '.'(dot).\r\n"},
                 {}},
        EdgeCase{"DotDecimal",
                 [](FakeProbeSource& m) { m.locale.decimal = "."; },
                 {},
                 {"Warning! Decimal"}},
        EdgeCase{"Dpi120",
                 [](FakeProbeSource& m) { m.screen->dpi = 120; },
                 {"\tDesktop screen size 1920x1080\r\n\t120dpi (125%)\r\n"},
                 {}},
        EdgeCase{
            "Dpi144", [](FakeProbeSource& m) { m.screen->dpi = 144; }, {"\t144dpi (150%)\r\n"}, {}},
        EdgeCase{"Depth16",
                 [](FakeProbeSource& m) { m.screen->depth = 16; },
                 {"\tHigh color (16 bpp)\r\n"},
                 {}},
        EdgeCase{"Depth1", [](FakeProbeSource& m) { m.screen->depth = 1; }, {"\t(1 bpp)\r\n"}, {}},
        EdgeCase{"NoWindowSystem",
                 [](FakeProbeSource& m) { m.screen.reset(); },
                 {"MONITOR:\r\n\tDesktop screen size (None)\r\n"},
                 {"dpi"}},
        EdgeCase{"UnknownDriveType",
                 [](FakeProbeSource& m) {
                   m.drives = {{"/proc", DriveKind::kUnknown, true, "proc", std::nullopt}};
                 },
                 {"DISK DRIVES:\r\n\r\n\r\n"},
                 {"/proc"}},
        EdgeCase{
            "OpticalDriveNotExamined",
            [](FakeProbeSource& m) {
              m.drives = {{"/media/cdrom", DriveKind::kCdrom, true, "iso9660", DiskSpace{100, 50}}};
            },
            {"\t/media/cdrom (CD-ROM)\r\n"},
            {"iso9660"}},
        EdgeCase{"NoPrinter",
                 [](FakeProbeSource& m) { m.printers = std::vector<Printer>{}; },
                 {"PRINTER DRIVER(S):\r\n\tNo printer installed.\r\n"},
                 {"Cannot enumerate"}},
        EdgeCase{"NoPrintSystem",
                 [](FakeProbeSource& m) { m.printers.reset(); },
                 {"PRINTER DRIVER(S):\r\n\tCannot enumerate installed printers.\r\n"},
                 {"No printer installed."}},
        EdgeCase{"NetHeadingAlone",
                 [](FakeProbeSource& m) {
                   m.hasNetFramework = true;
                   m.netFramework.reset();
                   m.certificates.reset();
                 },
                 {"\r\nインストールされた.Net Framework バージョン：\r\n\r\nINSTALLED PROGRAMS:"},
                 {}},
        EdgeCase{"NetFailsCertificatesAnswer",
                 [](FakeProbeSource& m) {
                   m.hasNetFramework = true;
                   m.netFramework.reset();
                   m.certificates = "\tNuv for SaaS Certificate#2 installed.\r\n";
                 },
                 {"\r\nNuv CERTIFICATES:\r\n\tNuv for SaaS Certificate#2 installed.\r\n"},
                 {".Net Framework"}},
        EdgeCase{
            "NetAnswers",
            [](FakeProbeSource& m) {
              m.hasNetFramework = true;
              m.netFramework = "\tNET Framework 4.8\r\n";
            },
            {"\r\nインストールされた.Net Framework バージョン：\r\n\tNET Framework 4.8\r\n\r\n"},
            {}},
        EdgeCase{"NoNetFrameworkOnTheMachine",
                 [](FakeProbeSource& m) { m.hasNetFramework = false; },
                 {},
                 {".Net Framework"}},
        EdgeCase{"WindowsOnlySectionsLeftOut",
                 [](FakeProbeSource&) {},
                 {},
                 {"FREE RESOURCES", "ADVANCED TEXT SERVICES", "DATA ACCESS:\r\n\tMDAC",
                  "COMPONENT SERVICES", "CONFIG.SYS", "WIN.INI", "UAC Enabled", "[IMM32]",
                  "有効なWindowsの機能", "Nuv CERTIFICATES"}},
        EdgeCase{
            "WindowsFamilySections",
            [](FakeProbeSource& m) {
              m.uac = true;
              m.ieVersion = "Internet Explorer 11 (11.0.9600.16384)";
              m.freeResources = FreeResources{80, 70, 60};
              m.windowsFolder = "C:\\Windows";
              m.systemFolder = "C:\\Windows\\system32\\";
              m.layouts = {{false, std::nullopt}, {true, "Microsoft IME"}, {false, "ATOK"}};
              m.cuas = true;
              m.winIni["Devices"] = {"PDF=winspool,Ne00:"};
              m.features = "\tIIS-WebServer";
            },
            {"\tInternet Explorer 11 (11.0.9600.16384)\r\n\tUAC Enabled.\r\n",
             "FREE RESOURCES:\r\n\tSYSTEM resource 80%\r\n\tUSER    resource 70%\r\n",
             "\tWindows directory\tC:\\Windows\\\r\n\tSystem directory\tC:\\Windows\\system32\\"
             "\r\n",
             "\t[IMM32]\r\n\t*Microsoft IME\r\n\t ATOK\r\n",
             "ADVANCED TEXT SERVICES:\r\n\tExtend support of advanced text services to all "
             "programs is ENABLED\r\n",
             "\r\nWIN.INI [Devices]SECTION:\r\n\tPDF=winspool,Ne00:\r\n\t",
             "\r\n有効なWindowsの機能：\r\n\tIIS-WebServer\r\n"},
            {}},
        EdgeCase{"Windows9xFamily",
                 [](FakeProbeSource& m) {
                   m.os.platformId = 1;
                   m.memory.reset();
                   m.legacyMemory = {50, 67108864, 134217728, 2147483648ull};
                   m.bootFiles["CONFIG.SYS"] = "DEVICE=HIMEM.SYS\r\n\x1A\x1A";
                   m.logon = LogonAccount{"", "yamada"};
                 },
                 {"INSTALLED NETWORK ADAPTER(S):\r\n\tCard A\r\n\tNETWORK CLIENTS:\r\n\t"
                  "Component Client\r\n",
                  "\tPhysical memory\t64MB\r\n\tIn use\t\t50 %\r\n\tTotal paging\t128MB\r\n"
                  "\tVirtual memory\t2048MB\r\n",
                  "\r\nCONFIG.SYS:\r\n\r\nDEVICE=HIMEM.SYS\r\n\r\n\r\n",
                  "\r\ndomain name\r\n\tnot logged on.\r\nuser name\r\n\tyamada\r\n"},
                 {"NETWORK:\r\n", "\x1A"}},
        EdgeCase{"RemoteSessionAndAdministrator",
                 [](FakeProbeSource& m) {
                   m.admin = true;
                   m.session = {true, 4242};
                 },
                 {"\r\nLOGON ACCOUNT:\r\n\tnuvo-pc01\\yamada\r\n\tCurrent user has local "
                  "administrator rights.\r\n\t現在のセッションはリモートセッションです。"
                  "(セッションID: 4242)\r\n",
                  "\t/usr/sbin/cron (セッションID: 2) (プロセス数: 2)\r\n"},
                 {}},
        EdgeCase{"RemoteSessionWithoutNumber",
                 [](FakeProbeSource& m) {
                   m.session = {true, std::nullopt};
                 },
                 {"\t現在のセッションはリモートセッションです。(セッションID: 不明)\r\n"},
                 {}},
        EdgeCase{"NoCompactEdition",
                 [](FakeProbeSource&) {},
                 {"\r\n\r\nNuv REGISTRY:"},
                 {"Compact Edition"}},
        EdgeCase{"NoMakerRegistry",
                 [](FakeProbeSource& m) { m.registry.clear(); },
                 {"\r\nNuv REGISTRY:\r\n\t(None)\r\n"},
                 {"HKEY_LOCAL_MACHINE"}},
        EdgeCase{"NoDatabaseConfigured",
                 [](FakeProbeSource& m) { m.databaseServers.reset(); },
                 {"\r\nDatabase client settings\r\n"},
                 {"Database Server Information"}},
        EdgeCase{"NoUpdates",
                 [](FakeProbeSource& m) { m.updates.reset(); },
                 {"\r\nパッケージ更新履歴 (直近の1年分)：\r\n\tなし\r\n"},
                 {}},
        EdgeCase{"NoPackageDatabase",
                 [](FakeProbeSource& m) { m.programs.reset(); },
                 {},
                 {"INSTALLED PROGRAMS"}},
        EdgeCase{"CharactersWithoutCp932FormBecomeQuestionMarks",
                 [](FakeProbeSource& m) { m.computerName = "pc-\xF0\x9F\x98\x80-\xC3\xA9"; },
                 {"\tpc-?-?\r\n"},
                 {}}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

TEST_F(CollectorTest, AnInstallationLogIsCopiedIn2048BytePieces) {
  struct LogCase {
    size_t size;
    int pieces;
  };
  for (const LogCase& c : {LogCase{4096, 2}, LogCase{4097, 3}, LogCase{1, 1}}) {
    SCOPED_TRACE(c.size);
    // The last byte of the second piece is an end-of-file mark: dropped only when that piece is
    // the last.
    std::string log(c.size, 'x');
    if (c.size >= 4096)
      log[4095] = '\x1A';
    machine.installLog = log;
    machine.installLogReads = 0;
    const std::string report = Collect();
    EXPECT_EQ(machine.installLogReads, c.pieces);
    const size_t at = report.find("Nuv Software installation log:\r\n\r\n");
    ASSERT_NE(at, std::string::npos);
    const std::string copied = report.substr(at + 34);
    std::string expected = log;
    if (c.size == 4096)
      expected.pop_back();
    EXPECT_EQ(copied, expected);
  }
}

TEST_F(CollectorTest, ALogPieceIsWrittenUpToItsFirstZeroByte) {
  std::string log(3000, 'a');
  log[100] = '\0';
  machine.installLog = log;
  const std::string report = Collect();
  const size_t at = report.find("installation log:\r\n\r\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(report.substr(at + 21), std::string(100, 'a') + std::string(3000 - 2048, 'a'));
}

TEST_F(CollectorTest, AProbeTextLongerThanTheWorkBufferIsCutThere) {
  machine.environment["PATH"] = std::string(2 * 1048576, 'p');
  const std::string report = Collect();
  const size_t at = report.find("\tPATH=");
  ASSERT_NE(at, std::string::npos);
  const size_t end = report.find_first_not_of('p', at + 6);
  // Cut within the chunk of 1 MiB, which holds the step's earlier lines too.
  EXPECT_LE(end - (at + 6), 1048575u);
  EXPECT_GT(end - (at + 6), 1048000u);
  EXPECT_NE(report.find("Nuv COMMON PATH:", end), std::string::npos) << "the report goes on";
}

TEST_F(CollectorTest, RestartReplacesTheReport) {
  machine.computerName = "first-machine-with-a-long-name";
  Collect();
  machine.computerName = "second";
  const std::string report = Collect();
  EXPECT_EQ(report.find("first-machine"), std::string::npos);
  EXPECT_NE(report.find("\tsecond\r\n"), std::string::npos);
  EXPECT_EQ(report.rfind("Nuv PC system information Ver5.6", 0), 0u);
}

TEST_F(CollectorTest, ShowsItsProgressInTheStepsOrder) {
  Collect();
  const std::vector<int32_t> order = {4, 5, 6, 60, 126, 127, 130, 132, 147, 154, 156};
  std::vector<std::string> expected;
  for (const int32_t id : order)
    expected.push_back(Text(id));
  expected.push_back("");
  EXPECT_EQ(progress.progress, expected);
  EXPECT_EQ(progress.descriptions, (std::vector<std::string>{Text(3), Text(7)}));
  EXPECT_EQ(progress.waits, 0);
}

TEST_F(CollectorTest, PassesTheDatabaseOptionToTheServerProbe) {
  const TextTable texts(Language::English);
  ReportCollector collector(machine, texts, progress);
  ASSERT_TRUE(collector.Collect(ReportPath(), false));
  EXPECT_FALSE(machine.askedToConnect);
  ASSERT_TRUE(collector.Collect(ReportPath(), true));
  EXPECT_TRUE(machine.askedToConnect);
}

// A link, or a second name of another file, planted at the report's name is replaced by the
// report, never written through: its target keeps what it held.
TEST_F(CollectorTest, ALinkPlantedAtTheReportsNameIsReplacedAndItsTargetUntouched) {
  const TextTable texts(Language::English);
  for (const bool symbolic : {true, false}) {
    SCOPED_TRACE(symbolic ? "symbolic link" : "second name");
    const std::string target = home_.file(symbolic ? "victim.txt" : "other.txt");
    std::ofstream(target) << "keep me";
    std::filesystem::remove(ReportPath());
    ASSERT_EQ(symbolic ? ::symlink(target.c_str(), ReportPath().c_str())
                       : ::link(target.c_str(), ReportPath().c_str()),
              0);
    ReportCollector collector(machine, texts, progress);
    EXPECT_TRUE(collector.Collect(ReportPath(), true));
    EXPECT_EQ(ReadBytes(target), "keep me");
    struct stat st {};
    ASSERT_EQ(::lstat(ReportPath().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode) && st.st_nlink == 1);
    EXPECT_NE(ReadBytes(ReportPath()), "keep me");
  }
}

// Each run's report has a folder of its own in the shared temporary folder: a file another
// account left at the old fixed name blocks nothing.
TEST_F(CollectorTest, EachRunsReportHasAFolderOfItsOwn) {
  const std::string shared = home_.file("tmp");
  std::filesystem::create_directory(shared);
  std::ofstream(shared + "/SYSDOC.TXT") << "another account's";
  const char* before = std::getenv("TMPDIR");
  const std::string previous = before != nullptr ? before : "";
  ::setenv("TMPDIR", shared.c_str(), 1);
  const std::string first = sysdoc::ReportPath();
  const std::string second = sysdoc::ReportPath();
  if (before != nullptr)
    ::setenv("TMPDIR", previous.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  EXPECT_NE(first, second);
  for (const std::string& path : {first, second}) {
    EXPECT_EQ(std::filesystem::path(path).filename(), "SYSDOC.TXT");
    EXPECT_EQ(std::filesystem::path(path).parent_path().parent_path(), shared);
    struct stat st {};
    ASSERT_EQ(::stat(std::filesystem::path(path).parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
  }
  const TextTable texts(Language::English);
  ReportCollector collector(machine, texts, progress);
  EXPECT_TRUE(collector.Collect(first, false));
  EXPECT_EQ(ReadBytes(shared + "/SYSDOC.TXT"), "another account's");
}

TEST_F(CollectorTest, CreatesTheReportReadableOnlyByItsUser) {
  std::ofstream(ReportPath()) << "an older report";
  ::chmod(ReportPath().c_str(), 0644);
  Collect();
  struct stat st {};
  ASSERT_EQ(::stat(ReportPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace sysdoc_test
