/*
 * Exercises the INI-style profile reads and writes on real files in a temporary home. Most tests
 * plant a file's exact bytes with WriteFile, go through the profile calls and compare the returned
 * text, or the raw bytes from ReadFile, so that encoding, line ends and untouched lines are
 * checked along with the values. Each test makes its TempHome before its first profile call,
 * because relative file names resolve in the home made last.
 */
#include "platform/win/Profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/TempHome.h"

namespace {

using win::GetPrivateProfileInt;
using win::GetPrivateProfileKeys;
using win::GetPrivateProfileString;
using win::ProfileError;
using win::WritePrivateProfileString;

std::string ReadFile(const std::string& path) {
  // Binary mode hands back the bytes as they lie on disk, so CR LF and a bare LF stay distinct in
  // the comparisons.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the caller reads it.
  std::ofstream(path, std::ios::binary) << bytes;
}

// 御中 and 様 in CP932.
const std::string kOnchuCp932 = "\x8C\xE4\x92\x86";
const std::string kSamaCp932 = "\x97\x6C";

TEST(Profile, JapaneseTextIsCp932OnDiskAndUtf8InCode) {
  nuvo_test::TempHome home;
  WritePrivateProfileString("U4730", "INITVALUE00", "御中", "NUVO0001.CFG");
  // A file that the write itself creates gets CR LF line ends.
  EXPECT_EQ(ReadFile(home.file("NUVO0001.CFG")), "[U4730]\r\nINITVALUE00=" + kOnchuCp932 + "\r\n");
  EXPECT_EQ(GetPrivateProfileString("U4730", "INITVALUE00", "", "NUVO0001.CFG"), "御中");

  // A file written by a Windows program, Japanese in section, key and value.
  WriteFile(home.file("NUVO.CFG"),
            "[" + kSamaCp932 + "]\r\n" + kSamaCp932 + "=" + kOnchuCp932 + "\\\r\n");
  // The second byte of 様 is 0x6C, which is also ASCII "l", so matching names byte by byte without
  // case could confuse it with a letter. The backslash is a character of its own here, not the
  // tail of the one before.
  EXPECT_EQ(GetPrivateProfileString("様", "様", "", "NUVO.CFG"), "御中\\");
  WritePrivateProfileString("様", "様", "様", "NUVO.CFG");
  EXPECT_EQ(ReadFile(home.file("NUVO.CFG")),
            "[" + kSamaCp932 + "]\r\n" + kSamaCp932 + "=" + kSamaCp932 + "\r\n");
}

TEST(Profile, ReadsFollowWindowsRules) {
  nuvo_test::TempHome home;
  WriteFile(home.file("NUVO.CFG"),
            "; settings\r\n"
            "[AREA]\r\n"
            "LastUsedAreaID=3\r\n"
            "  [ j6360 ]  \r\n"
            "  TABSTOP00 =  1  \r\n"
            "Quoted=\"  spaced  \"\r\n"
            "Half=\"open\r\n"
            "Empty=\r\n"
            "Negative=-12\r\n"
            "Lead=42abc\r\n"
            "Word=abc\r\n"
            "Huge=99999999999\r\n"
            "Twice=first\r\n"
            "twice=second\r\n"
            ";Commented=1\r\n"
            "[DESIGN]\n"
            "ShowIcon=1");  // LF only and no line end at the last line
  // Each row is read twice, as text and as a number, with a default of its own for each reading.
  struct Row {
    const char* section;
    const char* key;
    const char* defaultText;
    const char* text;
    int32_t defaultInt;
    int32_t number;
  };
  // A default applies only where the key is absent, with one exception: an empty value reads as ""
  // but as the default number, 5. A value without leading digits gives 0 even if the default is 7,
  // "42abc" gives 42, and a number too large stops at 2147483647. Only a closed pair of quotes is
  // taken off, and a default loses its trailing blanks but not its leading ones.
  const Row rows[] = {
      {"AREA", "LastUsedAreaID", "", "3", 0, 3},
      {"area", "lastusedareaid", "", "3", 0, 3},
      {"J6360", "TABSTOP00", "", "1", 0, 1},
      {"J6360", "Quoted", "", "  spaced  ", 0, 0},
      {"J6360", "Half", "", "\"open", 0, 0},
      {"J6360", "Empty", "dflt", "", 5, 5},
      {"J6360", "Negative", "", "-12", 0, -12},
      {"J6360", "Lead", "", "42abc", 0, 42},
      {"J6360", "Word", "", "abc", 7, 0},
      {"J6360", "Huge", "", "99999999999", 0, 2147483647},
      {"J6360", "TWICE", "", "first", 0, 0},
      {"J6360", ";Commented", "none", "none", 9, 9},
      {"J6360", "Missing", "def  ", "def", 1, 1},
      {"J6360", "ShowIcon", "", "", 0, 0},
      {"DESIGN", "ShowIcon", "", "1", 0, 1},
      {"Missing", "ShowIcon", " x ", " x", -1, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.section) + "/" + row.key);
    EXPECT_EQ(GetPrivateProfileString(row.section, row.key, row.defaultText, "NUVO.CFG"), row.text);
    EXPECT_EQ(GetPrivateProfileInt(row.section, row.key, row.defaultInt, "NUVO.CFG"), row.number);
  }
  EXPECT_EQ(GetPrivateProfileString("AREA", "LastUsedAreaID", "none", "NoSuchFile.CFG"), "none");
  // Both spellings of the repeated key are listed, although a read by either name finds the first.
  EXPECT_EQ(GetPrivateProfileKeys("J6360", "NUVO.CFG"),
            (std::vector<std::string>{"TABSTOP00", "Quoted", "Half", "Empty", "Negative", "Lead",
                                      "Word", "Huge", "Twice", "twice"}));
  // Names come back trimmed but in the file's own spelling, so j6360 stays in lower case.
  EXPECT_EQ(win::GetPrivateProfileSectionNames("NUVO.CFG"),
            (std::vector<std::string>{"AREA", "j6360", "DESIGN"}));
}

