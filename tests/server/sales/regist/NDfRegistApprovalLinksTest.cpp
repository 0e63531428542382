// An approval's effect on the order and shipment slips a slip was made from, through the real
// order and shipment table components and the real program lock.
//
// Order received 1 (not approved): line 11 (10 ordered, 3 sold). Order received 2 (approved):
// line 21 (10 ordered, 3 sold). Shipment 7, made from order 1: line 71 (10 shipped, 4 invoiced,
// 2 delivered otherwise), line 11 of the order holding 6 shipped unsold.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NDfRegistFixture.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/win/Clock.h"
#include "server/framework/ProgramLock.h"
#include "server/framework/StepFailure.h"
#include "server/sales/common/SalesFailures.h"

namespace {

using ndfregist_test::Column;
using ndfregist_test::Cy;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;

// Each test stores orders, and where needed a shipment, then runs the linked-slip step for sales
// slip 100 and reads the result back from the tables. Direction -1 adds the slip's quantities to
// the linked lines and direction 0 takes them away again. The slip's header and lines are
// recordsets in memory; only the taking back of an order line also needs the slip's line stored in
// NDf.
class ApprovalLinks : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    InsertCompany();
    OrderHeader(1, 0);
    OrderLine(11, 1, 10, 3, 0);
    OrderHeader(2, 20240501);
    OrderLine(21, 2, 10, 3, 0);
    services_ = Services();
  }
  // An order counts as approved when its check date is not 0. That decides whether an
  // over-delivery may still change the ordered quantity.
  static void OrderHeader(int32_t id, int32_t approved) {
    Insert("NJuch", {{"NJuchID", I4(id)},
                     {"NJuchDkbn", I2(80)},
                     {"NJuchYmd1", I4(20240501)},
                     {"NJuchCheckDate", I4(approved)},
                     {"NJuchConditionClass", I2(1)},
                     {"NJuchNMithID", I4(0)},
                     {"NJuchTax", I2(0)}});
  }
  // Lines start open, with done flag and type 0, so a later 1 or 50 in the result comes from the
  // step under test.
  static void OrderLine(int32_t id, int32_t order, double ordered, double sold, double shipped) {
    Insert("NJucd", {{"NJucdID", I4(id)},
                     {"NJucdNHedID", I4(order)},
                     {"NJucdDkbn", I2(80)},
                     {"NJucdEda", I2(1)},
                     {"NJucdMkbn", I2(0)},
                     {"NJucdSketa", I2(0)},
                     {"NJucdNSmsmOldID", I4(5)},
                     {"NJucdNEmsSoOldID", I4(1)},
                     {"NJucdSuryo", Cy(ordered)},
                     {"NJucdRuikei", Cy(sold)},
                     {"NJucdHaraiRuikei", Cy(shipped)},
                     {"NJucdSumiFlg", I2(0)},
                     {"NJucdSumiFlgType", I2(0)},
                     {"NJucdIri", I2(0)},
                     {"NJucdHako", I2(0)}});
  }
  // The slip is made from an order or from a shipment; 0 means that link is not there. Its id 100
  // must agree with the one Apply passes.
  static ado::RecordsetPtr Header(int32_t order, int32_t shipment) {
    ado::RecordsetPtr header;
    EXPECT_EQ(nuvschema::MakeNDfhRecordset(header), com::S_OK);
    header->AddNew();
    header->SetValue("NDfhID", I4(100));
    header->SetValue("NDfhDkbn", I2(50));
    header->SetValue("NDfhNJuchID", I4(order));
    header->SetValue("NDfhNSykhID", I4(shipment));
    header->Update();
    return header;
  }
  // One line linked to an order line, a shipment line or both. An instruction of 3 closes the
  // order line even if less than ordered was delivered.
  static ado::RecordsetPtr Lines(int32_t orderLine, int32_t shipmentLine, double quantity,
                                 int16_t instruction = 0) {
    ado::RecordsetPtr rows;
    EXPECT_EQ(nuvschema::MakeNDfRecordset(rows), com::S_OK);
    rows->AddNew();
    rows->SetValue("NDfNJucdID", I4(orderLine));
    rows->SetValue("NDfNSykdID", I4(shipmentLine));
    rows->SetValue("NDfSuryo", Cy(quantity));
    rows->SetValue("NDfSiji", I2(instruction));
    rows->SetValue("NDfKu", I2(0));
    rows->SetValue("NDfSketa", I2(0));
    rows->SetValue("NDfIri", I2(0));
    rows->Update();
    return rows;
  }
  // "ordered/sold/shipped/done/type" of an order line.
  static std::string Order(int32_t line) {
    // Quantities are printed as whole numbers, which fits the quantities used here; a fraction
    // would be dropped from the text.
    const std::string where = " FROM NJucd WHERE NJucdID = " + std::to_string(line);
    const auto n = [&](const char* column) {
      return std::to_string(
          static_cast<int>(Value(std::string("SELECT ") + column + where).ToCy().ToDouble()));
    };
    const auto f = [&](const char* column) {
      return std::to_string(Value(std::string("SELECT ") + column + where).ToI2());
    };
    return n("NJucdSuryo") + "/" + n("NJucdRuikei") + "/" + n("NJucdHaraiRuikei") + "/" +
           f("NJucdSumiFlg") + "/" + f("NJucdSumiFlgType");
  }
  // Runs the step as a call from outside would and turns a StepFailure into its result code, so
  // that tests can compare codes. Other exceptions pass through and fail the test.
  com::HRESULT Apply(ado::Recordset& header, ado::Recordset& lines, int16_t direction) {
    regist::LinkedSlipRows worked;
    // The program lock is owned by the caller of a COM+ call.
    complus::ObjectContext caller;
    // The scope makes the caller's context current for the step. The context is declared first so
    // that it outlives the scope.
    complus::CallScope scope(caller);
    try {
      services_->ApplyApprovalToLinkedSlips(100, header, lines, direction, "J6361", 0, worked);
    } catch (const framework::StepFailure& failure) {
      return failure.hr();
    }
    return com::S_OK;
  }

  std::unique_ptr<ndfregist_test::RegistSteps> services_;
};

