// The document hands each slip type the introduction date of its own side before the check
// pass: a slip dated between the sales and the purchase side's dates passes on the side whose
// date lies before it and is refused on the other.
#include <gtest/gtest.h>

#include <fstream>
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

}  // namespace
