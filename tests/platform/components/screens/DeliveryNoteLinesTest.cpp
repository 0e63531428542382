// What a delivery note prints of its slip as its settings ask: the product codes, the case counts,
// the ＊ of a line whose amount holds its tax, the direct-delivery destination (named beside the
// customer, or addressed to), a return, the lines without tax in the rate table, and the title of a
// slip of returns; the columns a note's lines leave empty left off the page. Each print is drawn
// by the site's form into a PDF file and read back; the pages are kept as pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "host/SiteSetup.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/sample/SampleCompany.h"
#include "tests/platform/components/screens/FormPrinting.h"
#include "tests/platform/components/screens/ScreenSite.h"
#include "tests/server/statement/StatementFixture.h"

namespace {

using com::Currency;
using com::Variant;
using statement_test::Insert;
namespace sample = components::sample;

constexpr int32_t kSlip = 800;
constexpr int32_t kReturnSlip = 801;
constexpr int32_t kDate = 20250331;

// A goods line of a sales slip.
struct GoodsLine {
  const char* name;
  int32_t product;  // old id, 0 none
  const char* rate;
  const char* code;
  int16_t included;   // the amount holds its tax
  int16_t lineClass;  // 1 a return
  int16_t pieces, cases;
  int64_t amount;
  int64_t includedTax;
};

class DeliveryNoteLinesTest : public nuvo_test::ScreenSite {
 protected:
  void SetUp() override {
    ScreenSite::SetUp();
    host::InstallPrintForms(NUVO_SHIPPED_MODULE_DIR);
    // A slip of 名古屋支店 (C003) delivered to 大阪物産 (C002): a juice of twelve a case, a pen
    // priced with its tax, a return, and a line without tax; then a slip of a return alone.
    InsertSlip(kSlip, sample::kCustomerOsaka,
               {{"りんごジュース 1L", sample::kProductJuice, "0.08", "18", 0, 0, 12, 2, 5760, 0},
                {"ボールペン 黒", sample::kProductPen, "0.10", "10", 1, 0, 1, 0, 1100, 100},
                {"ノート A4", sample::kProductNotebook, "0.10", "10", 0, 1, 1, 0, -300, 0},
                {"送料", 0, "0", "00", 0, 0, 0, 0, 500, 0}},
               {{"0.08", "18", 460}, {"0.10", "10", -30}});
    InsertSlip(kReturnSlip, 0,
               {{"ノート A4", sample::kProductNotebook, "0.10", "10", 0, 1, 1, 0, -300, 0}},
               {{"0.10", "10", -30}});
  }

  struct TaxLine {
    const char* rate;
    const char* code;
    int64_t tax;
  };
  static void InsertSlip(int32_t id, int32_t destination, const std::vector<GoodsLine>& lines,
                         const std::vector<TaxLine>& taxes) {
    Insert("NDfh", {{"NDfhID", Variant(id)},
                    {"NDfhOldID", Variant(id)},
                    {"NDfhDkbn", Variant(int16_t{50})},
                    {"NDfhDenno", Variant(id)},
                    {"NDfhYmd1", Variant(kDate)},
                    {"NDfhLink1OldID", Variant(sample::kCustomerNagoya)},
                    {"NDfhCykOldID", Variant(destination)},
                    {"NDfhTax", Variant(int16_t{2})},
                    {"NDfhTanOldID", Variant(int32_t{0})},
                    {"NDfhBmnOldID", Variant(int32_t{0})},
                    {"NDfhConditionClass", Variant(int16_t{1})}});
    int16_t eda = 0;
    for (const GoodsLine& l : lines) {
      ++eda;
      Insert("NDf", {{"NDfID", Variant(id * 100 + eda)},
                     {"NDfNHedID", Variant(id)},
                     {"NDfDkbn", Variant(int16_t{50})},
                     {"NDfEda", Variant(eda)},
                     {"NDfMkbn", Variant(int16_t{0})},
                     {"NDfNSmsmOldID", Variant(l.product)},
                     {"NDfMei", Variant(l.name)},
                     {"NDfTax",
                      Variant(static_cast<int16_t>(Currency::Text(l.rate) == Currency() ? 0 : 3))},
                     {"NDfTaxRate", Variant(Currency::Text(l.rate))},
                     {"NDfTaxCode", Variant(l.code)},
                     {"NDfKomi", Variant(l.included)},
                     {"NDfKu", Variant(l.lineClass)},
                     {"NDfIri", Variant(l.pieces)},
                     {"NDfHako", Variant(l.cases)},
                     {"NDfSuryo", Variant(Currency::Int(l.amount < 0 ? -1 : 1))},
                     {"NDfTani", Variant("個")},
                     {"NDfTanka", Variant(Currency::Int(l.amount < 0 ? -l.amount : l.amount))},
                     {"NDfKingaku", Variant(Currency::Int(l.amount))},
                     {"NDfUchizei", Variant(Currency::Int(l.includedTax))}});
    }
    int16_t taxEda = 10000;
    for (const TaxLine& t : taxes) {
      ++taxEda;
      Insert("NDf", {{"NDfID", Variant(id * 100 + 50 + taxEda - 10000)},
                     {"NDfNHedID", Variant(id)},
                     {"NDfDkbn", Variant(int16_t{50})},
                     {"NDfEda", Variant(taxEda)},
                     {"NDfMkbn", Variant(int16_t{7})},
                     {"NDfKomi", Variant(int16_t{0})},
                     {"NDfTaxRate", Variant(Currency::Text(t.rate))},
                     {"NDfTaxCode", Variant(t.code)},
                     {"NDfSotozei", Variant(Currency::Int(t.tax))}});
    }
  }