// The sold quantity starts at 3 of 10. Adding 4 gives 7 and leaves the line open, adding 7 reaches
// 10 and closes it with type 50, and adding 8 gives 11, which also raises the ordered quantity to
// 11. A closing line of 2 gives 5 and lowers the ordered quantity to 5. An approved order may not
// be changed, so there the same 8 is refused and nothing is written.
TEST_F(ApprovalLinks, OrderLinesTakeTheSlipsQuantitiesAndGiveThemBack) {
  struct Case {
    const char* name;
    int32_t order;
    int32_t line;
    double quantity;
    int16_t instruction;
    com::HRESULT result;
    std::string reflected;
  };
  const std::vector<Case> cases = {
      {"within the order", 1, 11, 4, 0, com::S_OK, "10/7/0/0/0"},
      {"exactly the rest", 1, 11, 7, 0, com::S_OK, "10/10/0/1/50"},
      {"over-delivery raises the ordered quantity", 1, 11, 8, 0, com::S_OK, "11/11/0/1/50"},
      {"a closing line sets it to what was delivered", 1, 11, 2, 3, com::S_OK, "5/5/0/1/50"},
      {"over-delivery on an approved order", 2, 21, 8, 0, NDFREG_E_DITL_INFO, "10/3/0/0/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both lines are made anew for each case, so that the quantities do not add up from one case
    // to the next.
    session().Prepare("DELETE FROM NJucd").Execute();
    OrderLine(11, 1, 10, 3, 0);
    OrderLine(21, 2, 10, 3, 0);
    const auto header = Header(c.order, 0);
    const auto lines = Lines(c.line, 0, c.quantity, c.instruction);
    EXPECT_EQ(Apply(*header, *lines, -1), c.result);
    EXPECT_EQ(Order(c.line), c.reflected);
    lines->MoveFirst();
    EXPECT_EQ(lines->GetValue("NDfSuryo").ToCy().ToDouble(), c.quantity) << "cursor kept";
  }
  // Taking a reflection back restores the line, by the slip's stored lines as its delete does.
  // The cases above kept images under the same slip id of lines made anew since: gone with them.
  session().Prepare("DELETE FROM NJucd").Execute();
  session().Prepare("DELETE FROM NJucdImage").Execute();
  OrderLine(11, 1, 10, 3, 0);
  // Direction 0 works from the slip's stored lines, so the slip needs one in NDf with the same
  // order line and quantity as the recordset.
  Insert("NDf", {{"NDfID", I4(1000)},
                 {"NDfNHedID", I4(100)},
                 {"NDfDkbn", I2(50)},
                 {"NDfMkbn", I2(0)},
                 {"NDfSketa", I2(0)},
                 {"NDfNJucdID", I4(11)},
                 {"NDfSuryo", Cy(4)}});
  const auto header = Header(1, 0);
  const auto lines = Lines(11, 0, 4);
  EXPECT_EQ(Apply(*header, *lines, -1), com::S_OK);
  EXPECT_EQ(Order(11), "10/7/0/0/0");
  // Taking the 4 back brings 7 down to the original 3.
  EXPECT_EQ(Apply(*header, *lines, 0), com::S_OK);
  EXPECT_EQ(Order(11), "10/3/0/0/0");
}

// One more unit would fit, as 3 + 1 is below 10, so the refusal comes from the done flag alone.
TEST_F(ApprovalLinks, DoneOrderLineWithoutShippedQuantityRefusesReflection) {
  session().Prepare("UPDATE NJucd SET NJucdSumiFlg = 1 WHERE NJucdID = 11").Execute();
  const auto header = Header(1, 0);
  const auto lines = Lines(11, 0, 1);
  EXPECT_EQ(Apply(*header, *lines, -1), NDFREG_E_DITL_INFO);
}

// The slip invoices 4 from the shipment. The shipment line goes from 4 to 8 invoiced, and with the
// 2 delivered otherwise reaches its 10 and is done. On the order line the same 4 move from shipped
// to sold: sold 0 becomes 4 and shipped 6 becomes 2, which leaves it open.
TEST_F(ApprovalLinks, ShipmentLinesThenTheShipmentsOrder) {
  session().Prepare("DELETE FROM NJucd WHERE NJucdID = 11").Execute();
  OrderLine(11, 1, 10, 0, 6);
  Insert("NSykh", {{"NSykhID", I4(7)},
                   {"NSykhDkbn", I2(25)},
                   {"NSykhNJuchID", I4(1)},
                   {"NSykhDenpEndDateFlg", I4(0)}});
  Insert("NSykd", {{"NSykdID", I4(71)},
                   {"NSykdNHedID", I4(7)},
                   {"NSykdDkbn", I2(25)},
                   {"NSykdEda", I2(1)},
                   {"NSykdMkbn", I2(0)},
                   {"NSykdSuryo", Cy(10)},
                   {"NSykdRuikei", Cy(4)},
                   {"NSykdRuikei2", Cy(2)},
                   {"NSykdSumiFlg", I2(0)}});
  // The slip's header names the shipment only; the order is linked through the shipment's header
  // and the slip's line.
  const auto header = Header(0, 7);
  const auto lines = Lines(11, 71, 4);
  EXPECT_EQ(Apply(*header, *lines, -1), com::S_OK);
  EXPECT_EQ(Value("SELECT NSykdSumiFlg FROM NSykd WHERE NSykdID = 71").ToI2(), 1);
  // The shipment's only line is done, so its header is marked as finished too.
  EXPECT_EQ(Value("SELECT NSykhDenpEndDateFlg FROM NSykh WHERE NSykhID = 7").ToI4(), 1);
  EXPECT_EQ(Order(11), "10/4/2/0/0");
  EXPECT_EQ(Apply(*header, *lines, -1), com::S_OK) << "a done shipment line is skipped";
  // Had the second call counted again, this would be 12.
  EXPECT_EQ(Value("SELECT NSykdRuikei FROM NSykd WHERE NSykdID = 71").ToCy().ToDouble(), 8);
  // Taking back has to reopen the done line as well as reduce its quantity from 8 to 4.
  EXPECT_EQ(Apply(*header, *lines, 0), com::S_OK);
  EXPECT_EQ(Value("SELECT NSykdSumiFlg FROM NSykd WHERE NSykdID = 71").ToI2(), 0);
  EXPECT_EQ(Value("SELECT NSykdRuikei FROM NSykd WHERE NSykdID = 71").ToCy().ToDouble(), 4);
}

// The step needs the order screen's program lock before it writes. While another user holds it,
// the call fails with the lock's own code after its retries, and the order line keeps its old
// quantities.
TEST_F(ApprovalLinks, OrderScreenLockedByAnotherUserRefusesAndWritesNothing) {
  SetServerDword("PlockRetryNum", 2);
  SetServerDword("PlockRetryInterval", 10);
  // The fake clock takes the place of the real one, so the waits between retries do not depend on
  // real time.
  auto clock = std::make_shared<win::FakeClock>();
  win::SetClock(clock);
  framework::CProgramLock holder;
  holder.SetOwner("suzuki", "J5240T");
  ASSERT_TRUE(holder.Lock());
  const auto header = Header(1, 0);
  const auto lines = Lines(11, 0, 4);
  EXPECT_EQ(Apply(*header, *lines, -1), NDFREG_E_PRG_LOCK);
  EXPECT_EQ(Order(11), "10/3/0/0/0");
  holder.Unlock();
  // The same recordsets are used again, which shows that the refused call left them fit for a
  // retry.
  EXPECT_EQ(Apply(*header, *lines, -1), com::S_OK) << "the lock is free again";
  EXPECT_EQ(Order(11), "10/7/0/0/0");
  // The clock is shared by the whole process, so it is put back before the next test.
  win::SetClock(nullptr);
}

}  // namespace
