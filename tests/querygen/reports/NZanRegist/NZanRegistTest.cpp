// The balance carry-over table texts: the remove statement for any side, and the processing
// query per side with its carry-over date, validity date and code range inside the join.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/com/ErrorInfo.h"
#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/common/ClassChecks.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qreports_test {
namespace {

using nuvqgenhan::INUVONZanRegist;
using qgen_test::ConditionRow;
using qgen_test::Fill;

constexpr char kNZanRegistCustomers[] =
    "SELECT NTMSM_BASE.NTmsmTcdID AS MstID, NTMSM_BASE.NTmsmOldID AS MstOldID, "
    "NTMSM_BASE.NTmsmTcd AS MstCode, ISNULL(NZAN_BASE.NZanZan1, 0) AS Zandaka FROM NTmsm "
    "NTMSM_BASE LEFT OUTER JOIN NZan NZAN_BASE ON (NTMSM_BASE.NTmsmOldID = "
    "NZAN_BASE.NZanMstOldID) ";
constexpr char kNZanRegistSuppliers[] =
    "SELECT NRMSM_BASE.NRmsmRcdID AS MstID, NRMSM_BASE.NRmsmOldID AS MstOldID, "
    "NRMSM_BASE.NRmsmRcd AS MstCode, ISNULL(NZAN_BASE.%s, 0) AS Zandaka FROM NRmsm "
    "NRMSM_BASE LEFT OUTER JOIN NZan NZAN_BASE ON (NRMSM_BASE.NRmsmOldID = "
    "NZAN_BASE.NZanMstOldID) ";

class NZanRegist : public qgen_test::QueryClassTest<INUVONZanRegist> {
 protected:
  NZanRegist() : QueryClassTest(nuvqgenhan::kProgIdNUVONZanRegist) {}

  static ConditionRow Plain(int16_t dkbn) {
    return ConditionRow()
        .Short("sh_dkbn", dkbn)
        .Long("sh_contangodate", 20240331)
        .Long("sh_stddate", 20240401)
        .Text("sh_codeto", "")
        .Text("sh_codefrom", "");
  }

  std::string Proc(const ConditionRow& row) {
    const ado::RecordsetPtr rs = row.Build();
    EXPECT_EQ(query()->SetGetProcCondition(rs.get()), com::S_OK);
    return Text();
  }
};

TEST_F(NZanRegist, IsRegisteredUnderBothProgIds) {
  qgen_test::ExpectRegistered({nuvqgenhan::kClsidNUVONZanRegist, nullptr, "NUVODA.NUVONZanRegist.1",
                               "NUVODA.NUVONZanRegist", "NUVO NZanRegist Class"});
}

TEST_F(NZanRegist, RemovesTheBalancesOfOneSide) {
  for (const int16_t side :
       {int16_t{2}, int16_t{0}, int16_t{-1}, int16_t{32767}, int16_t{-32768}}) {
    SCOPED_TRACE(side);
    ASSERT_EQ(query()->SetRemoveCondition(side), com::S_OK);
    EXPECT_EQ(Text(), Fill("DELETE NZan WHERE ( NZanDkbn = %d ) ", {std::to_string(side)}));
  }
}

TEST_F(NZanRegist, ListsEveryPartyRowWithItsBalance) {
  const std::string customerOn =
      "AND ( NZAN_BASE.NZanDkbn = 2 ) AND ( NZAN_BASE.NZanDate = 20240331 ) AND ( "
      "NTMSM_BASE.NTmsmStartDate <= 20240401 ) AND ( NTMSM_BASE.NTmsmEndDate > 20240401 ) ";
  const std::string supplierOn =
      "AND ( NZAN_BASE.NZanDkbn = 0 ) AND ( NZAN_BASE.NZanDate = 20240331 ) AND ( "
      "NRMSM_BASE.NRmsmStartDate <= 20240401 ) AND ( NRMSM_BASE.NRmsmEndDate > 20240401 ) ";
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string text;
  };
  const Row rows[] = {
      {"customers", Plain(2), std::string(kNZanRegistCustomers) + customerOn},
      {"suppliers, account subject 1", Plain(1),
       Fill(kNZanRegistSuppliers, {"NZanZan2"}) + supplierOn},
      {"suppliers, account subject 0", Plain(0),
       Fill(kNZanRegistSuppliers, {"NZanZan1"}) + supplierOn},
      {"a code range", Plain(2).Text("sh_codefrom", "C1").Text("sh_codeto", "C5"),
       std::string(kNZanRegistCustomers) + customerOn +
           "AND ( NTMSM_BASE.NTmsmTcd BETWEEN 'C1' AND 'C5' ) "},
      {"a lower bound only", Plain(0).Text("sh_codefrom", "S1"),
       Fill(kNZanRegistSuppliers, {"NZanZan1"}) + supplierOn +
           "AND ( NRMSM_BASE.NRmsmRcd >= 'S1' ) "},
      {"carry-over date 0", Plain(2).Long("sh_contangodate", 0),
       std::string(kNZanRegistCustomers) +
           "AND ( NZAN_BASE.NZanDkbn = 2 ) AND ( NZAN_BASE.NZanDate = 0 ) AND ( "
           "NTMSM_BASE.NTmsmStartDate <= 20240401 ) AND ( NTMSM_BASE.NTmsmEndDate > 20240401 ) "},
      {"a 4-byte side is taken as 16 bits", Plain(0).Long("sh_dkbn", 65538),
       std::string(kNZanRegistCustomers) + customerOn},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Proc(r.condition), r.text);
  }
}

