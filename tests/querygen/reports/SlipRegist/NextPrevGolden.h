// The pieces of the next/previous slip statements as the tests expect them: the catalogue joins
// with their slip column and reference date, and condition rows in which every field a member
// reads is present without a usable value.
#pragma once

#include <initializer_list>
#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/SlipRegist/SlipRegistFixture.h"

namespace qreports_test {

// Catalogue entries: "%s" the slip column where an entry has one, then the reference date.
inline constexpr char kJoinCustomer[] =
    "INNER JOIN NTmsm HEAD_NTMSM_TCD ON  ( HEAD_NTMSM_TCD.NTmsmOldID = HEAD.%s ) AND ( "
    "HEAD_NTMSM_TCD.NTmsmStartDate <= %s AND %s < HEAD_NTMSM_TCD.NTmsmEndDate ) ";
inline constexpr char kJoinCustomerName[] =
    "INNER JOIN Hojo1 HEAD_NTMSM_HOJO1_TMEI ON\t( HEAD_NTMSM_HOJO1_TMEI.Hojo1H1GroupCode = "
    "HEAD_NTMSM_TCD.NTmsmGroupCode ) AND ( HEAD_NTMSM_HOJO1_TMEI.Hojo1MasterOldID = "
    "HEAD_NTMSM_TCD.NTmsmOldID ) ";
inline constexpr char kJoinCustomerMatch[] =
    "INNER JOIN Match HEAD_NTMSM_HOJO1_MATCH_TMEI ON\t( HEAD_NTMSM_HOJO1_MATCH_TMEI.MatchOldID = "
    "HEAD_NTMSM_HOJO1_TMEI.Hojo1MatchOldID ) AND ( HEAD_NTMSM_HOJO1_MATCH_TMEI.MatchStartDate <= "
    "%s AND %s < HEAD_NTMSM_HOJO1_MATCH_TMEI.MatchEndDate ) ";
inline constexpr char kJoinSupplier[] =
    "INNER JOIN NRmsm HEAD_NRMSM_RCD ON  ( HEAD_NRMSM_RCD.NRmsmOldID = HEAD.%s ) AND ( "
    "HEAD_NRMSM_RCD.NRmsmStartDate <= %s AND %s < HEAD_NRMSM_RCD.NRmsmEndDate ) ";
inline constexpr char kJoinSupplierName[] =
    "INNER JOIN Hojo1 HEAD_NRMSM_HOJO1_RMEI ON\t( HEAD_NRMSM_HOJO1_RMEI.Hojo1H1GroupCode = "
    "HEAD_NRMSM_RCD.NRmsmGroupCode ) AND ( HEAD_NRMSM_HOJO1_RMEI.Hojo1MasterOldID = "
    "HEAD_NRMSM_RCD.NRmsmOldID ) ";
inline constexpr char kJoinSupplierMatch[] =
    "INNER JOIN Match HEAD_NRMSM_HOJO1_MATCH_RMEI ON\t( HEAD_NRMSM_HOJO1_MATCH_RMEI.MatchOldID = "
    "HEAD_NRMSM_HOJO1_RMEI.Hojo1MatchOldID ) AND ( HEAD_NRMSM_HOJO1_MATCH_RMEI.MatchStartDate <= "
    "%s AND %s < HEAD_NRMSM_HOJO1_MATCH_RMEI.MatchEndDate ) ";
inline constexpr char kJoinProduct[] =
    "INNER JOIN NSmsm DITL_NSMSM_SCD ON  ( DITL_NSMSM_SCD.NSmsmOldID = DITL.%s ) AND ( "
    "DITL_NSMSM_SCD.NSmsmStartDate <= %s AND %s < DITL_NSMSM_SCD.NSmsmEndDate ) ";
inline constexpr char kJoinReceivingWarehouse[] =
    "INNER JOIN NEms HEAD_NEMS_NYUKASOKO ON  ( HEAD_NEMS_NYUKASOKO.NEmsOldID = HEAD.NDfhNJuchID ) "
    "AND ( HEAD_NEMS_NYUKASOKO.NEmsStartDate <= %s AND %s < HEAD_NEMS_NYUKASOKO.NEmsEndDate ) ";
inline constexpr char kJoinShippingWarehouse[] =
    "INNER JOIN NEms HEAD_NEMS_SYUKASOKO ON  ( HEAD_NEMS_SYUKASOKO.NEmsOldID = HEAD.NDfhNMithID ) "
    "AND ( HEAD_NEMS_SYUKASOKO.NEmsStartDate <= %s AND %s < HEAD_NEMS_SYUKASOKO.NEmsEndDate ) ";
inline constexpr char kJoinCustodyProduct[] =
    "INNER JOIN NSmsm HEAD_NSMSM_SCD ON  ( HEAD_NSMSM_SCD.NSmsmOldID = HEAD.NAzuhNSmsmOldID ) AND "
    "( HEAD_NSMSM_SCD.NSmsmStartDate <= %s AND %s < HEAD_NSMSM_SCD.NSmsmEndDate ) ";
inline constexpr char kJoinCustodyProductName[] =
    "INNER JOIN Hojo2 HEAD_NSMSM_HOJO2_MEI ON\t( HEAD_NSMSM_HOJO2_MEI.Hojo2H2GroupCode = "
    "HEAD_NSMSM_SCD.NSmsmGroupCode ) AND\t( HEAD_NSMSM_HOJO2_MEI.Hojo2MasterOldID = "
    "HEAD_NSMSM_SCD.NSmsmOldID ) ";
inline constexpr char kJoinCustodyProductObject[] =
    "INNER JOIN Object HEAD_NSMSM_HOJO2_OBJECT_MEI ON\t( HEAD_NSMSM_HOJO2_OBJECT_MEI.ObjectOldID "
    "= HEAD_NSMSM_HOJO2_MEI.Hojo2ObjectOldID ) AND\t( HEAD_NSMSM_HOJO2_OBJECT_MEI.ObjectStartDate "
    "<= %s AND %s < HEAD_NSMSM_HOJO2_OBJECT_MEI.ObjectEndDate ) ";
inline constexpr char kJoinCustodyWarehouse[] =
    "INNER JOIN NEms HEAD_NEMS_SOKO ON  ( HEAD_NEMS_SOKO.NEmsOldID = HEAD.NAzuhNEmsSoOldID ) AND "
    "( HEAD_NEMS_SOKO.NEmsStartDate <= %s AND %s < HEAD_NEMS_SOKO.NEmsEndDate ) ";

// A catalogue entry filled with its slip column (when it has one) and the reference date.
inline std::string Join(const char* format, const std::string& date,
                        const std::string& column = "") {
  if (column.empty())
    return qgen_test::Fill(format, {date, date});
  return qgen_test::Fill(format, {column, date, date});
}
inline std::string JoinNoDate(const char* format) {
  return format;
}

// A row with the fields present and holding no value: numbers as null 4-byte integers, texts as
// null texts.
inline ConditionRow EmptyFields(std::initializer_list<const char*> numbers,
                                std::initializer_list<const char*> texts) {
  ConditionRow row;
  for (const char* name : numbers)
    row.Null(name, ado::adInteger);
  for (const char* name : texts)
    row.Null(name, ado::adVarWChar);
  return row;
}

}  // namespace qreports_test
