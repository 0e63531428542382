// A slip typed and registered by keys alone, as a clerk does it, in both modes: the partner, a
// product, its quantity and unit price, then Alt+S. The form is empty again at once and the rows
// stored hold what was typed; the books add up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/order/FormControls.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240View.h"
#include "client/order/SlipArithmetic.h"
#include "client/order/SlipCommands.h"
#include "client/order/TaxTables.h"
#include "host/SiteSetup.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Frame.h"
#include "tests/client/order/OrderSlips.h"
#include "tests/client/order/OrderViewFixture.h"

namespace {

using nuvo_test::ProcessEvents;

class J5240RegisterTest : public order_test::OrderViewFixture,
                          public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    OrderViewFixture::SetUp();
    view_ = OpenForm(GetParam());
    ASSERT_NE(view_, nullptr);
    doc_ = view_->GetDocument();
    grid_ = view_->detailGrid();
    ASSERT_EQ(FocusedId(*view_), 19001);
  }
  void TearDown() override {
    order_test::ExpectBooksAddUp(session());
    OrderViewFixture::TearDown();
  }
  std::string Current() const { return CurrentCell(*grid_); }
  void Type(const std::string& text) {
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "typing " << text;
    nuvo_test::TypeText(QApplication::focusWidget(), text);
    ProcessEvents();
  }
  // Enter until the input reaches `cell` of the first line (a few steps at most).
  void EnterTo(const std::string& cell) {
    for (int i = 0; i < 14 && Current() != cell; ++i)
      Key(Qt::Key_Return);
    ASSERT_EQ(Current(), cell);
    ASSERT_EQ(FocusedId(*view_), 19028);
  }
  // By keys from the slip date: the sample partner, then a notebook line of `quantity`.
  void TypePartnerAndLine(const std::string& quantity) {
    Key(Qt::Key_Return);
    ASSERT_EQ(view_->state().inputItem, 2);
    Type(orderReceived() ? "C001" : "S001");
    Key(Qt::Key_Return);
    EnterTo("SCODE@0");
    Type("P006");
    Key(Qt::Key_Return);
    EnterTo("SURYO@0");
    Type(quantity);
    Key(Qt::Key_Return);
  }
  // Registration at once (NSync_inp) without the question, and a slip of four notebooks at 250
  // typed up to its unit price.
  void TypeSlipToRegisterAtOnce() {
    view_->state().syncRegistration = true;
    view_->state().input.registerWithoutAsking = 1;
    TypePartnerAndLine("4");
    EnterTo("TANKA@0");
    Type("250");
    Key(Qt::Key_Return);
    for (const std::string& box : TakeBoxes())
      ADD_FAILURE() << box;
  }
  static int64_t Count(const std::string& sql) { return Value(sql).ToI4(); }
  bool orderReceived() const { return std::string(GetParam()) == "J5240"; }

  j5240::CJ5240View* view_ = nullptr;
  j5240::CJ5240Doc* doc_ = nullptr;
  nuvclient::CNuvTbl2* grid_ = nullptr;
};

TEST_P(J5240RegisterTest, ASlipTypedByKeysIsRegisteredAndTheFormIsEmptyAgain) {
  const int16_t kind = doc_->slipKind();
  const std::string ofKind = " WHERE NJuchDkbn = " + std::to_string(kind);
  const int64_t before = Count("SELECT COUNT(*) FROM NJuch" + ofKind);
  // The slip date as the form proposes it, then the partner.
  Key(Qt::Key_Return);
  ASSERT_EQ(view_->state().inputItem, 2);
  Type(orderReceived() ? "C001" : "S001");
  Key(Qt::Key_Return);
  EXPECT_EQ(doc_->working().header.NJuchNTmsmTcd.Utf8(), orderReceived() ? "C001" : "S001");
  EnterTo("SCODE@0");
  Type("P006");
  Key(Qt::Key_Return);
  ASSERT_EQ(doc_->working().lines[0].NJucdNSmsmOldID, components::sample::kProductNotebook);
  EnterTo("SURYO@0");
  Type("3");
  Key(Qt::Key_Return);
  EnterTo("TANKA@0");
  Type("200");
  Key(Qt::Key_Return);
  EXPECT_EQ(doc_->working().lines[0].NJucdKingaku, com::Currency::Int(600));
  EXPECT_EQ(view_->GetDlgItemText(19033), "600");
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  SavePicture(*view_->GetTopLevelFrame()->widget(),
              std::string("before-register-") + GetParam() + ".png");

  answers.answers = {ui::IDYES};
  Key(Qt::Key_S, Qt::AltModifier);
  doc_->queue().WaitUntilEmpty();
  ProcessEvents();
  // The question asked, nothing refused.
  const auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], j5240::CJ5240Doc::GetMessageText(1819));
  // Empty at once, the input in the slip date.
  EXPECT_EQ(FocusedId(*view_), 19001);
  EXPECT_EQ(doc_->working().lines[0].NJucdNSmsmOldID, 0);
  EXPECT_EQ(nuvclient::ValueText(grid_->GetCellValue(0, "SCODE", 0)), "");
  EXPECT_EQ(view_->GetDlgItemText(19033), "");
  EXPECT_TRUE(doc_->working().header.NJuchNTmsmTcd.Utf8().empty());

  // The stored rows hold what was typed (money is kept in ten-thousandths).
  EXPECT_EQ(Count("SELECT COUNT(*) FROM NJuch" + ofKind), before + 1);
  const std::string last = " AND NJuchID = (SELECT MAX(NJuchID) FROM NJuch" + ofKind + ")";
  EXPECT_EQ(Count("SELECT COUNT(*) FROM NJuch" + ofKind + " AND NJuchKingaku1 = 6000000" + last),
            1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM NJucd d JOIN NJuch h ON d.NJucdNHedID = h.NJuchID" +
                  std::string(" WHERE h.NJuchDkbn = ") + std::to_string(kind) +
                  " AND h.NJuchID = (SELECT MAX(NJuchID) FROM NJuch WHERE NJuchDkbn = " +
                  std::to_string(kind) + ") AND d.NJucdSuryo = 30000 AND d.NJucdTanka = 2000000" +
                  " AND d.NJucdKingaku = 6000000 AND d.NJucdNSmsmOldID = " +
                  std::to_string(components::sample::kProductNotebook)),
            1);
}

