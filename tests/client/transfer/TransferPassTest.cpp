// The transfer pass with a slip type that records the slips it registers: status sequences as a
// table, the import log's names and contents in each separator form, raised failures, cancel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "RecordingSlipType.h"
#include "client/transfer/ImportFormat.h"
#include "client/transfer/TransferPass.h"
#include "platform/com/Text.h"
#include "platform/win/Profile.h"
#include "support/SiteFixture.h"

namespace {

// Writes a small import file, takes it through the check pass and the transfer pass, and compares
// what was registered and logged with what each test expects. Line makes the text, RunPasses
// drives one slip type object through both passes in a fixed order, and PassOutcome carries the
// results out after that object is gone. The remark, or the slip number 999, picks the failure a
// line is to meet, so a test is mainly a list of number and remark pairs.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One line of the test slip type in the separator form.
std::string Line(int32_t form, int32_t slip, const std::string& remark) {
  const std::vector<std::string> fields = {"1",   std::to_string(slip), "20240105", "name", "1",
                                           remark};
  const std::vector<size_t> widths = {4, 8, 8, 20, 10, 10};
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (form == transfer::kFormFixedWidth) {
      // A field longer than its width would make the unsigned subtraction wrap and the string
      // constructor throw, so a remark may have at most 10 characters here. For example, "name"
      // gets 16 spaces.
      line += fields[i] + std::string(widths[i] - fields[i].size(), ' ');
      continue;
    }
    if (i > 0)
      line += form == transfer::kFormTab ? "\t" : ",";
    line += form == transfer::kFormQuotedComma ? "\"" + fields[i] + "\"" : fields[i];
  }
  return line;
}

// A slip type keyed on an optional value: every line of the test files has the key 0.
class ZeroKeySlipType : public transfer_test::RecordingSlipType {
 public:
  // The fifth field is "1" in each line that Line makes, so the key is 1 - 1 = 0 whatever the slip
  // number.
  int32_t GetSlipKey() override { return transfer::StrToLong(values_[4]) - 1; }
};

struct PassOutcome {
  std::vector<int32_t> codes;
  std::vector<transfer_test::RecordingSlipType::Slip> slips;
  int32_t registered = 0;
  int32_t failures = 0;
  std::string log;  // UTF-8; "" when there is no log
  std::string logName;
  size_t failureMessages = 0;
};

// Runs both passes over the lines; cancels after `cancelAfter` lines when given.
template <class SlipType = transfer_test::RecordingSlipType>
PassOutcome RunPasses(const std::string& folder,
                      const std::vector<std::pair<int32_t, std::string>>& lines,
                      int32_t form = transfer::kFormComma, int32_t cancelAfter = -1) {
  const std::string file = folder + "/in.txt";
  {
    // The inner block closes the stream, so the lines are written out before the slip type opens
    // the file. Opening it again for a later run empties it first.
    std::ofstream out(file, std::ios::binary);
    for (const auto& [slip, remark] : lines)
      out << Line(form, slip, remark) << "\r\n";
  }
  SlipType slipType;
  transfer::HanyoSettings settings;
  settings.importFile = file;
  settings.separatorForm = form;
  slipType.TakeScreenSettings(settings);
  // gtest's ASSERT macros work only in functions that return void, so this helper uses EXPECT and
  // carries on after a failure.
  EXPECT_TRUE(slipType.CheckImportFile());
  int32_t count = 0;
  EXPECT_TRUE(slipType.PrepareTransfer(count));
  while (auto line = slipType.ReadLine())
    EXPECT_EQ(slipType.CheckLine(*line), 0) << line->text;
  slipType.CloseInput();
  transfer::TransferPass pass(slipType);
  EXPECT_TRUE(pass.Start()) << pass.ErrorText();
  PassOutcome outcome;
  int32_t steps = 0;
  // The default -1 never equals steps, which counts up from 0, so the loop then ends when Step
  // answers false. With cancelAfter 2 the comparison stops it before a third Step, and Finish is
  // told of the cancel.
  while (steps != cancelAfter && pass.Step()) {
    ++steps;
    outcome.codes.push_back(slipType.PreviousResult());
  }
  pass.Finish(steps == cancelAfter);
  outcome.slips = slipType.registered;
  outcome.registered = slipType.Registered();
  outcome.failures = slipType.Failures();
  outcome.failureMessages = pass.FailureMessages().size();
  if (pass.LogWritten()) {
    const std::string bytes = ReadAll(pass.LogPath());
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    // The bytes still include the byte order mark, while the texts the tests compare the result
    // with have none.
    outcome.log = com::text::FromUtf16Le(bytes);
    outcome.logName = std::filesystem::path(pass.LogPath()).filename().string();
  } else {
    EXPECT_FALSE(std::filesystem::exists(pass.LogPath()));
  }
  return outcome;
}

// A site with the sales slip front, whose tax rates the pass loads.
class TransferPassTest : public nuvo_test::SiteFixture {
 protected:
  TransferPassTest()
      : SiteFixture(
            nuvo_test::Site{.modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH}}) {
  }
  std::string folder() const { return home_.path(); }
};

