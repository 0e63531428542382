// The checks an order slip passes before it is written, as tables of cases at the edges of the
// masters' validity periods (OrderMasters.h), and the header row it is stored with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrderMasters.h"
#include "platform/com/Currency.h"
#include "server/framework/ErrorText.h"
#include "server/framework/PJManager.h"
#include "server/framework/StepFailure.h"
#include "server/order/common/OrderCall.h"
#include "server/order/regist/NJucRegistHeaderRow.h"
#include "server/order/regist/NJucRegistMasterChecks.h"
#include "server/order/regist/NJucRegistNumbering.h"

namespace {

using njuc_test::Column;
using njuc_test::I2;
using njuc_test::I4;
using njuc_test::kIntroduced;
using njuc_test::kSlipDate;
using namespace nuvnjucregist;

// Builds client header and line rows in memory, hands them to the regist functions directly and
// compares the verdict or the built row with a table of cases. The database those functions work
// on and call_ are shared by the cases of a test, while gtest constructs a new fixture object for
// each test. Cases of the master checks stand alone; those of the header row build on the numbers
// drawn before them.
class OrderChecks : public njuc_test::OrderMastersTest {
 protected:
  // True when a slip of one header and one line passes the master checks. The columns given
  // replace or add to the defaults of ClientHeader and ClientLines, so two empty lists stand for
  // an ordinary slip. kind86 reaches only CheckMasters; the rows themselves are built with the
  // plain kind, 85.
  bool Masters(int16_t kind, std::vector<Column> header, std::vector<Column> line,
               bool kind86 = false) {
    ado::RecordsetPtr head = ClientHeader(kind, std::move(header));
    ado::RecordsetPtr lines = ClientLines(kind, {std::move(line)});
    framework::CPJManager projects;
    // Must come before CheckMasters, which is handed the projects gathered here from both header
    // and line. The manager is local, so one case's projects can't reach the next.
    regist::LoadSlipProjects(call_, projects, *head, *lines);
    return regist::CheckMasters(call_, projects, *head, *lines, kind86);
  }

