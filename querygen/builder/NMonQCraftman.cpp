/*
 * Supplies the columns and master joins for monthly totals by one key kind, which may also show
 * keys reached through that kind's master. KeyAlias names the alias of a kind, GetKeyColumn reads
 * a column under it and AppendKeyJoins writes the joins that create it. JoinedAliases restates
 * what AppendKeyJoins joins, and CheckKeyReached uses it to refuse a key whose alias would be
 * absent. A change to a kind's joins therefore has to be made in both places.
 */
#include "querygen/builder/NMonQCraftman.h"

#include <algorithm>
#include <vector>

#include "querygen/builder/BuilderError.h"

namespace qgen {
namespace {

constexpr std::string_view kNEmsTable = "NEms";

// The alias under which the texts join the key's master; empty for a code that is no key.
std::string_view KeyAlias(int16_t keyKind) {
  // Kinds 0 and 3 share an alias, as do 1 and 4. CheckKeyReached compares aliases, so it treats
  // the two kinds of a pair alike.
  switch (keyKind) {
    case 0:
    case 3:
      return "SOSHIKI_BASE";
    case 1:
    case 4:
      return "EMPLOYEE_BASE";
    case 5:
      return "NEMS_BASE_T1";
    case 6:
      return "NEMS_BASE_T2";
    case 7:
      return "NEMS_BASE_T3";
    case 8:
      return "NEMS_BASE_R1";
    case 9:
      return "NEMS_BASE_R2";
    case 10:
      return "NEMS_BASE_R3";
    case 11:
      return "NEMS_BASE_S1";
    case 12:
      return "NEMS_BASE_S2";
    case 13:
      return "NEMS_BASE_S3";
    case 17:
      return "NTMSM_BASE";
    case 18:
      return "NRMSM_BASE";
    case 20:
      return "NSMSM_BASE";
    default:
      return {};
  }
}

// A party master (customer or supplier) with the columns its further keys hang on.
struct MonthlyPartyMaster {
  std::string_view table;
  std::string_view alias;
  // classAliases and classColumns are paired by index when the joins are appended, so their order
  // must agree.
  std::string_view classAliases[3];
  std::string_view classColumns[3];
  // Leads to the employee and, by way of SEEntry, to the Soshiki row.
  std::string_view employeeColumn;
};

constexpr MonthlyPartyMaster kCustomer{"NTmsm",
                                       "NTMSM_BASE",
                                       {"NEMS_BASE_T1", "NEMS_BASE_T2", "NEMS_BASE_T3"},
                                       {"NTmsmNEmsT1OldID", "NTmsmNEmsT2OldID", "NTmsmNEmsT3OldID"},
                                       "NTmsmEmployeeOldID"};
constexpr MonthlyPartyMaster kSupplier{"NRmsm",
                                       "NRMSM_BASE",
                                       {"NEMS_BASE_R1", "NEMS_BASE_R2", "NEMS_BASE_R3"},
                                       {"NRmsmNEmsR1OldID", "NRmsmNEmsR2OldID", "NRmsmNEmsR3OldID"},
                                       "NRmsmEmployeeOldID"};

// The aliases the joins of a key bring, as AppendKeyJoins appends them.
std::vector<std::string_view> JoinedAliases(int16_t keyKind) {
  const MonthlyPartyMaster* party = keyKind == 17   ? &kCustomer
                                    : keyKind == 18 ? &kSupplier
                                                    : nullptr;
  // Has to match the party case of AppendKeyJoins. SEENTRY_BASE is only the step towards
  // SOSHIKI_BASE; KeyAlias returns it for no kind.
  if (party != nullptr) {
    return {party->alias,    party->classAliases[0], party->classAliases[1], party->classAliases[2],
            "EMPLOYEE_BASE", "SEENTRY_BASE",         "SOSHIKI_BASE"};
  }
  if (keyKind == 20)
    return {"NSMSM_BASE", "NEMS_BASE_S1", "NEMS_BASE_S2", "NEMS_BASE_S3"};
  if (const std::string_view alias = KeyAlias(keyKind); !alias.empty())
    return {alias};
  return {};
}

}  // namespace

void CNMonQCraftman::CheckKeyReached(std::string_view field, int16_t keyKind, int16_t rowKey) {
  const std::string_view alias = KeyAlias(keyKind);
  // A kind without an alias passes, because GetKeyColumn gives a constant for it and needs no
  // join.
  if (alias.empty())
    return;
  // With rowKey 20, key 12 passes because NEMS_BASE_S2 is joined, while key 17 throws because
  // NTMSM_BASE is not. A rowKey that is no key joins nothing, so a key with an alias is then
  // refused.
  const std::vector<std::string_view> joined = JoinedAliases(rowKey);
  if (std::find(joined.begin(), joined.end(), alias) == joined.end()) {
    ThrowInvalidArgument(
        Format("%s: key kind %d is no key of totals by key kind %d, whose joins do not bring %s",
               field, int32_t{keyKind}, int32_t{rowKey}, alias));
  }
}

// The first key is checked first, so the error names its field when both keys fail.
void CNMonQCraftman::CheckKeysReached(int16_t key1, int16_t key2, int16_t rowKey) {
  CheckKeyReached("sh_goto_type", key1, rowKey);
  CheckKeyReached("sh_betu_type", key2, rowKey);
}

CNMonQCraftman::CNMonQCraftman() = default;

CNMonQCraftman::~CNMonQCraftman() = default;

// Positions 0 to 2 hold the old ID columns of the three keys and 3 to 5 their code columns, in the
// same key order.
std::array<std::string, 6> CNMonQCraftman::GetKeyColumns(int16_t key1, int16_t key2,
                                                         int16_t key3) const {
  return {GetKeyColumn(1, key1), GetKeyColumn(1, key2), GetKeyColumn(1, key3),
          GetKeyColumn(0, key1), GetKeyColumn(0, key2), GetKeyColumn(0, key3)};
}

std::string CNMonQCraftman::GetKeyColumn(int32_t oldIdFlag, int16_t keyKind) const {
  const std::string_view alias = KeyAlias(keyKind);
  if (alias.empty()) {
    // A constant of the column's kind keeps a SELECT list that names the key valid.
    return oldIdFlag != 0 ? "0" : "''";
  }
  return QualifyColumn(alias, oldIdFlag != 0 ? KeyOldIdColumn(keyKind) : KeyCodeColumn(keyKind));
}

// Customer and supplier classes share numbers: kinds 5 and 8 both give 31, or 34 on the billing
// basis. Kinds 17 and 18 give 10 on either basis; for them the basis changes the ID column in
// AddNMonKeyJoins instead. A result of 0 means the kind has no data kind.
int16_t CNMonQCraftman::GetDataKind(int32_t billingBasis, int16_t keyKind) {
  const bool billing = billingBasis != 0;
  switch (keyKind) {
    case 0:
      return 80;
    case 1:
      return 60;
    case 3:
      return billing ? 72 : 71;
    case 4:
      return billing ? 52 : 51;
    case 5:
    case 8:
      return billing ? 34 : 31;
    case 6:
    case 9:
      return billing ? 35 : 32;
    case 7:
    case 10:
      return billing ? 36 : 33;
    case 11:
      return 41;
    case 12:
      return 42;
    case 13:
      return 43;
    case 17:
    case 18:
      return 10;
    case 20:
      return 20;
    default:
      return 0;
  }
}

void CNMonQCraftman::AddNMonKeyJoins(int32_t billingBasis, int16_t keyKind) {
  // Only kinds 17 and 18 use the last argument, so billingBasis does not affect the joins of other
  // kinds.
  AppendKeyJoins(keyKind, "NMON_BASE", "NMonOldID", billingBasis != 0 ? "NMonOldID2" : "NMonOldID");
}

void CNMonQCraftman::AppendKeyJoins(int16_t keyKind, std::string_view baseAlias,
                                    std::string_view idColumn, std::string_view partyColumn) {
  switch (keyKind) {
    case 0:
    case 3:
      AddJoin(kInnerJoin, "Soshiki", "SOSHIKI_BASE", baseAlias, idColumn);
      return;
    case 1:
    case 4:
      AddJoin(kInnerJoin, "Employee", "EMPLOYEE_BASE", baseAlias, idColumn);
      return;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
      AddJoin(kInnerJoin, kNEmsTable, KeyAlias(keyKind), baseAlias, idColumn);
      return;
    case 17:
    case 18: {
      const MonthlyPartyMaster& party = keyKind == 17 ? kCustomer : kSupplier;
      // The party comes first because the joins after it read its columns. All of them are inner,
      // so a total whose party lacks a match in one of the masters drops out of the result.
      AddJoin(kInnerJoin, party.table, party.alias, baseAlias, partyColumn);
      for (int i = 0; i < 3; ++i)
        AddJoin(kInnerJoin, kNEmsTable, party.classAliases[i], party.alias, party.classColumns[i]);
      AddJoin(kInnerJoin, "Employee", "EMPLOYEE_BASE", party.alias, party.employeeColumn);
      // SEEntry hangs on the same employee column as Employee, and must precede Soshiki, which
      // takes SEEntrySoshikiOldID from it.
      AddJoin(kInnerJoin, "SEEntry", "SEENTRY_BASE", party.alias, party.employeeColumn);
      AddJoin(kInnerJoin, "Soshiki", "SOSHIKI_BASE", "SEENTRY_BASE", "SEEntrySoshikiOldID");
      return;
    }
    case 20:
      // The product must be joined before its three classes, whose IDs are columns of NSMSM_BASE.
      AddJoin(kInnerJoin, "NSmsm", "NSMSM_BASE", baseAlias, idColumn);
      AddJoin(kInnerJoin, kNEmsTable, "NEMS_BASE_S1", "NSMSM_BASE", "NSmsmNEmsS1OldID");
      AddJoin(kInnerJoin, kNEmsTable, "NEMS_BASE_S2", "NSMSM_BASE", "NSmsmNEmsS2OldID");
      AddJoin(kInnerJoin, kNEmsTable, "NEMS_BASE_S3", "NSMSM_BASE", "NSmsmNEmsS3OldID");
      return;
    default:
      return;
  }
}

}  // namespace qgen
