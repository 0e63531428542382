// The harness of the detail list tests: the built NuvQGenHan module registered in a fresh
// NUVO_HOME, NUVODA.NUVODetaileList.1 created by ProgID, one-row condition recordsets, and the
// join texts the lists append, written as the statements show them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qdetail_test {

using qgen_test::ConditionRow;
using qgen_test::kModulePath;

// How often `part` stands in `text`.
inline size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// A change of a list's sample condition and a fragment its text must hold `count` times (2 for
// each half of a list over current and archived slips, 0 for a fragment that must be absent).
struct Fragment {
  const char* name;
  std::function<void(ConditionRow&)> change;
  std::string fragment;
  size_t count;
};

// One method of the interface called with a condition recordset.
using ListCall = std::function<com::HRESULT(nuvqgenhan::INUVODetaileList*, ado::Recordset*)>;

class DetaileListTest : public qgen_test::QueryClassTest<nuvqgenhan::INUVODetaileList> {
 protected:
  DetaileListTest() : QueryClassTest(nuvqgenhan::kProgIdNUVODetaileList) {}

  nuvqgenhan::INUVODetaileList* list() { return query(); }

  // Each row: the sample row changed, the method called, the fragment counted.
  void ExpectFragments(const ConditionRow& sample, const ListCall& call,
                       std::span<const Fragment> rows) {
    for (const Fragment& row : rows) {
      SCOPED_TRACE(row.name);
      ConditionRow condition = sample;
      row.change(condition);
      const ado::RecordsetPtr c = condition.Build();
      ASSERT_EQ(call(list(), c.get()), com::S_OK);
      EXPECT_EQ(CountOf(Text(), row.fragment), row.count) << Text();
    }
  }

  // Stores a known text (the customer accounts list of fixed dates), so that a failing call can
  // be shown to keep it.
  std::string StoreMarker() {
    const ado::RecordsetPtr c =
        ConditionRow().Long("sh_stockday", 20240331).Long("sh_contangodate", 20240229).Build();
    EXPECT_EQ(list()->SetAccountsCondition(2, c.get()), com::S_OK);
    return Text();
  }
};

// The range fields of the lists, every kind 21 (no key) and every bound empty, on top of `row`.
inline ConditionRow& WithoutRanges(ConditionRow& row, int count = 3) {
  for (int n = 1; n <= count; ++n) {
    const std::string i = std::to_string(n);
    row.Short("sh_koumoku" + i + "_type", 21)
        .Text("sh_hani" + i + "from_type", "")
        .Text("sh_hani" + i + "to_type", "");
  }
  return row;
}

// The slip columns a family's catalogue joins hang on.
struct SlipColumns {
  std::string party;       // HEAD: the customer (entry 0) and the supplier (entry 18)
  std::string staff;       // HEAD
  std::string department;  // HEAD
  std::string consignee;   // HEAD
  std::string product;     // DITL
  std::string warehouse;   // DITL
  std::string project;     // DITL, the project columns without their number and "ID"
};

inline const SlipColumns kSalesColumns{"NDfhLink1OldID", "NDfhTanOldID",  "NDfhBmnOldID",
                                       "NDfhCykOldID",   "NDfNSmsmOldID", "NDfNEmsSoOldID",
                                       "NDfPj"};

