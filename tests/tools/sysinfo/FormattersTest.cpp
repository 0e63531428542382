// The report's pure formatters, each as a table of cases.
#include <gtest/gtest.h>

#include "tools/sysinfo/DriveText.h"
#include "tools/sysinfo/FileVersionText.h"
#include "tools/sysinfo/InstalledPrograms.h"
#include "tools/sysinfo/KeyboardText.h"
#include "tools/sysinfo/LinuxFacts.h"
#include "tools/sysinfo/NetworkText.h"
#include "tools/sysinfo/ProbeSource.h"
#include "tools/sysinfo/ProcessorLine.h"
#include "tools/sysinfo/SysdocTexts.h"
#include "tools/sysinfo/UpdateHistory.h"

namespace sysdoc {
namespace {

const TextTable kEnglish(Language::English);
const TextTable kJapanese(Language::Japanese);

CpuidFacts Cpu(const char* vendor, int family, int model, int stepping, int type = 0) {
  CpuidFacts cpu;
  cpu.vendor = vendor;
  cpu.signature = static_cast<uint32_t>(stepping | (model << 4) | (family << 8) | (type << 12));
  return cpu;
}

TEST(ProcessorName, ComesFromTheBrandStringOrTheTables) {
  struct Case {
    const char* name;
    CpuidFacts cpu;
    const char* expected;
  };
  auto withBrand = [](const char* brand) {
    CpuidFacts cpu = Cpu("GenuineIntel", 6, 14, 10);
    cpu.brandString = brand;
    return cpu;
  };
  auto intel6 = [](int model, uint32_t l2Descriptor) {
    CpuidFacts cpu = Cpu("GenuineIntel", 6, model, 1);
    cpu.cacheDescriptors = {0x00000001, l2Descriptor, 0, 0};
    return cpu;
  };
  CpuidFacts pentium4 = Cpu("GenuineIntel", 15, 2, 4);
  pentium4.brandIndex = 9;
  CpuidFacts celeronByBrand = Cpu("GenuineIntel", 6, 8, 3);
  celeronByBrand.brandIndex = 1;
  const Case cases[] = {
      {"brand without the word", withBrand("Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz"),
       "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz processor"},
      {"brand ending in Processor", withBrand("AMD Ryzen 7 3700X 8-Core Processor"),
       "AMD Ryzen 7 3700X 8-Core Processor"},
      {"brand in capitals", withBrand("SOME PROCESSOR"), "SOME PROCESSOR"},
      {"leading blanks", withBrand("      Intel(R) Xeon(R)"), "Intel(R) Xeon(R) processor"},
      {"K6-2+", Cpu("AuthenticAMD", 5, 13, 4), "K6-2+ processor"},
      {"K6-III+", Cpu("AuthenticAMD", 5, 13, 2), "K6-III+ processor"},
      {"K6 series", Cpu("AuthenticAMD", 5, 13, 9), "K6 series model 13 processor"},
      {"K5", Cpu("AuthenticAMD", 5, 2, 0), "K5 processor"},
      {"Athlon model", Cpu("AuthenticAMD", 6, 2, 0), "Athlon(model2) processor"},
      {"Am486", Cpu("AuthenticAMD", 4, 9, 0), "Am486 or Am5x86 processor"},
      {"PentiumIII by L2", intel6(7, 0x43), "PentiumIII(512KB L2cache) processor"},
      {"Celeron without L2", intel6(6, 0x40), "Celeron processor"},
      {"Xeon by L2", intel6(5, 0x00440000), "PentiumII Xeon(1024KB L2cache) processor"},
      {"brand index", celeronByBrand, "Celeron processor"},
      {"Pentium4", pentium4, "Pentium4 processor"},
      {"MMX Pentium", Cpu("GenuineIntel", 5, 4, 3), "MMX Pentium processor"},
      {"486DX2", Cpu("GenuineIntel", 4, 3, 0), "486DX2 processor"},
      {"OverDrive", Cpu("GenuineIntel", 5, 3, 0, 1), "Pentium ODP for Intel486 processor"},
      {"dual", Cpu("GenuineIntel", 5, 2, 0, 2), "Dual Pentium processor"},
      {"Cyrix other family", Cpu("CyrixInstead", 7, 0, 0), "(TYPE7) processor"},
      {"Centaur family 7", Cpu("CentaurHauls", 7, 0, 0), "IDT/VIA (TYPE7) processor"},
      {"Centaur unnamed", Cpu("CentaurHauls", 5, 1, 0), " processor"},
      {"Rise", Cpu("RiseRiseRise", 5, 9, 0), "Rise mP6-II processor"},
      {"Transmeta", Cpu("GenuineTMx86", 5, 4, 0), "Transmeta TM5400 family processor"},
      {"unknown vendor", Cpu("SomeOtherCPU", 6, 1, 0), " processor"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CpuName(c.cpu), c.expected) << c.name;
}

TEST(ProcessorLine, NamesClockFamilyFlagsAndExtensions) {
  CpuidFacts cpu = Cpu("GenuineIntel", 6, 14, 10);
  cpu.brandString = "Intel(R) Core(TM) i7 Processor";
  cpu.features = (1u << 4) | (1u << 23) | (1u << 25) | (1u << 26);
  EXPECT_EQ(ProcessorLine(cpu, 2904),
            "GenuineIntel Intel(R) Core(TM) i7 Processor (2904 MHz) \r\n\t family=6  model=14  "
            "stepping=10  flags=06800010\r\n\t MMX/SSE/SSE2 supported.");
  cpu.features = 1u << 18;
  cpu.extendedFlags = 0xC0000000;
  EXPECT_EQ(ProcessorLine(cpu, -1),
            "GenuineIntel Intel(R) Core(TM) i7 Processor (?? MHz) \r\n\t family=6  model=14  "
            "stepping=10  flags=00040000 exflags=c0000000\r\n\t Processer Serial Number Enabled.");
  cpu.features = 1u << 23;
  EXPECT_NE(ProcessorLine(cpu, 0).find("MMX/3DNow!/Enhanced3DNow! supported."), std::string::npos);
  EXPECT_EQ(ProcessorLineWithoutCpuid("ARMv8 Processor rev 1 (v8l)"),
            "ARMv8 Processor rev 1 (v8l) (?? MHz)");
}

TEST(ProcessorClock, DecodesCachesAndAveragesMedians) {
  EXPECT_EQ(DecodeL2CacheDescriptor(0x00000043), 512);
  EXPECT_EQ(DecodeL2CacheDescriptor(0x45000041), 2048);  // the highest byte first
  EXPECT_EQ(DecodeL2CacheDescriptor(0x0000003F), -1);
  EXPECT_EQ(L2CacheSize({0x01, 0x02, 0x42, 0x44}), 256);
  EXPECT_EQ(L2CacheSize({0, 0, 0, 0}), -1);
  EXPECT_EQ(MedianOfSamples({9, 1, 8, 2, 7, 3, 6, 4, 5}), 5u);
  EXPECT_EQ(ClockFromMedians(2903600, 2904000, 2904400), 2904u);
  EXPECT_EQ(ClockFromMedians(2903400, 2903400, 2903400), 2903u);
}

TEST(KeyboardText, NamesTheKeyboardByTypeOrXkbModel) {
  struct Case {
    KeyboardFacts keyboard;
    std::string expected;
  };
  const Case cases[] = {
      {{7, 2, ""}, kEnglish.Get(89) + "（Type = 7 Subtype = 0002）"},
      {{8, 0, ""}, "（Type = 8 Subtype = 0000）"},
      {{4, 8, ""}, kEnglish.Get(80) + "（Type = 4 Subtype = 0008）\r\n\t" + kEnglish.Get(92)},
      {{7, 0xD01, ""}, kEnglish.Get(83) + "（Type = 7 Subtype = 0d01）"},
      {{0, 0, "jp106"}, kEnglish.Get(89) + "（XKB model = jp106）"},
      {{0, 0, "pc104"}, kEnglish.Get(87) + "（XKB model = pc104）"},
      {{0, 0, "pc105"}, kEnglish.Get(80) + "（XKB model = pc105）"},
      {{0, 0, "macintosh"}, "（XKB model = macintosh）"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeyboardText(c.keyboard, kEnglish), c.expected);
  EXPECT_EQ(KeyboardText({0, 0, "jp106"}, kJapanese),
            "日本語106/109キーボード（XKB model = jp106）");
}

TEST(NetworkText, ListsAdaptersAndProxies) {
  NetworkFacts network;
  NetworkAdapter adapter;
  adapter.description = "eth0";
  adapter.typeName = LinuxAdapterTypeName(1, false);
  adapter.hardwareAddress = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0xef};
  adapter.addresses = {{"10.0.0.5", "255.0.0.0"}, {"10.1.0.5", "255.255.0.0"}};
  network.adapters = {adapter};
  network.proxies = {{"environment proxy", std::nullopt, "http=proxy:3128", "localhost"},
                     {"WinINet proxy", "http://wpad/wpad.dat", std::nullopt, std::nullopt}};
  EXPECT_EQ(NetworkAdaptersText(network),
            "\t1. eth0 (Type:Ethernet)\r\n\t     MAC Address: 00-1A-2B-3C-4D-EF\r\n"
            "\t     IP Address: 10.0.0.5 Mask: 255.0.0.0\r\n"
            "\t     IP Address: 10.1.0.5 Mask: 255.255.0.0\r\n\t     Gateway: \r\n\r\n"
            "\t(environment proxy)\r\n\tProxy Server: http=proxy:3128\r\n"
            "\tBypass Address: localhost\r\n"
            "\t(WinINet proxy)\r\n\tAutoConfig Url: http://wpad/wpad.dat\r\n"
            "\tProxy server is not set.\r\n");
  NetworkFacts none;
  none.error = 232;
  none.proxies = {{"environment proxy", std::nullopt, std::nullopt, std::nullopt}};
  EXPECT_EQ(NetworkAdaptersText(none),
            "\tNo network adapter installed.\r\n\t(environment proxy)\r\n"
            "\tProxy server is not set.\r\n");
  NetworkFacts failed;
  failed.error = 87;
  EXPECT_EQ(NetworkAdaptersText(failed), "\tGetAdaptersInfo failed with error: 87\r\n");
}

TEST(NetworkText, NamesAdapterTypes) {
  EXPECT_EQ(LinuxAdapterTypeName(1, false), "Ethernet");
  EXPECT_EQ(LinuxAdapterTypeName(772, false), "Lookback");
  EXPECT_EQ(LinuxAdapterTypeName(512, false), "PPP");
  EXPECT_EQ(LinuxAdapterTypeName(1, true), "WirelessLAN");
  EXPECT_EQ(LinuxAdapterTypeName(65534, false), "Unknown type 65534");
  EXPECT_EQ(AdapterTypeName(9), "Token Ring");
  EXPECT_EQ(AdapterTypeName(24), "Lookback");
  EXPECT_EQ(AdapterTypeName(99), "Unknown type 99");
}

TEST(FormatSize, RoundsToItsLastDigit) {
  struct Case {
    uint64_t kb;
    const char* expected;
  };
  const Case cases[] = {
      {0, "0.00KB"},          {9, "9.00KB"},
      {10, "10.0KB"},         {999, "999KB"},
      {1000, "0.98MB"},       {1023, "1.00MB"},
      {1024, "1.00MB"},       {1536, "1.50MB"},
      {2048, "2.00MB"},       {10239, "10.0MB"},
      {102400, "100MB"},      {157286400, "150GB"},
      {2147483647, "2.00TB"}, {5368709120ull, "5.00TB"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatSize(c.kb), c.expected) << c.kb;
}

TEST(DriveLine, ShowsKindFileSystemAndSpace) {
  struct Case {
    DriveFacts drive;
    std::string expected;
  };
  DriveFacts compressed{"C:", DriveKind::kFixed, true, "NTFS", DiskSpace{2048, 1024}};
  compressed.compressedRoot = true;
  const Case cases[] = {
      {{"/", DriveKind::kFixed, true, "ext4", DiskSpace{102400000, 52428800}},
       "\t/ (HDD)\text4\t  50.0GB free/  97.7GB\r\n"},
      {{"/mnt/share", DriveKind::kRemote, true, "nfs4", std::nullopt},
       "\t/mnt/share (REMOTE)\tnfs4\tAccess denied.\r\n"},
      {{"/mnt/gone", DriveKind::kFixed, true, std::nullopt, std::nullopt},
       "\t/mnt/gone (HDD)\tAccess denied.\r\n"},
      {{"A:", DriveKind::kFloppy, true, "FAT", DiskSpace{1440, 1440}}, "\tA: (FDD)\r\n"},
      {{"E:", DriveKind::kRemovable, false, "FAT", DiskSpace{1, 1}}, "\tE: (REMOVABLE)\r\n"},
      {{"/run", DriveKind::kRamDisk, true, "tmpfs", DiskSpace{1024, 1024}},
       "\t/run (RAM DRIVE)\ttmpfs\t  1.00MB free/  1.00MB\r\n"},
      {compressed, "\tC: (HDD)\tNTFS\t  1.00MB free/  2.00MB\tNTFS compression is enabled\r\n"},
      {{"/proc", DriveKind::kUnknown, true, "proc", std::nullopt}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DriveLine(c.drive, kEnglish), c.expected) << c.drive.root;
}

TEST(FolderProtectionText, SaysNoneOffOrOnWithItsLists) {
  EXPECT_EQ(FolderProtectionText(std::nullopt, kEnglish),
            "\r\nコントロールされたフォルダー アクセス：\r\n\tなし");
  EXPECT_EQ(FolderProtectionText(FolderProtection{}, kEnglish),
            "\r\nコントロールされたフォルダー アクセス：\r\n\tオフ");
  EXPECT_EQ(FolderProtectionText(FolderProtection{true, {}, {}}, kEnglish),
            "\r\nコントロールされたフォルダー アクセス：\r\n\tオン\r\n\t保護されているフォルダー："
            "\r\n\t許可されたアプリ：");
  EXPECT_EQ(FolderProtectionText(FolderProtection{true, {"C:\\Data"}, {"C:\\app.exe"}}, kEnglish),
            "\r\nコントロールされたフォルダー アクセス：\r\n\tオン\r\n\t保護されているフォルダー："
            "\r\n\t  C:\\Data\r\n\t許可されたアプリ：\r\n\t  C:\\app.exe");
}

TEST(FileVersionLine, ShowsTimeVersionPartsTextAndLanguage) {
  FileVersionEntry entry;
  entry.name = "KERNEL32.DLL";
  entry.time = {2019, 1, 2, 3, 4, 5};
  entry.version = FileVersionInfo{{10, 0, 17763, 1}, "10.0.17763.1 (WinBuild.160101.0800)", 0x411};
  EXPECT_EQ(FileVersionLine(entry, kEnglish),
            "KERNEL32.DLL\t2019/01/02 03:04:05\t10,0,17763,1\t10.0.17763.1 "
            "(WinBuild.160101.0800)/J");
  entry.version = FileVersionInfo{{1, 0, 0, 0}, "1.0.0", std::nullopt};
  EXPECT_EQ(FileVersionLine(entry, kEnglish),
            "KERNEL32.DLL\t2019/01/02 03:04:05\t1,0,0,0\t\t1.0.0");
  entry.version = FileVersionInfo{{1, 2, 3, 4}, std::string(60, 'v'), 0x409};
  EXPECT_EQ(FileVersionLine(entry, kEnglish),
            "KERNEL32.DLL\t2019/01/02 03:04:05\t1,2,3,4\t\t" + std::string(43, 'v') + "/E");
  entry.version.reset();
  EXPECT_EQ(FileVersionLine(entry, kEnglish), "KERNEL32.DLL\t2019/01/02 03:04:05\t(N/A)");
  entry.found = false;
  EXPECT_EQ(FileVersionLine(entry, kEnglish), "KERNEL32.DLL\tFile not found.");
  EXPECT_EQ(LanguageTag(0x43E), "/M");
  EXPECT_EQ(LanguageTag(0x407), "/L:407");
}

TEST(FileVersionLine, TakesVersionPartsFromAPackageVersion) {
  EXPECT_EQ(VersionParts("3.40.1-2+deb12u1"), (std::array<uint16_t, 4>{3, 40, 1, 0}));
  EXPECT_EQ(VersionParts("1:1.2.13.dfsg-1"), (std::array<uint16_t, 4>{1, 2, 13, 0}));
  EXPECT_EQ(VersionParts("1.0.0"), (std::array<uint16_t, 4>{1, 0, 0, 0}));
  EXPECT_EQ(VersionParts("2024a-0"), (std::array<uint16_t, 4>{2024, 0, 0, 0}));
  EXPECT_EQ(VersionParts("abc"), (std::array<uint16_t, 4>{0, 0, 0, 0}));
}

TEST(InstalledPrograms, MergesByNameAndListsWithinCapacity) {
  struct Case {
    const char* name;
    std::vector<ProgramRecord> records;
    std::string expected;
  };
  const Case cases[] = {
      {"two versions", {{"App", "v2.0"}, {"App", "v1.0"}}, "App (v1.0, v2.0)\r\n\t"},
      {"identical twice", {{"App", "v1.0"}, {"App", "v1.0"}}, "App (v1.0)\r\n\t"},
      {"no version", {{"Tool", ""}}, "Tool\r\n\t"},
      {"empty name dropped", {{"", "v1"}, {"B", "v1"}, {"A", "v2"}}, "A (v2)\r\n\tB (v1)\r\n\t"},
      {"versions added as they stand",
       {{"App", "v1"}, {"App", "v2"}, {"App", "v2"}},
       "App (v1, v2, v2)\r\n\t"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProgramListText(MergePrograms(c.records), "\r\n\t", 1048576), c.expected) << c.name;
  // "A (v1)" and its separator take 9 bytes, and a terminator one more.
  const std::vector<ProgramRecord> two = {{"A", "v1"}, {"B", "v1"}};
  EXPECT_EQ(ProgramListText(two, "\r\n\t", 19), "A (v1)\r\n\tB (v1)\r\n\t");
  EXPECT_EQ(ProgramListText(two, "\r\n\t", 18), "A (v1)\r\n\t");
  EXPECT_EQ(ProgramListText(two, "\r\n\t", 10), "A (v1)\r\n\t");
  EXPECT_EQ(ProgramListText(two, "\r\n\t", 9), "");
}

TEST(UpdateHistory, GroupsByDayNewestFirst) {
  std::vector<UpdateRecord> records = {
      {2019, 2, 13, 3, 0, 0, "KB4487017", 2},
      {2019, 2, 13, 3, 5, 0, "KB890830", 4},
      {2019, 2, 13, 2, 0, 0, "KB4470788", 2},
      {2019, 1, 9, 1, 0, 0, "KB4480116", 7},
  };
  SortUpdates(records);
  EXPECT_EQ(UpdateHistoryText(records, 100),
            "\t2019/02/13 KB4470788  成功, KB4487017  成功, KB890830   失敗\r\n"
            "\t2019/01/09 KB4480116  (7 )\r\n");
  EXPECT_EQ(UpdateHistoryText(records, 40),
            "\t2019/02/13 KB4470788  成功, \r\n\t           KB4487017  成功, \r\n"
            "\t           KB890830   失敗\r\n\t2019/01/09 KB4480116  (7 )\r\n");
  EXPECT_EQ(UpdateHistoryText({}, 100), "\tなし");
}

TEST(UpdateHistory, ReadsInstallsAndUpgradesOfTheLastYearFromTheDpkgLog) {
  const int32_t cutoff = linux_facts::DaysBefore(20240401, 365);
  EXPECT_EQ(cutoff, 20230402);
  const std::string log =
      "2023-04-01 10:00:00 install old:amd64 <none> 1.0\n"
      "2023-04-02 10:00:00 install kept:amd64 <none> 2.0\n"
      "2023-04-02 10:00:01 status installed kept:amd64 2.0\n"
      "2024-03-31 09:00:00 upgrade libc6:amd64 2.36-8 2.36-9\n"
      "2024-03-31 09:00:01 status half-configured libc6:amd64 2.36-9\n"
      "2024-03-31 09:00:02 status installed libc6:amd64 2.36-9\n"
      "2024-03-31 09:10:00 install broken:all <none> 0.1\n"
      "2024-03-31 09:10:01 status half-installed broken:all 0.1\n"
      "2024-03-31 09:20:00 remove gone:amd64 1.0 <none>\n"
      "not a line of the log\n";
  std::vector<UpdateRecord> records = ParseDpkgLog(log, cutoff);
  SortUpdates(records);
  EXPECT_EQ(UpdateHistoryText(records, 100),
            "\t2024/03/31 broken 0.1 失敗, libc6 2.36-9 成功\r\n\t2023/04/02 kept 2.0   成功\r\n");
}

}  // namespace
}  // namespace sysdoc
