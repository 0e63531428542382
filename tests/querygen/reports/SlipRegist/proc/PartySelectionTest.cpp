// Sales slip selection by customer (nType 1) and by supplier (nType 3).
#include "querygen/reports/SlipRegist/proc/PartySelection.h"

#include <gtest/gtest.h>

#include <string>

#include "ConditionRow.h"
#include "ProcTexts.h"
#include "platform/com/HResult.h"
#include "querygen/builder/StatementScan.h"
#include "querygen/reports/SlipRegist/proc/SlipProcQueries.h"

namespace {

using namespace qproc_test;

const std::string kCustomerOrder =
    "ORDER BY NDfhYmd1, NDfhDenno, NDfhOldID, NDfEdaEx, NDfTaxCodeRight DESC";
const std::string kSupplierOrder = "ORDER BY NDfhYmd1, NDfhDenno, NDfhOldID, NDfEda ";

TEST(CustomerSelection, TheGivenExample) {
  const std::string text = qproc::SetNDfGetProcCondition(50, 1,
                                                         AllFields()
                                                             .Num("sh_proceedsstart", 20240401)
                                                             .Num("sh_proceedsend", 20240430)
                                                             .Text("sh_customercode1", "C001")
                                                             .Text("sh_customercode3", "C003")
                                                             .Build());
  EXPECT_EQ(text,
            ArchiveUnion(NDfHeadLineOrder() +
                         "AND ( NDfhConditionClass = 1 ) AND ( NDfhDkbn = 50 ) AND ( "
                         "NDfhYmd1 BETWEEN 20240401 AND 20240430 ) INNER JOIN NTmsm NTMSM ON "
                         " ( NTMSM.NTmsmOldID = NDFH.NDfhLink1OldID ) AND ( "
                         "NTMSM.NTmsmStartDate <= 20240430 AND 20240430 < "
                         "NTMSM.NTmsmEndDate ) AND ( NTMSM.NTmsmTcd IN ( 'C001', 'C003' ) ) ") +
                kCustomerOrder);
  EXPECT_FALSE(qgen::HasKeyword(text, "WHERE"));
}

TEST(CustomerSelection, EveryCustomerCondition) {
  const std::string text = qproc::SetNDfGetProcCondition(60, 1,
                                                         AllFields()
                                                             .Num("sh_proceedsend", 20240430)
                                                             .Num("sh_denpstart", 10)
                                                             .Num("sh_inputdateflg", 1)
                                                             .Num("sh_startdate", 20240301)
                                                             .Num("sh_inputdispselect", 1)
                                                             .Text("sh_selectuser", "u9")
                                                             .Num("sh_onlycustomerform", 1)
                                                             .Text("sh_customercode7", "C007")
                                                             .Num("sh_selectform1", 14)
                                                             .Num("sh_selectdenp", 1)
                                                             .Num("sh_shipmenttype", 1)
                                                             .Build());
  EXPECT_EQ(text,
            ArchiveUnion(NDfHeadLineOrder() +
                         "AND ( NDfhConditionClass = 1 ) AND ( NDfhDkbn = 60 ) AND ( NDfhYmd1 <= "
                         "20240430 ) AND ( NDfhDenno >= 10 ) AND ( NDfhInputDate >= 20240301 ) AND "
                         "( NDfhInputUserID = 'u9' ) " +
                         InnerJoin("NTmsm", "NTMSM", "NDFH.NDfhLink1OldID", "20240430") +
                         " INNER JOIN  NTmsm NTMSMOCD  ON  ( NTMSM.NTmsmOcdOldID = "
                         "NTMSMOCD.NTmsmOldID ) AND ( NTMSMOCD.NTmsmStartDate <= 20240430 AND "
                         "20240430 < NTMSMOCD.NTmsmEndDate ) AND ( NTMSM.NTmsmTcd IN ( 'C007' ) ) "
                         "AND ( NTMSMOCD.NTmsmNYosi = 12 ) AND ( NDfhCykOldID <> 0 ) AND ( "
                         "NDfhNSykhID = 0 ) ") +
                kCustomerOrder);
}

TEST(CustomerSelection, FormKindIsMappedAndOnlyUnderTheFormFlag) {
  struct Row {
    int32_t only;
    int32_t form;
    std::string expected;  // empty: no billing join and no form condition
  };
  const Row rows[] = {
      {1, 13, "AND ( NTMSMOCD.NTmsmNYosi = 11 ) "},
      {1, 14, "AND ( NTMSMOCD.NTmsmNYosi = 12 ) "},
      {1, 15, "AND ( NTMSMOCD.NTmsmNYosi = 13 ) "},
      {1, 16, "AND ( NTMSMOCD.NTmsmNYosi = 14 ) "},
      {1, 5, "AND ( NTMSMOCD.NTmsmNYosi = 5 ) "},
      {1, 17, "AND ( NTMSMOCD.NTmsmNYosi = 17 ) "},
      {1, 65541, "AND ( NTMSMOCD.NTmsmNYosi = 65541 ) "},
      {0, 13, ""},
      {2, 13, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.form);
    const std::string text = qproc::SetNDfGetProcCondition(50, 1,
                                                           AllFields()
                                                               .Num("sh_onlycustomerform", row.only)
                                                               .Num("sh_selectform1", row.form)
                                                               .Num("sh_proceedsend", 20240430)
                                                               .Build());
    if (row.expected.empty()) {
      EXPECT_EQ(text.find("NTMSMOCD"), std::string::npos);
    } else {
      EXPECT_EQ(Count(text, row.expected), 2u);
      EXPECT_EQ(Count(text, " INNER JOIN  NTmsm NTMSMOCD  ON  ( NTMSM.NTmsmOcdOldID = "), 2u);
    }
  }
}

TEST(CustomerSelection, DestinationAndShipmentSwitches) {
  struct Row {
    int32_t denp;
    int32_t shipment;
    std::string expected;
  };
  const Row rows[] = {
      {1, 0, "NTMSM.NTmsmEndDate ) AND ( NDfhCykOldID <> 0 ) UNION"},
      {2, 0, "NTMSM.NTmsmEndDate ) AND ( NDfhCykOldID = 0 ) UNION"},
      {3, 2, "NTMSM.NTmsmEndDate ) UNION"},
      {0, 1, "NTMSM.NTmsmEndDate ) AND ( NDfhNSykhID = 0 ) UNION"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    const std::string text = qproc::SetNDfGetProcCondition(
        30, 1,
        AllFields().Num("sh_selectdenp", row.denp).Num("sh_shipmenttype", row.shipment).Build());
    EXPECT_NE(text.find(row.expected), std::string::npos);
  }
}

TEST(CustomerSelection, CodesAreLiteralsInFieldOrder) {
  const std::string text = qproc::SetNDfGetProcCondition(50, 1,
                                                         AllFields()
                                                             .Text("sh_customercode2", "B'2")
                                                             .Text("sh_customercode5", "  ")
                                                             .Text("sh_customercode9", "50%")
                                                             .Text("sh_customercode12", "B'2")
                                                             .Build());
  EXPECT_EQ(Count(text, "AND ( NTMSM.NTmsmTcd IN ( 'B''2', '50%', 'B''2' ) ) "), 2u);
}

TEST(CustomerSelection, ACodeIsNeverCut) {
  const std::string longCode = "ABCDEFGHIJKLMNOPQRST";
  const std::string text =
      qproc::SetNDfGetProcCondition(50, 1, AllFields().Text("sh_customercode1", longCode).Build());
  EXPECT_EQ(Count(text, "( NTMSM.NTmsmTcd IN ( '" + longCode + "' ) ) "), 2u);
}

TEST(CustomerSelection, AnOpenEndDateMeetsTheCustomerAtTheSlipDate) {
  const std::string text = qproc::SetNDfGetProcCondition(
      50, 1, AllFields().Num("sh_proceedsstart", 20240401).Num("sh_onlycustomerform", 1).Build());
  EXPECT_EQ(Count(text, "AND ( NDfhYmd1 >= 20240401 ) " +
                            InnerJoin("NTmsm", "NTMSM", "NDFH.NDfhLink1OldID", "NDFH.NDfhYmd1") +
                            " INNER JOIN  NTmsm NTMSMOCD  ON  ( NTMSM.NTmsmOcdOldID = "
                            "NTMSMOCD.NTmsmOldID ) AND ( NTMSMOCD.NTmsmStartDate <= NDFH.NDfhYmd1 "
                            "AND NDFH.NDfhYmd1 < NTMSMOCD.NTmsmEndDate ) "),
            2u)
      << text;
}

TEST(SupplierSelection, TheSupplierTwin) {
  const std::string text = qproc::SetNDfGetProcCondition(10, 3,
                                                         AllFields()
                                                             .Num("sh_stockstart", 20240401)
                                                             .Num("sh_stockend", 20240430)
                                                             .Text("sh_vendorcode4", "S02")
                                                             .Text("sh_customercode1", "C001")
                                                             .Num("sh_onlycustomerform", 1)
                                                             .Build());
  EXPECT_EQ(text, ArchiveUnion(NDfHead() +
                               "AND ( NDfhConditionClass = 1 ) AND ( NDfhDkbn = 10 ) AND ( "
                               "NDfhYmd1 BETWEEN 20240401 AND 20240430 ) INNER JOIN NRmsm NRMSM ON "
                               " ( NRMSM.NRmsmOldID = NDFH.NDfhLink1OldID ) AND ( "
                               "NRMSM.NRmsmStartDate <= 20240430 AND 20240430 < "
                               "NRMSM.NRmsmEndDate ) AND ( NRmsmRcd IN ( 'S02' ) ) ") +
                      kSupplierOrder);
}

TEST(PartySelection, ReadsOnlyItsSidesFields) {
  ConditionRow supplierOnly = AllFields();
  for (const char* f : {"sh_proceedsstart", "sh_proceedsend", "sh_onlycustomerform",
                        "sh_selectform1", "sh_selectdenp", "sh_shipmenttype", "sh_customercode1",
                        "sh_startdate", "sh_enddate", "sh_selectuser"})
    supplierOnly.Remove(f);
  EXPECT_NO_THROW(qproc::SetNDfGetProcCondition(20, 3, supplierOnly.Build()));
  try {
    qproc::SetNDfGetProcCondition(50, 1, supplierOnly.Build());
    ADD_FAILURE() << "the customer side reads sh_proceedsend";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.hr(), com::ADO_E_ITEMNOTFOUND);
  }
  ConditionRow noForm = AllFields();
  noForm.Remove("sh_selectform1");
  EXPECT_THROW(qproc::SetNDfGetProcCondition(50, 1, noForm.Build()), com::ComError);
}

}  // namespace