// The catalogue joins of a slip builder with the reference date d, as appended.
struct SlipJoins {
  SlipJoins(const std::string& d, const SlipColumns& c)
      : customer("INNER JOIN NTmsm HEAD_NTMSM_TCD ON  ( HEAD_NTMSM_TCD.NTmsmOldID = HEAD." +
                 c.party + " ) AND ( HEAD_NTMSM_TCD.NTmsmStartDate <= " + d + " AND " + d +
                 " < HEAD_NTMSM_TCD.NTmsmEndDate ) "),
        supplier("INNER JOIN NRmsm HEAD_NRMSM_RCD ON  ( HEAD_NRMSM_RCD.NRmsmOldID = HEAD." +
                 c.party + " ) AND ( HEAD_NRMSM_RCD.NRmsmStartDate <= " + d + " AND " + d +
                 " < HEAD_NRMSM_RCD.NRmsmEndDate ) "),
        staff(
            "LEFT OUTER JOIN Employee HEAD_EMPLOYEE_TAN ON  ( HEAD_EMPLOYEE_TAN.EmployeeOldID = "
            "HEAD." +
            c.staff + " ) AND ( HEAD_EMPLOYEE_TAN.EmployeeStartDate <= " + d + " AND " + d +
            " < HEAD_EMPLOYEE_TAN.EmployeeEndDate ) "),
        staffEntry(
            "LEFT OUTER JOIN Hojo1 HEAD_EMPLOYEE_HOJO1_TANMEI ON\t( "
            "HEAD_EMPLOYEE_HOJO1_TANMEI.Hojo1H1GroupCode = "
            "HEAD_EMPLOYEE_TAN.EmployeeGroupCode ) AND ( "
            "HEAD_EMPLOYEE_HOJO1_TANMEI.Hojo1MasterOldID = HEAD_EMPLOYEE_TAN.EmployeeOldID "
            ") "),
        staffName(
            "LEFT OUTER JOIN Match HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI ON\t( "
            "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchOldID = "
            "HEAD_EMPLOYEE_HOJO1_TANMEI.Hojo1MatchOldID ) AND ( "
            "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchStartDate <= " +
            d + " AND " + d + " < HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchEndDate ) "),
        department(
            "LEFT OUTER JOIN Soshiki HEAD_SOSHIKI_BMN ON  ( HEAD_SOSHIKI_BMN.SoshikiOldID "
            "= HEAD." +
            c.department + " ) AND ( HEAD_SOSHIKI_BMN.SoshikiStartDate <= " + d + " AND " + d +
            " < HEAD_SOSHIKI_BMN.SoshikiEndDate ) "),
        consignee("LEFT OUTER JOIN NTmsm HEAD_NTMSM_CCD ON  ( HEAD_NTMSM_CCD.NTmsmOldID = HEAD." +
                  c.consignee + " ) AND ( HEAD_NTMSM_CCD.NTmsmStartDate <= " + d + " AND " + d +
                  " < HEAD_NTMSM_CCD.NTmsmEndDate ) "),
        product("INNER JOIN NSmsm DITL_NSMSM_SCD ON  ( DITL_NSMSM_SCD.NSmsmOldID = DITL." +
                c.product + " ) AND ( DITL_NSMSM_SCD.NSmsmStartDate <= " + d + " AND " + d +
                " < DITL_NSMSM_SCD.NSmsmEndDate ) "),
        warehouse("LEFT OUTER JOIN NEms DITL_NEMS_SOKO ON  ( DITL_NEMS_SOKO.NEmsOldID = DITL." +
                  c.warehouse + " ) AND ( DITL_NEMS_SOKO.NEmsStartDate <= " + d + " AND " + d +
                  " < DITL_NEMS_SOKO.NEmsEndDate ) "),
        projects("LEFT OUTER JOIN Pj DITL_PJ1 ON ( DITL_PJ1.PjID = DITL." + c.project +
                 "1ID ) LEFT OUTER JOIN Pj DITL_PJ2 ON (DITL_PJ2.PjID = DITL." + c.project +
                 "2ID ) LEFT OUTER JOIN Pj DITL_PJ3 ON (DITL_PJ3.PjID = DITL." + c.project +
                 "3ID ) ") {}

  std::string customer, supplier, staff, staffEntry, staffName, department, consignee, product,
      warehouse, projects;
};

// The sales slip builder's joins.
struct SalesJoins : SlipJoins {
  explicit SalesJoins(const std::string& d) : SlipJoins(d, kSalesColumns) {}
};

}  // namespace qdetail_test
