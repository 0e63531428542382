// The sample page of the statement print (format type 200) through the print object on a real
// database: one finished page for every form, its rows and placeholders, and no statement made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StatementFixture.h"
#include "platform/classes/ClassRegistry.h"
#include "server/statement/print/NSstMakingPrint.h"

namespace statement_test {
namespace {

using com::HRESULT;
using nuvnsstmaking::INUVOOutputImage;

constexpr int32_t kSampleFormat = 200;

// Keeps Null and Empty apart, so that a column expected to be Null does not pass when it is merely
// Empty.
std::string SampleShown(const Variant& v) {
  if (v.IsNull())
    return "<null>";
  return v.IsEmpty() ? "<empty>" : v.ToText();
}

// The full-width letter takes several bytes, so the fill constructor of std::string, which repeats
// a single char, cannot build this text. The count is in characters, not bytes.
std::string Wide(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "Ｘ";
  return text;
}

class SampleImage : public StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    // A fatal failure inside the base SetUp just returns from that function, so it has to be asked
    // for here before anything is written to the database.
    if (HasFatalFailure())
      return;
    // The company name ends in blanks that the page header must not show; Placeholders compares it
    // without them.
    Insert("MyComp", {{"MyCompID", Variant(int32_t{1})},
                      {"MyCompStartDate", Variant(int32_t{20190101})},
                      {"MyCompName1", Variant("日本商事株式会社  ")}});
  }

  // What the print object reports about the page, next to the recordsets themselves, so that the
  // reported counts can be checked against the rows really present.
  struct Image {
    int16_t begin = 0;
    int16_t end = 0;
    int32_t page = 0;
    int16_t headers = 0;
    int16_t bodies = 0;
    ado::RecordsetPtr header;
    ado::RecordsetPtr body;
  };

  // The sample page of form `paper` for the output type, with these further conditions.
  Image Sample(int16_t paper, int32_t outputType = nuvnsstmaking::OUTPUT_TYPE_J7420,
               std::vector<std::pair<std::string, Variant>> extra = {}) {
    // The output type, format, body limit and conditions are all set before the image is
    // generated, and the page is read afterwards. The checks are EXPECTs because gtest's fatal
    // assertions need a function returning void; a failed step is recorded and the helper runs on.
    auto print = Create<INUVOOutputImage>(nuvnsstmaking::kProgIdNUVONSstMakingPrint);
    ado::RecordsetPtr format;
    EXPECT_EQ(print->SetOutputType(static_cast<nuvnsstmaking::OutputTypeEnum>(outputType)),
              com::S_OK);
    EXPECT_EQ(print->GetFormatInfo(8016, kSampleFormat, &format), com::S_OK) << LastError();
    // The limit of 10 does not cut the sample page: forms 3 and 4 are still expected to give 46
    // body rows, and forms 6 and 7 give 42.
    EXPECT_EQ(print->SetMaxBodyCount(8016, 10), com::S_OK);
    Condition c;
    c.paper = paper;
    // These fields override the defaults of Condition::Record, as SH_Inji10 does for the ten-line
    // body.
    c.extra = std::move(extra);
    EXPECT_EQ(print->SetConditionInfo(0, c.Record().get()), com::S_OK);
    EXPECT_EQ(print->GenerateOutputImage(), com::S_OK) << LastError();
    Image image;
    EXPECT_EQ(print->get_BeginOfPage(&image.begin), com::S_OK);
    EXPECT_EQ(print->get_EndOfPage(&image.end), com::S_OK);
    EXPECT_EQ(print->get_CurrentPage(&image.page), com::S_OK);
    EXPECT_EQ(print->get_HeaderCount(&image.headers), com::S_OK);
    EXPECT_EQ(print->get_BodyCount(&image.bodies), com::S_OK);
    EXPECT_EQ(print->GetPageHeader(&image.header), com::S_OK);
    EXPECT_EQ(print->GetPageBody(&image.body), com::S_OK);
    return image;
  }

  static int Rows(const ado::RecordsetPtr& rows) {
    // A page without rows may come back with no recordset at all, which counts as 0.
    if (!rows)
      return 0;
    int count = 0;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
      ++count;
    // Counting leaves the cursor past the last row, so it goes back to the first one, which the
    // callers read next.
    rows->MoveFirst();
    return count;
  }
};

