/*
 * Turns the sh_inquiry code into a master table with its columns and data kind, and writes the SQL
 * pieces that depend on them. ReadThisMonthKey comes first: it sets the builder's reference date
 * and fills the ThisMonthKey that the join, selection and budget writers take. AddBudgetRows
 * composes a SELECT from the join, its own WHERE conditions and the selection of one master, in
 * that order. Key 26 goes through the same calls, but its join and selection write nothing.
 */
#include "querygen/reports/ThisMonth/ThisMonthKeys.h"

#include <optional>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {
namespace {

constexpr int16_t kAllMasters = 26;

// The views point at string literals, so they stay valid when ReadThisMonthKey copies them into
// the key and its local entry goes away.
struct KeyEntry {
  std::string_view table;
  std::string_view id;
  std::string_view oldId;
  std::string_view code;
  int16_t partyKind;
  int16_t billingKind;
};

// The zero kinds in these three are placeholders: several keys share one master, and FindKey sets
// each key's pair on a copy through WithKinds.
constexpr KeyEntry kSoshiki{"Soshiki", "SoshikiID", "SoshikiOldID", "SoshikiCode", 0, 0};
constexpr KeyEntry kEmployee{"Employee", "EmployeeID", "EmployeeOldID", "EmployeeCode", 0, 0};
constexpr KeyEntry kNEms{"NEms", "NEmsID", "NEmsOldID", "NEmsCode", 0, 0};

KeyEntry WithKinds(KeyEntry entry, int16_t partyKind, int16_t billingKind) {
  entry.partyKind = partyKind;
  entry.billingKind = billingKind;
  return entry;
}

// Nothing for a code outside the key table (26 included, which has no master).
std::optional<KeyEntry> FindKey(int16_t code) {
  switch (code) {
    case 0:
      return WithKinds(kSoshiki, 80, 80);
    case 1:
      return WithKinds(kEmployee, 60, 60);
    case 3:
      return WithKinds(kSoshiki, 71, 72);
    case 4:
      return WithKinds(kEmployee, 51, 52);
    case 5:
    case 8:
      return WithKinds(kNEms, 31, 34);
    case 6:
    case 9:
      return WithKinds(kNEms, 32, 35);
    case 7:
    case 10:
      return WithKinds(kNEms, 33, 36);
    case 11:
    case 12:
    case 13:
      // Both bases share one kind: code 11 gives 41 and code 13 gives 43.
      return WithKinds(kNEms, static_cast<int16_t>(30 + code), static_cast<int16_t>(30 + code));
    case 17:
      return KeyEntry{"NTmsm", "NTmsmTcdID", "NTmsmOldID", "NTmsmTcd", 10, 10};
    case 18:
      return KeyEntry{"NRmsm", "NRmsmRcdID", "NRmsmOldID", "NRmsmRcd", 10, 10};
    case 20:
      return KeyEntry{"NSmsm", "NSmsmID", "NSmsmOldID", "NSmsmScd", 20, 20};
    default:
      return std::nullopt;
  }
}

}  // namespace

std::string ThisMonthKey::Qualified(std::string_view column) const {
  return CQCraftman::QualifyColumn("MST_BASE", column);
}

