/*
 * Builds the join clauses that the stock queries paste into their FROM part. The public functions
 * feed table, alias, key and ID column into one formatter, so each join gets the same two date
 * windows. Keys may name columns of tables joined earlier, which makes the order of the joins part
 * of the contract. The functions keep no state and return text that ends in a blank, ready for the
 * next piece.
 */
#include "querygen/reports/SlipRegist/StockJoins.h"

#include "querygen/builder/QCraftman.h"

namespace qgen {

namespace {

// key goes into the ON clause as written, so it carries its own alias if it needs one; idColumn is
// prefixed with alias by AppendJoin.
struct DatedJoin {
  std::string_view table;
  std::string_view alias;
  std::string_view key;
  std::string_view idColumn;
};

// The order matters: a key may use only aliases from rows above it, as SEE_RKBN must precede
// BMN_RKBN. The first key is unqualified, so NZms has to be in the statement before the chain.
constexpr DatedJoin kSupplierChain[] = {
    {"NRmsm", "RMS_RKBN", "NZmsNRmsmOldID", "NRmsmOldID"},
    {"NEms", "EMS_RKBN1", "RMS_RKBN.NRmsmNEmsR1OldID", "NEmsOldID"},
    {"NEms", "EMS_RKBN2", "RMS_RKBN.NRmsmNEmsR2OldID", "NEmsOldID"},
    {"NEms", "EMS_RKBN3", "RMS_RKBN.NRmsmNEmsR3OldID", "NEmsOldID"},
    {"Employee", "EMP_RKBN", "RMS_RKBN.NRmsmEmployeeOldID", "EmployeeOldID"},
    {"SEEntry", "SEE_RKBN", "RMS_RKBN.NRmsmEmployeeOldID", "SEEntryEmployeeOldID"},
    {"Soshiki", "BMN_RKBN", "SEE_RKBN.SEEntrySoshikiOldID", "SoshikiOldID"},
    {"NRmsm", "RMS_OKBN", "RMS_RKBN.NRmsmOcdOldID", "NRmsmOldID"},
    {"NEms", "EMS_OKBN1", "RMS_OKBN.NRmsmNEmsR1OldID", "NEmsOldID"},
    {"NEms", "EMS_OKBN2", "RMS_OKBN.NRmsmNEmsR2OldID", "NEmsOldID"},
    {"NEms", "EMS_OKBN3", "RMS_OKBN.NRmsmNEmsR3OldID", "NEmsOldID"},
    {"Employee", "EMP_OKBN", "RMS_OKBN.NRmsmEmployeeOldID", "EmployeeOldID"},
    {"SEEntry", "SEE_OKBN", "RMS_OKBN.NRmsmEmployeeOldID", "SEEntryEmployeeOldID"},
    {"Soshiki", "BMN_OKBN", "SEE_OKBN.SEEntrySoshikiOldID", "SoshikiOldID"},
};

// Both windows include the start and exclude the end. With a window from 100 to 200, date 100
// matches and date 200 does not, so adjoining versions of a master row never both match.
void AppendJoin(std::string& out, std::string_view joinWord, const DatedJoin& j, int32_t date) {
  AppendFormat(out,
               "%s %s %s ON ( %s = %s.%s ) AND ( %s.%sStartDate <= %ld AND %ld < %s.%sEndDate ) "
               "AND ( %s.%sRealStartDate <= %ld AND %ld < %s.%sRealEndDate ) ",
               joinWord, j.table, j.alias, j.key, j.alias, j.idColumn, j.alias, j.table, date, date,
               j.alias, j.table, j.alias, j.table, date, date, j.alias, j.table);
}

}  // namespace

std::string_view SupplementJoinWord(int32_t supplementType) {
  // Any value other than 0 gives the outer join, negative ones included.
  return supplementType == 0 ? "INNER JOIN" : "LEFT OUTER JOIN";
}

std::string MakeStockDatedJoin(std::string_view joinWord, std::string_view table,
                               std::string_view alias, std::string_view key,
                               std::string_view idColumn, int32_t date) {
  std::string out;
  AppendJoin(out, joinWord, DatedJoin{table, alias, key, idColumn}, date);
  return out;
}

std::string MakeClassificationJoins(std::string_view warehouseKey, int32_t date) {
  // The NSmsm keys are unqualified, so the caller must have joined NSmsm already.
  const DatedJoin joins[] = {
      {"NEms", "EMS_SKBN1", "NSmsmNEmsS1OldID", "NEmsOldID"},
      {"NEms", "EMS_SKBN2", "NSmsmNEmsS2OldID", "NEmsOldID"},
      {"NEms", "EMS_SKBN3", "NSmsmNEmsS3OldID", "NEmsOldID"},
      {"NEms", "EMS_SOUKO", warehouseKey, "NEmsOldID"},
  };
  std::string out;
  for (const DatedJoin& j : joins)
    AppendJoin(out, "INNER JOIN", j, date);
  return out;
}

std::string MakeSupplierJoinChain(std::string_view joinWord, int32_t date) {
  std::string out;
  for (const DatedJoin& j : kSupplierChain)
    AppendJoin(out, joinWord, j, date);
  return out;
}

std::string MakeSlipStaffJoins(std::string_view joinWord, int32_t date) {
  // Both keys are columns of the order slip header, so NJuch must come earlier in the FROM part.
  std::string out;
  AppendJoin(out, joinWord, {"Employee", "EMP_JKBN", "NJuchTanOldID", "EmployeeOldID"}, date);
  AppendJoin(out, joinWord, {"Soshiki", "BMN_JKBN", "NJuchBmnOldID", "SoshikiOldID"}, date);
  return out;
}

}  // namespace qgen