TEST(Profile, WritesKeepEveryOtherLine) {
  nuvo_test::TempHome home;
  const std::string path = home.file("NUVO0003.CFG");
  WriteFile(path,
            "; kept comment\n"
            "[J6360]\n"
            "  TABSTOP00 = 1 \n"
            "; inside\n"
            "ZAIKOSU=0\n"
            "\n"
            "[P5240]\n"
            "n_output=3");
  // The line keeps the file's spelling, ZAIKOSU, and only its value changes.
  WritePrivateProfileString("j6360", "zaikosu", "1", "NUVO0003.CFG");     // in place
  // The new key goes below the section's last filled line, above the blank line that parts it from
  // the next section.
  WritePrivateProfileString("J6360", "NEBIKI_DEF", "2", "NUVO0003.CFG");  // new key
  WritePrivateProfileString("J6360", "TABSTOP00", std::nullopt, "NUVO0003.CFG");
  // The old last line has to be given its line end first, or the two would run together as
  // "n_output=3n_tsudo=0".
  WritePrivateProfileString("P5240", "n_tsudo", "0", "NUVO0003.CFG");       // after an unended line
  WritePrivateProfileString("U4730", "INITVALUE00", "様", "NUVO0003.CFG");  // new section
  WritePrivateProfileString("Nowhere", "x", std::nullopt, "NUVO0003.CFG");  // nothing to do
  // The added lines end in LF like the rest of this file, not in the CR LF that a new file gets.
  EXPECT_EQ(ReadFile(path),
            "; kept comment\n"
            "[J6360]\n"
            "; inside\n"
            "ZAIKOSU=1\n"
            "NEBIKI_DEF=2\n"
            "\n"
            "[P5240]\n"
            "n_output=3\n"
            "n_tsudo=0\n"
            "[U4730]\n"
            "INITVALUE00=" +
                kSamaCp932 + "\n");

  // Deleting from a file that does not exist creates nothing.
  WritePrivateProfileString("J6360", "ZAIKOSU", std::nullopt, "NUVO0009.CFG");
  EXPECT_FALSE(std::filesystem::exists(home.file("NUVO0009.CFG")));
}

