// The slips the screens print, by every format id each screen may ask for: a sales slip, a
// shipment slip and a purchase order of two tax rates (one reduced), 21 lines over two pages,
// the largest amounts and the longest names, and the check lists of the same slips. Each print
// is built by the screens' print output object, drawn by the site's forms into a PDF file and
// read back: every format has its form (no plain table), each page tells "n / m", the notes and
// orders that go outside show the seller, a note the amount taxed and the tax of each rate and the
// total with tax, an order (which carries no tax) its amount as before tax and no tax, every
// amount with its separators, and nothing is cut. The pages are kept as pictures for a person to
// look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "host/SiteSetup.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/complus/TestCaller.h"
#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/components/screens/FormFiles.h"
#include "platform/sample/SampleCompany.h"
#include "tests/platform/components/screens/FormPrinting.h"
#include "tests/platform/components/screens/ScreenSite.h"
#include "tests/server/statement/StatementFixture.h"

namespace {

using com::Currency;
using com::Variant;
using statement_test::Insert;

constexpr int32_t kSlipId = 700;
constexpr int32_t kSlipNumber = 12345678;
constexpr int32_t kSlipFormsDate = 20250331;
constexpr int32_t kLines = 21;  // two pages of either body

// The widest texts the masters hold: a customer's name of 40 and 20 full-width letters and a
// product name of 40, the company's first name line of 64.
std::string Letters(const char* letter, int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += letter;
  return text;
}
const std::string kCustomerName = Letters("販", 40);
const std::string kBranchName = Letters("店", 20);
const std::string kProductName = Letters("品", 40);
const std::string kCompanyName = Letters("社", 64);

// One kind of slip as its tables name their columns, and how it is printed.
struct SlipKind {
  const char* head;
  const char* line;
  int16_t dataKind;  // the head's "Dkbn"
  int32_t partner;   // the partner's old id
};
const SlipKind kSales{"NDfh", "NDf", 50, components::sample::kCustomerOsaka};
const SlipKind kShipment{"NSykh", "NSykd", 0, components::sample::kCustomerOsaka};
const SlipKind kPurchaseOrder{"NJuch", "NJucd", 85, components::sample::kSupplierHokkaido};

// A print of a screen: its program id, how its output object is told the print, the formats it
// asks for and what its pages must show.
struct Print {
  const char* program;
  int32_t outputType;     // SetOutputType, 0 none
  int32_t outputProgram;  // SetOutputProgram, 0 none
  int16_t conditionType;  // 100 a slip, 101 a check list
  std::vector<int32_t> formats;
  const char* title;     // as the form draws it, blanks left out
  bool outside;          // a document sent to a customer or supplier: seller, its amounts
  const SlipKind* slip;  // the slip printed
  bool taxed = true;     // its taxes and total with tax (a purchase order carries none)
};

std::vector<int32_t> Range(int32_t first, int32_t last, std::vector<int32_t> more = {}) {
  std::vector<int32_t> formats;
  for (int32_t f = first; f <= last; ++f)
    formats.push_back(f);
  formats.insert(formats.end(), more.begin(), more.end());
  return formats;
}

const Print kPrints[] = {
    {"J6360", components::OUTPUT_TYPE_J6360, 0, 100, Range(2902, 2921, {2932}), "納品書", true,
     &kSales},
    {"J9460", 0, components::kShipmentSlipProgram, 100, Range(2902, 2921, {2932}), "納品書", true,
     &kShipment},
    {"P5240",
     components::OUTPUT_TYPE_P5240,
     0,
     100,
     {7002, 7004, 7011, 7027},
     "注文書",
     true,
     &kPurchaseOrder,
     false},
    {"J6360",
     components::OUTPUT_TYPE_J6361,
     0,
     101,
     {2901},
     "売上伝票チェックリスト",
     false,
     &kSales},
    {"J9460",
     0,
     components::kShipmentCheckListProgram,
     101,
     {2901},
     "販売出荷伝票チェックリスト",
     false,
     &kShipment},
    {"P5240",
     components::OUTPUT_TYPE_P5241,
     0,
     101,
     {7001},
     "発注伝票チェックリスト",
     false,
     &kPurchaseOrder},
};

std::string WithoutBlanksOrBreaks(std::string text) {
  for (const char* blank : {" ", "\u3000", "\n"}) {
    for (size_t at = text.find(blank); at != std::string::npos; at = text.find(blank))
      text.erase(at, std::string(blank).size());
  }
  return text;
}

class SlipFormsPrintTest : public nuvo_test::ScreenSite {
 protected:
  void SetUp() override {
    ScreenSite::SetUp();
    // The check lists list what their clerk may see: a user of the site.
    complus::testing::SetCallerAccountName("admin");
    host::InstallPrintForms(NUVO_SHIPPED_MODULE_DIR);
    Execute("UPDATE NTmsm SET NTmsmPersonLastName = '" + kCustomerName +
            "', NTmsmPerson1stName = '" + kBranchName + "', NTmsmKeisyo = '御中'");
    Execute("UPDATE NRmsm SET NRmsmPersonLastName = '" + kCustomerName +
            "', NRmsmPerson1stName = '" + kBranchName + "', NRmsmKeisyo = '御中'");
    Execute("UPDATE MyComp SET MyCompName1 = '" + kCompanyName + "'");
    for (const SlipKind* kind : {&kSales, &kShipment, &kPurchaseOrder})
      InsertSlip(*kind);
    // A receipt of the same day: the sales slip screen's check list lists sales slips only.
    Insert("NDfh", {{"NDfhID", Variant(kSlipId + 1)},
                    {"NDfhOldID", Variant(kSlipId + 1)},
                    {"NDfhDkbn", Variant(int16_t{60})},
                    {"NDfhDenno", Variant(kSlipNumber + 1)},
                    {"NDfhYmd1", Variant(kSlipFormsDate)},
                    {"NDfhLink1OldID", Variant(components::sample::kCustomerOsaka)}});
    // The version an update replaced (10) of another sale of the day: no live slip, not listed.
    Insert("NDfh", {{"NDfhID", Variant(kSlipId + 2)},
                    {"NDfhOldID", Variant(kSlipId + 2)},
                    {"NDfhDkbn", Variant(int16_t{50})},
                    {"NDfhConditionClass", Variant(int16_t{10})},
                    {"NDfhDenno", Variant(kSlipNumber + 2)},
                    {"NDfhYmd1", Variant(kSlipFormsDate)},
                    {"NDfhLink1OldID", Variant(components::sample::kCustomerOsaka)}});
  }

