// Key joins and key columns of CSlipQCraftman: for each report key the master alias that holds
// it and the catalogue entries that join that master, each with the entries it hangs on. The
// answers follow the customer-side flag (keys 3, 4), the OCD-side flag (keys 3 to 10, 17, 18, 28,
// 36) and the slip family (custody slips carry product and warehouse in the header: keys 11 to 13,
// 15, 16, 20).
#include "querygen/builder/SlipQCraftman.h"

#include <algorithm>
#include <utility>

#include "querygen/builder/BuilderError.h"

namespace qgen {
namespace {

struct KeyMaster {
  std::string_view alias;
  int16_t first = -1;  // catalogue entries in order of use; -1 none
  int16_t second = -1;
  // The entry whose alias the key names though it joins none of its own (the customer keys 28
  // and 36): it must be in the text, so it comes in as a prerequisite does.
  int16_t named = -1;
};

// The slip kinds whose party is a customer (shipments, custody slips, sales and receipts, orders
// received, estimates) and those whose party is a supplier (purchases, payments, purchase orders).
bool IsCustomerSideKind(int16_t kind) {
  switch (kind) {
    case 25:
    case 30:
    case 40:
    case 50:
    case 60:
    case 80:
    case 90:
      return true;
    default:
      return false;
  }
}

bool IsSupplierSideKind(int16_t kind) {
  return kind == 10 || kind == 20 || kind == 85;
}

KeyMaster PartyKey(int16_t keyKind, bool customer, bool ocd, bool custody) {
  switch (keyKind) {
    case 3:
      if (customer) {
        return ocd ? KeyMaster{"HEAD_NTMSM_NTMSM_SEENTRY_SOSHIKI_OBMN", 16, 17}
                   : KeyMaster{"HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN", 7, 8};
      }
      return ocd ? KeyMaster{"HEAD_NRMSM_NRMSM_SEENTRY_SOSHIKI_OBMN", 34, 35}
                 : KeyMaster{"HEAD_NRMSM_SEENTRY_SOSHIKI_SBMN", 25, 26};
    case 4:
      if (customer) {
        return ocd ? KeyMaster{"HEAD_NTMAM_NTMSM_EMPLOYEE_OTAN", 15}
                   : KeyMaster{"HEAD_NTMSM_EMPLOYEE_STAN", 6};
      }
      return ocd ? KeyMaster{"HEAD_NTMAM_NRMSM_EMPLOYEE_OTAN", 33}
                 : KeyMaster{"HEAD_NRMSM_EMPLOYEE_STAN", 24};
    case 5:
    case 6:
    case 7: {
      static constexpr std::string_view kPlain[] = {
          "HEAD_NTMSM_NEMS_TKBN1", "HEAD_NTMSM_NEMS_TKBN2", "HEAD_NTMSM_NEMS_TKBN3"};
      static constexpr std::string_view kOcd[] = {"HEAD_NTMSM_NTMSM_NEMS_OKBN1",
                                                  "HEAD_NTMSM_NTMSM_NEMS_OKBN2",
                                                  "HEAD_NTMSM_NTMSM_NEMS_OKBN3"};
      const int i = keyKind - 5;
      return ocd ? KeyMaster{kOcd[i], static_cast<int16_t>(12 + i)}
                 : KeyMaster{kPlain[i], static_cast<int16_t>(3 + i)};
    }
    case 8:
    case 9:
    case 10: {
      static constexpr std::string_view kPlain[] = {
          "HEAD_NRMSM_NEMS_RKBN1", "HEAD_NRMSM_NEMS_RKBN2", "HEAD_NRMSM_NEMS_RKBN3"};
      static constexpr std::string_view kOcd[] = {"HEAD_NRMSM_NRMSM_NEMS_OKBN1",
                                                  "HEAD_NRMSM_NRMSM_NEMS_OKBN2",
                                                  "HEAD_NRMSM_NRMSM_NEMS_OKBN3"};
      const int i = keyKind - 8;
      return ocd ? KeyMaster{kOcd[i], static_cast<int16_t>(30 + i)}
                 : KeyMaster{kPlain[i], static_cast<int16_t>(21 + i)};
    }
    case 11:
    case 12:
    case 13: {
      static constexpr std::string_view kDetail[] = {
          "DITL_NSMSM_NEMS_SKBN1", "DITL_NSMSM_NEMS_SKBN2", "DITL_NSMSM_NEMS_SKBN3"};
      static constexpr std::string_view kHead[] = {"HEAD_NSMSM_NEMS_SKBN1", "HEAD_NSMSM_NEMS_SKBN2",
                                                   "HEAD_NSMSM_NEMS_SKBN3"};
      const int i = keyKind - 11;
      return custody ? KeyMaster{kHead[i], static_cast<int16_t>(55 + i)}
                     : KeyMaster{kDetail[i], static_cast<int16_t>(43 + i)};
    }
    default:
      return {};
  }
}

KeyMaster KeyMasterOf(int16_t keyKind, bool customer, bool ocd, bool custody) {
  switch (keyKind) {
    case 0:
      return {"HEAD_SOSHIKI_BMN", 37};
    case 1:
      return {"HEAD_EMPLOYEE_TAN", 36};
    case 15:
      return custody ? KeyMaster{"HEAD_NEMS_SOKO", 60} : KeyMaster{"DITL_NEMS_SOKO", 48};
    case 16:
      // The stock row's supplier, which the columns name: entry 50 (on the line's stock row,
      // 49), not the product's supplier of entry 47, which no column of the key names.
      return custody ? KeyMaster{"HEAD_NZMS_NRMSM_RCD", 62} : KeyMaster{"DITL_NZMS_NRMSM_RCD", 50};
    case 17:
      return ocd ? KeyMaster{"HEAD_NTMSM_NTMSM_OCD", 0, 9} : KeyMaster{"HEAD_NTMSM_TCD", 0};
    case 18:
      return ocd ? KeyMaster{"HEAD_NRMSM_NRMSM_OCD", 18, 27} : KeyMaster{"HEAD_NRMSM_RCD", 18};
    case 20:
      return custody ? KeyMaster{"HEAD_NSMSM_SCD", 51} : KeyMaster{"DITL_NSMSM_SCD", 39};
    case 21:
      return {"NULL"};
    case 28:
    case 36:
      return ocd ? KeyMaster{"HEAD_NTMSM_NTMSM_OCD", -1, -1, 9}
                 : KeyMaster{"HEAD_NTMSM_TCD", -1, -1, 0};
    case 34:
      return {"HEAD_NEMS_SYUKASOKO", 64};
    case 35:
      return {"HEAD_NEMS_NYUKASOKO", 63};
    case 44:
      return {"DITL_PJ1_CODE", 68};
    case 45:
      return {"DITL_PJ2_CODE", 69};
    case 46:
      return {"DITL_PJ3_CODE", 70};
    case 53:
      // The billing party is the customer's OCD master, whatever the OCD-side flag.
      return {"HEAD_NTMSM_NTMSM_OCD", -1, -1, 9};
    case 54:
      return {CSlipQCraftman::kProductGroupAlias};
    default:
      return PartyKey(keyKind, customer, ocd, custody);
  }
}

}  // namespace

std::string CSlipQCraftman::GetKeyAlias(int16_t keyKind) const {
  return std::string(KeyMasterOf(keyKind, IsCustomerSide() != 0, IsOcdSide() != 0,
                                 GetSlipFamily() == kFamilyCustody)
                         .alias);
}

bool CSlipQCraftman::IsUsedJoin(int16_t index) const {
  return std::find(m_usedJoins.begin(), m_usedJoins.end(), index) != m_usedJoins.end();
}

std::string CSlipQCraftman::PlanKeyJoins(int16_t keyKind, std::vector<int16_t>& entries) const {
  const KeyMaster master = KeyMasterOf(keyKind, IsCustomerSide() != 0, IsOcdSide() != 0,
                                       GetSlipFamily() == kFamilyCustody);
  const auto planned = [&](int16_t e) {
    return IsUsedJoin(e) || std::find(entries.begin(), entries.end(), e) != entries.end();
  };
  // A party entry a key hangs on (a party's class, staff or billing party) comes in only on its
  // own side: on a list of one party kind (an estimate's, a custody slip's customer) always; on
  // the sales and order tables, whose slips hold a customer or a supplier in the same column, as
  // the customer-side flag says.
  const auto otherSide = [&](int16_t e) {
    if (m_noParty)
      return e == 0 || e == 18;
    if (e == 0)
      return !m_catalogue[18].empty() && IsCustomerSide() == 0;
    if (e == 18)
      return !m_catalogue[0].empty() && IsCustomerSide() != 0;
    return false;
  };
  // The party a key names itself (17, 18) comes in on the other side too only where the list
  // reads slips of that party's kinds beside its own (the goods movements: purchases, sales and
  // moves in one text). Elsewhere, joined on the slip's one party column, it would key another
  // party's slips under an unrelated party, or list none.
  const auto listsPartyOf = [&](int16_t e) {
    return std::any_of(m_slipKinds.begin(), m_slipKinds.end(), [&](int16_t kind) {
      return e == 0 ? IsCustomerSideKind(kind) : e == 18 && IsSupplierSideKind(kind);
    });
  };
  // A key whose master no entry of the catalogue joins (the product group): only a statement
  // that joins it with a text of its own carries it.
  if (master.first < 0 && master.named < 0 && !master.alias.empty() && master.alias != "NULL" &&
      !(m_productGroupJoined && master.alias == kProductGroupAlias)) {
    return Format("key kind %d is no key of this list: no join of it gives %s",
                  static_cast<int32_t>(keyKind), master.alias);
  }
  // The key's own entries, then the entry it names without joining (own = -1: no entry of its own).
  const std::pair<int16_t, int16_t> tops[] = {
      {master.first, master.first}, {master.second, master.second}, {master.named, -1}};
  for (const auto& [top, own] : tops) {
    if (top < 0 || planned(top))
      continue;
    // The entry and those it hangs on, nearest last; appended from the far end.
    std::vector<int16_t> chain;
    for (int16_t e = top; e >= 0 && !planned(e); e = HangEntry(e))
      chain.push_back(e);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      if (m_headersOnly && HangsOnLines(*it)) {
        return Format("key kind %d is no key of this list: it reads no slip lines for %s",
                      static_cast<int32_t>(keyKind), EntryAlias(*it));
      }
      if (m_catalogue[*it].empty()) {
        return Format("key kind %d is no key of this list: its slip has no column for %s",
                      static_cast<int32_t>(keyKind), EntryAlias(*it));
      }
      const bool refused = otherSide(*it) && (*it != own || !listsPartyOf(*it));
      if (refused && m_noParty) {
        return Format("key kind %d is no key of this list: its slips have no party for %s",
                      static_cast<int32_t>(keyKind), EntryAlias(*it));
      }
      if (refused) {
        return Format("key kind %d is no key of this list: %s is the party of the other side",
                      static_cast<int32_t>(keyKind), EntryAlias(*it));
      }
      entries.push_back(*it);
    }
  }
  return {};
}

