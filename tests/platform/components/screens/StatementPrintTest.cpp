// Billing statements printed by their forms: the sample company's May statements of the run
// command, and a statement of many pages (customers billed together, receipts, two tax rates),
// paged from the statement print object through the print engine's loop and drawn by the site's
// forms into PDF files; every box read back from the file equals what was drawn, and the pages
// are kept as pictures for a person to look at.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/SalesSlipJob.h"
#include "host/SiteSetup.h"
#include "host/StatementJob.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/components/screens/FormFiles.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableWriter.h"
#include "platform/sample/SampleCompany.h"
#include "platform/win/Folders.h"
#include "support/SiteFixture.h"
#include "tests/platform/components/screens/FormPrinting.h"
#include "tests/server/statement/StatementFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Variant;
using components::INUVOOutputImage;
using components::IPrintSetup;

using statement_test::Insert;
using statement_test::InsertBalance;

constexpr char kStatementPrint[] = "NUVOSVR.NUVONSstMakingPrint";
constexpr int32_t kApril = 20240430;  // the balances May carries in
constexpr int16_t kSale = 50;
constexpr int16_t kReceipt = 60;
constexpr int16_t kPurchase = 10;
constexpr int16_t kPayment = 20;
// The tax codes of the lines: the sample company's own 10 % and reduced 8 %, which its tax code
// master marks reduced (no rule of the code's form makes "18" reduced).
constexpr char kStandardCode[] = "10";
constexpr char kReducedCode[] = "18";

// A goods line of a sale: product, quantity, unit price; its amount is their product.
struct Goods {
  int32_t product;  // its code comes from the product master
  const char* name;
  const char* unit;
  int64_t quantity;
  int64_t price;
  bool reduced;
};

// A line of a receipt: its kind (0 cash, 2 transfer, 3 bill ...), amount and a bill's due date.
struct Paid {
  int16_t kind;
  int64_t amount;
  int32_t due = 0;
};

void InsertHeader(int32_t id, int16_t kind, int32_t customer, int32_t date, com::Currency amount,
                  com::Currency tax) {
  Insert("NDfh", {{"NDfhID", Variant(id)},
                  {"NDfhOldID", Variant(id)},
                  {"NDfhDkbn", Variant(kind)},
                  {"NDfhDenku", Variant(int16_t{0})},
                  {"NDfhDenno", Variant(id)},
                  {"NDfhKamoku", Variant(int16_t{0})},
                  {"NDfhYmd1", Variant(date)},
                  {"NDfhYmd2", Variant(kind == kSale || kind == kPurchase ? date : 0)},
                  {"NDfhLink1OldID", Variant(customer)},
                  {"NDfhKingaku1", Variant(amount)},
                  {"NDfhKingaku2", Variant(tax)},
                  {"NDfhKingaku3", Variant(com::Currency())},
                  {"NDfhTax", Variant(int16_t{1})},
                  {"NDfhConditionClass", Variant(int16_t{1})}});
}

void InsertLine(int32_t slip, int16_t kind, int16_t number,
                std::vector<std::pair<std::string_view, Variant>> values) {
  values.insert(values.end(), {{"NDfID", Variant(slip * 100 + number)},
                               {"NDfDkbn", Variant(kind)},
                               {"NDfNHedID", Variant(slip)},
                               {"NDfEda", Variant(number)},
                               {"NDfConditionClass", Variant(int16_t{1})}});
  Insert("NDf", std::move(values));
}

