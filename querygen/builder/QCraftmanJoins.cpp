// Dated master joins and the key-kind column maps of CQCraftman.
//
// A history master has several rows per OldID, each valid from its start date (inclusive) to its
// end date (exclusive); a join meets the row valid at the builder's reference date.
#include <array>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {
namespace {

struct DatedMaster {
  std::string_view table;
  std::string_view oldIdColumn;
  std::string_view startColumn;
  std::string_view endColumn;
};

constexpr std::array<DatedMaster, 9> kDatedMasters{{
    {"NSmsm", "NSmsmOldID", "NSmsmStartDate", "NSmsmEndDate"},
    {"NTmsm", "NTmsmOldID", "NTmsmStartDate", "NTmsmEndDate"},
    {"NRmsm", "NRmsmOldID", "NRmsmStartDate", "NRmsmEndDate"},
    {"NEms", "NEmsOldID", "NEmsStartDate", "NEmsEndDate"},
    {"Employee", "EmployeeOldID", "EmployeeStartDate", "EmployeeEndDate"},
    {"SEEntry", "SEEntryEmployeeOldID", "SEEntryStartDate", "SEEntryEndDate"},
    {"Soshiki", "SoshikiOldID", "SoshikiStartDate", "SoshikiEndDate"},
    {"Object", "ObjectOldID", "ObjectStartDate", "ObjectEndDate"},
    {"Match", "MatchOldID", "MatchStartDate", "MatchEndDate"},
}};

const DatedMaster* FindDatedMaster(std::string_view table) {
  for (const DatedMaster& master : kDatedMasters) {
    if (master.table == table)
      return &master;  // exact, letter case included
  }
  return nullptr;
}

std::string Prefix(std::string_view alias) {
  return alias.empty() ? std::string() : std::string(alias) + ".";
}

struct JoinKeyColumns {
  std::string_view code;
  std::string_view id;
  std::string_view oldId;
};

JoinKeyColumns KeyColumnsOf(int16_t keyKind) {
  switch (keyKind) {
    case 0:
    case 3:
      return {"SoshikiCode", "SoshikiID", "SoshikiOldID"};
    case 1:
    case 4:
      return {"EmployeeCode", "EmployeeID", "EmployeeOldID"};
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 15:
    case 34:
    case 35:
      return {"NEmsCode", "NEmsID", "NEmsOldID"};
    case 16:
    case 18:
      return {"NRmsmRcd", "NRmsmRcdID", "NRmsmOldID"};
    case 17:
    case 28:
    case 36:
      return {"NTmsmTcd", "NTmsmTcdID", "NTmsmOldID"};
    case 53:
      // The party's OCD master is a customer row like key 17's: its ID column is the same one.
      return {"NTmsmTcd", "NTmsmTcdID", "NTmsmOldID"};
    case 20:
      return {"NSmsmScd", "NSmsmID", "NSmsmOldID"};
    case 21:
      return {"NULL", "NULL", "NULL"};
    case 44:
    case 45:
    case 46:
      return {"PjCode", "PjID", "PjID"};
    case 54:
      // A product group is known by its code alone, a text: it has no ID nor OldID, and the
      // lists' numeric key id columns hold NULL for it.
      return {"H2GroupCode", "NULL", "NULL"};
    default:
      return {};
  }
}

}  // namespace

std::string CQCraftman::MakeDatedJoin(std::string_view table, std::string_view alias,
                                      std::string_view otherPrefix,
                                      std::string_view otherColumn) const {
  const std::string a = Prefix(alias);
  const std::string b = Prefix(otherPrefix);
  if (table == "NZkur") {
    return Format(
        "NZKur %s ON  ( %sNZKurNSmsmOldID = %sNZmsNSmsmOldID ) AND ( %sNZkurNEmsSoOldID = "
        "%sNZmsNEmsSoOldID ) ",
        alias, a, b, a, b);
  }
  if (table == "NZms") {
    return Format(
        "NZms %s ON  ( %sNZmsNEmsSoOldID = %sNSmsmNEmsSoOldID ) AND ( %sNZmsNSmsmOldID = "
        "%sNSmsmOldID ) ",
        alias, a, b, a, b);
  }
  if (table == "NTMS_HOJO1") {
    return Format(
        "Hojo1 %s ON  ( %sHojo1H1GroupCode = %sNTmsmGroupCode ) AND ( %sHojo1MasterOldID = "
        "%sNTmsmOldID ) ",
        alias, a, b, a, b);
  }
  if (table == "NRMS_HOJO1") {
    return Format(
        "Hojo1 %s ON  ( %sHojo1H1GroupCode = %sNRmsmGroupCode ) AND ( %sHojo1MasterOldID = "
        "%sNRmsmOldID ) ",
        alias, a, b, a, b);
  }
  if (table == "Hojo2") {
    return Format(
        "Hojo2 %s ON  ( %sHojo2H2GroupCode = %sNSmsmGroupCode ) AND ( %sHojo2MasterOldID = "
        "%sNSmsmOldID ) ",
        alias, a, b, a, b);
  }
  const DatedMaster* master = FindDatedMaster(table);
  if (master == nullptr) {
    // Without the master's columns the join condition would read "( X. = ... )".
    ThrowInvalidArgument(Format("no dated master table \"%s\" to join", table));
  }
  // The reference date as the joins write it: its decimal text, or the slip column that
  // SetStdDateColumn named, so that each row meets the master row valid at its own date.
  const std::string date = m_stdDateText.empty() ? Format("%ld", m_stdDate) : m_stdDateText;
  return Format("%s %s ON  ( %s%s = %s%s ) AND ( %s%s <= %s AND %s < %s%s ) ", table, alias, a,
                master->oldIdColumn, b, otherColumn, a, master->startColumn, date, date, a,
                master->endColumn);
}

void CQCraftman::AddJoin(int32_t joinKind, std::string_view table, std::string_view alias,
                         std::string_view otherPrefix, std::string_view otherColumn) {
  static constexpr std::array<std::string_view, 5> kKeywords{
      "INNER JOIN ", "LEFT OUTER JOIN ", "RIGHT OUTER JOIN ", "FULL JOIN ", "CROSS JOIN "};
  if (joinKind < 0 || joinKind >= static_cast<int32_t>(kKeywords.size())) {
    ThrowInvalidArgument(Format("join kind %d is not one of 0 to 4", joinKind));
  }
  std::string join = MakeDatedJoin(table, alias, otherPrefix, otherColumn);
  Append(kKeywords[joinKind]);
  Append(join);
}

std::string CQCraftman::KeyCodeColumn(int16_t keyKind) {
  return std::string(KeyColumnsOf(keyKind).code);
}

std::string CQCraftman::KeyIdColumn(int16_t keyKind) {
  return std::string(KeyColumnsOf(keyKind).id);
}

std::string CQCraftman::KeyOldIdColumn(int16_t keyKind) {
  return std::string(KeyColumnsOf(keyKind).oldId);
}

}  // namespace qgen
