// Units (the commands' handlers called and the slip set up by code; the clerk's own road by keys on
// X is the clerk suite's, tests/clerk):
// What the sales slip form asks before it changes a slip in a period already closed (stock
// carried over, billing closed): registering, deleting, approving and withdrawing an approval,
// the print question of a stored slip under the company's approval mode, the header's projects
// taken onto the lines at registration, the refresh command making its masters afresh, and the
// rate unit of a discount line shown when its quantity cell is clicked. On a real site with the
// sales slip server, the screen opened by the host on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/sales/ClosedPeriod.h"
#include "client/sales/DiscountCommand.h"
#include "client/sales/FormCommands.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/RowToolCommands.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipReferences.h"
#include "client/sales/SlipTotals.h"
#include "client/slipkit/ApprovalStamp.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/database/Statement.h"
#include "platform/sample/SampleCompany.h"
#include "platform/tools/RegistrySettings.h"
#include "platform/win/Profile.h"
#include "platform/win/Registry.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/GoodsLines.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/UiTestSupport.h"

namespace slip_questions {

using com::Currency;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

constexpr int32_t kSaleDate = 20240515;
constexpr char kStockOnly[] =
    "在庫の繰越が済んだ期間の伝票の承認状態を変更しようとしています。\n続行してよろしいですか。";

j6360::SalesSlipHeader Header(int16_t denku, int32_t date, int32_t billing, int32_t closedTo) {
  j6360::SalesSlipHeader header;
  header.NDfhDenku = denku;
  header.NDfhYmd1 = date;
  header.NDfhYmd2 = billing;
  header.NDfhNSstTo = closedTo;
  return header;
}

TEST(ClosedPeriodRules, StockAndBillingDecideTheQuestion) {
  using j6360::ClosedPeriod;
  const struct {
    const char* name;
    j6360::SalesSlipHeader working, saved;
    bool stored;
    int32_t carryOver;
    int32_t message;
    bool approvalAsked;
  } cases[] = {
      {"after the carry-over, statements open",
       Header(0, 20240601, 20240601, 20240531),
       {},
       false,
       20240531,
       0,
       false},
      {"no carry-over at all (-1 not used, 0 none)",
       Header(1, 20240101, 0, 0),
       {},
       false,
       -1,
       0,
       false},
      {"on the carry-over date", Header(1, 20240531, 0, 0), {}, false, 20240531, 1824, true},
      {"billed", Header(0, 20240601, 20240531, 20240531), {}, false, 0, 1825, true},
      {"carried over and billed",
       Header(0, 20240501, 20240501, 20240531),
       {},
       false,
       20240531,
       1827,
       true},
      {"a cash sale is never billed",
       Header(1, 20240601, 20240501, 20240531),
       {},
       false,
       0,
       0,
       false},
      {"no statements and no billing date bill nothing",
       Header(0, 20240601, 0, 0),
       {},
       false,
       0,
       0,
       false},
      {"a stored slip moved out of the billed period", Header(0, 20240701, 20240701, 20240531),
       Header(0, 20240501, 20240501, 20240531), true, 0, 1825, false},
      {"a stored slip moved after the carry-over", Header(1, 20240701, 0, 0),
       Header(1, 20240501, 0, 0), true, 20240531, 1824, false},
      {"a new slip's empty saved copy counts for nothing", Header(1, 20240701, 0, 0),
       Header(0, 20240501, 20240501, 20240531), false, 20240531, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClosedPeriod::RegistrationMessage(
                  ClosedPeriod::ForRegistration(c.working, c.saved, c.stored, c.carryOver)),
              c.message);
    EXPECT_EQ(
        ClosedPeriod::ApprovalText(ClosedPeriod::ForApproval(c.working, c.carryOver)) != nullptr,
        c.approvalAsked);
  }
  EXPECT_STREQ(ClosedPeriod::ApprovalText({true, false}), kStockOnly);
}

class SlipQuestionsTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareSite() override {
    // The registration question is off: every box a test sees is one of the questions here.
    win::WritePrivateProfileString("NInpConfig", "NRegist_inp", "1", "NUVO.CFG");
    win::WritePrivateProfileString("NInpConfig", "NSync_inp", "1", "NUVO.CFG");
  }
  void PrepareForm() override {
    commands_->defaultDate = kSaleDate;
    commands_->ResetToNewSlip();
    answers.boxes.clear();
  }