  void TearDown() override {
    complus::testing::SetCallerAccountName(std::nullopt);
    ScreenSite::TearDown();
  }

  static void Execute(const std::string& sql) { session().Execute(sql); }

  // The slip: 21 goods lines, every third of the reduced rate, the first of the largest amount a
  // slip line holds; and a tax line for each rate.
  static void InsertSlip(const SlipKind& k) {
    const std::string h = k.head;
    const std::string d = k.line;
    std::deque<std::string> names;  // the rows' column names point into these
    const auto name = [&](const std::string& column) -> std::string_view {
      return names.emplace_back(column);
    };
    std::vector<std::pair<std::string_view, Variant>> head{
        {name(h + "ID"), Variant(kSlipId)},
        {name(h + "Denno"), Variant(kSlipNumber)},
        {name(h + "Ymd1"), Variant(kSlipFormsDate)},
        {name(h + "Link1OldID"), Variant(k.partner)},
        {name(h + "Tekmei"), Variant("摘要")},
        {name(h + "Tax"), Variant(int16_t{1})},
        {name(h + "TanOldID"), Variant(int32_t{0})},
        {name(h + "BmnOldID"), Variant(int32_t{0})},
        {name(h + "ConditionClass"), Variant(int16_t{1})}};
    if (k.dataKind != 0)
      head.emplace_back(name(h + "Dkbn"), Variant(k.dataKind));
    Insert(k.head, head);
    for (int32_t n = 0; n < kLines + 2; ++n) {
      const bool tax = n >= kLines;
      const bool reduced = tax ? n == kLines + 1 : n % 3 == 2;
      const Currency amount = n == 0 ? Currency::Int(9876543210) : Currency::Int(1000 * (n + 1));
      std::vector<std::pair<std::string_view, Variant>> row{
          {name(d + "ID"), Variant(kSlipId * 100 + n)},
          {name(d + "NHedID"), Variant(kSlipId)},
          {name(d + "Eda"), Variant(static_cast<int16_t>(tax ? 10001 + n - kLines : n + 1))},
          {name(d + "Mkbn"), Variant(static_cast<int16_t>(tax ? 7 : 0))},
          {name(d + "Komi"), Variant(int16_t{0})},
          {name(d + "TaxRate"), Variant(Currency::Text(reduced ? "0.08" : "0.10"))},
          {name(d + "TaxCode"), Variant(reduced ? "18" : "10")}};
      if (tax) {
        row.emplace_back(name(d + "Sotozei"), Variant(Currency::Int(reduced ? 6720 : 987668921)));
      } else {
        row.insert(row.end(), {{name(d + "Mei"), Variant(n == 0 ? kProductName : "商品")},
                               {name(d + "Kikaku"), Variant("規格")},
                               {name(d + "Suryo"), Variant(Currency::Int(1))},
                               {name(d + "Tani"), Variant("個")},
                               {name(d + "Tanka"), Variant(amount)},
                               {name(d + "Kingaku"), Variant(amount)}});
      }
      if (k.dataKind != 0)
        row.emplace_back(name(d + "Dkbn"), Variant(k.dataKind));
      Insert(k.line, row);
    }
  }

