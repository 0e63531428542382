/*
 * Holds the fixed list of masters and finds an entry by its number. The list is built once, at the
 * first lookup, from two literal lists and then copies of some entries under further numbers.
 * Lookups hand out pointers into it, and since it never changes afterwards they stay valid while
 * the program runs; the master reader keeps such a pointer between calls.
 */
#include "platform/components/screens/MasterKinds.h"

#include <utility>

namespace components {
namespace {

// Tax codes, stock remarks, partners, contacts, users and warehouses.
std::vector<MasterKind> ListKinds() {
  // The names are held as string views, so they must be literals or otherwise outlive the list. An
  // empty history id column makes GetMasterRecords refuse key kind 1 for that entry.
  return {
      {1, "TaxRate", "TaxRateCode", "TaxRateName", "", "", "TaxRateID", false, "税区分の参照", {}},
      {6, "Rem", "RemCode", "RemString", "", "", "RemID", false, "摘要の参照", {}},
      {8,
       "Match",
       "MatchID",
       "MatchPersonLastName",
       "MatchPersonLastNameKana",
       "MatchOldID",
       "MatchID",
       true,
       "取引先の参照",
       {}},
      {10,
       "Contact",
       "ContactID",
       "ContactAddress",
       "ContactAdojKana",
       "",
       "ContactID",
       false,
       "連絡先の参照",
       {}},
      {31,
       "SysUser",
       "SysUserID",
       "SysUserShortName",
       "",
       "",
       "SysUserID",
       false,
       "ユーザーの参照",
       {}},
      {51,
       "NEms",
       "NEmsCode",
       "NEmsMei",
       "",
       "NEmsOldID",
       "NEmsID",
       true,
       "倉庫の参照",
       {{"NEmsDkbn", com::Variant(int16_t{1})}, {"NEmsSkbn", com::Variant(int16_t{41})}}},
  };
}

// Products, customers, suppliers, staff, departments, projects, accounts, sets and
// honorifics.
std::vector<MasterKind> MasterKindsOfRecords() {
  return {
      {62,
       "NSmsm",
       "NSmsmScd",
       "NSmsmName1",
       "NSmsmKikaku",
       "NSmsmOldID",
       "NSmsmID",
       true,
       "商品の参照",
       {}},
      {67,
       "NTmsm",
       "NTmsmTcd",
       "NTmsmPersonLastName",
       "NTmsmShortKana",
       "NTmsmOldID",
       "NTmsmID",
       true,
       "得意先の参照",
       {}},
      {68,
       "NRmsm",
       "NRmsmRcd",
       "NRmsmPersonLastName",
       "NRmsmShortName",
       "NRmsmOldID",
       "NRmsmID",
       true,
       "仕入先の参照",
       {}},
      {74,
       "Employee",
       "EmployeeCode",
       "EmployeeLastName",
       "Employee1stName",
       "EmployeeOldID",
       "EmployeeID",
       true,
       "担当者の参照",
       {}},
      {88,
       "Soshiki",
       "SoshikiCode",
       "SoshikiName",
       "SoshikiShortname",
       "SoshikiOldID",
       "SoshikiID",
       true,
       "部門の参照",
       {}},
      {102, "Pj", "PjCode", "PjName", "", "", "PjID", false, "プロジェクトの参照", {}},
      {71,
       "Account",
       "AccountCode",
       "AccountName",
       "AccountShortName",
       "AccountOldID",
       "AccountID",
       true,
       "口座の参照",
       {}},
      // An honorific is its own code.
      // Sets: one row per set (its first component) for the code and the reference list.
      {56,
       "NSet",
       "NSetCode",
       "NSetCode",
       "",
       "",
       "NSetCode",
       true,
       "セット商品の参照",
       {{"NSetEda", com::Variant(int16_t{1})}}},
      {58, "NTani", "NTaniMei", "NTaniMei", "", "", "NTaniMei", false, "敬称の参照", {}},
  };
}

// Numbers must stay unique, aliases included: the lookup returns the first match, so a second
// entry with the same number would never be found.
std::vector<MasterKind> BaseKinds() {
  std::vector<MasterKind> kinds = ListKinds();
  for (MasterKind& kind : MasterKindsOfRecords())
    kinds.push_back(std::move(kind));
  return kinds;
}

// The import and export screens number the same masters otherwise.
std::vector<MasterKind> MakeKinds() {
  std::vector<MasterKind> kinds = BaseKinds();
  // Numbers 19 and 69 both answer with the NTmsm entry of 67.
  const struct {
    int32_t kind;
    int32_t sameAs;
  } aliases[] = {{19, 67}, {20, 68}, {27, 62}, {63, 74}, {101, 102}, {69, 67}, {70, 68}};
  for (const auto& alias : aliases) {
    // Walks a fresh base list rather than kinds, because push_back may move the storage of kinds
    // during the walk. An alias can therefore name only a base number; one that named another
    // alias would add nothing.
    for (const MasterKind& k : BaseKinds()) {
      if (k.kind == alias.sameAs) {
        kinds.push_back(k);
        kinds.back().kind = alias.kind;
      }
    }
  }
  return kinds;
}

}  // namespace

const MasterKind* FindMasterKind(int32_t kind) {
  // The language initialises a local static once even when several threads arrive together, so
  // lookups need no lock.
  static const std::vector<MasterKind> kinds = MakeKinds();
  for (const MasterKind& k : kinds) {
    if (k.kind == kind)
      return &k;
  }
  return nullptr;
}

}  // namespace components