TEST(Profile, RefusesWritesThatWouldBreakTheFile) {
  nuvo_test::TempHome home;
  const std::string original = "[J6360]\r\nA=1\r\n";
  WriteFile(home.file("NUVO.CFG"), original);
  struct Row {
    const char* name;
    std::string section, key, value;
  };
  // Each of these would read back as something else. The first value would open a section Other
  // holding B=2, and key "A=B" with value 1 would come back as key A with value "B=1". The blank
  // section name counts as empty because names are trimmed.
  const Row rows[] = {
      {"line break in value", "J6360", "A", "1\r\n[Other]\r\nB=2"},
      {"line break in key", "J6360", "A\nB", "1"},
      {"bracket in section", "J63]60", "A", "1"},
      {"empty section", " ", "A", "1"},
      {"equals in key", "J6360", "A=B", "1"},
      {"key like a section", "J6360", "[A", "1"},
      {"no CP932 form", "J6360", "A", "emoji \xF0\x9F\x98\x80"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_THROW(WritePrivateProfileString(row.section, row.key, row.value, "NUVO.CFG"),
                 ProfileError);
    // Comparing the whole file shows that the refusal comes before anything is written.
    EXPECT_EQ(ReadFile(home.file("NUVO.CFG")), original);
  }
}

TEST(Profile, LineThatIsNotCp932LosesOnlyItsOwnKey) {
  nuvo_test::TempHome home;
  const std::string path = home.file("NUVO.CFG");
  const std::string damaged =
      "[A]\r\n"
      "B=1\r\n"
      "C=\x81\r\n"      // a lead byte without its second byte
      "D=\x97\x6C\r\n"  // 様, readable
      "\x80X=3\r\n"     // a byte CP932 does not define, in the key
      "[\xFF]\r\n"      // an unreadable section: its keys are nobody's
      "E=4\r\n"
      "[F]\r\n"
      "G=\x85\x40\r\n"  // an unassigned double-byte code
      "H=5\r\n";
  WriteFile(path, damaged);
  struct Row {
    const char* section;
    const char* key;
    const char* text;
  };
  // E is found neither in A nor in F: the unreadable header still ends section A, so the keys
  // below it are not credited to the section above.
  const Row rows[] = {
      {"A", "B", "1"},    {"A", "C", "lost"}, {"A", "D", "様"},   {"A", "E", "lost"},
      {"F", "G", "lost"}, {"F", "H", "5"},    {"F", "E", "lost"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.section) + "/" + row.key);
    EXPECT_EQ(GetPrivateProfileString(row.section, row.key, "lost", "NUVO.CFG"), row.text);
  }
  EXPECT_EQ(GetPrivateProfileInt("F", "H", 0, "NUVO.CFG"), 5);
  EXPECT_EQ(GetPrivateProfileKeys("A", "NUVO.CFG"), (std::vector<std::string>{"B", "D"}));
  EXPECT_EQ(win::GetPrivateProfileSectionNames("NUVO.CFG"), (std::vector<std::string>{"A", "F"}));

  // A write keeps the damaged lines byte for byte; the lost key, written again, reads back.
  WritePrivateProfileString("A", "C", "9", "NUVO.CFG");
  WritePrivateProfileString("F", "H", "6", "NUVO.CFG");
  std::string expected = damaged;
  // Replacing zero characters inserts. The new C lands at the end of section A, just before the
  // unreadable header, and the damaged C line stays where it was.
  expected.replace(expected.find("[\xFF]"), 0, "C=9\r\n");
  expected.replace(expected.find("H=5"), 3, "H=6");
  EXPECT_EQ(ReadFile(path), expected);
  EXPECT_EQ(GetPrivateProfileString("A", "C", "", "NUVO.CFG"), "9");
}

TEST(Profile, RelativeNamesLiveInNuvoHomeAndAbsoluteOnesWhereTheySay) {
  nuvo_test::TempHome home;
  nuvo_test::TempHome elsewhere;  // now NUVO_HOME
  // The path lies in the first home, which is no longer the current one, so only an absolute name
  // reaches it.
  const std::string absolute = home.file("abs.cfg");
  WritePrivateProfileString("S", "K", "abs", absolute);
  WritePrivateProfileString("S", "K", "rel", "rel.cfg");
  EXPECT_TRUE(std::filesystem::exists(elsewhere.file("rel.cfg")));
  EXPECT_EQ(GetPrivateProfileString("S", "K", "", absolute), "abs");
  EXPECT_EQ(win::ProfilePath("rel.cfg"), elsewhere.file("rel.cfg"));
}

TEST(Profile, ConcurrentWritersLoseNoKey) {
  nuvo_test::TempHome home;
  constexpr int kThreads = 4;
  constexpr int kEach = 25;
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t) {
    writers.emplace_back([t] {
      for (int i = 0; i < kEach; ++i) {
        // Taking i modulo 3 spreads the keys of every thread over three shared sections, so the
        // writers insert into the middle of the same file as well as at its end. A write that did
        // not exclude the others from reading to rewriting would drop their keys.
        WritePrivateProfileString("S" + std::to_string(i % 3),
                                  "T" + std::to_string(t) + "_" + std::to_string(i),
                                  std::to_string(i), "NUVO.CFG");
      }
    });
  }
  for (auto& w : writers)
    w.join();
  for (int t = 0; t < kThreads; ++t) {
    for (int i = 0; i < kEach; ++i) {
      // The default of -1 equals no written value, as those run from 0 to 24, so a lost key cannot
      // pass for a stored one.
      EXPECT_EQ(
          GetPrivateProfileInt("S" + std::to_string(i % 3),
                               "T" + std::to_string(t) + "_" + std::to_string(i), -1, "NUVO.CFG"),
          i);
    }
  }
}

}  // namespace