  // A slip typed on the form for the Tokyo customer: a line of notebooks and a line of tea.
  // `typedCustomer`: the customer is read from its code as the clerk leaves the field.
  void EnterSlip(int64_t quantity, bool typedCustomer = false) {
    auto& header = doc_->working().header;
    if (!typedCustomer) {
      header.NDfhLink1OldID = sample::kCustomerTokyo;
      header.NDfhNTmsmTcd.AssignUtf8("C001");
    }
    header.NDfhTanOldID = sample::kEmployeeYamada;
    header.NDfhBmnOldID = sample::kDepartmentSales;
    header.NDfhTax = 1;
    view_->SetDlgItemText(19101, std::to_string(nextNumber_++));
    if (typedCustomer)
      view_->inputOrder().curItem = j6360::kItemCustomer;
    view_->headerNavigation().EnterHeaderField();
    view_->SetDlgItemText(19099, "C001");
    view_->headerNavigation().CheckHeaderAndItem();
    Line(0, sample::kProductNotebook, "P006", quantity, 150, "0.1", "10");
    Line(3, sample::kProductTea, "P002", quantity + 1, 120, "0.08", "18");
    Retotal();
  }
  void Line(int n, int32_t product, const char* code, int64_t quantity, int64_t price,
            const char* rate, const char* taxCode) {
    sales_test::PutGoodsLine(*doc_, n,
                             {.product = product,
                              .code = code,
                              .quantity = quantity,
                              .price = price,
                              .rate = rate,
                              .taxCode = taxCode});
  }
  void Register() {
    commands_->RegisterFromForm();
    doc_->queue().WaitUntilEmpty();
    ProcessEvents();
  }
  // Stock carried over to `date`, as the screen reads it when the host says periods close.
  void CarryStockOverTo(int32_t date) {
    session().Execute(
        "INSERT INTO NZkur (NZkurDkbn, NZkurNSmsmOldID, NZkurNEmsSoOldID, NZkurDate, NZkurKuri) "
        "VALUES (1, 3006, 101, " +
        std::to_string(date) + ", 5)");
    doc_->SetStockCarryOverDate(0);
    ASSERT_EQ(doc_->LoadStockCarryOverDate(), 1);
    ASSERT_EQ(doc_->StockCarryOverDate(), date);
  }
  // The Tokyo customer's billing statements closed up to `date`.
  static void CloseBillingTo(int32_t date) {
    session().Execute("INSERT INTO NSst (NSstDkbn, NSstMstOldID, NSstTo) VALUES (2, 1001, " +
                      std::to_string(date) + ")");
  }
  static void SetApprovalMode(int mode) {
    session().Execute("UPDATE CompLast SET CompLastDenApproveModeUriage = " + std::to_string(mode));
  }
  static int64_t Current() { return Count("NDfh", "NDfhConditionClass IN (0, 1)"); }
  static int32_t CheckDate(int32_t number = 0) {
    return Value("SELECT NDfhCheckDate FROM NDfh WHERE NDfhConditionClass IN (0, 1)" +
                 (number == 0 ? std::string() : " AND NDfhDenno = " + std::to_string(number)))
        .ToI4();
  }
  int32_t Shown() const { return doc_->working().header.NDfhDenno; }
  std::vector<std::string> Boxes() const { return sales_test::BoxTexts(answers.boxes); }
  static std::string Text(int32_t message) { return nuvclient::CUtility::LoadMessageText(message); }
  // Answers the next boxes and clears what was shown before.
  void Answer(std::initializer_list<int> next) {
    answers.boxes.clear();
    answers.answers.assign(next);
  }