ThisMonthKey ReadThisMonthKey(CQCraftman& q, int16_t side, const ConditionReader& condition) {
  ThisMonthKey key;
  // A 4-byte value counts by its low 16 bits.
  key.code = condition.ReadConditionLowShort("sh_inquiry");
  // Stays empty for key 26, which leaves that key with empty column names and data kind 0.
  KeyEntry entry{};
  if (key.code == kAllMasters) {
    key.allMasters = true;
  } else if (const std::optional<KeyEntry> found = FindKey(key.code)) {
    entry = *found;
  } else {
    ThrowInvalidArgument(Format("sh_inquiry %d is not a key of this report", int32_t{key.code}));
  }
  q.SetStdDate(condition.ReadConditionNumber("sh_endmasterdate"));

  if (side == 0) {
    key.billingBasis = condition.ReadConditionNumber("sh_vendortotal") != 0;
    key.accountKinds = {0, 1};
  } else if (side == 2) {
    key.billingBasis = condition.ReadConditionNumber("sh_customertotal") != 0;
    key.accountKinds = {2};
  } else {
    key.billingBasis = true;
  }

  key.table = entry.table;
  key.idColumn = entry.id;
  key.oldIdColumn = entry.oldId;
  key.codeColumn = entry.code;
  // Key 4 on side 0 gets 51 when sh_vendortotal is 0 and 52 otherwise; on a side other than 0 and
  // 2 it gets 52.
  key.dataKind = key.billingBasis ? entry.billingKind : entry.partyKind;
  return key;
}

void AddMasterJoin(CQCraftman& q, const ThisMonthKey& key, std::string_view alias,
                   std::string_view oldIdColumn, std::string_view oldId2Column) {
  if (key.allMasters)
    return;
  // Key 20 does not count as a party here, so it joins on the OldID column on either basis.
  const bool party = key.code == 17 || key.code == 18;
  q.AddJoin(kInnerJoin, key.table, "MST_BASE", alias,
            party && key.billingBasis ? oldId2Column : oldIdColumn);
}

void AddBudgetRows(CQCraftman& q, const ThisMonthKey& key, const ConditionReader& condition,
                   const std::array<std::string, 3>& master, int32_t startYm, int32_t endYm,
                   int16_t dataKind) {
  // The three master texts go in as SQL expressions, in the order ID, OldID, code. For key 26 they
  // must not refer to MST_BASE, because that alias is not joined.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT %s AS NYsnMstID, %s AS NYsnMstOldID, %s AS NYsnMstCode, NYSN_BASE.NYsnKkbn, "
      "NYSN_BASE.NYsnDkbn, NYSN_BASE.NYsnYm, NYSN_BASE.NYsnXuris, NYSN_BASE.NYsnXurig, "
      "NYSN_BASE.NYsnXuria FROM NYsn NYSN_BASE ",
      master[0], master[1], master[2]);
  AddMasterJoin(q, key, "NYSN_BASE", "NYsnOldID", "NYsnOldID2");
  q.Append("WHERE ");
  // Stands first after WHERE and so takes no connective, while the later conditions lead with AND.
  // A month of 0 can leave this place empty; RequireMonth rules that out beforehand.
  q.AddRange(kConnectorNone, "NYSN_BASE.NYsnYm", startYm, endYm);
  q.AddShortInList(kConnectorAnd, "NYSN_BASE.NYsnKkbn", key.accountKinds);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NYSN_BASE.NYsnDkbn", dataKind);
  AddMasterSelection(q, key, condition);
}

// Leads with AND, so the caller must already have written a condition.
void AddMasterSelection(CQCraftman& q, const ThisMonthKey& key, const ConditionReader& condition) {
  if (key.allMasters)
    return;
  const int32_t oldId = condition.ReadConditionNumber("sh_inquiryoldid");
  if (oldId != 0) {
    q.AddCompare(kConnectorAnd, kOpEqual, key.Qualified(key.oldIdColumn), oldId);
    return;
  }
  std::string code = condition.ReadConditionText("sh_inquirycode");
  q.AddTextCompare(kConnectorAnd, kOpEqual, key.Qualified(key.codeColumn), code);
}

// Items a and b with ", " give "a, b"; an empty list gives the empty text.
std::string JoinItems(const std::vector<std::string>& items, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0)
      text.append(separator);
    text.append(items[i]);
  }
  return text;
}

void RequireMonth(int32_t month, std::string_view field) {
  if (month == 0)
    ThrowInvalidArgument(CQCraftman::Format("%s: no month given", field));
}

}  // namespace qgen