// A sale (or a purchase) of `lines` with its tax lines, one a rate, the tax rounded down.
void InsertSale(int32_t id, int32_t customer, int32_t date, const std::vector<Goods>& lines,
                int16_t kind = kSale) {
  com::Currency total, standard, reduced;
  int16_t number = 0;
  for (const Goods& g : lines) {
    const com::Currency amount = com::Currency::Int(g.quantity * g.price);
    (g.reduced ? reduced : standard) += amount;
    total += amount;
    InsertLine(id, kind, number++,
               {{"NDfMkbn", Variant(int16_t{0})},
                {"NDfNSmsmOldID", Variant(g.product)},
                {"NDfMei", Variant(g.name)},
                {"NDfSuryo", Variant(com::Currency::Int(g.quantity))},
                {"NDfSketa", Variant(int16_t{0})},
                {"NDfTani", Variant(g.unit)},
                {"NDfTanka", Variant(com::Currency::Int(g.price))},
                {"NDfTketa", Variant(int16_t{0})},
                {"NDfKingaku", Variant(amount)},
                {"NDfTax", Variant(int16_t{1})},
                {"NDfKomi", Variant(int16_t{0})},
                {"NDfTaxRate", Variant(com::Currency::Text(g.reduced ? "0.08" : "0.10"))},
                {"NDfTaxCode", Variant(g.reduced ? kReducedCode : kStandardCode)}});
  }
  com::Currency tax;
  for (const auto& [base, rate, code] :
       {std::tuple{standard, 10, kStandardCode}, std::tuple{reduced, 8, kReducedCode}}) {
    if (base == com::Currency())
      continue;
    const com::Currency lineTax = com::Currency::Int(base.ToInt64() * rate / 100);
    tax += lineTax;
    InsertLine(id, kind, number++,
               {{"NDfMkbn", Variant(int16_t{7})},
                {"NDfTax", Variant(int16_t{1})},
                {"NDfKomi", Variant(int16_t{0})},
                {"NDfTaxRate", Variant(com::Currency::Text(rate == 10 ? "0.10" : "0.08"))},
                {"NDfTaxCode", Variant(code)},
                {"NDfKingaku", Variant(com::Currency())},
                {"NDfSotozei", Variant(lineTax)}});
  }
  InsertHeader(id, kind, customer, date, total, tax);
}

void InsertReceipt(int32_t id, int32_t customer, int32_t date, const std::vector<Paid>& lines,
                   int16_t kind = kReceipt) {
  com::Currency total;
  int16_t number = 0;
  for (const Paid& p : lines) {
    total += com::Currency::Int(p.amount);
    InsertLine(id, kind, number++,
               {{"NDfMkbn", Variant(int16_t{0})},
                {"NDfTax", Variant(int16_t{0})},
                {"NDfKomi", Variant(int16_t{0})},
                {"NDfKu", Variant(p.kind)},
                {"NDfKingaku", Variant(com::Currency::Int(p.amount))},
                {"NDfNJucdID", Variant(p.due)}});
  }
  InsertHeader(id, kind, customer, date, total, com::Currency());
}

// May for the sample's customers: the Osaka head office and its Nagoya branch, billed together,
// buy every few days at both rates and pay in cash, by transfer and by bill; Tokyo buys twice
// and pays its April bill. The company buys from Hokkaido weekly and pays by transfer.
void InsertBusyMay() {
  namespace s = components::sample;
  const Goods juice{s::kProductJuice, "りんごジュース 1L", "本", 24, 240, true};
  const Goods tea{s::kProductTea, "緑茶 500ml", "本", 48, 110, true};
  const Goods detergent{s::kProductDetergent, "衣料用洗剤(詰替)", "個", 12, 320, false};
  const Goods tissue{s::kProductTissue, "ティッシュペーパー 5箱", "組", 10, 398, false};
  const Goods pen{s::kProductPen, "ボールペン 黒", "本", 100, 100, false};
  const Goods notebook{s::kProductNotebook, "ノート A4", "冊", 50, 150, false};
  InsertBalance(2, s::kCustomerOsaka, kApril, "386400");
  InsertBalance(2, s::kCustomerTokyo, kApril, "52800");
  int32_t id = 100;
  for (int32_t day = 1; day <= 30; day += 2) {
    const int32_t date = 20240500 + day;
    InsertSale(++id, s::kCustomerOsaka, date, {juice, tea, detergent, day % 3 == 0 ? pen : tissue});
    if (day % 4 == 1)
      InsertSale(++id, s::kCustomerNagoya, date, {notebook, pen, tea});
  }
  InsertReceipt(++id, s::kCustomerOsaka, 20240510, {{0, 50000}, {2, 200000}});
  InsertReceipt(++id, s::kCustomerOsaka, 20240525, {{3, 136400, 20240830}, {5, 440}});
  InsertSale(++id, s::kCustomerTokyo, 20240508, {tissue, notebook});
  InsertSale(++id, s::kCustomerTokyo, 20240522, {juice, detergent});
  InsertReceipt(++id, s::kCustomerTokyo, 20240520, {{2, 52800}});
  InsertBalance(0, s::kSupplierHokkaido, kApril, "120000");
  for (int32_t day = 3; day <= 31; day += 7)
    InsertSale(++id, s::kSupplierHokkaido, 20240500 + day, {juice, tea}, kPurchase);
  InsertReceipt(++id, s::kSupplierHokkaido, 20240531, {{2, 120000}}, kPayment);
}

