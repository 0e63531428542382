// A fresh site with the sample company and the sales slip server, for slip types that import
// through the sales slip front: both passes over a file, what each pass answered, the rows of a
// query as text, and the books checked after every test.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "client/transfer/HanyoBase.h"
#include "client/transfer/ImportFormat.h"
#include "client/transfer/TransferPass.h"
#include "host/BookCheck.h"
#include "platform/com/Text.h"
#include "support/SiteFixture.h"

namespace transfer_test {

class SlipImportFixture : public nuvo_test::SiteFixture {
 public:
  SlipImportFixture()
      : SiteFixture(nuvo_test::Site{
            .sampleCompany = true,
            .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH,
                        NUVO_NDFREGIST_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH,
                        NUVO_NMON_MODULE_PATH, NUVO_NSYKREGIST_MODULE_PATH,
                        NUVO_NSSTMAKING_MODULE_PATH},
            .caller = "admin",
            .callerIsSiteUser = false}) {}

  void TearDown() override {
    for (const host::BookDifference& difference : host::CheckBooks(session()))
      ADD_FAILURE() << host::Describe(difference);
  }

  struct Outcome {
    std::vector<int32_t> checks;  // the check pass's result of each line
    std::vector<int32_t> codes;   // the transfer pass's result of each line
    int32_t registered = 0;
    int32_t failures = 0;
    std::string errors;  // the check pass's error list (UTF-8)
    std::string log;     // the transfer pass's rejected lines (UTF-8), "" without a log
  };

  // kClean: the transfer pass runs when no line has an error; kCheckOnly: it never runs;
  // kAlways: it runs whatever the check pass found.
  enum class Transfer { kClean, kCheckOnly, kAlways };

  static std::string ReadUtf16(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return bytes.empty() ? std::string() : com::text::FromUtf16Le(bytes);
  }

  // Both passes over a file of `bytes` read in the separator form and char-code setting;
  // `afterStart` runs once the transfer pass has started.
  Outcome ImportBytes(transfer::CHanyoBase& slipType, const std::string& bytes, int32_t form,
                      int32_t charCode, Transfer transfer = Transfer::kClean,
                      const std::function<void()>& afterStart = {}) {
    const std::string file = home_.path() + "/slips.txt";
    {
      std::ofstream out(file, std::ios::binary);
      out << bytes;
    }
    slipType.SetCompanyInfo(20240201);
    slipType.SetLastAllowedDate(20251231);
    transfer::HanyoSettings settings;
    settings.importFile = file;
    settings.charCode = charCode;
    settings.separatorForm = form;
    slipType.TakeScreenSettings(settings);
    EXPECT_TRUE(slipType.CheckImportFile()) << slipType.GetErrorText();
    int32_t count = 0;
    EXPECT_TRUE(slipType.PrepareTransfer(count));
    Outcome outcome;
    while (auto line = slipType.ReadLine())
      outcome.checks.push_back(slipType.CheckLine(*line));
    slipType.CloseInput();
    outcome.errors = ReadUtf16(slipType.ErrorListPath());
    if (transfer == Transfer::kCheckOnly ||
        (transfer == Transfer::kClean && !outcome.errors.empty()))
      return outcome;
    transfer::TransferPass pass(slipType);
    EXPECT_TRUE(pass.Start()) << pass.ErrorText();
    if (afterStart)
      afterStart();
    while (pass.Step())
      outcome.codes.push_back(slipType.PreviousResult());
    pass.Finish(false);
    outcome.registered = slipType.Registered();
    outcome.failures = slipType.Failures();
    if (pass.LogWritten())
      outcome.log = ReadUtf16(pass.LogPath());
    return outcome;
  }

  // The lines (UTF-8) written in CP932, comma separated.
  Outcome Import(transfer::CHanyoBase& slipType, const std::vector<std::string>& lines,
                 Transfer transfer = Transfer::kClean,
                 const std::function<void()>& afterStart = {}) {
    std::string bytes;
    for (const auto& line : lines)
      bytes += com::text::ToCp932(line) + "\r\n";
    return ImportBytes(slipType, bytes, transfer::kFormComma, 3, transfer, afterStart);
  }

  // The rows of a query as text, one line a row, columns separated by "|".
  std::string Rows(const std::string& sql) {
    std::string text;
    auto query = session().Prepare(sql);
    while (query.Step()) {
      for (int i = 0; i < query.ColumnCount(); ++i)
        text += query.Get(i).ToText() + "|";
      text += "\n";
    }
    return text;
  }
};

}  // namespace transfer_test
