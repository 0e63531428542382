// The monthly trend text.
#include <string>
#include <vector>

#include "platform/com/ErrorInfo.h"
#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/builder/MonthlyJoinsGolden.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qmonthly_test {
namespace {

using qgen_test::ConditionRow;
using qgen_test::KeyJoins;

class MonthlyTrend : public qgen_test::QueryClassTest<nuvqgenhan::INUVOMonthly> {
 protected:
  MonthlyTrend() : QueryClassTest(nuvqgenhan::kProgIdNUVOMonthly) {}

  com::HRESULT Set(int16_t side, const ConditionRow& selection, const ConditionRow& items) {
    const ado::RecordsetPtr a = selection.Build();
    const ado::RecordsetPtr b = items.Build();
    return query()->SetCondition(side, a.get(), b.get());
  }
};

// A selection: keys 1 to 3, the period, the master date; no code ranges.
ConditionRow Selection(int16_t key1, int16_t key2, int16_t key3, int32_t startYm, int32_t endYm) {
  ConditionRow row;
  row.Short("sh_kmk", 0)
      .Long("sh_endmasterdate", 20250331)
      .Short("sh_customertotal", 0)
      .Short("sh_vendortotal", 0)
      .Short("sh_betusyukei_type", key3)
      .Short("sh_goto_type", key1)
      .Short("sh_betu_type", key2)
      .Long("sh_endym", endYm)
      .Long("sh_startym", startYm)
      .Long("sh_endymex", 0)
      .Long("sh_startymex", 0)
      .Text("sh_hani1to_type", "")
      .Text("sh_hani1from_type", "")
      .Text("sh_hani2to_type", "")
      .Text("sh_hani2from_type", "");
  return row;
}

// The report's item settings: no ratio shown.
ConditionRow TrendItems() {
  ConditionRow row;
  row.Short("sh_item_proceeedratio", 0).Short("sh_item_moneyratio", 0).Short("sh_item_suuratio", 0);
  return row;
}

constexpr char kOuter[] =
    "SELECT NMON.Key1ID, NMON.Key1Code, NMON.Key2ID, NMON.Key2Code, NMON.Key3ID, NMON.Key3Code, "
    "NMON.sketa, NMON.Ym, NMON.Uris, NMON.Urig, NMON.Uria, NMON.Urij, NMON.Uriz FROM ( ";
constexpr char kBillingSum[] =
    "SELECT NMON_SUM.Key1ID, MIN( NMON_SUM.Key1Code ) AS Key1Code, NMON_SUM.Key2ID, MIN( "
    "NMON_SUM.Key2Code ) AS Key2Code, NMON_SUM.Key3ID, MIN( NMON_SUM.Key3Code ) AS Key3Code, "
    "NMON_SUM.Ym, MAX( sketa ) AS sketa, SUM( NMON_SUM.Uris ) AS Uris, SUM( NMON_SUM.Urig ) AS "
    "Urig, SUM( NMON_SUM.Uria ) AS Uria, SUM( NMON_SUM.Urij ) AS Urij, SUM( NMON_SUM.Uriz ) AS "
    "Uriz FROM ( ";
constexpr char kBillingTail[] =
    ") NMON_SUM GROUP BY NMON_SUM.Key1ID, NMON_SUM.Key2ID, NMON_SUM.Key3ID, NMON_SUM.Ym ";
constexpr char kTrendTail[] =
    ") NMON ORDER BY NMON.Key1Code, NMON.Key2Code, NMON.Key3Code, NMON.Ym ";

// The inner select of six key columns and the quantity places, up to its FROM.
std::string Inner(const std::string& k1Id, const std::string& k1Code, const std::string& k2Id,
                  const std::string& k2Code, const std::string& k3Id, const std::string& k3Code,
                  const std::string& places) {
  return qgen_test::Fill(
      "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS Key3ID, %s AS "
      "Key3Code, NMON_BASE.NMonYm AS Ym, %s AS sketa, NMON_BASE.NMonXuris AS Uris, "
      "NMON_BASE.NMonXurig AS Urig, NMON_BASE.NMonXuria AS Uria, NMON_BASE.NMonXurij AS Urij, "
      "NMON_BASE.NMonXuriz AS Uriz FROM NMon NMON_BASE ",
      {k1Id, k1Code, k2Id, k2Code, k3Id, k3Code, places});
}

const std::string kTrendId = "NMON_BASE.NMonOldID";
const std::string kId2 = "NMON_BASE.NMonOldID2";

struct TrendCase {
  const char* name;
  int16_t side;
  ConditionRow selection;
  ConditionRow items;
  std::string text;
};

TEST_F(MonthlyTrend, WritesTheTrendOfEachSideBasisAndKey) {
  const std::string customerKeys =
      Inner("SOSHIKI_BASE.SoshikiOldID", "SOSHIKI_BASE.SoshikiCode", "EMPLOYEE_BASE.EmployeeOldID",
            "EMPLOYEE_BASE.EmployeeCode", "NTMSM_BASE.NTmsmOldID", "NTMSM_BASE.NTmsmTcd", "0");
  const std::vector<TrendCase> cases = {
      {"sales by customer, a fiscal year from April, a department code range", 2,
       Selection(3, 4, 17, 202404, 202503)
           .Without("sh_kmk")
           .Without("sh_vendortotal")
           .Text("sh_hani1from_type", "100")
           .Text("sh_hani1to_type", "199"),
       TrendItems().Without("sh_item_moneyratio").Without("sh_item_suuratio"),
       kOuter + customerKeys + KeyJoins(17, kTrendId, kTrendId, "20250331") +
           "WHERE ( NMON_BASE.NMonKkbn = 2 ) AND ( NMON_BASE.NMonDkbn = 10 ) AND ( "
           "NMON_BASE.NMonYm BETWEEN 202404 AND 202503 ) AND ( SOSHIKI_BASE.SoshikiCode BETWEEN "
           "'100' AND '199' ) " +
           kTrendTail},
      {"sales on the billing-party basis with the ratio: a year across the year end against "
       "the year before",
       2,
       Selection(3, 4, 17, 202410, 202509)
           .Short("sh_customertotal", 1)
           .Long("sh_startymex", 202310)
           .Long("sh_endymex", 202409)
           .Text("sh_hani2to_type", "0100"),
       TrendItems().Long("sh_item_proceeedratio", 1),
       kOuter + std::string(kBillingSum) + customerKeys + KeyJoins(17, kTrendId, kId2, "20250331") +
           "WHERE ( NMON_BASE.NMonKkbn = 2 ) AND ( NMON_BASE.NMonDkbn = 10 ) AND ( ( "
           "NMON_BASE.NMonYm BETWEEN 202410 AND 202509 ) OR ( NMON_BASE.NMonYm BETWEEN 202310 "
           "AND 202409 ) ) AND ( EMPLOYEE_BASE.EmployeeCode <= '0100' ) " +
           kBillingTail + kTrendTail},
      {"purchases on account kind 1 by supplier class on the billing-party basis, the ratio "
       "counted by the low 16 bits",
       1,
       Selection(9, 21, 9, 202411, 202502)
           .Short("sh_kmk", 1)
           .Long("sh_vendortotal", 1)
           .Long("sh_startymex", 202311)
           .Long("sh_endymex", 202402)
           .Without("sh_customertotal"),
       TrendItems().Long("sh_item_moneyratio", 65537).Without("sh_item_proceeedratio"),
       kOuter + std::string(kBillingSum) +
           Inner("NEMS_BASE_R2.NEmsOldID", "NEMS_BASE_R2.NEmsCode", "0", "''",
                 "NEMS_BASE_R2.NEmsOldID", "NEMS_BASE_R2.NEmsCode", "0") +
           KeyJoins(9, kTrendId, kId2, "20250331") +
           "WHERE ( NMON_BASE.NMonKkbn = 1 ) AND ( NMON_BASE.NMonDkbn = 35 ) AND ( ( "
           "NMON_BASE.NMonYm BETWEEN 202411 AND 202502 ) OR ( NMON_BASE.NMonYm BETWEEN 202311 "
           "AND 202402 ) ) " +
           kBillingTail + kTrendTail},
      {"products with the quantity ratio: a one-month period, places of the product, a code "
       "range on no key",
       2, Selection(11, 21, 20, 202501, 202501).Text("sh_hani2from_type", "A"),
       TrendItems().Short("sh_item_suuratio", 1),
       kOuter +
           Inner("NEMS_BASE_S1.NEmsOldID", "NEMS_BASE_S1.NEmsCode", "0", "''",
                 "NSMSM_BASE.NSmsmOldID", "NSMSM_BASE.NSmsmScd", "NSMSM_BASE.NSmsmSketa") +
           KeyJoins(20, kTrendId, kTrendId, "20250331") +
           "WHERE ( NMON_BASE.NMonKkbn = 2 ) AND ( NMON_BASE.NMonDkbn = 20 ) AND ( ( "
           "NMON_BASE.NMonYm = 202501 ) ) AND ( '' >= 'A' ) " +
           kTrendTail},
      {"a product class without any ratio; the period open at its start", 2,
       Selection(12, 21, 12, 0, 202503), TrendItems(),
       kOuter +
           Inner("NEMS_BASE_S2.NEmsOldID", "NEMS_BASE_S2.NEmsCode", "0", "''",
                 "NEMS_BASE_S2.NEmsOldID", "NEMS_BASE_S2.NEmsCode", "0") +
           KeyJoins(12, kTrendId, kTrendId, "20250331") +
           "WHERE ( NMON_BASE.NMonKkbn = 2 ) AND ( NMON_BASE.NMonDkbn = 42 ) AND ( "
           "NMON_BASE.NMonYm <= 202503 ) " +
           kTrendTail},
      {"a key 3 that is no key: data kind 0 and no joins", 0, Selection(2, 19, 15, 202404, 0),
       TrendItems(),
       kOuter + Inner("0", "''", "0", "''", "0", "''", "0") +
           "WHERE ( NMON_BASE.NMonKkbn = 0 ) AND ( NMON_BASE.NMonDkbn = 0 ) AND ( "
           "NMON_BASE.NMonYm >= 202404 ) " +
           kTrendTail},
  };
  for (const TrendCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Set(c.side, c.selection, c.items), com::S_OK) << com::GetErrorInfo()->description;
    EXPECT_EQ(Text(), c.text);
  }
}

