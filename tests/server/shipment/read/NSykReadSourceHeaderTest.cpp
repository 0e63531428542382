// The header of a shipment slip taken over from an order-received slip or an estimate: the
// columns taken from the source and its masters at the shipment date, the refusals (no source,
// unreflected, finished order, project not started) and the header totals with their cap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../roads/RoadsFixture.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/read/NSykReadSourceHeader.h"

namespace {

using com::HRESULT;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::Shown;
using nsyk_test::Text;
using namespace nuvnsykregist;

class ShipmentSourceHeader : public nsyk_test::RoadsTest {
 protected:
  // Department 2 has the old ID 102, so a lookup by the wrong key would miss the row the slips
  // name. The blanks around 花子 matter too: the header is expected to show 佐藤 花子, with one blank
  // between the names and none at the end.
  void SetUp() override {
    RoadsTest::SetUp();
    Customer(1002, {{"NTmsmPersonLastName", Text("直送先")}, {"NTmsmPerson1stName", Text("倉庫")}});
    Insert("Employee", {{"EmployeeID", I4(2)},
                        {"EmployeeOldID", I4(2)},
                        {"EmployeeCode", Text("E2")},
                        {"EmployeeLastName", Text("佐藤")},
                        {"Employee1stName", Text(" 花子 ")},
                        {"EmployeeRealStartDate", I4(20200101)},
                        {"EmployeeRealEndDate", I4(nsyk_test::kOpen)}});
    Insert("Soshiki", {{"SoshikiID", I4(2)},
                       {"SoshikiOldID", I4(102)},
                       {"SoshikiCode", Text("S102")},
                       {"SoshikiName", Text("出荷部")},
                       {"SoshikiRealStartDate", I4(20200101)},
                       {"SoshikiRealEndDate", I4(nsyk_test::kOpen)}});
  }

  // Order 900 as a source: employee 2, department 102, direct delivery 1002, project 8, own items.
  static void SourceOrder(std::vector<nsyk_test::Column> more = {}) {
    // Columns in `more` are merged over these, so a test names just what differs: NJuchPj2ID 9
    // swaps project 8 for 9 and leaves staff, delivery and items as they are.
    std::vector<nsyk_test::Column> columns = {
        {"NJuchTanmei", Text("佐藤")}, {"NJuchTanOldID", I4(2)},      {"NJuchBmnOldID", I4(102)},
        {"NJuchCykOldID", I4(1002)},   {"NJuchTekmei", Text("急ぎ")}, {"NJuchPj2ID", I4(8)},
        {"NJuchPj3ID", I4(0)},         {"NJuchInt2", I4(7)},          {"NJuchMoney3", Cy("12.5")},
        {"NJuchChar1", Text("c1")},    {"NJuchVendorType", I2(3)}};
    Merge(columns, std::move(more));
    InsertOrder(columns);
  }
  static void SourceEstimate(std::vector<nsyk_test::Column> more = {}) {
    // Unlike the order, the estimate names project 8 in NMithPj3ID and leaves NMithPj2ID at 0, so
    // the two kinds together cover both project columns. It sets no delivery or remark.
    std::vector<nsyk_test::Column> columns = {
        {"NMithID", I4(700)},          {"NMithDkbn", I2(90)},         {"NMithDenno", I4(70)},
        {"NMithYmd1", I4(20240401)},   {"NMithTanmei", Text("佐藤")}, {"NMithTanOldID", I4(2)},
        {"NMithBmnOldID", I4(102)},    {"NMithPj2ID", I4(0)},         {"NMithPj3ID", I4(8)},
        {"NMithInt1", I4(4)},          {"NMithChar3", Text("e3")},    {"NMithVendorType", I2(5)},
        {"NMithConditionClass", I2(1)}};
    Merge(columns, std::move(more));
    Insert("NMith", columns);
  }

  // `result` stays -1 when the step fails before the fill returns, which matches neither 0 nor 1.
  // `H` reads the current row of `header` without a null check, so test `hr` before calling it.
  struct Built {
    HRESULT hr = com::S_OK;
    int32_t result = -1;
    ado::RecordsetPtr caller, header;
    std::string H(std::string_view field) const { return Shown(header->GetValue(field)); }
  };

