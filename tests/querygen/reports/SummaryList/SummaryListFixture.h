// The harness of the summary list tests: NUVODA.NUVOSummaryList.1 created by ProgID from the
// built module in a fresh NUVO_HOME, condition rows with the shared fields, and the pieces that the
// expected texts are written from: the catalogue joins as the statements show them, filled with
// their slip column and the reference date.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/com/HResult.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qsummary_test {

using qgen_test::ConditionRow;

class SummaryListTest : public qgen_test::QueryClassTest<nuvqgenhan::INUVOSummaryList> {
 protected:
  SummaryListTest() : QueryClassTest(nuvqgenhan::kProgIdNUVOSummaryList) {}

  nuvqgenhan::INUVOSummaryList* list() { return query(); }

  // Stores a known text, so that a failing call can be shown to keep it.
  std::string StoreMarker() {
    const ado::RecordsetPtr transfer = ConditionRow()
                                           .Long("sh_furiday", 20240505)
                                           .Long("sh_bankoldid", 1)
                                           .Short("sh_furidisptype", 0)
                                           .Build();
    EXPECT_EQ(list()->SetTransferCondition(transfer.get()), com::S_OK);
    return Text();
  }
};

// The shared fields of the three-key lists: dates, keys, range kinds and bounds. Keys default to
// 21 (no key), ranges to kind 21 with blank bounds.
inline ConditionRow SharedFields(int32_t start, int32_t end, int16_t key1 = 21, int16_t key2 = 21,
                                 int16_t key3 = 21) {
  ConditionRow row;
  row.Long("sh_startdate", start)
      .Long("sh_enddate", end)
      .Short("sh_goto_type", key1)
      .Short("sh_betu_type", key2)
      .Short("sh_betusyukei_type", key3);
  for (const char* n : {"1", "2", "3"}) {
    row.Short(std::string("sh_koumoku") + n + "_type", 21)
        .Text(std::string("sh_hani") + n + "from_type", "")
        .Text(std::string("sh_hani") + n + "to_type", "");
  }
  return row;
}

// A range: its key kind and its two bounds.
inline ConditionRow& Range(ConditionRow& row, int n, int16_t kind, std::string from,
                           std::string to) {
  const std::string i = std::to_string(n);
  return row.Short("sh_koumoku" + i + "_type", kind)
      .Text("sh_hani" + i + "from_type", std::move(from))
      .Text("sh_hani" + i + "to_type", std::move(to));
}

// A master join dated at the reference date d: "<join> <table> <alias> ON  ( <alias>.<key> = on )
// AND ( <alias>.<table>StartDate <= d AND d < <alias>.<table>EndDate ) ".
inline std::string Dated(std::string_view join, std::string_view table, std::string_view alias,
                         std::string_view key, std::string_view on, std::string_view d) {
  std::string a(alias), t(table), dd(d);
  return std::string(join) + " " + t + " " + a + " ON  ( " + a + "." + std::string(key) + " = " +
         std::string(on) + " ) AND ( " + a + "." + t + "StartDate <= " + dd + " AND " + dd + " < " +
         a + "." + t + "EndDate ) ";
}

// The catalogue joins the tests meet, on the slip column `on` where the entry hangs on the slip.
inline std::string CustomerJoin(std::string_view on, std::string_view d) {
  return Dated("INNER JOIN", "NTmsm", "HEAD_NTMSM_TCD", "NTmsmOldID", on, d);
}
inline std::string SupplierJoin(std::string_view on, std::string_view d) {
  return Dated("INNER JOIN", "NRmsm", "HEAD_NRMSM_RCD", "NRmsmOldID", on, d);
}
inline std::string BillingCustomerJoin(std::string_view d) {
  return Dated("INNER JOIN", "NTmsm", "HEAD_NTMSM_NTMSM_OCD", "NTmsmOldID",
               "HEAD_NTMSM_TCD.NTmsmOcdOldID", d);
}
inline std::string ProductJoin(std::string_view on, std::string_view d) {
  return Dated("INNER JOIN", "NSmsm", "DITL_NSMSM_SCD", "NSmsmOldID", on, d);
}
inline std::string DepartmentJoin(std::string_view on, std::string_view d) {
  return Dated("LEFT OUTER JOIN", "Soshiki", "HEAD_SOSHIKI_BMN", "SoshikiOldID", on, d);
}
inline std::string EmployeeJoin(std::string_view on, std::string_view d) {
  return Dated("LEFT OUTER JOIN", "Employee", "HEAD_EMPLOYEE_TAN", "EmployeeOldID", on, d);
}
inline std::string ProductClassJoin(int n, std::string_view d) {
  const std::string i = std::to_string(n);
  return Dated("INNER JOIN", "NEms", "DITL_NSMSM_NEMS_SKBN" + i, "NEmsOldID",
               "DITL_NSMSM_SCD.NSmsmNEmsS" + i + "OldID", d);
}

