// The report of the machine the tests run on, through the Linux probes, and the pieces of them
// that read files: sample texts in place of /proc and /etc.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/UiTestSupport.h"
#include "tests/tools/sysinfo/CollectorTestSupport.h"
#include "tools/sysinfo/LinuxCpu.h"
#include "tools/sysinfo/LinuxFacts.h"
#include "tools/sysinfo/LinuxProbeSource.h"
#include "tools/sysinfo/SecretMask.h"

namespace sysdoc_test {
namespace {

namespace lf = linux_facts;

TEST(LinuxSource, ReportsThisMachineWithoutWindowsOnlySections) {
  nuvo_test::TempHome home;
  LinuxProbeSource probes;
  RecordingProgress progress;
  const TextTable texts(Language::English);
  ReportCollector collector(probes, texts, progress);
  const std::string path = home.file("SYSDOC.TXT");
  ASSERT_TRUE(collector.Collect(path, false));
  // Kept for a person to read, as the screens' pictures are.
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  std::filesystem::copy_file(path, std::string(NUVO_TEST_OUTPUT_DIR) + "/linux-report.txt",
                             std::filesystem::copy_options::overwrite_existing);
  const std::string report = com::text::FromCp932(ReadBytes(path));
  for (const char* section :
       {"COMPUTER NAME:\r\n\t", "PROCESSOR:", "\r\nMEMORY:\r\n\tPhysical memory\t",
        "OPERATING SYSTEM:\r\n\t", "(kernel ", "REGION AND LANGUAGE:\r\n\tCountry",
        "\tANSI Code Page:", "NETWORK:\r\n\t", "DISK DRIVES:\r\n", "FILE VERSION:\r\n",
        "\tSQLite Version:", "INSTALLED PROGRAMS:\r\n\t", "\r\n\tPATH="})
    EXPECT_NE(report.find(section), std::string::npos) << section << " in\n" << report;
  for (const char* windowsOnly :
       {"FREE RESOURCES", "ADVANCED TEXT SERVICES", "COMPONENT SERVICES", "CONFIG.SYS:", "WIN.INI",
        "UAC Enabled", "[IMM32]", "[TSF]", ".Net Framework", "有効なWindowsの機能", "Wow6432Node",
        "OEM Code Page"})
    EXPECT_EQ(report.find(windowsOnly), std::string::npos) << windowsOnly;
  // A processor line for every processor the process may use.
  const ProcessorSet processors = linux_cpu::ReadProcessorSet();
  for (const int32_t number : processors.allowed) {
    if (processors.count > 1) {
      EXPECT_NE(report.find("CPU #" + std::to_string(number) + "\r\n"), std::string::npos);
    }
  }
}

TEST(LinuxFacts, ReadsShellStyleFiles) {
  const std::string release =
      "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n";
  EXPECT_EQ(lf::ShellValue(release, "PRETTY_NAME"), "Debian GNU/Linux 12 (bookworm)");
  EXPECT_EQ(lf::ShellValue(release, "ID"), "debian");
  EXPECT_EQ(lf::ShellValue(release, "VERSION"), std::nullopt);
  EXPECT_EQ(lf::ShellValue("# keyboard\nXKBMODEL='jp106'\nXKBLAYOUT=\"jp\"\n", "XKBMODEL"),
            "jp106");
}

TEST(LinuxFacts, ReadsMemoryFromMeminfo) {
  const auto status = lf::ParseMemInfo(
      "MemTotal:        8000000 kB\nMemFree:  1000000 kB\nMemAvailable:    2000000 kB\n"
      "SwapTotal:       1000000 kB\n");
  ASSERT_TRUE(status);
  EXPECT_EQ(status->totalPhysical, 8192000000ull);
  EXPECT_EQ(status->load, 75);
  EXPECT_EQ(status->totalPaging, 9216000000ull);
  EXPECT_FALSE(lf::ParseMemInfo("nothing"));
}

TEST(LinuxFacts, FindsDefaultGatewaysAndMounts) {
  const auto gateways = lf::ParseDefaultGateways(
      "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n"
      "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\n"
      "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\n");
  ASSERT_EQ(gateways.count("eth0"), 1u);
  EXPECT_EQ(gateways.at("eth0"), std::vector<std::string>{"192.168.1.1"});
  const auto mounts = lf::ParseMountInfo(
      "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
      "30 22 0:25 / /mnt/my\\040share rw - nfs4 server:/export rw\n"
      "31 22 0:5 / /proc rw - proc proc rw\n");
  ASSERT_EQ(mounts.size(), 3u);
  EXPECT_EQ(mounts[1].mountPoint, "/mnt/my share");
  EXPECT_EQ(lf::KindOfMount(mounts[0], false), DriveKind::kFixed);
  EXPECT_EQ(lf::KindOfMount(mounts[0], true), DriveKind::kRemovable);
  EXPECT_EQ(lf::KindOfMount(mounts[1], false), DriveKind::kRemote);
  EXPECT_EQ(lf::KindOfMount(mounts[2], false), DriveKind::kUnknown);
  EXPECT_EQ(lf::KindOfMount({"/run", "tmpfs", "tmpfs"}, false), DriveKind::kRamDisk);
  EXPECT_EQ(lf::KindOfMount({"/media/cd", "iso9660", "/dev/sr0"}, true), DriveKind::kCdrom);
}

TEST(LinuxFacts, NamesPciDevicesAndPackages) {
  const std::string ids =
      "# comment\n8086  Intel Corporation\n\t3e92  CoffeeLake-S GT2 [UHD Graphics 630]\n"
      "\t\t1028 0869  Vostro 3470\n1234  Other vendor\n\t3e92  Not this one\n";
  EXPECT_EQ(lf::PciDeviceName(ids, 0x8086, 0x3e92),
            "Intel Corporation CoffeeLake-S GT2 [UHD Graphics 630]");
  EXPECT_EQ(lf::PciDeviceName(ids, 0x8086, 0x1111), "");
  const std::string status =
      "Package: libc6\nStatus: install ok installed\nVersion: 2.36-9\n\n"
      "Package: removed\nStatus: deinstall ok config-files\nVersion: 1.0\n\n"
      "Package: zlib1g\nStatus: install ok installed\nVersion: 1:1.2.13\n";
  const auto records = lf::ParseDpkgStatus(status);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "libc6");
  EXPECT_EQ(records[0].version, "v2.36-9");
  EXPECT_EQ(lf::PackageVersion(status, "zlib1g"), "1:1.2.13");
  EXPECT_EQ(lf::PackageVersion(status, "removed"), std::nullopt);
}

TEST(LinuxFacts, MarksTheInputMethodTheToolkitUses) {
  EXPECT_EQ(lf::InputMethodLines("fcitx", "ibus", "@im=fcitx"),
            "\t*QT_IM_MODULE=fcitx\r\n\t GTK_IM_MODULE=ibus\r\n\t*XMODIFIERS=@im=fcitx\r\n");
  EXPECT_EQ(lf::InputMethodLines(std::nullopt, "ibus", "@im=ibus"),
            "\t*GTK_IM_MODULE=ibus\r\n\t*XMODIFIERS=@im=ibus\r\n");
  EXPECT_EQ(lf::InputMethodLines(std::nullopt, std::nullopt, std::nullopt), "");
  EXPECT_EQ(lf::LibpqVersionText(150006), "15.6");
  EXPECT_EQ(lf::LibpqVersionText(90624), "9.6.24");
  EXPECT_EQ(linux_cpu::CpuinfoModelName("processor\t: 0\nmodel name\t: ARM Cortex-A72\n"),
            "ARM Cortex-A72");
}

TEST(SecretMask, HidesThePasswordOfEveryUri) {
  EXPECT_EQ(MaskUriPasswords("http://user:s3cret@proxy:8080"), "http://user:********@proxy:8080");
  EXPECT_EQ(MaskUriPasswords("postgresql://clerk:pw@db/nuvo?sslmode=require&password=x#service"),
            "postgresql://clerk:********@db/nuvo?sslmode=require&password=********#service");
  EXPECT_EQ(MaskUriPasswords("a postgresql://db/nuvo?password=pw and http://h:80/p"),
            "a postgresql://db/nuvo?password=******** and http://h:80/p");
  // Every key of libpq's that carries a secret, and a key percent-encoded, which libpq decodes.
  EXPECT_EQ(MaskUriPasswords("postgresql://db/nuvo?sslpassword=k1&sslmode=verify-full"),
            "postgresql://db/nuvo?sslpassword=********&sslmode=verify-full");
  EXPECT_EQ(MaskUriPasswords("postgresql://db/nuvo?pass%77ord=pw&PASS%57ORD=pw&ssl%70assword=k"),
            "postgresql://db/nuvo?pass%77ord=********&PASS%57ORD=********&ssl%70assword=********");
  EXPECT_EQ(MaskUriPasswords("postgresql://db/nuvo?application_name=a%2"),
            "postgresql://db/nuvo?application_name=a%2");
  EXPECT_EQ(MaskUriPasswords("smb://user@host/printer"), "smb://user@host/printer");
  EXPECT_EQ(MaskUriPasswords("no uri here: a:b@c"), "no uri here: a:b@c");
  EXPECT_TRUE(IsSecretName("DbPassword"));
  EXPECT_TRUE(IsSecretName("API_TOKEN"));
  EXPECT_TRUE(IsSecretName("LicenseKey"));
  EXPECT_FALSE(IsSecretName("HOME"));
}

}  // namespace
}  // namespace sysdoc_test