  int32_t nextNumber_ = 101;
};

TEST_F(SlipQuestionsTest, RegisteringAndDeletingInAClosedPeriodAskFirst) {
  CarryStockOverTo(20240531);
  EnterSlip(4);
  Answer({ui::IDNO});
  Register();
  EXPECT_EQ(Boxes(), std::vector<std::string>{Text(1824)});
  EXPECT_EQ(Count("NDfh"), 0);
  EXPECT_EQ(doc_->usedRows(), 2);  // the typed slip stays on the form

  Answer({ui::IDYES});
  Register();
  EXPECT_EQ(Boxes(), std::vector<std::string>{Text(1824)});
  ASSERT_EQ(Current(), 1);

  // Billing closed too: the stored slip, found again, asks both before it goes.
  CloseBillingTo(kSaleDate);
  commands_->OnPrevDenp();
  ASSERT_TRUE(view_->flags().savedSlip);
  EXPECT_EQ(doc_->working().header.NDfhNSstTo, kSaleDate);
  Answer({ui::IDNO});
  commands_->OnDeleteSlip();
  EXPECT_EQ(Boxes(), std::vector<std::string>{Text(1827)});
  EXPECT_EQ(Current(), 1);
  Answer({ui::IDYES, ui::IDYES});
  commands_->OnDeleteSlip();
  EXPECT_EQ(Current(), 0);

  // A new slip for the customer takes the customer's closed billing from the header check.
  doc_->SetStockCarryOverDate(-1);
  commands_->EndSearch();
  EnterSlip(2, true);
  EXPECT_EQ(doc_->working().header.NDfhLink1OldID, sample::kCustomerTokyo);
  EXPECT_EQ(doc_->working().header.NDfhNSstTo, kSaleDate);
  Answer({ui::IDNO});
  Register();
  EXPECT_EQ(Boxes(), std::vector<std::string>{Text(1825)});
  EXPECT_EQ(Current(), 0);
}

TEST_F(SlipQuestionsTest, ApprovalChangesInAClosedPeriodAreConfirmed) {
  // Approvals reflect slips: the slip is stored unreflected (condition class 0).
  SetApprovalMode(1);
  EnterSlip(4);
  Register();
  ASSERT_EQ(Current(), 1);
  const int32_t first = Shown();
  ASSERT_EQ(Value("SELECT NDfhConditionClass FROM NDfh").ToI4(), 0);
  CarryStockOverTo(20240531);
  commands_->OnPrevDenp();

  Answer({ui::IDNO});
  commands_->OnApprove();
  EXPECT_EQ(Boxes(), std::vector<std::string>{kStockOnly});
  EXPECT_EQ(CheckDate(first), 0);
  Answer({ui::IDYES});
  commands_->OnApprove();
  EXPECT_GT(CheckDate(first), 0);
  EXPECT_TRUE(commands_->stamp().approved());

  // Withdrawing asks where approvals reflect slips.
  Answer({ui::IDNO});
  commands_->OnApprove();
  EXPECT_EQ(Boxes(), std::vector<std::string>{kStockOnly});
  EXPECT_TRUE(doc_->IsApproved());
  EXPECT_GT(CheckDate(first), 0);
  Answer({ui::IDYES});
  commands_->OnApprove();
  EXPECT_EQ(CheckDate(first), 0);
  EXPECT_FALSE(commands_->stamp().approved());

  // Under approval mode 0 the withdrawal asks nothing.
  Answer({ui::IDYES});
  commands_->OnApprove();
  ASSERT_GT(CheckDate(first), 0);
  SetApprovalMode(0);
  Answer({});
  commands_->OnApprove();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(CheckDate(first), 0);

  // A slip stored reflected (condition class 1) is approved without the question.
  commands_->EndSearch();
  EnterSlip(2);
  Register();
  commands_->OnPrevDenp();
  const int32_t second = Shown();
  ASSERT_NE(second, first);
  ASSERT_EQ(doc_->working().header.NDfhConditionClass, 1);
  Answer({});
  commands_->OnApprove();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_GT(CheckDate(second), 0);
  commands_->EndSearch();
}