// The sub-select of a project group range on the project column with the class code.
inline std::string ProjectGroup(std::string_view column, std::string_view code,
                                std::string_view range) {
  const std::string c(code);
  return "( " + std::string(column) +
         " IN ( SELECT PjID FROM Pj INNER JOIN PjGroupEntry ON (PjGroupEntryPjID = PjID) INNER "
         "JOIN PjGroup ON (PjGroupID = PjGroupEntryPjGroupID) WHERE (PjPjClassCode = '" +
         c + "') AND (PjGroupEntryPjClassCode = '" + c + "') AND (PjGroupPjClassCode = '" + c +
         "') AND " + std::string(range) + "  ) ) ";
}

// The text with its two table slots, header first, filled with the names (the test's own
// replacement, so that the expected texts are not made by the code under test).
inline std::string Tables(std::string text, std::string_view head, std::string_view detail) {
  for (const std::string_view name : {head, detail}) {
    const size_t at = text.find("%s");
    if (at == std::string::npos)
      return text + "<missing slot>";
    text.replace(at, 2, name);
  }
  return text;
}

// The inner text over the current tables, UNION ALL, and over the archive tables.
inline std::string OverSalesTables(const std::string& inner) {
  return Tables(inner, "NDfh", "NDf") + "UNION ALL " + Tables(inner, "OldNDfh", "OldNDf");
}

// How often `part` stands in `text`.
inline size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// A key's two columns as the select list names them.
struct Key {
  std::string id;
  std::string code;
};
inline const Key kNoKey{"NULL", "NULL"};
inline const Key kDepartmentKey{"HEAD_SOSHIKI_BMN.SoshikiOldID", "HEAD_SOSHIKI_BMN.SoshikiCode"};
inline const Key kEmployeeKey{"HEAD_EMPLOYEE_TAN.EmployeeOldID", "HEAD_EMPLOYEE_TAN.EmployeeCode"};
inline const Key kCustomerKey{"HEAD_NTMSM_TCD.NTmsmOldID", "HEAD_NTMSM_TCD.NTmsmTcd"};
inline const Key kBillingCustomerKey{"HEAD_NTMSM_NTMSM_OCD.NTmsmOldID",
                                     "HEAD_NTMSM_NTMSM_OCD.NTmsmTcd"};
inline const Key kProductKey{"DITL_NSMSM_SCD.NSmsmOldID", "DITL_NSMSM_SCD.NSmsmScd"};

// "<id> AS Key1ID, <code> AS Key1Code, " and so on for the keys given.
inline std::string KeyItems(std::initializer_list<Key> keys) {
  std::string text;
  int n = 1;
  for (const Key& k : keys) {
    const std::string i = std::to_string(n++);
    text += k.id + " AS Key" + i + "ID, " + k.code + " AS Key" + i + "Code, ";
  }
  return text;
}

inline constexpr char kKeyGrouping[] =
    "GROUP BY DATA.Key1Code, DATA.Key2Code, DATA.Key3Code, DATA.Key1ID, DATA.Key2ID, DATA.Key3ID "
    "ORDER BY DATA.Key1Code, DATA.Key2Code, DATA.Key3Code ";

}  // namespace qsummary_test
