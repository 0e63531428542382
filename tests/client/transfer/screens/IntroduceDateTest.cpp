// The document hands each slip type the introduction date of its own side before the check
// pass: a slip dated between the sales and the purchase side's dates passes on the side whose
// date lies before it and is refused on the other.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "SlipLines.h"
#include "client/transfer/HanyoBase.h"
#include "client/transfer/JX500Doc.h"
#include "platform/com/Text.h"
#include "support/SiteFixture.h"

namespace {

class IntroduceDateTest : public nuvo_test::SiteFixture {
 protected:
  IntroduceDateTest()
      : SiteFixture(nuvo_test::Site{
            .sampleCompany = true,
            .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH,
                        NUVO_NDFREGIST_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH},
            .caller = "admin",
            .callerIsSiteUser = false}) {}

  // The check pass of the document's slip type over one line: its result.
  int32_t CheckOneLine(int32_t functionNo, const std::string& line) {
    transfer::CJX500Doc doc;
    EXPECT_TRUE(doc.OnNewDocument());
    transfer::CHanyoBase* slipType = doc.AttachView(functionNo);
    EXPECT_NE(slipType, nullptr);
    if (slipType == nullptr)
      return -1;
    const std::string file = home_.file("slips.txt");
    std::ofstream(file, std::ios::binary) << com::text::ToCp932(line) << "\r\n";
    transfer::HanyoSettings settings = slipType->GetSettings();
    settings.importFile = file;
    settings.charCode = 3;
    settings.separatorForm = 0;
    slipType->TakeScreenSettings(settings);
    slipType->SetLastAllowedDate(20251231);
    doc.PrepareCheckPass();
    EXPECT_TRUE(slipType->CheckImportFile()) << slipType->GetErrorText();
    int32_t count = 0;
    EXPECT_TRUE(slipType->PrepareTransfer(count));
    const auto read = slipType->ReadLine();
    EXPECT_TRUE(read.has_value());
    const int32_t result = read ? slipType->CheckLine(*read) : -1;
    slipType->CloseInput();
    return result;
  }
};

// Sales introduced on 2024-06-01, purchases on 2024-01-01; both slips dated 2024-05-15.
TEST_F(IntroduceDateTest, EachSideChecksAgainstItsOwnIntroductionDate) {
  session().Execute(
      "UPDATE CompLast SET CompLastIntroduceDateHanbai = 20240601, "
      "CompLastIntroduceDateShiire = 20240101");
  EXPECT_EQ(CheckOneLine(7, transfer_test::PurchaseLine(601)), transfer::kLineAccepted);
  EXPECT_EQ(CheckOneLine(4, transfer_test::SalesLine(501, {{33, "20240515"}})),
            transfer::kLineHasErrors);
}

// The company's cut-off dates close each slip family's period: a slip dated on its family's
// cut-off date is an error of the check pass ("不正な日付が使用されています"), the day after
// passes.
TEST_F(IntroduceDateTest, ASlipInAClosedPeriodIsAnErrorOfTheCheckPass) {
  session().Execute(
      "UPDATE CompLast SET CompLastIntroduceDateHanbai = 20240101, "
      "CompLastIntroduceDateShiire = 20240101, CompLastDenCloseDateUri = 20240515, "
      "CompLastDenCloseDateNyukin = 20240516, CompLastDenCloseDateShiire = 20240517, "
      "CompLastDenCloseDateShiharai = 20240518");
  struct Case {
    const char* what;
    int32_t functionNo;
    std::function<std::string(const std::string& date)> line;
    const char* cutOff;
    const char* after;
  };
  const Case cases[] = {
      {"sales", 4,
       [](const std::string& d) {
         return transfer_test::SalesLine(501, {{3, d}});
       },
       "20240515", "20240516"},
      {"receipt", 5,
       [](const std::string& d) {
         return transfer_test::ReceiptLine(502, {{2, d}});
       },
       "20240516", "20240517"},
      {"purchase", 7,
       [](const std::string& d) {
         return transfer_test::PurchaseLine(503, {{4, d}});
       },
       "20240517", "20240518"},
      {"payment", 8,
       [](const std::string& d) {
         return transfer_test::PaymentLine(504, {{3, d}});
       },
       "20240518", "20240519"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CheckOneLine(c.functionNo, c.line(c.cutOff)), transfer::kLineHasErrors);
    EXPECT_EQ(CheckOneLine(c.functionNo, c.line(c.after)), transfer::kLineAccepted);
  }
}

}  // namespace