TEST_F(SlipQuestionsTest, AStoredSlipIsAskedAboutPrintingUnlessItAwaitsAnApproval) {
  EnterSlip(4);
  Register();
  doc_->SetPrintAfterRegist(true);
  const struct {
    const char* name;
    int mode;
    bool approve;
    bool asked;
  } cases[] = {{"approvals do not reflect slips", 0, false, true},
               {"registered without its approval", 1, false, false},
               {"registered to be approved", 1, true, true}};
  int64_t quantity = 5;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetApprovalMode(c.mode);
    commands_->EndSearch();
    commands_->OnPrevDenp();
    ASSERT_TRUE(view_->flags().savedSlip);
    j6360::SalesSlipLine* line = doc_->GetRowPtr(0);
    line->NDfSuryo = Currency::Int(++quantity);
    line->NDfKingaku = Currency::Int(quantity * 150);
    doc_->RecalcAllRows();
    doc_->CalcTaxLines();
    doc_->working().header.NDfhKingaku1 = doc_->SumRowAmounts();
    Answer({ui::IDNO});
    if (c.approve)
      commands_->OnApprove();
    else
      commands_->RegisterFromForm();
    doc_->queue().WaitUntilEmpty();
    ProcessEvents();
    const std::vector<std::string> shown = Boxes();
    EXPECT_EQ(!shown.empty() && shown.front() == Text(1831), c.asked);
    EXPECT_EQ(Value("SELECT NDfSuryo FROM NDf WHERE NDfEda = 0 AND NDfNHedID = (SELECT NDfhID "
                    "FROM NDfh WHERE NDfhConditionClass IN (0, 1))")
                  .ToCy(),
              Currency::Int(quantity));
  }
  EXPECT_GT(CheckDate(), 0);
}

TEST_F(SlipQuestionsTest, TheHeadersProjectsGoOntoEveryLineWithAProduct) {
  // The site lets every project class serve each classification.
  for (const std::string_view code : sample::kProjectClassCodes)
    for (const char* key : {"100", "200", "300"})
      win::Registry::SetDword(win::RegistryRoot::LocalMachine,
                              std::string(nuvtools::kClientKey) + "\\" + std::string(code), key, 0);
  // A slip whose header names projects 2 and 3 and whose first line was typed with another.
  const auto registerSlip = [&] {
    EnterSlip(3);
    auto& header = doc_->working().header;
    header.NDfhPj2ID = sample::kProjectFair;
    header.NDfhPj3ID = sample::kProjectInternal;
    doc_->GetRowPtr(0)->NDfPj2ID = sample::kProjectNewShop;
    Register();
    EXPECT_TRUE(Boxes().empty()) << (Boxes().empty() ? "" : Boxes().front());
    return Value(
               "SELECT group_concat(NDfPj2ID || '/' || NDfPj3ID, ' ') FROM NDf WHERE NDfEda < "
               "10000 AND NDfNHedID = (SELECT MAX(NDfhID) FROM NDfh)")
        .bstr();
  };
  // Without project classes the lines keep what was typed on them.
  EXPECT_EQ(registerSlip(), "1/0 0/0");
  session().Execute(
      "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
      "VALUES ('1', '案件', 6, 0), ('2', '催事', 6, 0), ('3', '社内', 6, 0)");
  doc_->LoadProjectClasses();
  EXPECT_EQ(registerSlip(), "2/3 2/3");
  EXPECT_EQ(Current(), 2);
}