// Registered at once (NSync_inp) with the server's numbering: the form says the new slip's number
// and the stored slip has its tax line beside the goods line.
TEST_P(J5240RegisterTest, ASynchronousRegistrationNamesTheNewNumber) {
  ASSERT_TRUE(view_->state().autoNumber);
  TypeSlipToRegisterAtOnce();
  Key(Qt::Key_S, Qt::AltModifier);
  ProcessEvents();
  EXPECT_TRUE(TakeBoxes().empty()) << "no question under NRegist_inp";
  EXPECT_EQ(FocusedId(*view_), 19001);
  const int16_t kind = doc_->slipKind();
  const std::string ofKind = " WHERE NJuchDkbn = " + std::to_string(kind);
  const int32_t id = Count("SELECT MAX(NJuchID) FROM NJuch" + ofKind);
  const int64_t number =
      Count("SELECT NJuchDenno FROM NJuch WHERE NJuchID = " + std::to_string(id));
  ASSERT_GT(number, 0);
  EXPECT_EQ(view_->GetDlgItemText(19213),
            "先ほどの伝票は、伝票番号[" + std::to_string(number) + "]です");
  const std::string lines = "SELECT COUNT(*) FROM NJucd WHERE NJucdNHedID = " + std::to_string(id);
  EXPECT_EQ(Count(lines + " AND NJucdMkbn = 0 AND NJucdKingaku = 10000000"), 1);
  if (orderReceived()) {
    // 10 % outside the price (money is kept in ten-thousandths), on the line, in the slip's
    // total, and the slip's tax line of that rate.
    EXPECT_EQ(Count(lines + " AND NJucdMkbn = 0 AND NJucdSotozei = 1000000"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM NJuch WHERE NJuchKingaku2 = 1000000 AND NJuchID = " +
                    std::to_string(id)),
              1);
    EXPECT_EQ(Count(lines + " AND NJucdMkbn = 7"), 1);
  }
  EXPECT_EQ(doc_->working().lines[0].NJucdNSmsmOldID, 0);
}

// A typed slip with the delivery date checked and set before the slip date: Alt+S says so
// (2253, 2254), the delivery date is moved to the slip date, the input is in it and nothing is
// stored. Alt+S again registers it.
TEST_P(J5240RegisterTest, ADeliveryDateBeforeTheSlipDateIsRefused) {
  view_->state().syncRegistration = true;
  view_->state().input.registerWithoutAsking = 1;
  TypePartnerAndLine("2");
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  auto* check = dynamic_cast<ui::CButton*>(view_->GetDlgItem(j5240::ctl::kDueCheck));
  auto* due = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view_->GetDlgItem(j5240::ctl::kDueDate));
  ASSERT_NE(check, nullptr);
  ASSERT_NE(due, nullptr);
  check->SetCheck(ui::BST_CHECKED);
  due->EnableWindow(true);
  due->put_Date(20240514);
  const std::string ofKind = " WHERE NJuchDkbn = " + std::to_string(doc_->slipKind());
  const int64_t before = Count("SELECT COUNT(*) FROM NJuch" + ofKind);
  Key(Qt::Key_S, Qt::AltModifier);
  ProcessEvents();
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{
                             j5240::CJ5240Doc::GetMessageText(orderReceived() ? 2253 : 2254)});
  EXPECT_EQ(due->get_Date(), 20240515);
  EXPECT_EQ(FocusedId(*view_), 19046);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM NJuch" + ofKind), before);
  EXPECT_EQ(doc_->working().lines[0].NJucdNSmsmOldID, components::sample::kProductNotebook);

  Key(Qt::Key_S, Qt::AltModifier);
  ProcessEvents();
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(Count("SELECT COUNT(*) FROM NJuch" + ofKind), before + 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM NJuch" + ofKind +
                  " AND NJuchYmd2 = 20240515 AND NJuchID = (SELECT MAX(NJuchID) FROM NJuch" +
                  ofKind + ")"),
            1);
  EXPECT_EQ(FocusedId(*view_), 19001);
}

