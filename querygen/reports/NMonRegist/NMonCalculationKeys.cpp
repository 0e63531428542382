/*
 * Builds the SQL fragments that give each slip line its two grouping keys and its quantity. The
 * data kind picks the fragment, while the side only swaps table, column and alias names through
 * one small name record. A key kept in a master becomes a scalar sub-select, tied to the outer
 * slip row by its party or product OldID and narrowed to the master row valid at the slip date. No
 * state is kept, so the functions can be called in any order.
 */
#include "querygen/reports/NMonRegist/NMonCalculationKeys.h"

#include "querygen/builder/TextFormat.h"

namespace qgen {
namespace {

// The names of the party master of one side.
struct Party {
  // Also the prefix of the table's columns: Column("OldID") gives NTmsmOldID for customers and
  // NRmsmOldID for suppliers.
  std::string table;  // NTmsm
  std::string upper;  // NTMSM
  char classLetter;   // T

  std::string Column(std::string_view name) const { return table + std::string(name); }
  // The two aliases let one master be joined to itself; without them each column name would be
  // ambiguous between the party's row and its billing party's row.
  std::string Tcd() const { return upper + "_TCD"; }
  std::string Ocd() const { return upper + "_OCD"; }
  std::string ClassColumn(int n) const {
    return table + "NEms" + classLetter + std::to_string(n) + "OldID";
  }
};

Party PartyOf(bool customerSide) {
  return customerSide ? Party{"NTmsm", "NTMSM", 'T'} : Party{"NRmsm", "NRMSM", 'R'};
}

constexpr std::string_view kSlipDate = "NDfhYmd1";

// Master row of `prefix` (an alias with its point, or nothing) valid at the slip date: the four
// arguments of a validity test.
struct Valid {
  // The start is inclusive and the end exclusive. With start 100 and end 200, a slip date of 199
  // matches and 200 does not, so a following row that starts at 200 takes over without both
  // matching.
  std::string start;
  std::string end;
};

Valid ValidOf(std::string_view qualifier, std::string_view table) {
  return {std::string(qualifier) + std::string(table) + "StartDate",
          std::string(qualifier) + std::string(table) + "EndDate"};
}

// When no master row is valid the sub-select yields NULL, so the line stays in the result under a
// NULL key. It must find at most one row, which relies on the validity periods of one OldID not
// overlapping.
std::string Simple(const std::string& column, const std::string& table, const std::string& oldId,
                   std::string_view key, const Valid& v) {
  return Format("( SELECT %s FROM %s WHERE ( %s = %s ) AND ( %s <= %s AND %s < %s )) ", column,
                table, oldId, key, v.start, kSlipDate, kSlipDate, v.end);
}

// A column of the party's billing party (a one-join sub-select over *_TCD and *_OCD).
std::string OfBillingParty(const Party& p, std::string_view column) {
  // Both rows are tested at the slip date, since each has its own validity period. The slip's
  // party selects the TCD row, but the value comes from the OCD row; if that row is not valid the
  // result is NULL, not the party's own value.
  const Valid tcd = ValidOf(p.Tcd() + ".", p.table);
  const Valid ocd = ValidOf(p.Ocd() + ".", p.table);
  return Format(
      "( SELECT %s FROM %s INNER JOIN %s ON  ( %s = %s )WHERE ( %s = %s ) AND ( %s <= %s AND %s "
      "< %s )AND ( %s <= %s AND %s < %s )) ",
      p.Ocd() + "." + p.table + std::string(column), p.table + " " + p.Tcd(),
      p.table + " " + p.Ocd(), p.Ocd() + "." + p.Column("OldID"),
      p.Tcd() + "." + p.Column("OcdOldID"), p.Tcd() + "." + p.Column("OldID"), "NDfhLink1OldID",
      tcd.start, kSlipDate, kSlipDate, tcd.end, ocd.start, kSlipDate, kSlipDate, ocd.end);
}

}  // namespace

// Must list each kind whose case in FirstKeyExpression uses the party names. For a kind missing
// here the calculation passes customerSide as true, so the purchase side would get customer
// columns.
bool FirstKeyDependsOnSide(int16_t dataKind) {
  switch (dataKind) {
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
    case 51:
    case 52:
    case 71:
    case 72:
      return true;
    default:
      return false;
  }
}

std::string FirstKeyExpression(int16_t dataKind, bool customerSide) {
  const Party p = PartyOf(customerSide);
  const Valid party = ValidOf("", p.table);
  const Valid entry = ValidOf("", "SEEntry");
  switch (dataKind) {
    case 10:
      return "NDfhLink1OldID";
    case 20:
      return "NDfNSmsmOldID";
    case 31:
    case 32:
    case 33:
      return Simple(p.ClassColumn(dataKind - 30), p.table, p.Column("OldID"), "NDfhLink1OldID",
                    party);
    case 34:
    case 35:
    case 36:
      // The offset differs from kinds 31 to 33: kind 35 gives 35 - 33 = 2, hence NEmsT2OldID or
      // NEmsR2OldID.
      return OfBillingParty(
          p, "NEms" + std::string(1, p.classLetter) + std::to_string(dataKind - 33) + "OldID");
    case 41:
    case 42:
    case 43:
      return Simple("NSmsmNEmsS" + std::to_string(dataKind - 40) + "OldID", "NSmsm", "NSmsmOldID",
                    "NDfNSmsmOldID", ValidOf("", "NSmsm"));
    case 51:
      return Simple(p.Column("EmployeeOldID"), p.table, p.Column("OldID"), "NDfhLink1OldID", party);
    case 52:
      return OfBillingParty(p, "EmployeeOldID");
    case 60:
      return "NDfhTanOldID";
    case 71:
      return Format(
          "( SELECT %s FROM %s INNER JOIN %s ON  ( %s = %s )WHERE ( %s = %s ) AND ( %s <= %s AND "
          "%s < %s )AND ( %s <= %s AND %s < %s )) ",
          "SEEntrySoshikiOldID", p.table, "SEEntry", "SEEntryEmployeeOldID",
          p.Column("EmployeeOldID"), p.Column("OldID"), "NDfhLink1OldID", party.start, kSlipDate,
          kSlipDate, party.end, entry.start, kSlipDate, kSlipDate, entry.end);
    // Three rows must be valid at the slip date: the party, its billing party and the staff entry
    // of the billing party's employee. If one is not, the key is NULL.
    case 72: {
      const Valid tcd = ValidOf(p.Tcd() + ".", p.table);
      const Valid ocd = ValidOf(p.Ocd() + ".", p.table);
      return Format(
          "( SELECT %s FROM %s INNER JOIN %s ON  ( %s = %s )INNER JOIN %s ON  ( %s = %s )WHERE ( "
          "%s = %s ) AND ( %s <= %s AND %s < %s )AND ( %s <= %s AND %s < %s )AND ( %s <= %s AND %s "
          "< %s )) ",
          "SEEntrySoshikiOldID", p.table + " " + p.Tcd(), p.table + " " + p.Ocd(),
          p.Ocd() + "." + p.Column("OldID"), p.Tcd() + "." + p.Column("OcdOldID"), "SEEntry",
          "SEEntryEmployeeOldID", p.Ocd() + "." + p.Column("EmployeeOldID"),
          p.Tcd() + "." + p.Column("OldID"), "NDfhLink1OldID", tcd.start, kSlipDate, kSlipDate,
          tcd.end, ocd.start, kSlipDate, kSlipDate, ocd.end, entry.start, kSlipDate, kSlipDate,
          entry.end);
    }
    case 80:
      return "NDfhBmnOldID";
    default:
      return "0";
  }
}

// The billing party's OldID stands in the party's own row, so no join is needed and the billing
// party's validity is not tested.
std::string BillingPartyExpression(bool customerSide) {
  const Party p = PartyOf(customerSide);
  return Simple(p.Column("OcdOldID"), p.table, p.Column("OldID"), "NDfhLink1OldID",
                ValidOf("", p.table));
}

std::string QuantityExpression(int16_t dataKind) {
  switch (dataKind) {
    case 20:
    case 41:
    case 42:
    case 43:
      // A line of NDfMkbn 0 with NDfKu 2 and NDfSuryo 5 counts 0, yet its amounts are still summed
      // by the caller.
      return "CASE WHEN ( NDfMkbn = 0 ) THEN CASE WHEN NDfKu IN( 0, 1 ) THEN NDfSuryo ELSE 0 END "
             "ELSE 0 END ";
    default:
      return "0";
  }
}

}  // namespace qgen