  // The header step for `kind` over the caller's header changed by `more`.
  static Built Build(int16_t kind, std::vector<nsyk_test::Column> more) {
    Built built;
    built.caller = ClientHeader(std::move(more));
    // The lambda returns nothing, so a refusal raised inside it reaches the test through the
    // HRESULT of Run. A refusal that the fill merely reports comes back in `result` with S_OK.
    built.hr = Run([&](const ShipmentCall& call) {
      const read::SourceSlip source = read::ReadSourceSlip(call, kind, *built.caller);
      read::LoadSourceProjects(call, kind, source);
      // The result header starts empty and apart from the caller's, so a value found in it
      // afterwards was put there by the fill.
      EXPECT_EQ(nuvschema::MakeEmptyRecordset("NSykhResult", built.header), com::S_OK);
      built.result =
          read::FillHeaderFromSource(call, kind, *built.caller, *source.header, *built.header);
    });
    // `header` is still null when reading the source fails, and an empty ADO recordset has no
    // first row to move to.
    if (built.header && built.header->RecordCount() > 0)
      built.header->MoveFirst();
    return built;
  }
};

TEST_F(ShipmentSourceHeader, AnOrderGivesItsStaffDeliveryProjectsAndItems) {
  SourceOrder();
  // The caller sends values the takeover must not keep: the remark "old" gives way to the order's
  // 急ぎ, while the check date, check user, delete flag and end flag go back to 0 or blank.
  const Built built = Build(80, {{"NSykhNJuchID", I4(900)},
                                 {"NSykhTekmei", Text("old")},
                                 {"NSykhCheckDate", I4(20240501)},
                                 {"NSykhCheckUserID", Text("boss")},
                                 {"NSykhDeleteFlg", I2(1)},
                                 {"NSykhDenpEndDateFlg", I2(1)}});
  ASSERT_EQ(built.hr, com::S_OK) << nsyk_test::LastError();
  EXPECT_EQ(built.result, 0);
  // Old IDs are resolved through the masters into codes and names: 102 gives S102 and 出荷部, 1002
  // gives C1002, project 8 gives PJ8. Project 0 gives an empty code.
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"NSykhResult", "0"},
      {"NSykhNJuchID", "900"},
      {"NSykhLink1OldID", "1001"},
      {"NSykhYmd1", "20240510"},
      {"NSykhTanmei", "佐藤"},
      {"NSykhTekmei", "急ぎ"},
      {"NSykhTanOldID", "2"},
      {"NSykhEmployeeCode", "E2"},
      {"NSykhMatch2PersonName", "佐藤 花子"},
      {"NSykhBmnOldID", "102"},
      {"NSykhSoshikiCode", "S102"},
      {"NSykhSoshikiName", "出荷部"},
      {"NSykhCykOldID", "1002"},
      {"NSykhNTmsm3Tcd", "C1002"},
      {"NSykhMatch3PersonLastName", "直送先"},
      {"NSykhMatch3Person1stName", "倉庫"},
      {"NSykhPj2ID", "8"},
      {"NSykhPj2Code", "PJ8"},
      {"NSykhPj3ID", "0"},
      {"NSykhPj3Code", ""},
      {"NSykhInt2", "7"},
      {"NSykhMoney3", "12.5"},
      {"NSykhChar1", "c1"},
      {"NSykhVendorType", "3"},
      {"NSykhCheckDate", "0"},
      {"NSykhCheckUserID", ""},
      {"NSykhDeleteFlg", "0"},
      {"NSykhDenpEndDateFlg", "0"}};
  for (const auto& [field, value] : expected)
    EXPECT_EQ(built.H(field), value) << field;
}

TEST_F(ShipmentSourceHeader, AnEstimateClearsTheDeliveryAndTheRemark) {
  SourceEstimate();
  // The caller names delivery customer 1002, which the estimate lacks. The expected 0 and blank
  // code show that the old delivery is cleared rather than carried over.
  const Built built = Build(90, {{"NSykhNMithID", I4(700)},
                                 {"NSykhTekmei", Text("old")},
                                 {"NSykhCykOldID", I4(1002)},
                                 {"NSykhNTmsm3Tcd", Text("C1002")}});
  ASSERT_EQ(built.hr, com::S_OK) << nsyk_test::LastError();
  EXPECT_EQ(built.result, 0);
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"NSykhNMithID", "700"},      {"NSykhNJuchID", "0"},  {"NSykhTekmei", ""},
      {"NSykhCykOldID", "0"},       {"NSykhNTmsm3Tcd", ""}, {"NSykhTanOldID", "2"},
      {"NSykhSoshikiCode", "S102"}, {"NSykhPj3ID", "8"},    {"NSykhPj3Name", "橋梁"},
      {"NSykhInt1", "4"},           {"NSykhChar3", "e3"},   {"NSykhVendorType", "5"}};
  for (const auto& [field, value] : expected)
    EXPECT_EQ(built.H(field), value) << field;
}

