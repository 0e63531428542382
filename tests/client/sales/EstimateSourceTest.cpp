// An estimate taken over into a sales slip is first read through the estimate reader: an
// estimate not yet reflected, or one of an account, is refused with its own code.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/sales/J6360Doc.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/EstimateInterfaces.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/Interaction.h"
#include "tests/client/sales/GoodsLines.h"
#include "tests/client/sales/SalesSiteFixture.h"
#include "tests/client/sales/SourceSlipRows.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using com::Variant;
using j6360::CJ6360Doc;
namespace sample = components::sample;

// Stores estimates in the site's database and checks how they are read back, once through a sales
// document and once through the reader itself. Estimate inserts a row and returns its id; Prepare
// puts that id in a document's header, where TakeOverLinkedSlip finds it, so Prepare has to run
// first. Message boxes from either path are recorded in answers.
class EstimateSourceTest : public sales_test::SalesSiteFixture {
 protected:
  EstimateSourceTest()
      : SalesSiteFixture(
            {NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH, NUVO_NMON_MODULE_PATH}) {}

  static int32_t Insert(const std::string& table, const sales_test::Columns& columns) {
    return sales_test::InsertRow(table, columns);
  }

  // An estimate of two packs of tissue at 100, numbered 501, 502, ... (a number is stored once).
  int32_t Estimate(int16_t conditionClass, int16_t account) {
    return nuvo_test::InsertEstimate({.date = 20240201,
                                      .number = ++lastNumber_,
                                      .conditionClass = conditionClass,
                                      .account = account});
  }

  // The return type stays void because ASSERT_TRUE can only be used in a function that returns
  // nothing.
  static void Prepare(CJ6360Doc& doc, int32_t estimate) {
    doc.ClearSlip();
    doc.LoadTaxCodes();
    ASSERT_TRUE(doc.LoadTaxRates());
    auto& header = doc.working().header;
    header.NDfhYmd1 = header.NDfhYmd2 = 20240215;
    sales_test::PutCustomerC001(header);
    header.NDfhNMithID = estimate;
    doc.SaveSlip();
  }

  // Declared before scope, which refers to it, so that it is destroyed after it.
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  // Raised before use, so the first estimate of each test gets 501; every test runs on a new
  // fixture object and starts again from 500.
  int32_t lastNumber_ = 500;
};

TEST_F(EstimateSourceTest, TheEstimatesStateDecidesWhetherItIsTakenOver) {
  struct Case {
    int16_t conditionClass;
    int16_t account;
    bool stored;
    int expected;
  };
  const Case cases[] = {
      {1, 0, true, 0},   // reflected: taken over
      {0, 0, true, 6},   // not reflected yet
      {1, 3, true, 8},   // an estimate of an account
      {0, 3, true, 6},   // the reflection is asked first
      {1, 0, false, 5},  // no such estimate: nothing taken
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // The case without a stored estimate inserts no row and uses up no number; it only links an id
    // that is not there.
    const int32_t estimate = c.stored ? Estimate(c.conditionClass, c.account) : 99999;
    // A new document for each case, so the quantity 2 taken over in the first case cannot show up
    // in a refused one.
    CJ6360Doc doc;
    Prepare(doc, estimate);
    EXPECT_EQ(doc.TakeOverLinkedSlip(90, 0), c.expected);
    // The estimate's two packs arrive on the first line only for code 0; with 5, 6 or 8 the line
    // keeps quantity 0.
    EXPECT_EQ(doc.working().lines[0].NDfSuryo, Currency::Int(c.expected == 0 ? 2 : 0));
    // The link to the estimate stays in the header whether or not it was taken over.
    EXPECT_EQ(doc.working().header.NDfhNMithID, estimate);
  }
  // Refusals are told by the return code alone, with no box in any of the cases.
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(EstimateSourceTest, TheReaderAnswersTheEstimateWithItsLinesAndOnlyForItsKind) {
  const int32_t estimate = Estimate(1, 0);
  com::ComPtr<components::IEstimateReader> reader;
  ASSERT_EQ(com::CreateInstance(components::kClsidEstimateReader, reader), com::S_OK);
  Variant rights, status, header, lines;
  ASSERT_EQ(reader->GetEstimate(estimate, 90, &rights, &status, &header, &lines), com::S_OK);
  ado::RecordsetPtr head = ado::Recordset::FromVariant(header);
  ado::RecordsetPtr details = ado::Recordset::FromVariant(lines);
  ASSERT_TRUE(head && details);
  ASSERT_EQ(head->RecordCount(), 1);
  EXPECT_EQ(head->GetValue("NMithDenno").ToI4(), 501);
  ASSERT_EQ(details->RecordCount(), 1);
  EXPECT_EQ(details->GetValue("NMitdMei").ToText(), "ティッシュ");
  // The same variants are passed again, so header still holds the first answer and must come back
  // emptied when kind 80 is refused.
  EXPECT_EQ(reader->GetEstimate(estimate, 80, &rights, &status, &header, &lines),
            com::E_INVALIDARG);
  EXPECT_TRUE(header.IsEmpty());
}

}  // namespace