  // The note of slip `id` with the conditions `items` (any other as its default), printed by the
  // form of the screen and read back: its pages and the text each page draws.
  struct Note {
    std::vector<components::PrintedPage> pages;
    std::string text;
    const std::map<std::string, std::string>& Header() {
      if (header_.empty() && !pages.empty()) {
        for (const auto& [name, value] : pages.back().header)
          header_[name] = value;
      }
      return header_;
    }
    std::map<std::string, std::string> header_;
  };
  static Note Print(int32_t id, const std::map<std::string, int32_t>& items,
                    const std::string& name) {
    components::OutputImagePtr image;
    EXPECT_EQ(com::CreateInstance(components::kClsidPrintOutput, image), com::S_OK);
    EXPECT_EQ(image->SetOutputType(components::OUTPUT_TYPE_J6360), com::S_OK);
    EXPECT_EQ(image->SetMaxBodyCount(2902, 15), com::S_OK);
    std::vector<ado::FieldInfo> fields{{"sh_ndfhid", ado::adInteger, 4}};
    std::vector<Variant> values{Variant(id)};
    for (const auto& [key, value] : items) {
      fields.push_back({key, ado::adInteger, 4});
      values.emplace_back(value);
    }
    ado::RecordsetPtr conditions = ado::MakeRecordset(fields);
    conditions->AppendRow(values);
    conditions->MoveFirst();
    EXPECT_EQ(image->SetConditionInfo(100, conditions.get()), com::S_OK);
    EXPECT_EQ(image->GenerateOutputImage(), com::S_OK);
    Note note;
    note.pages = forms_test::ReadPages(*image);
    const forms_test::PrintedRun run =
        forms_test::PrintPages(note.pages, "J6360", OutputFile(name + ".pdf"), "納品書");
    forms_test::ExpectWholeFields(run, note.pages);
    note.text = forms_test::DrawnText(run, 1);
    forms_test::SavePictures(run.pdf, name, 1, 1);
    return note;
  }
  // The body row of the line named `name`: its values by column.
  static std::map<std::string, std::string> Row(const Note& note, const std::string& name) {
    std::map<std::string, std::string> row;
    const components::PrintedPage& page = note.pages.front();
    for (const auto& values : page.rows) {
      if (values.empty() || values[0] != name)
        continue;
      for (size_t c = 0; c < page.columns.size() && c < values.size(); ++c)
        row[page.columns[c]] = values[c];
    }
    return row;
  }
  static bool Drawn(const Note& note, const std::string& what) {
    return note.text.find(what) != std::string::npos;
  }
};

// By default every setting is on: the product codes, the counts of a line of cases, the marks and
// the destination print, and the rate table has a row for the lines without tax.
TEST_F(DeliveryNoteLinesTest, ANotePrintsWhatItsSettingsAsk) {
  Note note = Print(kSlip, {}, "delivery-note-lines-all");
  const auto juice = Row(note, "りんごジュース 1L");
  EXPECT_EQ(juice.at("商品コード"), "P001");
  EXPECT_EQ(juice.at("入数"), "12");
  EXPECT_EQ(juice.at("箱数"), "2");
  EXPECT_EQ(juice.at("軽減"), "※");
  EXPECT_EQ(juice.at("税込"), "");
  const auto pen = Row(note, "ボールペン 黒");
  EXPECT_EQ(pen.at("税込"), "＊");
  EXPECT_EQ(pen.at("入数"), "") << "a line of no cases counts none";
  EXPECT_EQ(Row(note, "ノート A4").at("返品"), "返品");
  EXPECT_EQ(Row(note, "送料").at("商品コード"), "");
  const auto& header = note.Header();
  EXPECT_EQ(header.at("直送先"), "大阪物産株式会社 御中");
  EXPECT_EQ(header.at("得意先"), "大阪物産株式会社 名古屋支店 御中");
  EXPECT_EQ(header.at("税込明細"), "＊は税込金額");
  EXPECT_EQ(header.count("返品"), 0u) << "a slip of sales and a return is a delivery note";
  // The rates: 10 % (the pen less its tax, the return), 8 %※ and the line without tax.
  EXPECT_EQ(header.at("税率1"), "10%");
  EXPECT_EQ(header.at("課税対象額1"), "700");
  EXPECT_EQ(header.at("消費税額1"), "70");
  EXPECT_EQ(header.at("税率2"), "8%※");
  EXPECT_EQ(header.at("税率3"), "非課税");
  EXPECT_EQ(header.at("課税対象額3"), "500");
  EXPECT_EQ(header.at("消費税額3"), "0");
  for (const char* drawn : {"商品コード", "入数", "箱数", "直送先：大阪物産株式会社 御中", "非課税",
                            "【返品】ノート A4", "＊は税込金額"})
    EXPECT_TRUE(Drawn(note, drawn)) << drawn << "\n" << note.text;
  EXPECT_FALSE(Drawn(note, "返品伝票")) << note.text;
}

// Each setting off leaves its part out: the codes and the counts with their columns, the mark
// and its note, the destination.
TEST_F(DeliveryNoteLinesTest, ASettingOffLeavesItsPartOut) {
  Note note = Print(kSlip,
                    {{"sh_printshohincode", 0},
                     {"sh_printinnumber", 0},
                     {"sh_printtaxmeisai", 0},
                     {"sh_printdirect", 0}},
                    "delivery-note-lines-none");
  const auto juice = Row(note, "りんごジュース 1L");
  EXPECT_EQ(juice.at("商品コード"), "");
  EXPECT_EQ(juice.at("入数"), "");
  EXPECT_EQ(juice.at("箱数"), "");
  EXPECT_EQ(Row(note, "ボールペン 黒").at("税込"), "");
  EXPECT_EQ(note.Header().count("直送先"), 0u);
  EXPECT_EQ(note.Header().count("税込明細"), 0u);
  for (const char* left : {"商品コード", "入数", "箱数", "直送先", "＊"})
    EXPECT_FALSE(Drawn(note, left)) << left << "\n" << note.text;
  // The partners' codes are not kept: a note of theirs prints no code.
  const Note theirs = Print(kSlip, {{"sh_shohincodeprintmode", 1}}, "delivery-note-lines-theirs");
  EXPECT_EQ(Row(theirs, "りんごジュース 1L").at("商品コード"), "");
}

// Addressed to the direct-delivery destination, the note names it as the customer; a slip of
// returns alone prints as 返品伝票.
TEST_F(DeliveryNoteLinesTest, ANoteToTheDestinationAndASlipOfReturns) {
  Note addressed = Print(kSlip, {{"sh_direct", 1}}, "delivery-note-lines-addressed");
  EXPECT_EQ(addressed.Header().at("得意先"), "大阪物産株式会社 御中");
  EXPECT_EQ(addressed.Header().at("得意先コード"), "C002");
  EXPECT_EQ(addressed.Header().count("直送先"), 0u);
  Note returns = Print(kReturnSlip, {}, "delivery-note-lines-return");
  EXPECT_EQ(returns.Header().at("返品"), "返品");
  EXPECT_TRUE(Drawn(returns, "返品伝票")) << returns.text;
  EXPECT_FALSE(Drawn(returns, "納　品　書")) << returns.text;
  EXPECT_FALSE(Drawn(returns, "【返品】")) << returns.text;
  EXPECT_TRUE(Drawn(returns, "下記のとおり返品を承りました。")) << returns.text;
  EXPECT_FALSE(Drawn(returns, "納品いたします")) << returns.text;
}

}  // namespace
