// The probes of the maker's products, accounts, processes and certificates: the configuration
// dumps, version entries, registry dumps with their secrets masked, folder listings and the
// process list, on sample files and a registry store in a fresh home.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/com/Text.h"
#include "platform/win/Profile.h"
#include "platform/win/Registry.h"
#include "tests/support/TempHome.h"
#include "tools/sysinfo/Certificates.h"
#include "tools/sysinfo/ConfigFiles.h"
#include "tools/sysinfo/FolderListing.h"
#include "tools/sysinfo/LinuxProcesses.h"
#include "tools/sysinfo/ProcessText.h"
#include "tools/sysinfo/ProductProbes.h"
#include "tools/sysinfo/RegistryDump.h"

namespace sysdoc {
namespace {

namespace fs = std::filesystem;
using win::Registry;
using win::RegistryRoot;

void WriteFile(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class AppInfoTest : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return home_.file(name); }
  nuvo_test::TempHome home_;
};

TEST_F(AppInfoTest, DumpSectionConfigListsSectionsAndEntries) {
  struct Case {
    const char* name;
    const char* xml;
    bool answers;
    const char* expected;
  };
  const Case cases[] = {
      {"sections and entries",
       "<Config><Section name=\"General\"><Entry key=\"Area\">1</Entry><Note/>"
       "<Entry>no key</Entry></Section><Other/><Section><Entry key=\"K\">v</Entry></Section>"
       "</Config>",
       true, "\tGeneral\r\n\t     Area = 1\r\n\t     K = v\r\n"},
      {"no section", "<Config><Other/></Config>", true, ""},
      {"no children", "<Config></Config>", false, ""},
      {"not XML", "<Config><Section>", false, ""},
      {"secrets masked",
       "<Config><Section name=\"Db\"><Entry key=\"DbPassword\">pw</Entry>"
       "<Entry key=\"Url\">postgresql://u:pw@db/nuvo</Entry></Section></Config>",
       true,
       "\tDb\r\n\t     DbPassword = ********\r\n\t     Url = postgresql://u:********@db/nuvo\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(File("c.config"), c.xml);
    std::string out;
    EXPECT_EQ(config_files::DumpSectionConfig(File("c.config"), out, 1048576), c.answers);
    EXPECT_EQ(out, c.expected);
  }
  WriteFile(File("long.config"),
            "<C><Section><Entry key=\"k\">" + std::string(2000, 'x') + "</Entry></Section></C>");
  std::string out;
  EXPECT_TRUE(config_files::DumpSectionConfig(File("long.config"), out, 1000));
  EXPECT_EQ(out.size(), 999u);
}

TEST_F(AppInfoTest, ReadsTheApplicationIdentityMenuCaptionAndVersions) {
  const std::string home = File("app/");
  WriteFile(home + "Bin/Nuv.Application.config",
            "<Config><Section name=\"ProgramEnvironment\"><Entry key=\"AppId\">Sales</Entry>"
            "<Entry key=\"AppAlias\">Pro</Entry><Entry key=\"SharedAppAlias\"></Entry>"
            "</Section></Config>");
  const auto id = config_files::GetApplicationConfig(home);
  ASSERT_TRUE(id);
  EXPECT_EQ(id->appId, "Sales");
  EXPECT_EQ(id->appAlias, "Pro");
  WriteFile(home + "Script/Sales/Nuv.Menu.config",
            "<Menu caption=\"販売\"><AppAliasList><AppAlias name=\"Pro\" caption=\"販売 Pro\"/>"
            "</AppAliasList></Menu>");
  EXPECT_EQ(config_files::GetMenuConfig(home, "Sales", "Pro"), "販売 Pro");
  EXPECT_EQ(config_files::GetMenuConfig(home, "Sales", "Lite"), "販売");
  WriteFile(home + "Bin/Nuv.Version.config",
            "<Version><ProgramVersion>5.2</ProgramVersion><DataVersion>7</DataVersion>"
            "<PublicVersion><Version>5</Version></PublicVersion></Version>");
  WriteFile(home + "Bin/Nuv.UpdateVersion.config", "Update 1\r\nUpdate 2");
  EXPECT_EQ(config_files::GetProductVersionConfig(home + "Bin/", 1024),
            "\tProgramVersion=5.2\r\n\tDataVersion=7\r\n\tPublicVersion= Ver5 Rev Build\r\n"
            "\tUpdate 1\r\n\tUpdate 2\r\n");
  const std::string common = File("common/");
  WriteFile(common + "Nuv/Sales/@Pro/Nuv.Application.config",
            "<C><Section name=\"Paths\"><Entry key=\"Data\">/srv</Entry></Section></C>");
  WriteFile(common + "Nuv/Sales/CommonProfile.config",
            "<C><Section name=\"Common\"><Entry key=\"Tax\">10</Entry></Section></C>");
  EXPECT_EQ(config_files::GetSharedAppAlias(home + "Bin/", 2048, "Sales", "Pro", common),
            "\tPaths\r\n\t     Data = /srv\r\n\r\n\tCommon\r\n\t     Tax = 10\r\n");
  WriteFile(File("path.config"), "<P><InstallDir>/opt/app</InstallDir></P>");
  EXPECT_EQ(config_files::GetInstallDirConfig(File("path.config")), "/opt/app");
  EXPECT_FALSE(config_files::GetApplicationConfig(File("none/")));
}

TEST_F(AppInfoTest, VersionEntriesAndPastYearLines) {
  // Version files are in the Windows code page.
  WriteFile(File("v.ini"),
            com::text::ToCp932(
                "[APPNAME]\r\nAppName=販売\r\n[VERSION]\r\nVersion=5.0\r\nRevision=3\r\n"));
  const VersionIni ini = ReadVersionIni(File("v.ini"));
  EXPECT_EQ(RegisteredEntry(ini), "\r\n販売：\r\n\tVer.5.0 Rev.3\r\n");
  EXPECT_EQ(FolderEntry(ini), "\r\n販売:\r\n\tVer.5.0 Rev.3\r\n");
  EXPECT_EQ(FolderEntry(ReadVersionIni(File("missing.ini"))), "\r\n:\r\n\tVer. Rev.\r\n");
  EXPECT_EQ(PastYearLines({"0", "D:\\NUV", "", "1"}),
            "　　過年度プログラムインストール状況\r\n\t平成 7年度版……CD-ROMから実行\r\n"
            "\t平成 8年度版……ハードディスクから実行(D:\\NUV)\r\n");
}

TEST_F(AppInfoTest, TheOwnProductIsTheClientsRegistrationBeforeTheServers) {
  for (const char* side : {"CLIENT", "SERVER"}) {
    const std::string folder = File(side) + "/";
    WriteFile(folder + "BIN/VERSION.CFG",
              std::string("[APPNAME]\nAppName=") + side + "\n[VERSION]\nVersion=1\nRevision=2\n");
    Registry::SetString(RegistryRoot::LocalMachine, std::string("SOFTWARE\\Nuv\\NUVO\\") + side,
                        "HOME", File(side));
  }
  const ProductProbes probes(ToolSettings{}, File("common/"));
  EXPECT_EQ(probes.Block(ProductProbe::kOwnProduct, 0), "\r\nCLIENT：\r\n\tVer.1 Rev.2\r\n");
  EXPECT_FALSE(probes.Block(ProductProbe::kListedProduct, 0)) << "no other products listed";
}

TEST_F(AppInfoTest, ListedProductsFindTheirFolderInEitherHive) {
  ToolSettings settings;
  settings.listedProducts = {"AAA", "BBB", "CCC"};
  WriteFile(File("ccc/BIN/VERSION.CFG"), "[APPNAME]\nAppName=Ccc\n[VERSION]\nVersion=2\n");
  Registry::SetString(RegistryRoot::CurrentUser, "Software\\NUVOFC\\CCC", "HOME", File("ccc"));
  Registry::SetString(RegistryRoot::LocalMachine, "Software\\NUVOFC\\BBB", "PROGRAM", File("bbb"));
  const ProductProbes probes(settings, File("common/"));
  EXPECT_FALSE(probes.Block(ProductProbe::kListedProduct, 0));
  EXPECT_EQ(probes.Block(ProductProbe::kListedProduct, 1), "") << "a folder without a file";
  EXPECT_EQ(probes.Block(ProductProbe::kListedProduct, 2), "\r\nCcc:\r\n\tVer.2 Rev.\r\n");
}

TEST_F(AppInfoTest, FormatRegValueWritesEachType) {
  struct Case {
    const char* name;
    uint32_t type;
    std::string data;
    size_t depth;
    const char* expected;
  };
  const Case cases[] = {
      {"", kRegString, std::string("abc\0", 4), 0, "\t  (標準) = \"abc\"\r\n"},
      {"Path", kRegExpandString, std::string("%HOME%\0", 7), 1, "\t     Path = \"%HOME%\"\r\n"},
      {"List", kRegMultiString, std::string("a\0b\0\0", 5), 0, "\t  List = \"a b \"\r\n"},
      {"Bytes", kRegBinary, std::string("\x01\xff", 2), 0, "\t  Bytes = 01 ff \r\n"},
      {"All", kRegDword, std::string("\xff\xff\xff\xff", 4), 0, "\t  All = -1\r\n"},
      {"Count", kRegDword, std::string("\x2a\0\0\0", 4), 2, "\t        Count = 42\r\n"},
      {"Empty", kRegString, "", 0, "\t  Empty = \"\"\r\n"},
      {"None", kRegBinary, "", 0, "\t  None = \r\n"},
  };
  for (const Case& c : cases) {
    std::string out;
    FormatRegValue(out, c.name, c.type, c.data, c.depth);
    EXPECT_EQ(out, c.expected) << c.name;
  }
}

TEST_F(AppInfoTest, TheRegistryDumpMasksPasswordsAndUriPasswords) {
  const std::string key = "Software\\Nuv\\NUVO\\SERVER";
  Registry::SetString(RegistryRoot::LocalMachine, key, "Database",
                      "postgresql://clerk:hunter2@db.example/nuvo?sslmode=require");
  Registry::SetString(RegistryRoot::LocalMachine, key, "AdminPassword", "hunter2");
  Registry::SetString(RegistryRoot::LocalMachine, key, "ApiToken", "tok-123");
  Registry::SetDword(RegistryRoot::LocalMachine, key, "TranRetryNum", 5);
  Registry::SetString(RegistryRoot::LocalMachine, "Software\\Nuv\\NUVO\\CLIENT", "HOME", "/h/");
  const auto dump = DumpRegistryTree(RegistryHive::LocalMachine, "Software\\Nuv");
  ASSERT_TRUE(dump);
  EXPECT_EQ(
      *dump,
      "\tNUVO\\\r\n\t   SERVER\\\r\n"
      "\t        Database = \"postgresql://clerk:********@db.example/nuvo?sslmode=require\"\r\n"
      "\t        AdminPassword = \"********\"\r\n\t        ApiToken = \"********\"\r\n"
      "\t        TranRetryNum = 5\r\n\t   CLIENT\\\r\n\t        HOME = \"/h/\"\r\n");
  EXPECT_EQ(dump->find("hunter2"), std::string::npos);
  EXPECT_FALSE(DumpRegistryTree(RegistryHive::CurrentUser, "Software\\Nuv"));
}

// A connection string kept as a registry value or a configuration entry shows its secrets masked
// in both dumps, in each form a connection string takes; ordinary values stay as they are.
TEST_F(AppInfoTest, TheDumpsMaskTheSecretsOfConnectionStrings) {
  struct Case {
    const char* name;
    const char* value;
    const char* shown;
  };
  const Case cases[] = {
      {"pairs", "Server=db;Database=nuvo;Password=connpw7;",
       "Server=db;Database=nuvo;Password=********;"},
      {"any case and blanks", "Data Source = db ; PASSWORD = conn pw7 ; User ID=sa",
       "Data Source = db ; PASSWORD = ******** ; User ID=sa"},
      {"pwd", "Driver={PostgreSQL};Server=db;Uid=clerk;pWd=connpw7",
       "Driver={PostgreSQL};Server=db;Uid=clerk;pWd=********"},
      {"a quoted value", "Password=\"con;npw7\";Server=db", "Password=********;Server=db"},
      {"a quote doubled inside", "Password='con''npw7;x';Server=db", "Password=********;Server=db"},
      {"a braced value", "Pwd={conn;pw}}7};Server=db", "Pwd=********;Server=db"},
      {"a quote never closed", "Server=db;Password=\"connpw7;x", "Server=db;Password=********"},
      {"several secrets",
       "user=clerk;password=connpw7;Jet OLEDB:Database Password=connpw8;"
       "AccountKey=connpw9==",
       "user=clerk;password=********;Jet OLEDB:Database Password=********;AccountKey=********"},
      {"a URI in it", "Server=db;Uri=postgresql://clerk:connpw7@db/nuvo?password=connpw8&ssl=1",
       "Server=db;Uri=postgresql://clerk:********@db/nuvo?password=********&ssl=1"},
      {"a shared access signature",
       "BlobEndpoint=https://a.blob;SharedAccessSignature=sv=1&sig=connpw7",
       "BlobEndpoint=https://a.blob;SharedAccessSignature=********"},
      {"keywords and blanks", "host=db user=clerk password=connpw7",
       "host=db user=clerk password=********"},
      // libpq takes a backslash in a quoted value as an escape: "\'" is no closing quote.
      {"a quote escaped inside", "host=db password='connpw7 \\'connpw8' user=clerk",
       "host=db password=******** user=clerk"},
      {"a backslash escaped before the quote", "password='connpw7\\\\' user=clerk",
       "password=******** user=clerk"},
      {"ordinary values", "Server=db;Database=nuvo;User ID=sa;Timeout=30",
       "Server=db;Database=nuvo;User ID=sa;Timeout=30"},
      {"an empty password", "Server=db;Password=;", "Server=db;Password=;"},
      {"no connection string", "a=b, /usr/bin:/bin", "a=b, /usr/bin:/bin"},
  };
  // A tree of its own: the site's own SERVER key holds its database value, a URI on PostgreSQL.
  const std::string key = "Software\\NuvPlanted\\NUVO\\SERVER";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Registry::SetString(RegistryRoot::LocalMachine, key, "ConnStr", c.value);
    const auto dump = DumpRegistryTree(RegistryHive::LocalMachine, "Software\\NuvPlanted");
    ASSERT_TRUE(dump);
    EXPECT_EQ(*dump, "\tNUVO\\\r\n\t   SERVER\\\r\n\t        ConnStr = \"" + std::string(c.shown) +
                         "\"\r\n");

    std::string xml;
    for (const char ch : std::string_view(c.value))
      xml += ch == '&' ? std::string("&amp;") : std::string(1, ch);
    WriteFile(File("c.config"), "<Config><Section name=\"Db\"><Entry key=\"ConnStr\">" + xml +
                                    "</Entry></Section>"
                                    "</Config>");
    std::string out;
    ASSERT_TRUE(config_files::DumpSectionConfig(File("c.config"), out, 1048576));
    EXPECT_EQ(out, "\tDb\r\n\t     ConnStr = " + std::string(c.shown) + "\r\n");
    EXPECT_EQ(out.find("connpw"), std::string::npos);
  }
}

TEST_F(AppInfoTest, ListFolderPutsFilesInColumnsOfEight) {
  const std::string folder = File("list");
  for (const char* name : {"a.txt", "bb.txt"})
    WriteFile(folder + "/" + name, "x");
  std::string out;
  size_t remaining = 20480;
  EXPECT_TRUE(ListFolder(folder, out, remaining));
  EXPECT_EQ(out, "\ta.txt   bb.txt\r\n");
  EXPECT_EQ(remaining, 20480 - out.size());

  for (int n = 0; n < 12; ++n)
    WriteFile(folder + "/sub/file" + std::to_string(n) + ".dat", "x");
  remaining = 20480;
  ListFolder(folder, out, remaining);
  EXPECT_EQ(out,
            "\ta.txt   bb.txt\r\n\tsub\\\r\n"
            // Columns count the indent's blanks: 16, 32, 48 and 64; past 65 a new line.
            "\t    file0.dat   file1.dat       file10.dat      file11.dat      file2.dat\r\n"
            "\t    file3.dat   file4.dat       file5.dat       file6.dat       file7.dat\r\n"
            "\t    file8.dat   file9.dat\r\n");
  remaining = 300;
  ListFolder(folder, out, remaining);
  EXPECT_TRUE(out.ends_with(" ...")) << out;
  remaining = 20480;
  EXPECT_TRUE(ListFolder(File("no-such-folder"), out, remaining));
  EXPECT_EQ(out, "");
}

TEST_F(AppInfoTest, ProcessesOfOneProgramMergeUnlessTheyHostServices) {
  std::vector<ProcessEntry> entries = {
      {"/usr/sbin/cron", "", 1, "", 1}, {"/usr/lib/a", "b.service", 0, "", 1},
      {"/usr/sbin/cron", "", 1, "", 1}, {"/usr/lib/a", "a.service", 0, "", 1},
      {"/opt/Tool", "", 1, "", 1},      {"/opt/tool", "", 1, "", 1},
      {"/usr/sbin/cron", "", 2, "", 1}, {"/usr/bin/old", "", 1, "32 ビット", 1},
  };
  const std::vector<ProcessEntry> merged = MergeProcesses(entries);
  EXPECT_EQ(ProcessLines(merged, false, 1048576),
            "\t/opt/Tool\r\n\t/opt/tool\r\n\t/usr/bin/old (32 ビット)\r\n"
            "\t/usr/lib/a (サービス名: a.service)\r\n\t/usr/lib/a (サービス名: b.service)\r\n"
            "\t/usr/sbin/cron (プロセス数: 2)\r\n\t/usr/sbin/cron\r\n");
  EXPECT_TRUE(ProcessLines(merged, true, 1048576).starts_with("\t/opt/Tool (セッションID: 1)\r\n"));
  // A line that would bring the text to the capacity ends the list.
  EXPECT_EQ(ProcessLines(merged, false, 22), "\t/opt/Tool\r\n");
}

TEST_F(AppInfoTest, ProcessFactsComeFromStatAndCgroup) {
  EXPECT_EQ(linux_processes::SessionOfStat("42 (my (odd) prog) S 1 42 4242 0 -1"), 4242);
  EXPECT_EQ(linux_processes::SessionOfStat("garbage"), -1);
  EXPECT_EQ(linux_processes::ServiceOfCgroup("0::/system.slice/cron.service\n"), "cron.service");
  EXPECT_EQ(linux_processes::ServiceOfCgroup("0::/user.slice/user-1000.slice/session-2.scope\n"),
            "");
  const auto processes = linux_processes::ReadProcesses();
  ASSERT_TRUE(processes);
  EXPECT_FALSE(processes->empty());
}

TEST_F(AppInfoTest, CertificatesAreFoundByTheirFingerprints) {
  const std::set<std::string> found = {"0123456789ABCDEF0123456789ABCDEF01234567"};
  EXPECT_EQ(CertificateLines(
                {"", "01:23:45:67:89:ab:cd:ef:01:23:45:67:89:ab:cd:ef:01:23:45:67", "FFFF"}, found),
            "\tNuv for SaaS Certificate#2 installed.\r\n");
  EXPECT_FALSE(CertificateLines({"", "", ""}, found));
  // The system's store reads: every fingerprint is forty capital hexadecimal digits.
  for (const std::string& print : CertificateFingerprints("/etc/ssl/certs"))
    EXPECT_EQ(print.find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

}  // namespace
}  // namespace sysdoc
