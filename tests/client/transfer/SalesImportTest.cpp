// Sales and purchase slips imported through the real sales slip front on the sample company: the
// slips, lines, tax lines and totals stored, the rejected lines with their check codes, and the
// books after every run.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SlipLines.h"
#include "client/transfer/CompanyCodeAttributes.h"
#include "client/transfer/HanyoSiire.h"
#include "client/transfer/HanyoUri.h"
#include "client/transfer/ImportFormat.h"
#include "client/transfer/TransferPass.h"
#include "host/BookCheck.h"
#include "platform/com/Text.h"
#include "platform/sample/SampleCompany.h"
#include "support/SiteFixture.h"

namespace {

namespace sample = components::sample;

using transfer_test::Items;
using transfer_test::PurchaseLine;
using transfer_test::SalesLine;

class SalesImportTest : public nuvo_test::SiteFixture {
 protected:
  SalesImportTest()
      : SiteFixture(nuvo_test::Site{
            .sampleCompany = true,
            .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH,
                        NUVO_NDFREGIST_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH,
                        NUVO_NMON_MODULE_PATH, NUVO_NSYKREGIST_MODULE_PATH},
            .caller = "admin",
            .callerIsSiteUser = false}) {}

  void TearDown() override { ExpectBooksBalance(); }

  void ExpectBooksBalance() {
    for (const host::BookDifference& difference : host::CheckBooks(session()))
      ADD_FAILURE() << host::Describe(difference);
  }

  struct Outcome {
    std::vector<int32_t> codes;
    int32_t registered = 0;
    int32_t failures = 0;
    std::string log;  // UTF-8, "" without a log
  };

  // Both passes over the lines (UTF-8 text written in CP932); every line must pass the check
  // pass.
  Outcome Import(transfer::CHanyoBase& slipType, const std::vector<std::string>& lines) {
    const std::string file = home_.path() + "/slips.txt";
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
    while (auto line = slipType.ReadLine())
      EXPECT_EQ(slipType.CheckLine(*line), 0) << line->text;
    slipType.CloseInput();
    {
      std::ifstream in(slipType.ErrorListPath(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      EXPECT_EQ(com::text::FromUtf16Le(bytes), "");
    }
    transfer::TransferPass pass(slipType);
    EXPECT_TRUE(pass.Start()) << pass.ErrorText();
    Outcome outcome;
    while (pass.Step())
      outcome.codes.push_back(slipType.PreviousResult());
    pass.Finish(false);
    outcome.registered = slipType.Registered();
    outcome.failures = slipType.Failures();
    if (pass.LogWritten()) {
      std::ifstream in(pass.LogPath(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      outcome.log = com::text::FromUtf16Le(bytes);
    }
    return outcome;
  }

  Outcome ImportSales(const std::vector<std::string>& lines) {
    transfer::CHanyoUri slipType;
    return Import(slipType, lines);
  }
  Outcome ImportPurchases(const std::vector<std::string>& lines) {
    transfer::CHanyoSiire slipType;
    return Import(slipType, lines);
  }

  // The slip numbers stored for the kind and program class, in number order.
  std::vector<int32_t> StoredNumbers(int32_t kind, const std::string& programClass) {
    std::vector<int32_t> numbers;
    auto query =
        session().Prepare("SELECT NDfhDenno FROM NDfh WHERE NDfhDkbn = " + std::to_string(kind) +
                          " AND NDfhProgramClass = '" + programClass + "' ORDER BY NDfhDenno");
    while (query.Step())
      numbers.push_back(query.Get(0).ToI4());
    return numbers;
  }
};

TEST_F(SalesImportTest, SalesSlipsAreStoredThroughTheSalesFront) {
  const Outcome outcome = ImportSales({SalesLine(501), SalesLine(501, {{48, "3"}, {52, "1200"}}),
                                       SalesLine(502, {{50, "240"}, {52, "480"}})});
  EXPECT_EQ(outcome.codes, (std::vector<int32_t>{1, 1, 6}));
  EXPECT_EQ(outcome.log, "");
  EXPECT_EQ(outcome.registered, 2);
  EXPECT_EQ(StoredNumbers(50, "JX500"), (std::vector<int32_t>{501, 502}));
  EXPECT_EQ(Value("SELECT NDfhKingaku1 FROM NDfh WHERE NDfhDenno = 501").ToText(), "2000");
  EXPECT_EQ(Value("SELECT NDfhKingaku2 FROM NDfh WHERE NDfhDenno = 501").ToText(), "200");
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NDf d JOIN NDfh h ON d.NDfNHedID = h.NDfhID "
                  "WHERE h.NDfhDenno = 501 AND d.NDfMkbn = 7")
                .ToI4(),
            1);
  EXPECT_EQ(Value("SELECT NDfhLink1OldID FROM NDfh WHERE NDfhDenno = 501").ToI4(),
            sample::kCustomerOsaka);
}

TEST_F(SalesImportTest, PurchaseSlipsAreStoredThroughTheSalesFront) {
  const Outcome outcome = ImportPurchases(
      {PurchaseLine(601), PurchaseLine(601, {{40, "3"}, {43, "900"}}), PurchaseLine(602)});
  EXPECT_EQ(outcome.codes, (std::vector<int32_t>{1, 1, 6}));
  EXPECT_EQ(outcome.log, "");
  EXPECT_EQ(outcome.registered, 2);
  EXPECT_EQ(StoredNumbers(10, "PX500"), (std::vector<int32_t>{601, 602}));
  EXPECT_EQ(Value("SELECT NDfhKingaku1 FROM NDfh WHERE NDfhDenno = 601").ToText(), "1500");
  EXPECT_EQ(Value("SELECT NDfhKingaku2 FROM NDfh WHERE NDfhDenno = 601").ToText(), "150");
  EXPECT_EQ(Value("SELECT NDfhLink1OldID FROM NDfh WHERE NDfhDenno = 601").ToI4(),
            sample::kSupplierHokkaido);
}

}  // namespace