  std::string context_;
  framework::ErrorText errorText_;
  // Constructed from the two members above, and members are initialised in declaration order, so
  // it has to stay below them.
  OrderCall call_{context_, errorText_};
};

TEST_F(OrderChecks, SlipDateFromTheIntroductionDateOn) {
  EXPECT_TRUE(regist::CheckSlipDate(call_, kIntroduced));
  EXPECT_TRUE(regist::CheckSlipDate(call_, kSlipDate));
  // The lower bound is inclusive: the introduction date itself passes and the value one below it
  // is refused.
  EXPECT_FALSE(regist::CheckSlipDate(call_, kIntroduced - 1));
}

// Periods include their first day and exclude their last: customer 1005, whose class period starts
// on the slip date, passes, and 1004, whose period ends on it, fails.
TEST_F(OrderChecks, MastersValidAtTheSlipDate) {
  struct Case {
    const char* name;
    int16_t kind;
    std::vector<Column> header;
    std::vector<Column> line;
    bool kind86;
    bool valid;
  };
  // Most rows change one thing against the two ordinary slips on top, so a refusal points at that
  // column. Several come in pairs that show where a check stops: 1004 is refused as customer but
  // accepted as delivery customer, product 599 is refused on a goods line but accepted with
  // NJucdMkbn 7, and supplier 0 passes only for kind86 or with an NJuchNMithID.
  const std::vector<Case> cases = {
      {"ordinary order received", 80, {}, {}, false, true},
      {"ordinary purchase order", 85, {}, {}, false, true},
      {"unknown customer", 80, {{"NJuchLink1OldID", I4(1999)}}, {}, false, false},
      {"billing customer ends on the slip date",
       80,
       {{"NJuchLink1OldID", I4(1002)}},
       {},
       false,
       false},
      {"class period ends on the slip date", 80, {{"NJuchLink1OldID", I4(1004)}}, {}, false, false},
      {"class period starts on the slip date",
       80,
       {{"NJuchLink1OldID", I4(1005)}},
       {},
       false,
       true},
      {"staff period ends on the slip date", 80, {{"NJuchLink1OldID", I4(1006)}}, {}, false, false},
      {"supplier's class period ends on it", 85, {{"NJuchLink1OldID", I4(2004)}}, {}, false, false},
      {"no supplier", 85, {{"NJuchLink1OldID", I4(0)}}, {}, false, false},
      {"no supplier, second purchase kind", 85, {{"NJuchLink1OldID", I4(0)}}, {}, true, true},
      {"no supplier, made from an estimate",
       85,
       {{"NJuchLink1OldID", I4(0)}, {"NJuchNMithID", I4(9)}},
       {},
       false,
       true},
      {"no staff", 80, {{"NJuchTanOldID", I4(0)}}, {}, false, false},
      {"unknown department", 80, {{"NJuchBmnOldID", I4(999)}}, {}, false, false},
      {"delivery customer", 80, {{"NJuchCykOldID", I4(1004)}}, {}, false, true},
      {"unknown delivery customer", 80, {{"NJuchCykOldID", I4(1999)}}, {}, false, false},
      {"running projects",
       80,
       {{"NJuchPj2ID", I4(1)}, {"NJuchPj3ID", I4(1)}},
       {{"NJucdPj1ID", I4(1)}},
       false,
       true},
      {"project starting the day after", 80, {{"NJuchPj3ID", I4(2)}}, {}, false, false},
      {"project ending on the slip date", 80, {{"NJuchPj2ID", I4(3)}}, {}, false, false},
      {"line project ending on the slip date", 80, {}, {{"NJucdPj2ID", I4(3)}}, false, false},
      {"a NULL project names none", 80, {{"NJuchPj2ID", com::Variant::Null()}}, {}, false, true},
      {"unknown product", 80, {}, {{"NJucdNSmsmOldID", I4(599)}}, false, false},
      {"product class period ends on it", 80, {}, {{"NJucdNSmsmOldID", I4(503)}}, false, false},
      {"product of kind 4 has no class periods",
       80,
       {},
       {{"NJucdNSmsmOldID", I4(504)}},
       false,
       true},
      {"tax line with an unknown product",
       80,
       {},
       {{"NJucdMkbn", I2(7)}, {"NJucdNSmsmOldID", I4(599)}},
       false,
       true},
      {"goods line in an unknown warehouse", 80, {}, {{"NJucdNEmsSoOldID", I4(199)}}, false, false},
      {"other line kinds name no warehouse",
       80,
       {},
       {{"NJucdMkbn", I2(4)}, {"NJucdNEmsSoOldID", I4(199)}},
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // EXPECT rather than ASSERT, so one wrong verdict doesn't hide the cases after it.
    EXPECT_EQ(Masters(c.kind, c.header, c.line, c.kind86), c.valid);
  }
}

TEST_F(OrderChecks, HeaderRecordNumbersStampsAndDefaults) {
  struct Case {
    const char* name;
    int16_t kind;
    bool kind86;
    bool updateNumber;
    std::vector<Column> header;
    int32_t number;          // NJuchDenno stored
    int16_t conditionClass;  // NJuchConditionClass stored
    int32_t series;          // the kind's numbering series afterwards
  };
  // The order of the rows matters, since the series carries over. Kind 80 draws 1, then 2; its own
  // number 123 leaves the series at 2 until updateNumber raises it to 123. Kind 85 counts
  // separately and stands at 1, where the kind86 row, stored with number 0, leaves it.
  const std::vector<Case> cases = {
      {"order received draws a number, needs approval", 80, false, false, {}, 1, 0, 1},
      {"and the next", 80, false, false, {}, 2, 0, 2},
      {"purchase order needs none", 85, false, false, {}, 1, 1, 1},
      {"own number kept", 80, false, false, {{"NJuchDenno", I4(123)}}, 123, 0, 2},
      {"own number recorded", 80, false, true, {{"NJuchDenno", I4(123)}}, 123, 0, 123},
      {"second kind draws none", 85, true, false, {}, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr client = ClientHeader(c.kind, c.header);
    // Check date and user come from the client here and must not survive: the built row holds 0
    // and an empty string. The NULLs set below must turn into zero and empty text, while NJuchInt2
    // shows that an ordinary value is carried over.
    client->SetValue("NJuchCheckDate", I4(20240511));
    client->SetValue("NJuchCheckUserID", com::Variant("forged"));
    client->SetValue("NJuchMoney1", com::Variant::Null());
    client->SetValue("NJuchChar1", com::Variant::Null());
    client->SetValue("NJuchInt2", I4(7));
    client->Update();
    // Positional initialisation, so the order must match the struct. User, program and vendor type
    // are expected in the built row as given here.
    regist::HeaderRecordInput input{c.kind, c.updateNumber, "J5240", 3, c.kind86, "tanaka"};
    const ado::RecordsetPtr built = regist::BuildHeaderRecord(call_, input, *client);
    built->MoveFirst();
    EXPECT_EQ(built->RecordCount(), 1);
    EXPECT_EQ(built->GetValue("NJuchDenno").i4(), c.number);
    EXPECT_EQ(built->GetValue("NJuchConditionClass").i2(), c.conditionClass);
    EXPECT_EQ(built->GetValue("NJuchDkbn").i2(), c.kind);
    EXPECT_EQ(built->GetValue("NJuchInputUserID").bstr(), "tanaka");
    EXPECT_EQ(built->GetValue("NJuchProgramClass").bstr(), "J5240");
    EXPECT_EQ(built->GetValue("NJuchVendorType").i2(), 3);
    EXPECT_EQ(built->GetValue("NJuchCheckDate").i4(), 0);
    EXPECT_EQ(built->GetValue("NJuchCheckUserID").bstr(), "");
    EXPECT_EQ(built->GetValue("NJuchMoney1").cy(), com::Currency());
    EXPECT_EQ(built->GetValue("NJuchChar1").bstr(), "");
    EXPECT_EQ(built->GetValue("NJuchInt2").i4(), 7);
    EXPECT_EQ(built->GetValue("NJuchInt1").i4(), 0);
    // Passing false only looks at the next number. Were it to draw one, the second case would be
    // stored with 3 instead of 2.
    EXPECT_EQ(regist::GetNewDenno(call_, c.kind, false), c.series + 1);
  }
}

}  // namespace