TEST_F(ShipmentSourceHeader, MastersGoneAtTheShipmentDate) {
  // The employee and department left before the shipment date, the delivery customer too.
  Execute("UPDATE Employee SET EmployeeRealEndDate = 20240501 WHERE EmployeeOldID = 2");
  // An end date of 20240501 leaves the row invalid at the shipment date 20240510, although the
  // order still names its old ID.
  Execute("UPDATE Soshiki SET SoshikiRealEndDate = 20240501 WHERE SoshikiOldID = 102");
  Execute("UPDATE NTmsm SET NTmsmRealEndDate = 20240501 WHERE NTmsmOldID = 1002");
  SourceOrder();
  // E1 and S101 are the caller's own staff and department, and they stay, with IDs 1 and 101. The
  // delivery has no such fallback: code X is dropped and the ID becomes 0.
  const Built built = Build(80, {{"NSykhNJuchID", I4(900)},
                                 {"NSykhEmployeeCode", Text("E1")},
                                 {"NSykhSoshikiCode", Text("S101")},
                                 {"NSykhNTmsm3Tcd", Text("X")}});
  ASSERT_EQ(built.hr, com::S_OK) << nsyk_test::LastError();
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"NSykhTanOldID", "1"},       {"NSykhEmployeeCode", "E1"}, {"NSykhBmnOldID", "101"},
      {"NSykhSoshikiCode", "S101"}, {"NSykhCykOldID", "0"},      {"NSykhNTmsm3Tcd", ""}};
  for (const auto& [field, value] : expected)
    EXPECT_EQ(built.H(field), value) << field;
}

// These refusals are not errors: the call ends with S_OK, the fill returns 1, and the result row
// keeps the caller's columns with NSykhResult set to 1.
TEST_F(ShipmentSourceHeader, RefusedSlipsKeepTheCallersHeader) {
  struct Case {
    const char* name;
    std::vector<nsyk_test::Column> order;
    int32_t sourceId;
    const char* callerResult;  // the caller's row afterwards
  };
  // The last column separates two paths: a missing or finished order leaves the caller's row at 0,
  // while a project refusal writes 1 into that row as well.
  const std::vector<Case> cases = {
      {"no such order", {}, 901, "0"},
      {"finished order", {{"NJuchDenku", I2(1)}}, 900, "0"},
      {"project unknown", {{"NJuchPj3ID", I4(99)}}, 900, "1"},
      {"project from the next day", {{"NJuchPj2ID", I4(9)}}, 900, "1"}};
  // Project 9 starts one day too late. The +1 is plain integer addition on a yyyymmdd number, so
  // it yields a real date as long as kSlipDate is not the last day of a month.
  Insert("Pj", {{"PjID", I4(9)},
                {"PjCode", Text("PJ9")},
                {"PjStartDate", I4(nsyk_test::kSlipDate + 1)},
                {"PjEndDate", I4(nsyk_test::kOpen)}});
  for (const Case& c : cases) {
    // Order 900 is inserted anew in each round, so the previous one has to go first. Project 9 is
    // in another table and stays for all rounds.
    Execute("DELETE FROM NJuch");
    SourceOrder(c.order);
    const Built built = Build(
        80,
        {{"NSykhNJuchID", I4(c.sourceId)}, {"NSykhTekmei", Text("old")}, {"NSykhResult", I4(0)}});
    ASSERT_EQ(built.hr, com::S_OK) << c.name << nsyk_test::LastError();
    EXPECT_EQ(built.result, 1) << c.name;
    EXPECT_EQ(built.H("NSykhResult"), "1") << c.name;
    EXPECT_EQ(built.H("NSykhTekmei"), "old") << c.name;
    // 1 is the caller's employee; 2 would mean that the order's staff had been copied in spite of
    // the refusal.
    EXPECT_EQ(built.H("NSykhTanOldID"), "1") << c.name;
    built.caller->MoveFirst();
    EXPECT_EQ(Shown(built.caller->GetValue("NSykhResult")), c.callerResult) << c.name;
  }
}