TEST_F(TransferPassTest, StatusSequencesAsATable) {
  const std::string A1 = Line(0, 1, "ok"), A2 = Line(0, 1, "ok2");
  struct Row {
    std::string name;
    std::vector<std::pair<int32_t, std::string>> lines;
    std::vector<int32_t> registeredKeys;
    int32_t registered;
    int32_t failures;
    std::string log;
    int32_t cancelAfter = -1;
  };
  auto L = [](int32_t slip, const std::string& remark, char letter) {
    return transfer::WithCheckLetter(Line(0, slip, remark), 0, letter) + "\r\n";
  };
  // The letters show how far a failure reaches within its slip. For NOMST only the rejected line
  // gets D and its neighbours a blank, while THROW gives F also to the line before it and a blank
  // to the one after; slip 2 is registered in both rows. In the cancel row two steps are taken:
  // slip 1 is complete and slip 2 has one line, so only that line is logged, and failures stays 0.
  const std::vector<Row> rows = {
      {"two good slips", {{1, "ok"}, {1, "ok"}, {2, "ok"}}, {1, 2}, 2, 0, ""},
      {"a failed slip, then a good one",
       {{1, "BADREG"}, {2, "ok"}, {2, "ok"}},
       {2},
       1,
       1,
       L(1, "BADREG", 'F')},
      {"a failed slip, then two good ones",
       {{1, "BADREG"}, {2, "ok"}, {3, "ok"}},
       {2, 3},
       2,
       1,
       L(1, "BADREG", 'F')},
      {"the last slip after status 9", {{1, "BIG"}, {2, "ok"}}, {2}, 1, 1, L(1, "BIG", 'T')},
      {"a rejected middle line drops its slip",
       {{1, "ok"}, {1, "NOMST"}, {1, "ok"}, {2, "ok"}},
       {2},
       1,
       1,
       L(1, "ok", ' ') + L(1, "NOMST", 'D') + L(1, "ok", ' ')},
      {"a rejected first line after a complete slip",
       {{1, "ok"}, {999, "ok"}},
       {1},
       1,
       1,
       L(999, "ok", 'R')},
      {"a raised failure rejects its slip with F",
       {{1, "ok"}, {1, "THROW"}, {1, "ok"}, {2, "ok"}},
       {2},
       1,
       1,
       L(1, "ok", 'F') + L(1, "THROW", 'F') + L(1, "ok", ' ')},
      {"a raised failure on a new slip's first line leaves the slip before it",
       {{1, "ok"}, {2, "THROW"}, {3, "ok"}},
       {1, 3},
       2,
       1,
       L(2, "THROW", 'F')},
      {"cancel drops the slip under construction; the log says so after its lines",
       {{1, "ok"}, {2, "ok"}, {2, "ok"}},
       {1},
       1,
       0,
       L(2, "ok", ' ') + transfer::TransferPass::StoppedText(2, 1) + "\r\n",
       2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const PassOutcome outcome = RunPasses(folder(), row.lines, 0, row.cancelAfter);
    std::vector<int32_t> keys;
    for (const auto& slip : outcome.slips)
      keys.push_back(slip.key);
    EXPECT_EQ(keys, row.registeredKeys);
    EXPECT_EQ(outcome.registered, row.registered);
    EXPECT_EQ(outcome.failures, row.failures);
    EXPECT_EQ(outcome.log, row.log);
  }
}

TEST_F(TransferPassTest, LogNamesFollowOneAnotherAndCheckCodesTakeEachSeparatorForm) {
  win::WritePrivateProfileString("AREA", "LastUsedAreaID", "1", "NUVO.CFG");
  const std::vector<std::string> names = {"受注伝票_0001.log", "受注伝票_0001_1.log",
                                          "受注伝票_0001_2.log", "受注伝票_0001_3.log"};
  // The order of the forms matters: the logs of earlier runs stay in the site, so form 0 gets the
  // plain name and forms 1 to 3 get _1 to _3.
  for (int32_t form = 0; form <= 3; ++form) {
    SCOPED_TRACE(form);
    const PassOutcome outcome =
        RunPasses(folder(), {{1, "BADREG"}, {2, "ok"}, {3, "NOMST"}, {999, "ok"}}, form);
    EXPECT_EQ(outcome.logName, names[static_cast<size_t>(form)]);
    EXPECT_EQ(outcome.log,
              transfer::WithCheckLetter(Line(form, 1, "BADREG"), form, 'F') + "\r\n" +
                  transfer::WithCheckLetter(Line(form, 3, "NOMST"), form, 'D') + "\r\n" +
                  transfer::WithCheckLetter(Line(form, 999, "ok"), form, 'R') + "\r\n");
    EXPECT_EQ(outcome.registered, 1);
    EXPECT_EQ(outcome.failures, 3);
  }
}

TEST_F(TransferPassTest, AFirstSlipKeyOf0StartsASlip) {
  // The three slip numbers differ, but the key is 0 for each, so the lines make one slip of three
  // lines.
  const PassOutcome outcome =
      RunPasses<ZeroKeySlipType>(folder(), {{1, "ok"}, {2, "ok"}, {3, "ok"}});
  // This is an ASSERT because the next checks index slips[0], which an empty list does not have.
  ASSERT_EQ(outcome.slips.size(), 1u);
  EXPECT_EQ(outcome.slips[0].key, 0);
  EXPECT_EQ(outcome.slips[0].lines, 3);
  EXPECT_EQ(outcome.failures, 0);
  EXPECT_EQ(outcome.log, "");
}

}  // namespace
