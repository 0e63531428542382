// The form-engine output (SH_Out 15) paged on the fixture month: each page's properties, its
// header row and its body rows as the three body builders make them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixtureMonth.h"
#include "PrintPaging.h"

namespace statement_test {
namespace {

using nuvnsstmaking::INUVOOutputImage;

// The fields a body row is told by, each as "<alias>=<value>" when not Null.
std::string FormRow(const ado::Recordset& body) {
  static const std::pair<const char*, const char*> fields[] = {
      {"PrNDenno", "d"},     {"PrNSmsmName", "n"},  {"PrNKingaku1", "k1"}, {"PrNKingaku2", "k2"},
      {"PrNKingaku3", "k3"}, {"PrNKingaku4", "k4"}, {"PrNKingaku5", "k5"}, {"PrNKu", "ku"},
      {"PrTax0", "t0"},      {"PrTax1", "t1"}};
  std::string text;
  for (const auto& [field, alias] : fields) {
    const Variant value = body.GetValue(field);
    if (!value.IsNull())
      text += std::string(text.empty() ? "" : " ") + alias + "=" + value.ToText();
  }
  return text.empty() ? "blank" : text;
}

// "<properties> [<PrPage> <PrNTmsmCode>] <row>; <row>; ...".
std::string ReadFormPage(INUVOOutputImage& print) {
  std::string text = PageProperties(print) + " [";
  ado::RecordsetPtr header;
  EXPECT_EQ(print.GetPageHeader(&header), com::S_OK);
  text +=
      header->GetValue("PrPage").ToText() + " " + header->GetValue("PrNTmsmCode").ToText() + "]";
  ado::RecordsetPtr body;
  EXPECT_EQ(print.GetPageBody(&body), com::S_OK);
  for (body->MoveFirst(); !body->IsEOF(); body->MoveNext())
    text += " " + FormRow(*body) + ";";
  return text;
}

class FormEngine : public StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    if (HasFatalFailure())
      return;
    InsertFixtureMonth();
  }

  static Condition Form(int16_t paper, std::vector<std::pair<std::string, Variant>> extra = {}) {
    Condition c;
    c.keitai = 1;
    c.out = 15;
    c.inji3 = 1;
    c.paper = paper;
    c.extra = std::move(extra);
    return c;
  }
};

Variant Int2(int16_t v) {
  return Variant(v);
}