class StatementPrintTest : public nuvo_test::SiteFixture {
 protected:
  StatementPrintTest()
      : SiteFixture(
            nuvo_test::Site{.sampleCompany = true,
                            .modules = {NUVO_COMPONENTS_MODULE_PATH,
                                        NUVO_SCREENCOMPONENTS_MODULE_PATH, NUVO_NMON_MODULE_PATH,
                                        NUVO_NDFREGIST_MODULE_PATH, NUVO_NSSTMAKING_MODULE_PATH},
                            .caller = "admin",
                            .callerIsSiteUser = false}) {}

  void SetUp() override {
    SiteFixture::SetUp();
    host::InstallPrintForms(NUVO_SHIPPED_MODULE_DIR);
  }

  // The pages of the billing statements of `conditions` on format `format`, its rows a page
  // asked of the engine as a statement screen asks.
  static std::vector<components::PrintedPage> StatementPages(ado::Recordset& conditions,
                                                             int32_t format,
                                                             const std::string& program = "J7420") {
    auto engine = Create<IPrintSetup>(components::kClsidPrintSetup);
    EXPECT_EQ(engine->Prepare(nullptr, program, 11), com::S_OK);
    auto print = Create<INUVOOutputImage>(kStatementPrint);
    EXPECT_EQ(print->SetOutputType(program == "J7420" ? components::OUTPUT_TYPE_J7420
                                                      : components::OUTPUT_TYPE_P7420),
              com::S_OK);
    ado::RecordsetPtr format_;
    EXPECT_EQ(print->GetFormatInfo(format, 0, &format_), com::S_OK) << LastError();
    int32_t rows = 0;
    EXPECT_EQ(engine->GetBodyRows(1, format, "請求書", format_.get(), &rows), com::S_OK);
    EXPECT_EQ(print->SetMaxBodyCount(format, rows), com::S_OK);
    EXPECT_EQ(print->SetConditionInfo(0, &conditions), com::S_OK);
    EXPECT_EQ(print->GenerateOutputImage(), com::S_OK) << LastError();
    return forms_test::ReadPages(*print);
  }

  // The run's conditions with the print's own: the statements numbered from 1, the previous
  // balance, receipts and the carried amount shown, the honorific, the company's name lines and
  // the registration number printed, comments; then `extra` over them.
  static ado::RecordsetPtr PrintConditions(
      ado::Recordset& run, const std::vector<std::pair<std::string, Variant>>& extra = {}) {
    statement_test::Condition c;  // every print condition a client sends, as it types them
    for (int32_t f = 0; f < run.FieldCount(); ++f)
      c.extra.emplace_back(run.Field(f).name, run.GetValue(f));
    for (const char* flag :
         {"SH_Inji0", "SH_Inji7", "SH_Inji9", "SH_Inji11", "SH_Jyoken1", "SH_Jyoken2"}) {
      c.extra.emplace_back(flag, Variant(int16_t{1}));
    }
    c.extra.emplace_back("SH_Shamei", Variant(int16_t{2}));  // the company's name lines
    c.extra.emplace_back("SH_Coment_1",
                         Variant("毎度格別のお引き立てを賜り厚く御礼申し上げます。"));
    c.extra.emplace_back("SH_Coment_2", Variant("お振込手数料は貴社にてご負担ください。"));
    c.extra.insert(c.extra.end(), extra.begin(), extra.end());
    return c.Record();
  }

  static std::string Output(const std::string& name) {
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
  }

  // The run of `pages` printed by the forms of `program` into `name`.pdf, every box read back;
  // pictures of its first `pictures` pages.
  static forms_test::PrintedRun Printed(const std::vector<components::PrintedPage>& pages,
                                        const std::string& program, const std::string& name,
                                        int32_t pictures) {
    const forms_test::PrintedRun run =
        forms_test::PrintPages(pages, program, Output(name + ".pdf"), "請求書");
    for (const std::string& fault : forms_test::BoxFaults(run))
      ADD_FAILURE() << fault;
    if (pictures > 0) {
      forms_test::SavePictures(run.pdf, name, 1,
                               std::min(pictures, static_cast<int32_t>(pages.size())));
    }
    return run;
  }

