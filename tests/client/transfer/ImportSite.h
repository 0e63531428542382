// A site for the import slip types that register through the real fronts: the sample company
// with the sales, order-received and shipment servers, lines of a slip type's record built from
// item values, written in any encoding and separator form, run through both passes, and the
// book check after.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/transfer/HanyoBase.h"
#include "client/transfer/HanyoText.h"
#include "client/transfer/ImportFormat.h"
#include "client/transfer/TransferPass.h"
#include "host/BookCheck.h"
#include "platform/com/Text.h"
#include "support/SiteFixture.h"

namespace transfer_test {

using ItemValues = std::map<int32_t, std::string>;
using BuildItems = std::function<void(int32_t, transfer::ItemList&)>;

// The values of one line in item order, the items its data version does not use left out.
inline std::vector<std::string> LineValues(const BuildItems& build, const ItemValues& items) {
  transfer::ItemList format;
  build(std::stoi(items.at(1)), format);
  std::vector<std::string> values;
  for (const transfer::ImportItem& item : format) {
    if (item.used)
      values.push_back(items.count(item.number) ? items.at(item.number) : "");
  }
  return values;
}

// The comma form of a line.
inline std::string CommaLine(const BuildItems& build, const ItemValues& items) {
  const std::vector<std::string> values = LineValues(build, items);
  std::string line;
  for (size_t i = 0; i < values.size(); ++i)
    line += (i ? "," : "") + values[i];
  return line;
}

// A UTF-8 line in a separator form: each value quoted, tab-separated, or padded to its item's
// width.
inline std::string FormLine(const BuildItems& build, const std::vector<std::string>& values,
                            int32_t form) {
  transfer::ItemList format;
  build(std::stoi(values.front()), format);
  std::vector<int32_t> widths;
  for (const transfer::ImportItem& item : format) {
    if (item.used)
      widths.push_back(item.length);
  }
  std::string line;
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string& value = values[i];
    switch (form) {
      case transfer::kFormQuotedComma:
        line += (i ? "," : "") + ("\"" + value + "\"");
        break;
      case transfer::kFormTab:
        line += (i ? "\t" : "") + value;
        break;
      case transfer::kFormFixedWidth:
        line +=
            value + std::string(static_cast<size_t>(widths[i] - transfer::TextWidth(value)), ' ');
        break;
      default:
        line += (i ? "," : "") + value;
    }
  }
  return line;
}

// The bytes of UTF-8 lines in an encoding: "cp932", "utf8", "utf8bom", "utf16", "utf16bom".
inline std::string Encoded(const std::vector<std::string>& lines, const std::string& encoding) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\r\n";
  if (encoding == "cp932")
    return com::text::ToCp932(text);
  if (encoding == "utf8bom")
    return "\xEF\xBB\xBF" + text;
  if (encoding == "utf16" || encoding == "utf16bom")
    return com::text::ToUtf16Le(text, encoding == "utf16bom");
  return text;
}

inline int32_t SettingOf(const std::string& encoding) {
  if (encoding == "cp932")
    return transfer::kSettingShiftJis;
  if (encoding == "utf16" || encoding == "utf16bom")
    return transfer::kSettingUtf16;
  return transfer::kSettingUtf8;
}