// C101's statement: four sales slips (the tax lines passed over: C101's tax method 1), a receipt
// of five lines, C102's slip with a tax-free line, four lines of the per-rate summary; C201's
// (tax method 4, its tax lines printed): a slip with tax included, a receipt of two lines, three
// summary lines. The statement over several pages keeps its number; the form engine prints no
// copies.
TEST_F(FormEngine, PageSequencesByForm) {
  const std::string c101Items[] = {
      "d=6 n= k1=800 k2=800 k3=0 k4=0 t0=0 t1=0;", "d=1 n= k1=10000 k2=10000 k3=0 k4=0 t0=0 t1=0;",
      "d=2 n= k1=5000 k2=5000 k3=0 k4=0 t0=0 t1=0;", "d=4 n= k1=1000 k2=1000 k3=0 k4=0 t0=0 t1=0;"};
  const Texts items = {
      "1 -1 0 1/4 #1 [1 C101] " + c101Items[0] + " " + c101Items[1] + " " + c101Items[2] + " " +
          c101Items[3],
      "2 0 0 1/4 #1 [1 C101] d=9 k5=5000 ku=0; d=9 k5=1000 ku=2; d=9 k5=300 ku=5; d=9 k5=100 "
      "ku=6;",
      // The summary rows close the statement, also past the page's capacity.
      "3 0 0 1/7 #1 [1 C101] d=9 k5=200 ku=7; d=3 n= k1=2000 k2=2000 k3=0 k4=0 t0=0 t1=0; d=3 n= "
      "k1=300 k2=0 k3=0 k4=300 t0=0 t1=0; blank; blank; blank; blank;",
      "4 0 -1 1/7 #2 [2 C201] d=12 n= k1=2200 k2=0 k3=2200 k4=0 t0=0 t1=200; d=12 n= k1=0 k2=0 "
      "k3=0 "
      "k4=0 t0=0 t1=200; d=13 k5=500 ku=2; d=13 k5=100 ku=6; blank; blank; blank;"};
  const std::string summary = "k2=0 k3=0 k4=0;";
  const Texts slips = {
      "1 -1 0 1/7 #1 [1 C101] d=6 k1=800 k2=800 k3=0 k4=0 t0=80 t1=0; d=1 k1=10000 k2=10000 k3=0 "
      "k4=0 t0=1000 t1=0; d=2 k1=5000 k2=5000 k3=0 k4=0 t0=400 t1=0; d=4 k1=1000 k2=1000 k3=0 k4=0 "
      "t0=100 t1=0; d=9 k5=5000 ku=0; d=9 k5=1000 ku=2; d=9 k5=300 ku=5;",
      "2 0 0 1/7 #1 [1 C101] d=9 k5=100 ku=6; d=9 k5=200 ku=7; d=3 k1=2300 k2=2000 k3=0 k4=300 "
      "t0=200 t1=0; " +
          summary + " " + summary + " " + summary + " " + summary,
      "3 0 -1 1/6 #2 [2 C201] d=12 k1=2200 k2=0 k3=2200 k4=0 t0=0 t1=200; d=13 k5=500 ku=2; d=13 "
      "k5=100 ku=6; " +
          summary + " " + summary + " " + summary};
  const Texts totals = {"1 -1 0 1/1 #1 [1 C101] k2=18800 k3=0 k4=300 t0=1782 t1=0;",
                        "2 0 -1 1/1 #2 [2 C201] k2=0 k3=2200 k4=0 t0=0 t1=200;"};
  struct Case {
    std::string name;
    Condition condition;
    int32_t max;
    Texts pages;
  };
  std::vector<Case> cases = {
      {"items, a statement over three pages", Form(0), 4, items},
      // C101 fills two pages exactly: no page without rows follows.
      {"slips, a statement that fills its pages exactly", Form(1), 7, slips},
      {"tax summaries, one page a statement", Form(2), 10, totals},
      // C401 printed: no slip rows, so its taxes without the slips' amounts, or the blank row.
      {"a statement without slip rows, tax summaries",
       Form(2, {{"SH_Jyoken1", Int2(1)}}),
       10,
       {totals[0], "2 0 0 1/1 #2 [2 C201] k2=0 k3=2200 k4=0 t0=0 t1=200;",
        "3 0 -1 1/1 #3 [3 C401] t0=0 t1=0;"}},
      {"a statement without slip rows, slips",
       Form(1, {{"SH_Jyoken1", Int2(1)}}),
       10,
       {"1 -1 0 1/10 #1 [1 C101]" + slips[0].substr(slips[0].find(']') + 1) +
            " d=9 k5=100 ku=6; d=9 k5=200 ku=7; d=3 k1=2300 k2=2000 k3=0 k4=300 t0=200 t1=0;",
        "2 0 0 1/4 #1 [1 C101] " + summary + " " + summary + " " + summary + " " + summary,
        "3 0 0 1/6 #2 [2 C201]" + slips[2].substr(slips[2].find(']') + 1),
        "4 0 -1 1/1 #3 [3 C401] blank;"}},
  };
  for (int16_t paper = 3; paper <= 8; ++paper) {
    const int kind = paper % 3;
    cases.push_back({"form " + std::to_string(paper) + " with copies asked for",
                     Form(paper, {{"SH_Hikae", Int2(1)}}),
                     kind == 0   ? 4
                     : kind == 1 ? 7
                                 : 10,
                     kind == 0   ? items
                     : kind == 1 ? slips
                                 : totals});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<INUVOOutputImage> print;
    const Texts pages = PagesOf(c.condition, c.max, ReadFormPage, &print);
    EXPECT_EQ(pages, c.pages);
    // After the last page Next fails and the page stays.
    EXPECT_EQ(print->Next(), com::E_FAIL);
    if (!pages.empty()) {
      EXPECT_EQ(ReadFormPage(*print), pages.back());
    }
  }
}