  static void ExpectShown(const forms_test::PrintedRun& run, int32_t page,
                          const std::vector<std::string>& texts) {
    const std::string drawn = forms_test::DrawnText(run, page);
    for (const std::string& text : texts)
      EXPECT_NE(drawn.find(text + "\n"), std::string::npos) << "page " << page << ": " << text;
  }
};

TEST_F(StatementPrintTest, TheMayStatementsOfTheRunCommandReadAsBillingStatements) {
  ASSERT_EQ(host::RegisterSalesSlip(stderr), 0) << LastError();
  const ado::RecordsetPtr conditions = PrintConditions(*host::MayBillingConditions());
  const auto pages = StatementPages(*conditions, 0);
  ASSERT_EQ(pages.size(), 1u) << "C001's statement (C002 has nothing to bill)";
  const forms_test::PrintedRun run = Printed(pages, "J7420", "statement-may", 1);
  ExpectShown(
      run, 1,
      {"請　求　書", "2024年5月31日締切分", "No. 000001", "1 / 1 頁", "株式会社東京商店 本店",
       "御中", "得意先コード：C001", "株式会社ヌーボ商事", "前回御請求額", "御入金額", "繰越金額",
       "今回御買上額（税込）", "今回御請求額", "4,502", "2024/05/15", "P002", "緑茶 500ml", "24",
       "本", "110", "2,640", "ノート A4", "1,500",
       // The sample slip's consumption tax, by rate.
       "  消費税等 10%", "150", "  消費税等  8%※", "212", "【合　　　　計】"});
}

TEST_F(StatementPrintTest, AStatementOfManyPagesReadsAsOneWithItsCopies) {
  InsertBusyMay();
  const ado::RecordsetPtr conditions =
      PrintConditions(*host::MayBillingConditions(),
                      {{"SH_Hikae", Variant(int16_t{1})}, {"SH_Yosi", Variant(int16_t{3})}});
  const auto pages = StatementPages(*conditions, 3);
  // Tokyo's statement on one page and its copy; Osaka's, with Nagoya's slips, on three.
  ASSERT_EQ(pages.size(), 8u);
  // Pictures of the main pages: a copy differs from its page only by its mark.
  const forms_test::PrintedRun run = Printed(pages, "J7420", "statement-many", 1);
  for (const int32_t page : {3, 5, 7})
    forms_test::SavePictures(run.pdf, "statement-many", page, page);
  ExpectShown(run, 1,
              {"No. 000001", "1 / 1 頁", "株式会社東京商店 本店", "52,800", "23,072",
               "［入金（振　込）］", "りんごジュース 1L", " 8.0%※", "10.0%"});
  ExpectShown(run, 2, {"【控】", "No. 000001", "1 / 1 頁", "23,072"});
  ExpectShown(run, 3,
              {"No. 000002", "1 / 3 頁", "大阪物産株式会社", "■ 大阪物産株式会社", "386,400",
               "調　整　額", "440", "540,161", "［入金（現　金）］", "50,000"});
  ExpectShown(run, 5,
              {"No. 000002", "2 / 3 頁", "■ 大阪物産株式会社 名古屋支店", "期日：2024/08/30",
               "136,400", "【小　　　　計】"});
  ExpectShown(run, 7, {"No. 000002", "3 / 3 頁", "【合　　　　計】", "540,601"});
  ExpectShown(run, 8, {"【控】", "3 / 3 頁"});
  for (const int32_t page : {5, 7})
    EXPECT_EQ(forms_test::DrawnText(run, page).find("今回御請求額"), std::string::npos)
        << "the totals stand on a statement's first page";
}