TEST_F(MonthlyTrend, ReadsOnlyTheFieldsOfItsSideAndFailsKeepingTheText) {
  ASSERT_EQ(Set(2, Selection(0, 0, 17, 202404, 202503), TrendItems()), com::S_OK);
  const std::string kept = Text();
  struct Failure {
    const char* name;
    int16_t side;
    ConditionRow selection;
    ConditionRow items;
    com::HRESULT hr;
  };
  const Failure failures[] = {
      {"sh_kmk on the purchase side", 0, Selection(0, 0, 17, 0, 0).Without("sh_kmk"), TrendItems(),
       com::ADO_E_ITEMNOTFOUND},
      {"the quantity ratio of a product key", 2, Selection(0, 0, 20, 0, 0),
       TrendItems().Without("sh_item_suuratio"), com::ADO_E_ITEMNOTFOUND},
      {"the comparison period when the ratio is shown", 2,
       Selection(0, 0, 17, 0, 0).Without("sh_startymex"),
       TrendItems().Short("sh_item_proceeedratio", 1), com::ADO_E_ITEMNOTFOUND},
      {"a code bound", 2, Selection(0, 0, 17, 0, 0).Without("sh_hani2from_type"), TrendItems(),
       com::ADO_E_ITEMNOTFOUND},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Set(f.side, f.selection, f.items), f.hr);
    EXPECT_EQ(Text(), kept);
  }
  const ado::RecordsetPtr selection = Selection(0, 0, 17, 0, 0).Build();
  const ado::RecordsetPtr items = TrendItems().Build();
  EXPECT_EQ(query()->SetCondition(2, selection.get(), nullptr), com::E_POINTER);
  EXPECT_EQ(query()->SetCondition(2, nullptr, items.get()), com::E_POINTER);
  EXPECT_EQ(query()->SetCondition(0, nullptr, items.get()), com::E_POINTER);
  EXPECT_EQ(Text(), kept);

  // What the other side reads need not be there; a comparison period not needed is not read.
  const TrendCase reads[] = {
      {"sales: no sh_kmk, sh_vendortotal, sh_item_moneyratio or comparison period", 2,
       Selection(0, 0, 17, 0, 0)
           .Without("sh_kmk")
           .Without("sh_vendortotal")
           .Without("sh_startymex")
           .Without("sh_endymex"),
       TrendItems().Without("sh_item_moneyratio").Without("sh_item_suuratio"), ""},
      {"purchases: no sh_customertotal or sh_item_proceeedratio", 0,
       Selection(0, 0, 18, 0, 0).Without("sh_customertotal"),
       TrendItems().Without("sh_item_proceeedratio"), ""},
  };
  for (const TrendCase& c : reads) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Set(c.side, c.selection, c.items), com::S_OK);
  }
}