TEST_F(SlipQuestionsTest, ASlipWithoutAnInnerTaxTotalIsNotRefusedForIt) {
  // Tax method 4 keeps no inner-tax total, while a tax-included line still carries its tax.
  EnterSlip(3);
  doc_->working().header.NDfhTax = 4;
  doc_->GetRowPtr(0)->NDfKomi = 1;
  doc_->RecalcAllRows();
  doc_->CalcInnerTaxTotal();
  ASSERT_NE(doc_->GetRowPtr(0)->NDfUchizei, Currency());
  ASSERT_EQ(doc_->working().header.NDfhKingaku3, Currency());
  Register();
  EXPECT_TRUE(Boxes().empty()) << (Boxes().empty() ? "" : Boxes().front());
  EXPECT_EQ(Current(), 1);
}

TEST_F(SlipQuestionsTest, TheRefreshMakesItsMastersAfreshAndClosesTheScreenWithoutThem) {
  j6360::SlipReferences& references = view_->references();
  const nuvclient::CNUVOMaster2* customers = &references.Master(j6360::kMasterCustomer);
  ASSERT_EQ(doc_->projectClasses()[1].inUse, 0);
  session().Execute(
      "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
      "VALUES ('1', '案件', 6, 0), ('2', '催事', 6, 0)");
  view_->rowTools().OnEditRefresh();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(references.generation(), 2) << "made at start, then for the refresh";
  EXPECT_NE(&references.Master(j6360::kMasterCustomer), customers);
  EXPECT_NE(doc_->projectClasses()[1].inUse, 0);
  EXPECT_EQ(doc_->projectClasses()[1].shortName.Utf8(), "催事");
  EXPECT_EQ(doc_->projectClasses()[2].inUse, 0);

  // No master reader: message 386, the objects held before stay, and the host closes the screen.
  customers = &references.Master(j6360::kMasterCustomer);
  {
    com::ClassOverride failing(components::kClsidMasterReader,
                               [](const com::IID&, void**) { return com::E_FAIL; });
    view_->rowTools().OnEditRefresh();
  }
  EXPECT_EQ(Boxes(), std::vector<std::string>{Text(386)});
  EXPECT_EQ(references.generation(), 2);
  EXPECT_EQ(&references.Master(j6360::kMasterCustomer), customers);
  ProcessEvents();
  EXPECT_TRUE(mainFrame_->screens().empty());
}

TEST_F(SlipQuestionsTest, ClickingADiscountLinesQuantityShowsTheRateUnit) {
  EnterSlip(2);
  j6360::SalesSlipLine* discount = doc_->GetRowPtr(1);
  discount->NDfMkbn = 3;
  discount->NDfNSmsmOldID = sample::kProductNotebook;
  discount->NDfNSmsmScd.AssignUtf8("P006");
  discount->NDfMei.AssignUtf8("値引");
  doc_->UpdateRowUsed(1);
  view_->ShowRows(-1);
  ProcessEvents();
  nuvclient::CNuvTbl2* grid = view_->detailGrid();
  const auto click = [&](const char* key, int32_t row) {
    int32_t l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(grid->GetCellRect(0, key, row, &l, &t, &r, &b));
    QTest::mouseClick(grid->widget(), Qt::LeftButton, {}, QPoint((l + r) / 2, (t + b) / 2));
    ProcessEvents();
  };
  const auto unit = [&](int32_t row) {
    const com::Variant value = grid->GetCellValue(0, "TANI", row);
    return value.vt() == com::VT_BSTR ? value.bstr() : std::string();
  };
  click("SURYO", 0);  // a goods line keeps its unit
  EXPECT_EQ(unit(0), "");
  click("SURYO", 1);
  EXPECT_EQ(unit(1), j6360::DiscountCommand::kRateUnit);
  EXPECT_TRUE(Boxes().empty());
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  ASSERT_TRUE(mainFrame_->widget()->grab().save(
      QString::fromStdString(std::string(NUVO_TEST_OUTPUT_DIR) + "/j6360-discount-unit.png")));
}

}  // namespace slip_questions