// Each kind of form on the busy month: the slips one a row, the totals of one or of three
// statements a page, and the form engine's output with its three bodies.
TEST_F(StatementPrintTest, EveryKindOfFormPrintsTheMonth) {
  InsertBusyMay();
  struct Case {
    int16_t paper;
    int16_t out;
    size_t pages;
    std::vector<std::string> first;  // on the first page
  };
  const Case cases[] = {
      {1,
       1,
       3,
       {"摘要", "2024/05/08", "126", "11,480", "［振　込］", "52,800", "1,992", "【合　　　　計】",
        "23,072"}},
      {2,
       1,
       2,
       {"今回御買上額", "21,080", "消費税等", "1,992", "今回御請求額", "23,072", "伝票枚数　2 枚",
        "税率別内訳", "お振込手数料は貴社にてご負担ください。"}},
      {5, 1, 1, {"No. 000001", "No. 000002", "伝票枚数　23 枚", "540,161", "45,361"}},
      {0,
       15,
       5,
       {"ティッシュペーパー 5箱", "［入金（振込）］", "税込御買上額", "23,072", "10%", "8%※"}},
      {1, 15, 3, {"税抜課税額", "11,480", "［入金（振込）］", "伝票枚数"}},
      {2, 15, 2, {"税抜課税対象額", "21,080", "外税消費税等", "1,992", "今回御請求額"}},
  };
  for (const Case& c : cases) {
    const int32_t format = c.out == 15 ? components::kFormEngineFormats + c.paper : c.paper;
    SCOPED_TRACE(format);
    const ado::RecordsetPtr conditions =
        PrintConditions(*host::MayBillingConditions(), {{"SH_Yosi", Variant(c.paper)},
                                                        {"SH_Out", Variant(c.out)},
                                                        {"SH_Jyoken3", Variant(int16_t{2})}});
    const auto pages = StatementPages(*conditions, format);
    EXPECT_EQ(pages.size(), c.pages);
    const auto run = Printed(pages, "J7420", "statement-form-" + std::to_string(format), 1);
    ExpectShown(run, 1, c.first);
  }
}

TEST_F(StatementPrintTest, APaymentStatementReadsOnItsSide) {
  InsertBusyMay();
  const ado::RecordsetPtr conditions =
      PrintConditions(*host::MayBillingConditions(), {{"SH_Program", Variant("P7420")}});
  const auto pages = StatementPages(*conditions, 0, "P7420");
  ASSERT_EQ(pages.size(), 1u);
  const auto run = Printed(pages, "P7420", "payment-may", 1);
  ExpectShown(
      run, 1,
      {"支　払　明　細　書", "北海道食品株式会社", "仕入先コード：S001", "前回残高", "今回御支払額",
       "120,000", "今回仕入額（税込）", "今回残高", "［支払（振　込）］", "緑茶 500ml"});
}

// The engine itself, created through the class registry: a format with a form answers the
// form's rows and prints by it; one without prints the plain table.
TEST_F(StatementPrintTest, TheEnginePrintsEachFormatByItsForm) {
  InsertBusyMay();
  auto engine = Create<IPrintSetup>(components::kClsidPrintSetup);
  ASSERT_EQ(engine->Prepare(nullptr, "J7420", 11), com::S_OK);
  int32_t rows = 0;
  ASSERT_EQ(engine->GetBodyRows(1, 3, "請求書", nullptr, &rows), com::S_OK);
  EXPECT_EQ(rows, 46);
  ASSERT_EQ(engine->GetBodyRows(1, 9, "請求書", nullptr, &rows), com::S_OK);
  EXPECT_GT(rows, 10) << "the plain table's rows";
  ASSERT_EQ(engine->GetBodyRows(1, 0, "請求書", nullptr, &rows), com::S_OK);
  EXPECT_EQ(rows, 33);

  auto print = Create<INUVOOutputImage>(kStatementPrint);
  ASSERT_EQ(print->SetOutputType(components::OUTPUT_TYPE_J7420), com::S_OK);
  ado::RecordsetPtr format;
  ASSERT_EQ(print->GetFormatInfo(0, 0, &format), com::S_OK);
  ASSERT_EQ(print->SetMaxBodyCount(0, rows), com::S_OK);
  const ado::RecordsetPtr conditions = PrintConditions(*host::MayBillingConditions());
  ASSERT_EQ(print->SetConditionInfo(0, conditions.get()), com::S_OK);
  ASSERT_EQ(print->GenerateOutputImage(), com::S_OK);
  ASSERT_EQ(engine->SetImage(print.get()), com::S_OK);
  int32_t more = 0;
  ASSERT_EQ(engine->PrintPage(0, 0, 0, &more), com::S_OK) << LastError();
  ASSERT_EQ(engine->EndDoc(), com::S_OK);
  ASSERT_EQ(engine->Close(), com::S_OK);
  std::string printed;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(win::DocumentsFolder()) / "Nuv" / "NUVO" / "Print")) {
    printed = entry.path().string();
  }
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(nuvo_test::PdfPageCount(printed), 5);
  const std::string text = nuvo_test::PdfText(printed);
  for (const char* shown : {"請", "今回御請求額", "540,161", "大阪物産株式会社"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown;
  EXPECT_EQ(text.find("PrNKingaku1"), std::string::npos) << "no field names";
}

}  // namespace