TEST_F(MonthlyTrend, CodeBoundsStayLiterals) {
  const std::string benign = [&] {
    EXPECT_EQ(
        Set(2,
            Selection(0, 1, 17, 0, 0).Text("sh_hani1from_type", "x").Text("sh_hani2to_type", "x"),
            TrendItems()),
        com::S_OK);
    return qgen::StatementShape(Text());
  }();
  for (const qgen_test::HostileText& h : qgen_test::HostileTexts()) {
    SCOPED_TRACE(h.name);
    const ConditionRow selection = Selection(0, 1, 17, 0, 0)
                                       .Text("sh_hani1from_type", h.value)
                                       .Text("sh_hani2to_type", h.value);
    if (!h.literal) {
      const std::string kept = Text();
      EXPECT_EQ(Set(2, selection, TrendItems()), com::E_INVALIDARG);
      EXPECT_EQ(Text(), kept);
      continue;
    }
    ASSERT_EQ(Set(2, selection, TrendItems()), com::S_OK);
    const std::string text = Text();
    EXPECT_EQ(qgen::StatementShape(text), benign);
    EXPECT_NE(text.find("( SOSHIKI_BASE.SoshikiCode >= '" + *h.literal + "' ) "),
              std::string::npos);
    EXPECT_NE(text.find("( EMPLOYEE_BASE.EmployeeCode <= '" + *h.literal + "' ) "),
              std::string::npos);
  }
}

}  // namespace
}  // namespace qmonthly_test