  // The output object of `print`, told its formats (the last one the image's) and its
  // conditions, as the screen tells it.
  static components::OutputProgramImagePtr Image(const Print& print,
                                                 const std::vector<int32_t>& formats) {
    components::OutputProgramImagePtr image;
    EXPECT_EQ(com::CreateInstance(components::kClsidPrintOutput, image), com::S_OK);
    if (!image)
      return image;
    if (print.outputType != 0) {
      EXPECT_EQ(image->SetOutputType(static_cast<components::OutputTypeEnum>(print.outputType)),
                com::S_OK);
    }
    if (print.outputProgram != 0) {
      EXPECT_EQ(image->SetOutputProgram(print.outputProgram), com::S_OK);
    }
    for (const int32_t format : formats) {
      const auto form = components::FormFiles::Find(print.program, format);
      EXPECT_TRUE(form.has_value()) << print.program << "-" << format << " has no form";
      EXPECT_EQ(image->SetMaxBodyCount(format, form ? form->BodyRows() : 15), com::S_OK);
    }
    const bool slip = print.conditionType == 100;
    ado::RecordsetPtr conditions =
        slip ? ado::MakeRecordset({{"sh_ndfhid", ado::adInteger, 4},
                                   {"sh_owncompanyprint", ado::adInteger, 4},
                                   {"sh_denpprint", ado::adInteger, 4}})
             : ado::MakeRecordset({{"sh_proceedsstart", ado::adInteger, 4},
                                   {"sh_proceedsend", ado::adInteger, 4}});
    std::vector<Variant> values =
        slip ? std::vector<Variant>{Variant(kSlipId), Variant(int32_t{2}), Variant(int32_t{1})}
             : std::vector<Variant>{Variant(kSlipFormsDate), Variant(kSlipFormsDate)};
    conditions->AppendRow(values);
    conditions->MoveFirst();
    EXPECT_EQ(image->SetConditionInfo(print.conditionType, conditions.get()), com::S_OK);
    return image;
  }

