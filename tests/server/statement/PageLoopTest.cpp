// Statement print runs on the fixture month, paged through the print object as a print engine
// does: after GenerateOutputImage the current page is read when CurrentPage is 1 or more, then
// Next is called while EndOfPage is FALSE. Each page's properties and the header and body rows that
// tell the pages apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixtureMonth.h"
#include "PrintPaging.h"
#include "platform/classes/ClassRegistry.h"
#include "server/statement/print/NSstMakingPrint.h"

namespace statement_test {
namespace {

using nuvnsstmaking::INUVOOutputImage;

std::string PageLoopShown(const Variant& v) {
  return v.IsNull() ? "-" : v.ToText();
}

class PageLoop : public StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    if (HasFatalFailure())
      return;
    InsertFixtureMonth();
  }

  // A page: "<page> <begin> <end> <headers>/<bodies> #<State> [<PrPage> p<PrNPage2> <PrNHikae>
  // ...] <body rows>".
  static std::string Read(INUVOOutputImage& print) {
    std::string text = PageProperties(print) + " [";
    ado::RecordsetPtr header;
    EXPECT_EQ(print.GetPageHeader(&header), com::S_OK);
    for (header->MoveFirst(); !header->IsEOF(); header->MoveNext()) {
      text += PageLoopShown(header->GetValue("PrPage")) + " p" +
              PageLoopShown(header->GetValue("PrNPage2")) + " " +
              PageLoopShown(header->GetValue("PrNHikae")) + " " +
              PageLoopShown(header->GetValue("PrNTmsmCode")) + ";";
    }
    ado::RecordsetPtr body;
    EXPECT_EQ(print.GetPageBody(&body), com::S_OK);
    int rows = 0;
    for (body->MoveFirst(); !body->IsEOF(); body->MoveNext())
      ++rows;
    return text + "] " + std::to_string(rows);
  }

  // Every page of the run of `c`, `max` body rows a page.
  static std::vector<std::string> Pages(const Condition& c, int32_t max,
                                        com::ComPtr<INUVOOutputImage>* kept = nullptr) {
    return PagesOf(c, max, Read, kept);
  }

  static Condition Form(int16_t paper, std::vector<std::pair<std::string, Variant>> extra = {}) {
    Condition c;
    c.keitai = 1;
    c.paper = paper;
    c.extra = std::move(extra);
    return c;
  }
};

// C101 has 20 lines, C201 4; C401 (a balance alone) is passed over. Each form 0 to 8, the forms
// 3 to 8 with copies.
TEST_F(PageLoop, PageSequencesByForm) {
  struct Case {
    const char* name;
    Condition condition;
    int32_t max;
    Texts pages;
  };
  std::vector<Case> cases = {
      {"items, a statement that fills its pages exactly",
       Form(0),
       10,
       {"1 -1 0 1/10 #1 [1 p1 - C101;] 10", "2 0 0 1/10 #1 [1 p2 - C101;] 10",
        "3 0 -1 1/4 #2 [2 p1 - C201;] 4"}},
      {"items over seven pages",
       Form(0),
       3,
       {"1 -1 0 1/3 #1 [1 p1 - C101;] 3", "2 0 0 1/3 #1 [1 p2 - C101;] 3",
        "3 0 0 1/3 #1 [1 p3 - C101;] 3", "4 0 0 1/3 #1 [1 p4 - C101;] 3",
        "5 0 0 1/3 #1 [1 p5 - C101;] 3", "6 0 0 1/3 #1 [1 p6 - C101;] 3",
        "7 0 0 1/2 #1 [1 p7 - C101;] 2", "8 0 0 1/3 #2 [2 p1 - C201;] 3",
        "9 0 -1 1/1 #2 [2 p2 - C201;] 1"}},
      // The rate table heading adds two rows: it goes to the next page rather than past 10.
      {"slips, copies asked for but not printed",
       Form(1, {{"SH_Hikae", Short(1)}}),
       10,
       {"1 -1 0 1/10 #1 [1 p1 - C101;] 10", "2 0 0 1/9 #1 [1 p2 - C101;] 9",
        "3 0 -1 1/4 #2 [2 p1 - C201;] 4"}},
      {"one totals row a statement",
       Form(2),
       10,
       {"1 -1 0 1/1 #1 [1 p- - C101;] 1", "2 0 -1 1/1 #2 [2 p- - C201;] 1"}},
      {"items with copies",
       Form(3, {{"SH_Hikae", Short(1)}}),
       10,
       {"1 -1 0 1/10 #1 [1 p1 - C101;] 10", "2 0 0 1/10 #1 [1 p1 【控】 C101;] 10",
        "3 0 0 1/10 #1 [1 p2 - C101;] 10", "4 0 0 1/10 #1 [1 p2 【控】 C101;] 10",
        "5 0 0 1/4 #2 [2 p1 - C201;] 4", "6 0 -1 1/4 #2 [2 p1 【控】 C201;] 4"}},
      {"three statements a page with copies",
       Form(5, {{"SH_Hikae", Short(1)}}),
       10,
       {"1 -1 0 2/2 #2 [1 p- - C101;2 p- - C201;] 2",
        "2 0 -1 2/2 #2 [1 p- 【控】 C101;2 p- 【控】 C201;] 2"}},
      {"three statements a page, numbered from 999999",
       Form(8, {{"SH_Kaisi", Variant(int32_t{999999})}}),
       10,
       {"1 -1 -1 2/2 #1 [999999 p- - C101;1 p- - C201;] 2"}},
      // C401 (a balance alone) printed: a statement without lines gets one blank row.
      {"a statement without lines",
       Form(0, {{"SH_Jyoken1", Short(1)}}),
       50,
       {"1 -1 0 1/20 #1 [1 p1 - C101;] 20", "2 0 0 1/4 #2 [2 p1 - C201;] 4",
        "3 0 -1 1/1 #3 [3 p1 - C401;] 1"}},
      {"a 2-byte first number",
       Form(2, {{"SH_Kaisi", Short(5)}}),
       10,
       {"1 -1 0 1/1 #5 [5 p- - C101;] 1", "2 0 -1 1/1 #6 [6 p- - C201;] 1"}},
  };
  const Texts slipsWithCopies = {
      "1 -1 0 1/10 #1 [1 p1 - C101;] 10", "2 0 0 1/10 #1 [1 p1 【控】 C101;] 10",
      "3 0 0 1/9 #1 [1 p2 - C101;] 9",    "4 0 0 1/9 #1 [1 p2 【控】 C101;] 9",
      "5 0 0 1/4 #2 [2 p1 - C201;] 4",    "6 0 -1 1/4 #2 [2 p1 【控】 C201;] 4"};
  cases.push_back(
      {"slips with copies (4)", Form(4, {{"SH_Hikae", Short(1)}}), 10, slipsWithCopies});
  cases.push_back(
      {"slips with copies (7)", Form(7, {{"SH_Hikae", Short(1)}}), 10, slipsWithCopies});
  cases.push_back({"items with copies (6)", Form(6, {{"SH_Hikae", Short(1)}}), 10, cases[4].pages});
  cases.push_back({"three statements a page with copies (8)", Form(8, {{"SH_Hikae", Short(1)}}), 10,
                   cases[5].pages});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Pages(c.condition, c.max), c.pages);
  }
}