TEST_F(NZanRegist, CodeTextsStayLiterals) {
  const auto shape = [&](const std::string& value) {
    return qgen::StatementShape(
        Proc(Plain(1).Text("sh_codefrom", value).Text("sh_codeto", value + "z")));
  };
  const std::string plain = shape("a");
  for (const std::string& hostile :
       {std::string("'; DELETE NZan; --"), std::string("%s%n%d"), std::string("\r\n'\t")}) {
    SCOPED_TRACE(hostile);
    EXPECT_EQ(shape(hostile), plain);
  }
}

TEST_F(NZanRegist, AFailedCallKeepsTheStoredText) {
  ASSERT_EQ(query()->SetRemoveCondition(2), com::S_OK);
  const std::string stored = Text();
  struct Row {
    const char* name;
    std::optional<ConditionRow> condition;
    com::HRESULT hr;
  };
  const Row rows[] = {
      {"null recordset", std::nullopt, com::E_POINTER},
      {"no sh_dkbn", Plain(2).Without("sh_dkbn"), com::ADO_E_ITEMNOTFOUND},
      {"no sh_stddate", Plain(0).Without("sh_stddate"), com::ADO_E_ITEMNOTFOUND},
      {"no sh_codefrom", Plain(1).Without("sh_codefrom"), com::ADO_E_ITEMNOTFOUND},
      // Another side names no party master; nothing more is read.
      {"another side", ConditionRow().Short("sh_dkbn", 3), com::E_INVALIDARG},
      {"a negative side", ConditionRow().Short("sh_dkbn", -1), com::E_INVALIDARG},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const ado::RecordsetPtr rs = r.condition ? r.condition->Build() : nullptr;
    qgen_test::ExpectFailureKeepsText(
        query(), nuvqgenhan::kProgIdNUVONZanRegist,
        [&] { return query()->SetGetProcCondition(rs.get()); }, r.hr);
    EXPECT_EQ(Text(), stored);
  }
  ASSERT_EQ(query()->SetRemoveCondition(0), com::S_OK);
  EXPECT_EQ(query()->Clear(), com::S_OK);
  EXPECT_EQ(Text(), "");
}

}  // namespace
}  // namespace qreports_test