// The approve command on a new slip registers it and the registration approves it: stored with
// its approver, the form empty for the next slip.
TEST_P(J5240RegisterTest, ApprovingANewSlipRegistersAndApprovesIt) {
  GrantOrderApproval();
  view_->state().syncRegistration = true;
  view_->state().input.registerWithoutAsking = 1;
  TypePartnerAndLine("5");
  view_->slipCommands().OnApprove();
  doc_->queue().WaitUntilEmpty();
  ProcessEvents();
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  const std::string ofKind = " WHERE NJuchDkbn = " + std::to_string(doc_->slipKind());
  const int32_t id = Count("SELECT MAX(NJuchID) FROM NJuch" + ofKind);
  EXPECT_EQ(Value("SELECT COALESCE(NJuchCheckUserID, '') FROM NJuch WHERE NJuchID = " +
                  std::to_string(id))
                .ToText(),
            "yamada");
  EXPECT_GT(Count("SELECT NJuchCheckDate FROM NJuch WHERE NJuchID = " + std::to_string(id)), 0);
  EXPECT_EQ(doc_->working().lines[0].NJucdNSmsmOldID, 0);
  EXPECT_EQ(FocusedId(*view_), 19001);
}

// Registered at once with the order form printed after it, by Alt+S from a cell: the form empties
// and puts the input back on the slip date, whose hint leaves the notice of where the print went
// in the pane; the clerk's next key gives the pane back to the hints.
TEST_P(J5240RegisterTest, ThePrintNoticeStaysWhenTheFormEmptiesAfterTheRegistration) {
  if (orderReceived())
    GTEST_SKIP() << "the order form after a registration is the purchase side's";
  host::InstallPrintForms(NUVO_SHIPPED_MODULE_DIR);
  doc_->SetIssueOrderFormOnRegistration(true);
  TypeSlipToRegisterAtOnce();
  const std::vector<std::string> before = nuvo_test::PrintedFiles();
  Key(Qt::Key_S, Qt::AltModifier);
  ProcessEvents();
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  const std::string file = nuvo_test::NewPrintedFile(before);
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(FocusedId(*view_), 19001);
  ui::CFrameWnd& frame = *view_->GetTopLevelFrame();
  EXPECT_EQ(frame.GetPaneText(0), "印刷しました：" + file);
  SavePicture(*frame.widget(), std::string("print-notice-") + GetParam() + ".png");

  Key(Qt::Key_Return);
  EXPECT_EQ(view_->state().inputItem, 2);
  EXPECT_NE(FocusedId(*view_), 0);
  EXPECT_NE(frame.GetPaneText(0), "印刷しました：" + file);
}

// The due date is the clerk's choice on every slip: checked by Alt+D on one slip, it is unchecked
// and closed on the form the registration empties, and the next slip is stored without one.
TEST_P(J5240RegisterTest, TheNextSlipAfterARegistrationHasNoDueDate) {
  auto* check = dynamic_cast<ui::CButton*>(view_->GetDlgItem(j5240::ctl::kDueCheck));
  ui::CWnd* due = view_->GetDlgItem(j5240::ctl::kDueDate);
  ASSERT_NE(check, nullptr);
  TypeSlipToRegisterAtOnce();
  Key(Qt::Key_D, Qt::AltModifier);
  ASSERT_EQ(check->GetCheck(), ui::BST_CHECKED);
  ASSERT_TRUE(due->IsWindowEnabled());
  Key(Qt::Key_S, Qt::AltModifier);
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  const std::string ofKind = " WHERE NJuchDkbn = " + std::to_string(doc_->slipKind());
  const std::string newest =
      "SELECT NJuchYmd2 FROM NJuch WHERE NJuchID = (SELECT MAX(NJuchID) "
      "FROM NJuch" +
      ofKind + ")";
  EXPECT_EQ(Count(newest), 20240515);
  // The new slip: the box unchecked, the date closed, the input on the slip date.
  EXPECT_EQ(check->GetCheck(), ui::BST_UNCHECKED);
  EXPECT_FALSE(due->IsWindowEnabled());
  EXPECT_EQ(FocusedId(*view_), 19001);
  TypeSlipToRegisterAtOnce();
  Key(Qt::Key_S, Qt::AltModifier);
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(Count(newest), 0);
}