// C201's further slips: bills paid in other ways (NDfKu 10 and 11) merged into the row before
// them only within their slip and at most two at a time; a slip whose tax line comes first; two
// slips under one number.
TEST_F(FormEngine, BillLinesMergeWithinTheirSlip) {
  const auto receipt = [](int32_t id, int32_t date, std::vector<Line> lines) {
    return Slip{id, 60, 201, date, 0, "0", "0", "0", std::move(lines)};
  };
  InsertSlip(receipt(30, 20240416, {Receipt(6, "50"), Receipt(10, "100")}));
  InsertSlip(receipt(31, 20240416, {Receipt(11, "1000")}));
  InsertSlip(receipt(32, 20240417,
                     {Receipt(6, "1"), Receipt(10, "2"), Receipt(11, "4"), Receipt(11, "8")}));
  InsertSlip({33,
              50,
              201,
              20240418,
              20240418,
              "750",
              "70",
              "0",
              {TaxLine("0.10", "14", "70", "0"), Goods("0.10", "14", "700"), TaxFree("50")}});
  InsertSlip({34, 50, 201, 20240419, 20240419, "10", "0", "0", {Goods("0.10", "14", "10")}});
  // A typed number is stored once per customer and day: the second slip under 34 is of the day
  // after.
  InsertSlip({35, 50, 201, 20240420, 20240420, "20", "0", "0", {Goods("0.10", "14", "20")}});
  nuvo_test::SiteFixture::session().Execute("UPDATE NDfh SET NDfhDenno = 34 WHERE NDfhID = 35");
  const auto rows = [](int16_t paper) {
    Condition c = Form(paper);
    c.codeFrom = c.codeTo = "C201";
    std::vector<std::string> found;
    for (const std::string& page : PagesOf(c, 50, ReadFormPage)) {
      for (size_t at = page.find(" d=3"); at != std::string::npos; at = page.find(" d=3", at + 1))
        found.push_back(page.substr(at + 1, page.find(';', at) - at - 1));
    }
    return found;
  };
  const Texts money = {"d=30 k5=150 ku=6", "d=31 k5=1000 ku=6", "d=32 k5=7 ku=6", "d=32 k5=8 ku=6"};
  Texts items = money;
  for (const char* row :
       {"d=33 n= k1=0 k2=0 k3=0 k4=0 t0=70 t1=0", "d=33 n= k1=700 k2=700 k3=0 k4=0 t0=0 t1=0",
        "d=33 n= k1=50 k2=0 k3=0 k4=50 t0=0 t1=0", "d=34 n= k1=10 k2=10 k3=0 k4=0 t0=0 t1=0",
        "d=34 n= k1=20 k2=20 k3=0 k4=0 t0=0 t1=0"}) {
    items.push_back(row);
  }
  Texts slips = money;
  for (const char* row :
       {"d=33 k1=750 k2=700 k3=0 k4=50 t0=70 t1=0", "d=34 k1=10 k2=10 k3=0 k4=0 t0=0 t1=0",
        "d=34 k1=20 k2=20 k3=0 k4=0 t0=0 t1=0"}) {
    slips.push_back(row);
  }
  EXPECT_EQ(rows(0), items);
  EXPECT_EQ(rows(1), slips);
}

