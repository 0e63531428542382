// What the clerk enters into an order slip, on the sample company: items stored by number, a new
// line from a product with its prices and warehouse, the quantities the line calculation works
// out, and a stored slip's line note sent to the order server at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/order/J5240Doc.h"
#include "client/order/LineInput.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/LineCalculatorInterfaces.h"
#include "platform/rs/CWrapRs.h"
#include "platform/sample/SampleCompany.h"
#include "server/order/NJucRegistWrapInterface.h"
#include "tests/client/order/OrderFormFixture.h"
#include "tests/support/BooksSite.h"

namespace {

using com::Currency;
using com::Variant;
namespace sample = components::sample;

// A product row as the product lookup answers it.
nuvrs::CWrapRs ProductRow(int16_t kind, const char* warehouse, int32_t salesExpression = 0) {
  // Each value's Variant type picks its column type further down, so the int16_t and int32_t casts
  // count: a plain 0 would turn a small-integer column into an integer one. The prices 180, 80 and
  // 150 differ so that a mix-up shows in the results, and NSmsmSExp stays 77 while NSmsmHExp takes
  // the caller's expression.
  const std::vector<std::pair<std::string, Variant>> values = {
      {"NSmsmResult", Variant(int32_t{0})},
      {"NSmsmID", Variant(int32_t{7})},
      {"NSmsmScd", Variant("P006")},
      {"NSmsmOldID", Variant(sample::kProductNotebook)},
      {"ObjectName1", Variant("ノート A4")},
      {"NSmsmKikaku", Variant("A4 横罫")},
      {"NSmsmColor", Variant("白")},
      {"NSmsmSize", Variant("A4")},
      {"NSmsmSyskbn", Variant(int16_t{0})},
      {"NSmsmMkbn", Variant(kind)},
      {"NSmsmZkbn", Variant(int16_t{1})},
      {"NSmsmTani", Variant("冊")},
      {"NSmsmIri", Variant(int16_t{10})},
      {"NEmsCode", Variant(warehouse)},
      {"NEmsOldID", Variant(int32_t{0})},
      {"NEmsMei", Variant("倉庫")},
      {"NSmsmTax", Variant(int16_t{1})},
      {"NSmsmKomi", Variant(int16_t{0})},
      {"NSmsmTketa", Variant(int16_t{0})},
      {"NSmsmSketa", Variant(int16_t{0})},
      {"NSmsmHyo", Variant(Currency::Int(180))},
      {"NSmsmGen", Variant(Currency::Int(80))},
      {"NSmsmBaika", Variant(Currency::Int(150))},
      {"NSmsmHExp", Variant(salesExpression)},
      {"NSmsmSExp", Variant(int32_t{77})},
      {"NSmsmSItem1", Variant(Currency::Int(1))},
      {"NSmsmSItem2", Variant(Currency::Int(2))},
      {"NSmsmSItem3", Variant(Currency::Int(3))},
      {"NSmsmKomi2", Variant(int16_t{1})},
      {"NSmsmReducedTaxHan", Variant(int16_t{0})},
      {"NSmsmReducedTaxShi", Variant(int16_t{0})},
      {"NSmsmTaxRateShi", Variant(Currency::Text("0.1"))}};
  // Fields and row grow in the same loop, so value n always belongs to column n.
  std::vector<ado::FieldInfo> fields;
  std::vector<Variant> row;
  for (const auto& [name, value] : values) {
    // Text, 16-bit integers and currency have their own column types; whatever else comes is
    // declared adInteger. A date or floating-point value added to the list would need a branch
    // here.
    const com::VarType type = value.vt();
    fields.push_back({name,
                      type == com::VT_BSTR ? ado::adVarWChar
                      : type == com::VT_I2 ? ado::adSmallInt
                      : type == com::VT_CY ? ado::adCurrency
                                           : ado::adInteger,
                      64});
    row.push_back(value);
  }
  ado::RecordsetPtr rows = ado::MakeRecordset(fields);
  rows->AppendRow(row);
  // The cursor is put on the single row before it is wrapped, so that a reader starts on it.
  rows->MoveFirst();
  return nuvrs::CWrapRs(rows);
}

class LineInputTest : public order_test::OrderFormFixture {
 protected:
  void SetUp() override {
    OrderFormFixture::SetUp();
    // A failed ASSERT in the base SetUp only returns from the function it stands in. Without this
    // check OpenBoth would go on to use a host frame that may not have started.
    if (!HasFatalFailure())
      OpenBoth();
  }
};

TEST_F(LineInputTest, ItemsAreStoredByTheirNumbers) {
  j5240::LineInput& input = order_->lineInput();
  j5240::OrderSlipBlock& block = order_->working();
  // The arguments are item number, line index and value. Items 0, 61 and 10 land in the header
  // whatever line is given; 40, 42, 59 and 32 land in the line.
  EXPECT_TRUE(input.SetHeaderItem(0, 0, Variant(int32_t{20240601})));
  EXPECT_TRUE(input.SetHeaderItem(61, 0, Variant(int32_t{20240630})));
  EXPECT_TRUE(input.SetHeaderItem(8, 4, Variant(int32_t{2})));
  EXPECT_TRUE(input.SetHeaderItem(40, 4, Variant(Currency::Text("2.5"))));
  // Text is converted for a numeric field: "120" is stored as the currency value 120.
  EXPECT_TRUE(input.SetHeaderItem(42, 4, Variant("120")));
  EXPECT_TRUE(input.SetHeaderItem(10, 4, Variant("摘要")));
  EXPECT_TRUE(input.SetHeaderItem(59, 4, Variant("14")));
  EXPECT_EQ(block.header.NJuchYmd1, 20240601);
  EXPECT_EQ(block.header.NJuchYmd2, 20240630);
  // Item 8 is stored twice by one call, in the header and in the line given with it.
  EXPECT_EQ(block.header.NJuchPj2ID, 2);
  EXPECT_EQ(block.lines[4].NJucdPj2ID, 2);
  EXPECT_EQ(block.lines[4].NJucdSuryo, Currency::Text("2.5"));
  EXPECT_EQ(block.lines[4].NJucdTanka, Currency::Int(120));
  EXPECT_EQ(block.header.NJuchTekmei.Utf8(), "摘要");
  EXPECT_EQ(block.lines[4].NJucdTaxCode.Utf8(), "14");
  // Typed text is held to its field.
  EXPECT_TRUE(input.SetHeaderItem(32, 4, Variant(std::string(50, 'N'))));
  // Text that is too long is cut, not refused: of 50 characters 40 are kept, and the call still
  // answers true.
  EXPECT_EQ(block.lines[4].NJucdMei.size(), 40u);

  // A value the field cannot hold is refused and changes nothing; other numbers store nothing.
  order_->slip().SaveSlip();
  // 70000 is beyond a 16-bit integer, "二" is not written in digits, and 1e20 is far beyond the
  // currency range of about 9.2e14.
  EXPECT_FALSE(input.SetHeaderItem(38, 4, Variant(int32_t{70000})));
  EXPECT_FALSE(input.SetHeaderItem(8, 4, Variant("二")));
  EXPECT_FALSE(input.SetHeaderItem(40, 4, Variant(1e20)));
  EXPECT_FALSE(input.SetHeaderItem(55, 4, Variant(int32_t{1})));
  EXPECT_FALSE(input.SetHeaderItem(2, 4, Variant("C001")));
  // SaveSlip above makes the present content the state compared against. Without it the accepted
  // stores at the start would count as changes, and 0 would prove nothing about the refused ones.
  EXPECT_EQ(order_->IsModified(), 0);
}

TEST_F(LineInputTest, ANewLineTakesTheProductsPricesByKindAndMode) {
  // Amounts are kept as text for Currency::Text. The product's price of 150 goes to the unit price
  // for goods, to the amount for a service or a discount, and nowhere for a note. A purchase line
  // takes neither selling price nor cost, and its expression is the row's 77 instead of 5.
  const struct {
    const char* what;
    bool purchase;
    int16_t kind;
    const char* price;
    const char* amount;
    const char* selling;
    const char* cost;
    const char* list;
    int32_t expression;
  } cases[] = {
      {"goods", false, 0, "150", "0", "180", "80", "180", 5},
      {"a service", false, 1, "0", "150", "180", "80", "180", 5},
      {"a discount", false, 2, "0", "150", "180", "0", "180", 5},
      {"a note", false, 3, "0", "0", "0", "0", "0", 5},
      {"goods ordered", true, 0, "150", "0", "0", "0", "180", 77},
      {"a service ordered", true, 1, "0", "150", "0", "0", "180", 77},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    j5240::CJ5240Doc* doc = c.purchase ? purchase_ : order_;
    j5240::OrderSlipLine& line = doc->working().lines[2];
    line.NJucdFusenFlag = 1;
    line.NJucdFusenString.AssignUtf8("要確認");
    line.NJucdSuryo2 = Currency::Int(9);
    // No case expects 999, so a unit price left over from before would be noticed.
    line.NJucdTanka = Currency::Int(999);
    // The order matters: the product record is read into the line input first, and
    // SetLineFromProduct then fills the line from it.
    doc->lineInput().ReadProductRecord(ProductRow(c.kind, "0001", 5));
    doc->lineInput().SetLineFromProduct(2);
    EXPECT_EQ(line.NJucdNSmsmOldID, sample::kProductNotebook);
    EXPECT_EQ(line.NJucdMei.Utf8(), "ノート A4");
    EXPECT_EQ(line.NJucdMkbn, c.kind);
    EXPECT_EQ(line.NJucdDkbn, doc->slipKind());
    EXPECT_EQ(line.NJucdTanka, Currency::Text(c.price));
    EXPECT_EQ(line.NJucdKingaku, Currency::Text(c.amount));
    // The sum checks the value without fixing which of the two fields carries it; the same goes
    // for the cost below.
    EXPECT_EQ(line.NJucdBaitan + line.NJucdBaika, Currency::Text(c.selling));
    EXPECT_EQ(line.NJucdGentan + line.NJucdGenka, Currency::Text(c.cost));
    EXPECT_EQ(line.NJucdHyo, Currency::Text(c.list));
    EXPECT_EQ(line.NJucdHyo2, Currency::Text(c.list));
    EXPECT_EQ(line.NJucdHanExphID, c.expression);
    // The row holds 0 in NSmsmKomi and 1 in NSmsmKomi2, so 1 here cannot have come from the
    // former.
    EXPECT_EQ(line.NJucdNSmsmKomi, 1);
    EXPECT_EQ(line.NJucdTaxRateShi, Currency::Text("0.1"));
    EXPECT_EQ(line.NJucdSItem3, Currency::Int(3));
    // Its note and its bulk-order quantity stay.
    EXPECT_EQ(line.NJucdFusenString.Utf8(), "要確認");
    EXPECT_EQ(line.NJucdSuryo2, Currency::Int(9));
    // The product's tax settings become the current ones the form remembers per line.
    doc->slip().StoreLineTaxInclusion(2);
    EXPECT_EQ(doc->slip().GetLineTaxInclusion(2), 1);
  }
}

TEST_F(LineInputTest, ANewLinesWarehouseIsTheProductsOrItsDepartments) {
  // The first code wins unless it is "0000", when the second takes its place. An empty second code
  // gives "0000" even where the first is "0005".
  EXPECT_EQ(j5240::LineInput::ChooseWarehouseCode(u"0000", u"0003"), u"0003");
  EXPECT_EQ(j5240::LineInput::ChooseWarehouseCode(u"0005", u"0003"), u"0005");
  EXPECT_EQ(j5240::LineInput::ChooseWarehouseCode(u"0003", u"0003"), u"0003");
  EXPECT_EQ(j5240::LineInput::ChooseWarehouseCode(u"", u""), u"0000");
  EXPECT_EQ(j5240::LineInput::ChooseWarehouseCode(u"0005", u""), u"0000");

  // The sales department keeps its goods in Osaka.
  session().Execute("UPDATE Soshiki SET SoshikiNEmsSoOldID = 102 WHERE SoshikiCode = '101'");
  j5240::LineInput& input = order_->lineInput();
  std::u16string warehouse = u"0000";
  // The answer is 1 when the department is found, with the code written to the argument. It starts
  // as "0000", so "0001" must come from the call; the unknown department 999 answers 0.
  EXPECT_EQ(input.GetDepartmentWarehouse(u"101", warehouse), 1);
  EXPECT_EQ(warehouse, u"0001");
  EXPECT_EQ(input.GetDepartmentWarehouse(u"999", warehouse), 0);
  EXPECT_EQ(input.GetWarehouseId(u"0001"), sample::kWarehouseOsaka);
  EXPECT_EQ(input.GetWarehouseId(u"0000"), sample::kWarehouseMain);

  // With department 101 both products end in Osaka, once through the department and once by their
  // own code. Without a department the main warehouse is used, even when the product's code is
  // empty.
  const struct {
    const char* department;
    const char* product;
    const char16_t* code;
    int32_t id;
  } cases[] = {{"101", "0000", u"0001", sample::kWarehouseOsaka},
               {"101", "0001", u"0001", sample::kWarehouseOsaka},
               {"", "0000", u"0000", sample::kWarehouseMain},
               {"", "", u"0000", sample::kWarehouseMain}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.department) + "/" + c.product);
    // SetLineFromProduct gets no department argument, so the header must hold it before the call.
    order_->working().header.NJuchSoshikiCode.AssignUtf8(c.department);
    input.ReadProductRecord(ProductRow(0, c.product));
    input.SetLineFromProduct(0);
    EXPECT_EQ(order_->working().lines[0].NJucdNEmsCode.view(), c.code);
    // NEmsOldID is 0 in the product row of each case; the id expected is the one GetWarehouseId
    // answers for the chosen code.
    EXPECT_EQ(order_->working().lines[0].NJucdNEmsSoOldID, c.id);
  }
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(LineInputTest, TheLineCalculationWorksOutTheQuantityOfAnOrderLine) {
  // Expression 5 multiplies NJucdIri by NJucdHako, so 12 and 3 give 36. No expression 6 is stored,
  // which the failing case near the end relies on.
  Insert("HanExph",
         {{"HanExphID", Variant(int32_t{5})}, {"HanExphSuryo", Variant("IRISU*HAKOSU")}});
  for (j5240::CJ5240Doc* doc : {order_, purchase_}) {
    SCOPED_TRACE(doc->caption());
    j5240::OrderSlipLine& line = doc->working().lines[1];
    line.NJucdHanExphID = 5;
    line.NJucdIri = 12;
    line.NJucdHako = 3;
    line.NJucdTanka = Currency::Int(40);
    EXPECT_EQ(doc->lineInput().ApplyLineCalculation(1, "HAKOSU", false), 1);
    EXPECT_EQ(line.NJucdSuryo, Currency::Int(36));
    // A typed price leaves the quantity; a cell not in the table still asks, with no column.
    line.NJucdSuryo = Currency::Int(30);
    // The answer is 1 although the quantity stays at 30, so 1 does not mean that the quantity was
    // changed.
    EXPECT_EQ(doc->lineInput().ApplyLineCalculation(1, "TANKA", false), 1);
    EXPECT_EQ(line.NJucdSuryo, Currency::Int(30));
    // 30 was put in by hand; going back to 36 shows that the expression was applied again for this
    // cell.
    EXPECT_EQ(doc->lineInput().ApplyLineCalculation(1, "BIKO", false), 1);
    EXPECT_EQ(line.NJucdSuryo, Currency::Int(36));
    EXPECT_EQ(line.NJucdTanka, Currency::Int(40));
    // A line without an expression is left as it is.
    line.NJucdHanExphID = 0;
    line.NJucdSuryo = Currency::Int(4);
    // Expression id 0 means nothing to work out: the answer is 0 and no box appears, even with the
    // last argument true.
    EXPECT_EQ(doc->lineInput().ApplyLineCalculation(1, "HAKOSU", true), 0);
    EXPECT_EQ(line.NJucdSuryo, Currency::Int(4));
  }
  EXPECT_TRUE(answers.boxes.empty());

  // An expression that cannot be worked out, and a component that cannot be made, are shown.
  j5240::OrderSlipLine& line = order_->working().lines[1];
  line.NJucdHanExphID = 6;
  // 0 is also the answer for a failure, so only the box tells it from a line without an
  // expression.
  EXPECT_EQ(order_->lineInput().ApplyLineCalculation(1, "HAKOSU", true), 0);
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].caption, "受注伝票");
  answers.boxes.clear();
  {
    // Creating the calculator fails for as long as this object lives; the braces end that before
    // the checks below.
    com::ClassOverride failing(components::kClsidLineCalculator,
                               [](const com::IID&, void**) { return com::E_FAIL; });
    // Back to the stored expression, so that the component is the only thing left to fail.
    line.NJucdHanExphID = 5;
    EXPECT_EQ(order_->lineInput().ApplyLineCalculation(1, "HAKOSU", true), 0);
  }
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text, com::ComError::DescribeHResult(com::E_FAIL));
  // 4 is what the loop left in this line: neither failure wrote a quantity.
  EXPECT_EQ(line.NJucdSuryo, Currency::Int(4));
}