void CSlipQCraftman::AddKeyJoins(int16_t keyKind) {
  std::vector<int16_t> entries;
  if (const std::string refusal = PlanKeyJoins(keyKind, entries); !refusal.empty())
    ThrowInvalidArgument(refusal);
  for (const int16_t e : entries)
    UseJoin(e);
}

bool CSlipQCraftman::CanJoinKey(int16_t keyKind) const {
  std::vector<int16_t> entries;
  return PlanKeyJoins(keyKind, entries).empty();
}

std::string CSlipQCraftman::KeyColumn(int16_t keyKind, std::string_view column) const {
  const std::string alias = GetKeyAlias(keyKind);
  // "alias." or ".column" would stand in the text as an expression that is none.
  if (alias.empty() || column.empty()) {
    ThrowInvalidArgument(
        Format("key kind %d has no column in this list", static_cast<int32_t>(keyKind)));
  }
  if (m_headersOnly) {
    for (int16_t e = 0; e < kCatalogueSize; ++e) {
      if (EntryAlias(e) == alias && HangsOnLines(e)) {
        ThrowInvalidArgument(
            Format("key kind %d is no key of this list: it reads no slip lines for %s",
                   static_cast<int32_t>(keyKind), alias));
      }
    }
  }
  return QualifyColumn(alias, column);
}