// Every form gives one finished page; the rows follow the form, a form outside 0 to 8 gives an
// empty page.
TEST_F(SampleImage, OnePageForEveryForm) {
  struct Case {
    int16_t paper;
    int headers;
    int bodies;
    const char* bodyType;
    const char* copyMark;
    const char* pageInStatement;
    const char* counts;
  };
  // Forms 3 to 5 and 6 to 8 repeat the body types of 0 to 2 and add the copy mark. Forms 2, 5 and
  // 8 show a count in place of the page within the statement; 5 and 8 have three headers with one
  // body row each. The last two entries lie just outside the range on either side.
  const Case cases[] = {
      {0, 1, 1, "2", "<null>", "99", "<null>"},
      {1, 1, 1, "3", "<null>", "99", "<null>"},
      {2, 1, 1, "2", "<null>", "<null>", "9999"},
      {3, 1, 46, "2", "【控】", "99", "<null>"},
      {4, 1, 46, "3", "【控】", "99", "<null>"},
      {5, 3, 3, "2", "【控】", "<null>", "9999"},
      {6, 1, 42, "2", "【控】", "99", "<null>"},
      {7, 1, 42, "3", "【控】", "99", "<null>"},
      {8, 3, 3, "2", "【控】", "<null>", "9999"},
      {9, 0, 0, "", "", "", ""},
      {-1, 0, 0, "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paper);
    const Image image = Sample(c.paper);
    // -1 is the COM true value: the single page is both the first and the last, even for a form
    // that yields no rows.
    EXPECT_EQ(image.begin, -1);
    EXPECT_EQ(image.end, -1);
    EXPECT_EQ(image.page, 1);
    EXPECT_EQ(image.headers, c.headers);
    EXPECT_EQ(image.bodies, c.bodies);
    EXPECT_EQ(Rows(image.header), c.headers);
    EXPECT_EQ(Rows(image.body), c.bodies);
    // An empty page has no record whose columns could be read.
    if (c.headers == 0)
      continue;
    const ado::Recordset& h = *image.header;
    EXPECT_EQ(SampleShown(h.GetValue("PrNHikae")), c.copyMark);
    EXPECT_EQ(SampleShown(h.GetValue("PrNPage2")), c.pageInStatement);
    EXPECT_EQ(SampleShown(h.GetValue("PrCounts")), c.counts);
    EXPECT_EQ(SampleShown(h.GetValue("PrBodyCount")),
              c.paper == 5 || c.paper == 8 ? "1" : "<null>");
    EXPECT_EQ(SampleShown(image.body->GetValue("PrBodyType")), c.bodyType);
    EXPECT_EQ(SampleShown(image.body->GetValue("PrLockFlg")), "0");
  }
}

// The placeholders of the header and of each body group.
TEST_F(SampleImage, Placeholders) {
  const Image items = Sample(0);
  const ado::Recordset& h = *items.header;
  EXPECT_EQ(SampleShown(h.GetValue("PrMyCompName")), "日本商事株式会社");
  EXPECT_EQ(SampleShown(h.GetValue("PrNTmsmCode")), "XXXXXXXXXXXXX");
  EXPECT_EQ(SampleShown(h.GetValue("PrNKeitai")), "【ＮＮＮ】");
  EXPECT_EQ(SampleShown(h.GetValue("PrStreetAddress")), Wide(23));
  EXPECT_EQ(SampleShown(h.GetValue("PrKeisyoAtena3")), Wide(14));
  EXPECT_EQ(SampleShown(h.GetValue("PrTel")), "(999)999-9999");
  EXPECT_EQ(SampleShown(h.GetValue("PrNMyCompName9")), Wide(22));
  EXPECT_EQ(SampleShown(h.GetValue("PrNColTitle4")), "登録番号：XXXXXXXXXXXXXX");
  EXPECT_EQ(SampleShown(h.GetValue("PrNColTitle5")), "御 買 上 額");
  // Compared as a Variant and not as text, so that the column must hold a currency value as well
  // as the right digits.
  EXPECT_EQ(h.GetValue("PrNKingaku6"), Variant(com::Currency::Int(9'999'999'999)));
  EXPECT_EQ(SampleShown(h.GetValue("PrNComment1")), Wide(19));
  const ado::Recordset& a = *items.body;
  EXPECT_EQ(a.GetValue("PrNKingaku1"), Variant(com::Currency::Int(99'999'999'999)));
  EXPECT_EQ(a.GetValue("PrNSuryo"), Variant(com::Currency::Int(99'999'999)));
  EXPECT_EQ(SampleShown(a.GetValue("PrNTaxRate")), "XX.X%※");
  EXPECT_EQ(SampleShown(a.GetValue("PrNSign1")), "*");
  EXPECT_EQ(SampleShown(a.GetValue("PrTax0")), "<null>");

  // Form 4 prints slips, so its body has a memo but no goods code, and its sign placeholder is
  // "()" where the item body has "*".
  const Image slips = Sample(4, nuvnsstmaking::OUTPUT_TYPE_J7420);
  const ado::Recordset& b = *slips.body;
  EXPECT_EQ(SampleShown(b.GetValue("PrNSign1")), "()");
  EXPECT_EQ(SampleShown(b.GetValue("PrNTekmei")), Wide(17));
  EXPECT_EQ(SampleShown(b.GetValue("PrNSmsmCode")), "<null>");

  // On form 2 the comment moves from the header to the body as one text of 38 characters. Form 8
  // below splits the same width over two columns of 19.
  const Image cover = Sample(2);
  EXPECT_EQ(SampleShown(cover.header->GetValue("PrNComment1")), "<null>");
  EXPECT_EQ(SampleShown(cover.body->GetValue("PrNComment1")), Wide(38));
  EXPECT_EQ(SampleShown(cover.body->GetValue("PrNComment2")), "<null>");
  EXPECT_EQ(SampleShown(cover.body->GetValue("PrFixTextFlg")), "-1");
  const Image covers = Sample(8);
  EXPECT_EQ(SampleShown(covers.body->GetValue("PrNComment1")), Wide(19));
  EXPECT_EQ(SampleShown(covers.body->GetValue("PrNComment2")), Wide(19));
  EXPECT_EQ(SampleShown(covers.body->GetValue("PrNTmsmName2")), Wide(30));
}

// Ten-line item bodies; a payment print has no purchases title.
TEST_F(SampleImage, TenLineItemsAndPaymentPrints) {
  const Image ten =
      Sample(0, nuvnsstmaking::OUTPUT_TYPE_J7420, {{"SH_Inji10", Variant(int16_t{1})}});
  EXPECT_EQ(SampleShown(ten.body->GetValue("PrBodyType")), "12");
  // The same form under another output type: the title that Placeholders finds in PrNColTitle5
  // must now be Null.
  const Image payment = Sample(0, 1059);
  EXPECT_EQ(SampleShown(payment.header->GetValue("PrNColTitle5")), "<null>");
}

}  // namespace
}  // namespace statement_test
