// Receipt and payment slips imported through the real sales slip front on the sample company:
// the slips and lines stored with kinds 60 and 20, the kind rules of the check pass, the inner
// tax, the account and journal-link refusals, and the books after every run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "SlipLines.h"
#include "client/transfer/HanyoNyukin.h"
#include "client/transfer/HanyoSiharai.h"
#include "client/transfer/ImportFormat.h"
#include "client/transfer/TransferPass.h"
#include "host/BookCheck.h"
#include "platform/com/Text.h"
#include "platform/sample/SampleCompany.h"
#include "support/SiteFixture.h"

namespace {

namespace sample = components::sample;

using transfer_test::Items;
using transfer_test::PaymentLine;
using transfer_test::ReceiptLine;

class DepositImportTest : public nuvo_test::SiteFixture {
 protected:
  DepositImportTest()
      : SiteFixture(nuvo_test::Site{
            .sampleCompany = true,
            .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH,
                        NUVO_NDFREGIST_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH,
                        NUVO_NMON_MODULE_PATH, NUVO_NSYKREGIST_MODULE_PATH},
            .caller = "admin",
            .callerIsSiteUser = false}) {}

  void TearDown() override {
    for (const host::BookDifference& difference : host::CheckBooks(session()))
      ADD_FAILURE() << host::Describe(difference);
  }

  struct Outcome {
    std::vector<int32_t> checks;
    std::vector<int32_t> codes;
    int32_t registered = 0;
    std::string errors;  // the check pass's error list
    std::string log;     // the transfer pass's rejected lines
  };

  static std::string ReadUtf16(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return com::text::FromUtf16Le(bytes);
  }

  // Both passes over the lines (CP932, comma separated); the transfer pass runs only when every
  // line passed the check pass.
  Outcome Import(transfer::CHanyoBase& slipType, const std::vector<std::string>& lines) {
    const std::string file = home_.path() + "/deposits.txt";
    {
      std::ofstream out(file, std::ios::binary);
      for (const auto& line : lines)
        out << com::text::ToCp932(line) << "\r\n";
    }
    slipType.SetCompanyInfo(20240201);
    slipType.SetLastAllowedDate(20251231);
    transfer::HanyoSettings settings;
    settings.importFile = file;
    settings.charCode = 3;
    slipType.TakeScreenSettings(settings);
    EXPECT_TRUE(slipType.CheckImportFile()) << slipType.GetErrorText();
    int32_t count = 0;
    EXPECT_TRUE(slipType.PrepareTransfer(count));
    Outcome outcome;
    while (auto line = slipType.ReadLine())
      outcome.checks.push_back(slipType.CheckLine(*line));
    slipType.CloseInput();
    outcome.errors = ReadUtf16(slipType.ErrorListPath());
    if (outcome.errors != "")
      return outcome;
    transfer::TransferPass pass(slipType);
    EXPECT_TRUE(pass.Start()) << pass.ErrorText();
    while (pass.Step())
      outcome.codes.push_back(slipType.PreviousResult());
    pass.Finish(false);
    outcome.registered = slipType.Registered();
    if (pass.LogWritten())
      outcome.log = ReadUtf16(pass.LogPath());
    return outcome;
  }

  Outcome ImportReceipts(const std::vector<std::string>& lines) {
    transfer::CHanyoNyukin slipType;
    return Import(slipType, lines);
  }
  Outcome ImportPayments(const std::vector<std::string>& lines) {
    transfer::CHanyoSiharai slipType;
    return Import(slipType, lines);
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

TEST_F(DepositImportTest, ReceiptsAndPaymentsAreStoredWithTheirKinds) {
  const Outcome receipts =
      ImportReceipts({ReceiptLine(301), ReceiptLine(301, {{20, "3"}, {19, "B-12"},
                                                          {21, "5000"}, {22, "20240715"}}),
                      ReceiptLine(302)});
  EXPECT_EQ(receipts.errors, "");
  EXPECT_EQ(receipts.log, "");
  EXPECT_EQ(receipts.codes, (std::vector<int32_t>{1, 1, 6}));
  EXPECT_EQ(Rows("SELECT NDfhDkbn, NDfhDenno, NDfhLink1OldID, NDfhKingaku1, NDfhProgramClass "
                 "FROM NDfh WHERE NDfhDkbn = 60 ORDER BY NDfhDenno"),
            "60|301|" + std::to_string(sample::kCustomerOsaka) + "|6000|JX500|\n60|302|" +
                std::to_string(sample::kCustomerOsaka) + "|1000|JX500|\n");
  // The bill's number and due date on its line.
  EXPECT_EQ(Rows("SELECT d.NDfKu, d.NDfKingaku, d.NDfMei, d.NDfNJucdID FROM NDf d JOIN NDfh h "
                 "ON d.NDfNHedID = h.NDfhID WHERE h.NDfhDenno = 301 AND h.NDfhDkbn = 60 "
                 "ORDER BY d.NDfEda"),
            "1|1000| |0|\n3|5000|B-12|20240715|\n");

  const Outcome payments = ImportPayments({PaymentLine(401), PaymentLine(402, {{2, "1"}})});
  EXPECT_EQ(payments.errors, "");
  EXPECT_EQ(payments.log, "");
  EXPECT_EQ(payments.codes, (std::vector<int32_t>{1, 6}));
  EXPECT_EQ(Rows("SELECT NDfhDkbn, NDfhDenno, NDfhKamoku, NDfhLink1OldID, NDfhKingaku1, "
                 "NDfhProgramClass FROM NDfh WHERE NDfhDkbn = 20 ORDER BY NDfhDenno"),
            "20|401|0|" + std::to_string(sample::kSupplierHokkaido) + "|1000|PX500|\n20|402|1|" +
                std::to_string(sample::kSupplierHokkaido) + "|1000|PX500|\n");
}

}  // namespace