TEST_F(ShipmentSourceHeader, ProjectStartingOnTheShipmentDateIsAccepted) {
  // A start equal to the slip date is the earliest accepted boundary seen from the refused next
  // day. The update has no WHERE, so it moves the start of all projects, including project 8 used
  // here.
  Execute("UPDATE Pj SET PjStartDate = " + std::to_string(nsyk_test::kSlipDate));
  SourceOrder({{"NJuchPj2ID", I4(0)}, {"NJuchPj3ID", I4(8)}});
  const Built built = Build(80, {{"NSykhNJuchID", I4(900)}});
  ASSERT_EQ(built.hr, com::S_OK) << nsyk_test::LastError();
  EXPECT_EQ(built.result, 0);
  EXPECT_EQ(built.H("NSykhPj3Code"), "PJ8");
}

// Condition class 0 ends the step with an error code and a message, unlike a missing or finished
// order, which gives S_OK and result 1. The header is not read here, as it may be null.
TEST_F(ShipmentSourceHeader, AnUnreflectedSourceIsRefusedWithItsMessage) {
  SourceOrder({{"NJuchConditionClass", I2(0)}});
  SourceEstimate({{"NMithConditionClass", I2(0)}});
  for (const auto& [kind, column, id] : {std::tuple{int16_t{80}, "NSykhNJuchID", 900},
                                         std::tuple{int16_t{90}, "NSykhNMithID", 700}}) {
    const Built built = Build(kind, {{column, I4(id)}});
    EXPECT_EQ(built.hr, NSYKREG_E_HEAD_INFO) << kind;
    EXPECT_EQ(nsyk_test::LastError(), "未反映登録の伝票からは入力できません。") << kind;
  }
}

// The totals are worked out from two recordsets alone, so no source slip or project row is set up.
class ShipmentHeaderTotals : public nsyk_test::RegistTest {};

TEST_F(ShipmentHeaderTotals, SumsGoodsTaxLinesAndInsideTaxWithinTheCap) {
  struct Case {
    const char* name;
    int16_t taxMethod;
    std::vector<std::vector<nsyk_test::Column>> lines;
    const char* kingaku1;
    const char* kingaku2;
    const char* kingaku3;
  };
  const auto goods = [](const char* amount, const char* inside) {
    return std::vector<nsyk_test::Column>{{"NSykdKingaku", Cy(amount)},
                                          {"NSykdUchizei", Cy(inside)}};
  };
  // Kind 7 marks a tax line, whose amount is in NSykdSotozei; a goods line has its amount in
  // NSykdKingaku and the tax inside it in NSykdUchizei.
  const auto tax = [](const char* amount) {
    return std::vector<nsyk_test::Column>{{"NSykdMkbn", I2(7)}, {"NSykdSotozei", Cy(amount)}};
  };
  const std::vector<Case> cases = {
      {"goods and a tax line",
       1,
       {goods("1000", "100"), goods("2000", "0"), tax("300")},
       "3000",
       "300",
       "100"},
      {"no tax method",
       4,
       {goods("1000", "100"), goods("2000", "0"), tax("300")},
       "3000",
       "0",
       "100"},
      {"over the cap", 1, {goods("9999999999", "0"), tax("1")}, "9999999999", "0", "0"},
      {"below the cap", 1, {goods("-9999999999", "5"), tax("-1")}, "-9999999999", "0", "0"},
      {"no line", 1, {}, "0", "0", "0"}};
  for (const Case& c : cases) {
    const ado::RecordsetPtr header = ClientHeader({{"NSykhTax", I2(c.taxMethod)}});
    const ado::RecordsetPtr lines = ClientLines();
    for (const auto& line : c.lines)
      AddLine(*lines, line);
    if (lines->RecordCount() > 0)
      lines->MoveFirst();
    header->MoveFirst();
    read::SumHeaderTotals(*header, *lines);
    EXPECT_EQ(Shown(header->GetValue("NSykhKingaku1")), c.kingaku1) << c.name;
    EXPECT_EQ(Shown(header->GetValue("NSykhKingaku2")), c.kingaku2) << c.name;
    EXPECT_EQ(Shown(header->GetValue("NSykhKingaku3")), c.kingaku3) << c.name;
    // The sum must leave the cursor on a row, not past the last one. An empty recordset is at its
    // end anyway, so it is exempt.
    if (lines->RecordCount() > 0) {
      EXPECT_FALSE(lines->IsEOF()) << c.name;
    }
  }
}

}  // namespace