  // The pages of `formats` of `print`, as the screen's output object builds them.
  static std::vector<components::PrintedPage> Pages(const Print& print,
                                                    const std::vector<int32_t>& formats) {
    const components::OutputProgramImagePtr image = Image(print, formats);
    if (!image)
      return {};
    EXPECT_EQ(image->GenerateOutputImage(), com::S_OK);
    return forms_test::ReadPages(*image);
  }
};

TEST_F(SlipFormsPrintTest, EveryFormatOfEveryScreenPrintsADocument) {
  for (const Print& print : kPrints) {
    for (const int32_t format : print.formats) {
      const std::string name = std::string("slip-forms-") + print.program + "-" +
                               std::to_string(format) + "-" + std::to_string(print.conditionType);
      SCOPED_TRACE(name);
      const std::vector<components::PrintedPage> pages = Pages(print, {format});
      ASSERT_FALSE(pages.empty());
      const forms_test::PrintedRun run =
          forms_test::PrintPages(pages, print.program, OutputFile(name + ".pdf"), print.title);
      forms_test::ExpectWholeFields(run, pages);
      const int32_t count = static_cast<int32_t>(pages.size());
      if (print.conditionType == 100) {
        EXPECT_EQ(count, 2) << "21 lines take two pages";
      }
      for (int32_t p = 1; p <= count; ++p) {
        const std::string text = WithoutBlanksOrBreaks(forms_test::DrawnText(run, p));
        EXPECT_NE(text.find(print.title), std::string::npos) << "page " << p << ":\n" << text;
        EXPECT_NE(text.find(std::to_string(p) + "/" + std::to_string(count) + "頁"),
                  std::string::npos)
            << "page " << p << ":\n"
            << text;
        if (print.conditionType == 101) {
          EXPECT_EQ(text.find("12345679"), std::string::npos) << "the receipt is no sale";
          EXPECT_EQ(text.find("12345680"), std::string::npos) << "a replaced version is no slip";
          EXPECT_NE(text.find("件数：1件"), std::string::npos) << text;
          EXPECT_NE(text.find("9,876,773,210"), std::string::npos) << text;
          continue;
        }
        if (p == 1) {
          EXPECT_NE(text.find(kProductName), std::string::npos) << text;
        }
        if (!print.outside)
          continue;
        EXPECT_NE(text.find(kCompanyName), std::string::npos) << "the seller, page " << p;
        EXPECT_NE(text.find(kCustomerName + kBranchName + "御中"), std::string::npos) << text;
        // On the last page the totals: 9,876,543,210 and 1,000 × 2..21, every third of the
        // reduced rate (84,000), and the tax of each rate; an order its amount before tax alone.
        const bool last = p == count;
        const std::vector<const char*> totals =
            print.taxed
                ? std::vector<const char*>{"金額合計9,876,773,210",
                                           "10%",
                                           "8%※",
                                           "対象額",
                                           "9,876,689,210",
                                           "84,000",
                                           "987,668,921",
                                           "6,720",
                                           "消費税合計987,675,641",
                                           "税込合計10,864,448,851",
                                           "※は軽減税率対象"}
                : std::vector<const char*>{"合計金額（税抜）9,876,773,210",
                                           "金額合計（税抜）9,876,773,210", "※は軽減税率対象"};
        for (const char* total : totals)
          EXPECT_EQ(text.find(total) != std::string::npos, last) << total << ", page " << p;
        if (!print.taxed) {
          for (const char* tax : {"税込", "消費税", "対象額", "10%"})
            EXPECT_EQ(text.find(tax), std::string::npos) << tax << ", page " << p << ":\n" << text;
        }
        EXPECT_EQ(text.find("次頁へ続く") != std::string::npos, !last) << "page " << p;
      }
      forms_test::SavePictures(run.pdf, name, 1, count);
    }
  }
}

// The purchase order on applied paper is printed with its copy, marked 【控】, when the screen
// sets the copy's format up first (as it does for that paper): two documents of two pages.
TEST_F(SlipFormsPrintTest, AnOrderOnAppliedPaperIsFollowedByItsCopy) {
  const Print& order = kPrints[2];
  const std::vector<components::PrintedPage> pages = Pages(order, {7012, 7011});
  ASSERT_EQ(pages.size(), 4u);
  const forms_test::PrintedRun run = forms_test::PrintPages(
      pages, order.program, OutputFile("slip-forms-P5240-7011-7012.pdf"), order.title);
  forms_test::ExpectWholeFields(run, pages);
  for (int32_t p = 1; p <= 4; ++p) {
    SCOPED_TRACE(p);
    const std::string text = WithoutBlanksOrBreaks(forms_test::DrawnText(run, p));
    EXPECT_EQ(pages[static_cast<size_t>(p) - 1].formatId, p <= 2 ? 7011 : 7012);
    EXPECT_EQ(text.find("【控】") != std::string::npos, p > 2) << text;
    EXPECT_NE(text.find(std::to_string((p - 1) % 2 + 1) + "/2頁"), std::string::npos) << text;
  }
  forms_test::SavePictures(run.pdf, "slip-forms-P5240-7011-7012", 3, 3);
}

// A slip not registered yet (number 0) is no document: nothing is printed of it.
TEST_F(SlipFormsPrintTest, ASlipWithoutNumberPrintsNothing) {
  for (const Print* print : {&kPrints[0], &kPrints[1], &kPrints[2]}) {
    SCOPED_TRACE(print->program);
    const std::string head = print->slip->head;
    Execute("UPDATE " + head + " SET " + head + "Denno = 0");
    const components::OutputProgramImagePtr image = Image(*print, {print->formats[0]});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GenerateOutputImage(), com::S_FALSE);
  }
}

// The purchase order's conditions offer no company-name choice (-1): the order carries the
// company's own names unless its settings leave the company name out.
TEST_F(SlipFormsPrintTest, APurchaseOrderCarriesTheCompanyUnlessToldNot) {
  for (const int32_t printName : {1, 0}) {
    SCOPED_TRACE(printName);
    components::OutputImagePtr image;
    ASSERT_EQ(com::CreateInstance(components::kClsidPrintOutput, image), com::S_OK);
    ASSERT_EQ(image->SetOutputType(components::OUTPUT_TYPE_P5240), com::S_OK);
    ASSERT_EQ(image->SetMaxBodyCount(7002, 15), com::S_OK);
    ado::RecordsetPtr conditions = ado::MakeRecordset({{"sh_ndfhid", ado::adInteger, 4},
                                                       {"sh_owncompanyprint", ado::adSmallInt, 2},
                                                       {"sh_printcompanyname", ado::adInteger, 4}});
    std::vector<Variant> values{Variant(kSlipId), Variant(int16_t{-1}), Variant(printName)};
    conditions->AppendRow(values);
    conditions->MoveFirst();
    ASSERT_EQ(image->SetConditionInfo(100, conditions.get()), com::S_OK);
    ASSERT_EQ(image->GenerateOutputImage(), com::S_OK);
    const auto pages = forms_test::ReadPages(*image);
    ASSERT_FALSE(pages.empty());
    const auto& header = pages.front().header;
    const auto name = std::find_if(header.begin(), header.end(),
                                   [](const auto& field) { return field.first == "社名"; });
    EXPECT_EQ(name != header.end(), printName != 0);
    if (name != header.end()) {
      EXPECT_EQ(name->second, kCompanyName);
    }
  }
}

}  // namespace