// Every page of a run is read once; then Next fails and changes nothing, also after Reset, which
// drops a copy page still due.
TEST_F(PageLoop, NothingAfterTheLastPageOrAReset) {
  com::ComPtr<INUVOOutputImage> print;
  const Texts pages = Pages(Form(2), 10, &print);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(print->Next(), com::E_FAIL);
  EXPECT_EQ(Read(*print), pages.back());

  Pages(Form(3, {{"SH_Hikae", Short(1)}}), 10, &print);
  ASSERT_EQ(print->GenerateOutputImage(), com::S_OK);
  Read(*print);
  ASSERT_EQ(print->Reset(), com::S_OK);
  EXPECT_EQ(print->Next(), com::E_FAIL);
  int32_t page = 7;
  ASSERT_EQ(print->get_CurrentPage(&page), com::S_OK);
  EXPECT_EQ(page, 0);
}

TEST_F(PageLoop, ARunWithoutStatementsEndsAtOnce) {
  Condition none = Form(0);
  none.codeFrom = "X";
  none.codeTo = "X";
  com::ComPtr<INUVOOutputImage> print;
  EXPECT_TRUE(Pages(none, 10, &print).empty());
  int32_t page = 7;
  int16_t end = 0;
  print->get_CurrentPage(&page);
  print->get_EndOfPage(&end);
  EXPECT_EQ(page, 0);
  EXPECT_EQ(end, -1);
  EXPECT_EQ(print->Next(), com::E_FAIL);
}

// An issue printed twice: every party registered once with its printed flag.
TEST_F(PageLoop, AnIssueRegistersItsPartiesWhilePrinting) {
  Condition issue = Form(2);
  issue.keitai = 0;
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(Pages(issue, 10).size(), 2u);
    EXPECT_EQ(Count("NSst"), 3);
    EXPECT_EQ(Value("SELECT NSstHakko FROM NSst WHERE NSstMstOldID = 401"), Variant(int16_t{0}));
    EXPECT_EQ(Value("SELECT NSstHakko FROM NSst WHERE NSstMstOldID = 201"), Variant(int16_t{-1}));
  }
}