std::string CSlipQCraftman::GetCodeColumn(int16_t keyKind) const {
  if (const auto* o = FindOverride(m_overrides, keyKind)) {
    if (m_headersOnly && o->alias == "DITL") {
      ThrowInvalidArgument(Format("key kind %d is no key of this list: it reads no slip lines",
                                  static_cast<int32_t>(keyKind)));
    }
    return QualifyColumn(o->alias, o->column);
  }
  if (keyKind == key::kNone)
    return "NULL";
  return KeyColumn(keyKind, KeyCodeColumn(keyKind));
}

std::string CSlipQCraftman::GetIdColumn(int16_t keyKind) const {
  if (const auto* o = FindOverride(m_overrides, keyKind); o && o->nullIds)
    return "NULL";
  if (keyKind == key::kNone || KeyIdColumn(keyKind) == "NULL")
    return "NULL";
  return KeyColumn(keyKind, KeyIdColumn(keyKind));
}

std::string CSlipQCraftman::GetOldIdColumn(int16_t keyKind) const {
  if (const auto* o = FindOverride(m_overrides, keyKind); o && o->nullIds)
    return "NULL";
  if (keyKind == key::kNone || KeyOldIdColumn(keyKind) == "NULL")
    return "NULL";
  return KeyColumn(keyKind, KeyOldIdColumn(keyKind));
}

}  // namespace qgen