class ImportSite : public nuvo_test::SiteFixture {
 protected:
  ImportSite()
      : SiteFixture(nuvo_test::Site{
            .sampleCompany = true,
            .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH,
                        NUVO_NDFREGIST_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH,
                        NUVO_NSYKREGIST_MODULE_PATH, NUVO_NMON_MODULE_PATH},
            .caller = "admin",
            .callerIsSiteUser = false}) {}

  // After every test that wrote slips the books add up.
  void TearDown() override {
    for (const host::BookDifference& difference : host::CheckBooks(session()))
      ADD_FAILURE() << difference.area << " " << difference.key << ": stored " << difference.stored
                    << ", recomputed " << difference.recomputed;
    SiteFixture::TearDown();
  }

  struct Outcome {
    std::vector<int32_t> codes;
    int32_t registered = 0;
    int32_t failures = 0;
    int32_t checkErrors = 0;
    std::string log;        // UTF-8, "" without a log
    std::string errorList;  // as written, when a line had errors
    std::vector<std::string> failureMessages;
  };

  // Both passes over the file's bytes in the separator form and char-code setting.
  Outcome Import(transfer::CHanyoBase& slipType, const std::string& bytes,
                 int32_t form = transfer::kFormComma, int32_t setting = transfer::kSettingUtf8,
                 int32_t companyDate = 20240201, bool checkOnly = false) {
    const std::string file = home_.path() + "/import.txt";
    {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    return ImportFile(slipType, file, form, setting, companyDate, checkOnly);
  }

  // Both passes over a file that is there; runs on any thread (a slip type per thread).
  static Outcome ImportFile(transfer::CHanyoBase& slipType, const std::string& file,
                            int32_t form = transfer::kFormComma,
                            int32_t setting = transfer::kSettingUtf8,
                            int32_t companyDate = 20240201, bool checkOnly = false) {
    slipType.SetCompanyInfo(companyDate);
    slipType.SetLastAllowedDate(20241231);
    transfer::HanyoSettings settings;
    settings.importFile = file;
    settings.charCode = setting;
    settings.separatorForm = form;
    slipType.TakeScreenSettings(settings);
    Outcome outcome;
    EXPECT_TRUE(slipType.CheckImportFile()) << slipType.GetErrorText();
    int32_t count = 0;
    EXPECT_TRUE(slipType.PrepareTransfer(count));
    while (auto line = slipType.ReadLine()) {
      if (slipType.CheckLine(*line) == transfer::kLineHasErrors)
        ++outcome.checkErrors;
    }
    slipType.CloseInput();
    if (outcome.checkErrors != 0) {
      std::ifstream in(slipType.ErrorListPath(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      outcome.errorList = com::text::FromUtf16Le(bytes);
    }
    if (checkOnly)
      return outcome;
    transfer::TransferPass pass(slipType);
    EXPECT_TRUE(pass.Start()) << pass.ErrorText();
    while (pass.Step())
      outcome.codes.push_back(slipType.PreviousResult());
    pass.Finish(false);
    outcome.registered = slipType.Registered();
    outcome.failures = slipType.Failures();
    outcome.failureMessages = pass.FailureMessages();
    if (pass.LogWritten()) {
      std::ifstream in(pass.LogPath(), std::ios::binary);
      const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      outcome.log = com::text::FromUtf16Le(log);
    }
    return outcome;
  }

  // One case of a slip type's rejections: after the set-up statement and the lines imported
  // before (all of them registered), the line is rejected: in the transfer pass with the check
  // letter, or (letter 0) in the check pass with the message in the error list.
  struct Rejection {
    std::string what;
    std::string line;
    char letter = 0;
    std::string message;
    std::string setup;
    std::vector<std::string> before;
  };

  template <class SlipType>
  void ExpectRejections(const std::vector<Rejection>& rows) {
    for (const Rejection& row : rows) {
      SCOPED_TRACE(row.what);
      if (!row.setup.empty())
        session().Execute(row.setup);
      if (!row.before.empty()) {
        SlipType first;
        EXPECT_EQ(ImportLines(first, row.before).registered, 1);
      }
      SlipType slipType;
      const Outcome outcome = Import(slipType, Encoded({row.line}, "utf8"), transfer::kFormComma,
                                     transfer::kSettingUtf8, 20240201, row.letter == 0);
      EXPECT_EQ(outcome.registered, 0);
      if (row.letter != 0) {
        EXPECT_EQ(outcome.checkErrors, 0) << outcome.errorList;
        EXPECT_EQ(outcome.log, transfer::WithCheckLetter(row.line, 0, row.letter) + "\r\n");
      } else {
        EXPECT_EQ(outcome.checkErrors, 1);
        EXPECT_NE(outcome.errorList.find(row.message), std::string::npos) << outcome.errorList;
      }
    }
  }

  Outcome ImportLines(transfer::CHanyoBase& slipType, const std::vector<std::string>& lines,
                      int32_t companyDate = 20240201) {
    return Import(slipType, Encoded(lines, "utf8"), transfer::kFormComma, transfer::kSettingUtf8,
                  companyDate);
  }
};

}  // namespace transfer_test