// The first page of C101's item lines: the header's statement fields and the per-rate summary,
// and the fields of a sales line's row; a later run on the same object prints nothing of the
// expansion items and projects it no longer finds.
TEST_F(FormEngine, HeaderAndItemRowFields) {
  Insert("HanExpItem",
         {{"HanExpItemSkbn", Variant(int16_t{11})}, {"HanExpItemKeta", Variant(int16_t{2})}});
  Insert("HanExpItem",
         {{"HanExpItemSkbn", Variant(int16_t{21})}, {"HanExpItemKeta", Variant(int16_t{3})}});
  Insert("HanExpItem",
         {{"HanExpItemSkbn", Variant(int16_t{31})}, {"HanExpItemKeta", Variant(int16_t{4})}});
  Insert(
      "Pj",
      {{"PjID", Variant(int32_t{7})}, {"PjCode", Variant("PJ7")}, {"PjName", Variant("本社改装")}});
  auto& db = nuvo_test::SiteFixture::session();
  db.Execute("UPDATE NDf SET NDfPj1ID = 7, NDfPj2ID = 0, NDfPj3ID = 99 WHERE NDfID = 100");
  db.Execute("UPDATE NDfh SET NDfhInt1 = 5, NDfhChar1 = 'x', NDfhTekmei = 'memo' WHERE NDfhID = 1");
  com::ComPtr<INUVOOutputImage> print;
  PagesOf(Form(0, {{"SH_Inji2", Int2(1)}}), 4, ReadFormPage, &print);
  ASSERT_EQ(print->GenerateOutputImage(), com::S_OK);
  ado::RecordsetPtr header, body;
  ASSERT_EQ(print->GetPageHeader(&header), com::S_OK);
  ASSERT_EQ(print->GetPageBody(&body), com::S_OK);
  const auto h = [&](const char* field) { return header->GetValue(field); };
  EXPECT_EQ(h("PrPage"), Variant(int32_t{1}));
  EXPECT_EQ(h("PrNKeitai"), Variant(int16_t{1}));
  EXPECT_EQ(h("PrNTmsmCode"), Variant("C101"));
  EXPECT_EQ(h("PrNTmsmTax"), Variant(int16_t{1}));
  EXPECT_TRUE(h("PrNKingaku1").IsNull());  // SH_Inji0 0
  EXPECT_EQ(h("PrNKingaku5"), Variant(Cy("19100")));
  EXPECT_EQ(h("PrCounts").ToText(), "5");
  EXPECT_EQ(h("PrNSmb"), Variant("0031"));
  // The summary's lines without its heading; titles without a line stay Null.
  EXPECT_EQ(h("PrNColTitle12"), Variant("10.0          \\13,800         \\1,381"));
  EXPECT_EQ(h("PrNColTitle13"), Variant("8.0※          \\5,000           \\401"));
  EXPECT_TRUE(h("PrNColTitle14").IsNull());

  body->MoveFirst();
  body->MoveNext();
  const auto b = [&](const char* field) { return body->GetValue(field); };
  EXPECT_EQ(b("PrNDenno"), Variant(int32_t{1}));
  EXPECT_EQ(b("PrNTmsmCode"), Variant("C101"));
  EXPECT_EQ(b("PrNDate1"), Variant(int32_t{20240405}));
  EXPECT_EQ(b("PrNTekmei"), Variant("memo"));  // SH_Inji2 1
  EXPECT_EQ(b("PrNTaxFlg"), Variant(int16_t{0}));
  EXPECT_EQ(b("PrNSItem1Keta"), Variant(int16_t{2}));
  EXPECT_EQ(b("PrNUItem1Keta"), Variant(int16_t{3}));  // kind 21: billing statements
  EXPECT_EQ(b("PrPj1Code"), Variant("PJ7"));
  EXPECT_EQ(b("PrPj1Name"), Variant("本社改装"));
  EXPECT_TRUE(b("PrPj2Code").IsNull());  // none
  EXPECT_TRUE(b("PrPj3Code").IsNull());  // unknown
  EXPECT_EQ(b("PrReserveHInt1"), Variant(int32_t{5}));
  EXPECT_EQ(b("PrReserveHChar1"), Variant("x"));
  EXPECT_EQ(b("PrNColTitle4"), Variant(""));
  EXPECT_EQ(b("PrNColTitle12"), h("PrNColTitle12"));
  EXPECT_TRUE(b("PrNKingaku5").IsNull());
  body->MoveNext();
  EXPECT_EQ(body->GetValue("PrNTaxFlg"), Variant(int16_t{1}));  // the reduced 8 %

  db.Execute("DELETE FROM Pj");
  db.Execute("DELETE FROM HanExpItem");
  ASSERT_EQ(print->GenerateOutputImage(), com::S_OK);
  ASSERT_EQ(print->GetPageBody(&body), com::S_OK);
  body->MoveFirst();
  body->MoveNext();
  EXPECT_TRUE(body->GetValue("PrPj1Code").IsNull());
  EXPECT_EQ(body->GetValue("PrNSItem1Keta"), Variant(int16_t{0}));
}

}  // namespace
}  // namespace statement_test