TEST_F(LineInputTest, AStoredSlipsLineNoteGoesToTheServerAtOnce) {
  books_test::Fronts fronts;
  int32_t id = 0;
  ASSERT_EQ(fronts.InsertOrder(80,
                               books_test::OrderSlip(80, sample::kCustomerTokyo,
                                                     {{.product = sample::kProductNotebook},
                                                      {.product = sample::kProductPen}}),
                               id),
            com::S_OK)
      << LastError();
  // The stored slip is not loaded into the form. The header id and the line's NJucdEda are set by
  // hand because they lead the note to its stored row.
  order_->working().header.NJuchID = id;
  j5240::OrderSlipLine& line = order_->working().lines[1];
  line.NJucdEda = 1;
  line.NJucdFusenFlag = 1;
  line.NJucdFusenString.AssignUtf8("納期確認");
  // Here 0 means done and 2, below, that the server could not be created, unlike
  // ApplyLineCalculation, where 1 is the good answer.
  EXPECT_EQ(order_->lineInput().SendLineStickyNote(1), 0);
  EXPECT_EQ(Value("SELECT NJucdFusenString FROM NJucd WHERE NJucdNHedID = " + std::to_string(id) +
                  " AND NJucdEda = 1")
                .ToText(),
            "納期確認");
  // The slip's other line keeps its flag at 0, so the note reached one line only.
  EXPECT_EQ(Value("SELECT NJucdFusenFlag FROM NJucd WHERE NJucdNHedID = " + std::to_string(id) +
                  " AND NJucdEda = 0")
                .ToI4(),
            0);
  EXPECT_TRUE(answers.boxes.empty());
  // Each difference found in the books becomes a failure of its own, so the note must leave them
  // consistent.
  for (const host::BookDifference& d : host::CheckBooks(session()))
    ADD_FAILURE() << host::Describe(d);
  {
    com::ClassOverride failing(nuvnjucregist::kClsidNUVONJucRegistWrap,
                               [](const com::IID&, void**) { return com::E_FAIL; });
    EXPECT_EQ(order_->lineInput().SendLineStickyNote(1), 2);
  }
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].caption, "受注伝票");
}

}  // namespace