// The tax block of an order received, by keys: Alt+T takes the input to the rates, each rate
// chosen shows its own tax in the box, and a tax typed into the box is the slip's tax shown in
// the totals and stored with the slip.
TEST_P(J5240RegisterTest, TheTaxBlockShowsTheChosenRateAndStoresATypedTax) {
  if (!orderReceived())
    GTEST_SKIP() << "a purchase order has no tax block";
  TypeSlipToRegisterAtOnce();
  Key(Qt::Key_T, Qt::AltModifier);
  ASSERT_EQ(FocusedId(*view_), 19051);
  auto* box = dynamic_cast<ui::CComboBox*>(view_->GetDlgItem(j5240::ctl::kTaxRate));
  ASSERT_NE(box, nullptr);
  j5240::TaxTables& tax = doc_->tax();
  ASSERT_GE(box->GetCount(), 2);
  // Through every rate and back to the line's: the box follows the rate chosen.
  int lineRate = 0;
  for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}) {
    Key(key);
    const int k = box->GetCurSel() + 1;
    SCOPED_TRACE(k);
    ASSERT_GE(k, 1);
    EXPECT_EQ(view_->GetDlgItemText(j5240::ctl::kSlipTax),
              j5240::SlipArithmetic::FormatAmountText(doc_->tax().entryTax(k)));
    if (tax.entryTax(k) == com::Currency::Int(100))
      lineRate = k;
  }
  ASSERT_NE(lineRate, 0) << "no rate holds the line's tax of 100";
  while (box->GetCurSel() + 1 != lineRate)
    Key(box->GetCurSel() + 1 < lineRate ? Qt::Key_Down : Qt::Key_Up);
  Key(Qt::Key_Tab);
  ASSERT_EQ(FocusedId(*view_), 19052);
  Type("90");
  Key(Qt::Key_Return);
  EXPECT_EQ(FocusedId(*view_), 19048);
  EXPECT_EQ(doc_->working().header.NJuchKingaku2, com::Currency::Int(90));
  EXPECT_EQ(view_->GetDlgItemText(j5240::ctl::kTaxTotal), "90");
  EXPECT_EQ(view_->GetDlgItemText(j5240::ctl::kWithTaxTotal), "1,090");
  Key(Qt::Key_S, Qt::AltModifier);
  for (const std::string& b : TakeBoxes())
    ADD_FAILURE() << b;
  const int32_t id =
      Count("SELECT MAX(NJuchID) FROM NJuch WHERE NJuchDkbn = " + std::to_string(doc_->slipKind()));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM NJuch WHERE NJuchKingaku2 = 900000 AND NJuchID = " +
                  std::to_string(id)),
            1);
  // The next slip starts again on the newest rate, the block closed.
  EXPECT_EQ(box->GetCurSel(), box->GetCount() - 1);
  EXPECT_FALSE(box->IsWindowEnabled());
  EXPECT_EQ(view_->GetDlgItemText(j5240::ctl::kSlipTax), "");
}

// The partner panel holds nothing before a partner, neither on the opened form nor on the form
// a registration empties: its captions come with the partner.
TEST_P(J5240RegisterTest, ThePartnerPanelIsEmptyBeforeAPartner) {
  auto* panel = dynamic_cast<nuvclient::CNuvTbl2*>(view_->GetDlgItem(j5240::ctl::kPartnerGrid));
  ASSERT_NE(panel, nullptr);
  // What a caption cell shows: the text written into it, else its layout's caption.
  const auto shown = [&](const char* key) {
    const std::string written = nuvclient::ValueText(panel->GetCellValue(0, key, 0));
    return written.empty() ? panel->GetCellAttr(0, key, 19, 0).ToText() : written;
  };
  const auto tel = [&] { return shown("TEL"); };
  EXPECT_EQ(tel(), "");
  TypeSlipToRegisterAtOnce();
  EXPECT_EQ(tel(), "TEL：");
  Key(Qt::Key_S, Qt::AltModifier);
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(tel(), "");
  EXPECT_EQ(shown("FAX"), "");
}

INSTANTIATE_TEST_SUITE_P(BothModes, J5240RegisterTest, ::testing::Values("J5240", "P5240"));

}  // namespace