// Customer blocks (SH_Page 1): C101's statement holds C102's lines too; C102's block starts a
// page of its own with C102's address and totals.
TEST_F(PageLoop, CustomerBlocksStartTheirOwnPages) {
  const Condition blocks = Form(0, {{"SH_Page", Short(1)}});
  EXPECT_EQ(Pages(blocks, 10),
            (Texts{"1 -1 0 1/10 #1 [1 p1 - C101;] 10", "2 0 0 1/4 #1 [1 p2 - C101;] 4",
                   "3 0 0 1/4 #1 [1 p3 - C102;] 4", "4 0 -1 1/4 #2 [2 p1 - C201;] 4"}));
  EXPECT_EQ(Pages(blocks, 50),
            (Texts{"1 -1 0 1/14 #1 [1 p1 - C101;] 14", "2 0 0 1/4 #1 [1 p2 - C102;] 4",
                   "3 0 -1 1/4 #2 [2 p1 - C201;] 4"}));
}

// Parties of their own beside the fixture month: seven with one slip each (C601 to C607), one
// with twenty slips (C701: 25 lines).
TEST_F(PageLoop, LongerRuns) {
  for (int n = 1; n <= 7; ++n) {
    const std::string code = "C60" + std::to_string(n);
    InsertParty({true, 600 + n, 600 + n, code.c_str(), 600 + n, 31, 1, 1, "店"});
    InsertSlip({600 + n,
                50,
                600 + n,
                20240405,
                20240405,
                "100",
                "10",
                "0",
                {Goods("0.10", "14", "100"), TaxLine("0.10", "14", "10", "0")}});
  }
  InsertParty({true, 701, 701, "C701", 701, 31, 1, 1, "長い店"});
  for (int n = 0; n < 20; ++n) {
    InsertSlip({700 + n,
                50,
                701,
                20240405 + n,
                20240405 + n,
                "100",
                "10",
                "0",
                {Goods("0.10", "14", "100"), TaxLine("0.10", "14", "10", "0")}});
  }
  Condition seven = Form(5);
  seven.codeFrom = "C601";
  seven.codeTo = "C607";
  EXPECT_EQ(Pages(seven, 10), (Texts{"1 -1 0 3/3 #3 [1 p- - C601;2 p- - C602;3 p- - C603;] 3",
                                     "2 0 0 3/3 #6 [4 p- - C604;5 p- - C605;6 p- - C606;] 3",
                                     "3 0 -1 1/1 #7 [7 p- - C607;] 1"}));
  Condition lines = Form(0);
  lines.codeFrom = lines.codeTo = "C701";
  EXPECT_EQ(Pages(lines, 10),
            (Texts{"1 -1 0 1/10 #1 [1 p1 - C701;] 10", "2 0 0 1/10 #1 [1 p2 - C701;] 10",
                   "3 0 -1 1/5 #1 [1 p3 - C701;] 5"}));
}

// Customer blocks of a statement without a line of its own customer (C801 bills C802 and C803,
// and sold nothing itself): page 1 takes C801's totals and passes over the blocks to the
// statement's closing lines; then the run goes back to the first block, and each block gets a
// page with its customer's totals.
TEST_F(PageLoop, CustomerBlocksResumeAtTheFirstBlock) {
  InsertParty({true, 801, 801, "C801", 801, 31, 1, 1, "札幌本社"});
  InsertParty({true, 802, 802, "C802", 801, 31, 1, 1, "札幌北店"});
  InsertParty({true, 803, 803, "C803", 801, 31, 1, 1, "札幌南店"});
  const auto sale = [](int32_t id, int32_t party, int32_t date, const char* amount,
                       const char* tax) {
    return Slip{id,   50,   party,
                date, date, amount,
                tax,  "0",  {Goods("0.10", "14", amount), TaxLine("0.10", "14", tax, "0")}};
  };
  InsertSlip(sale(801, 802, 20240405, "100", "10"));
  InsertSlip(sale(802, 803, 20240406, "200", "20"));
  InsertSlip(sale(803, 803, 20240407, "300", "30"));
  Condition blocks = Form(0, {{"SH_Page", Short(1)}});
  blocks.codeFrom = blocks.codeTo = "C801";
  const auto bodyTypes = [](INUVOOutputImage& print) {
    ado::RecordsetPtr body;
    EXPECT_EQ(print.GetPageBody(&body), com::S_OK);
    std::string types;
    for (body->MoveFirst(); !body->IsEOF(); body->MoveNext())
      types += " " + PageLoopShown(body->GetValue("PrBodyType"));
    return Read(print) + " :" + types;
  };
  // Page 1: the statement's total lines (10) and a separator (8); pages 2 and 3: a block each,
  // its heading taken into the page header, item lines (2), separator, subtotal (9).
  EXPECT_EQ(PagesOf(blocks, 10, bodyTypes), (Texts{"1 -1 0 1/4 #1 [1 p1 - C801;] 4 : 10 10 8 10",
                                                   "2 0 0 1/3 #1 [1 p2 - C802;] 3 : 2 8 9",
                                                   "3 0 -1 1/4 #1 [1 p3 - C803;] 4 : 2 2 8 9"}));
}

}  // namespace
}  // namespace statement_test
