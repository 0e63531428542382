/*
 * Turns a data kind and the budget's months and master dates into SQL fragments that fit together
 * only in one order: key and figures, master, derived table, `on`, name joins, filter. The
 * fragments depend on each other through aliases: DetailPiecesOf names the master,
 * DerivedBudgetTable supplies MONHYSNH with the columns the figures read, and NameJoins brings the
 * aliases that the key and the range columns use. A new data kind therefore has to be added to
 * each function that switches on it, with the same alias throughout. The functions keep no state.
 */
#include "querygen/reports/NYsnRegist/BudgetDetailPieces.h"

#include <algorithm>
#include <iterator>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/NYsnRegist/BudgetCondition.h"

namespace qgen {
namespace {

// ISNULL is needed because either side of the FULL JOIN in the derived table may be absent, and a
// key may have no NYsnInfo row; the figure or class value is then 0, not NULL. NYsnSJsk and
// NYsnSYsn exist only in the derived table of kinds 20 and 41 to 43, so this list fits those kinds
// alone.
constexpr std::string_view kFiguresWithQuantities =
    "NYsnSHaibun = ISNULL(NYSNINFO.NYsnInfoHaibunClass1, 0), NYsnGHaibun = "
    "ISNULL(NYSNINFO.NYsnInfoHaibunClass2, 0), NYsnAHaibun = ISNULL(NYSNINFO.NYsnInfoHaibunClass3, "
    "0), NYsnYm = ISNULL(Ym, 0), NYsnSJsk = ISNULL( NYsnSJsk, 0 ), NYsnGJsk = ISNULL( NYsnGJsk, 0 "
    "), NYsnAJsk = ISNULL( NYsnAJsk, 0 ), NYsnSYsn = ISNULL( NYsnSYsn, 0 ), NYsnGYsn = ISNULL( "
    "NYsnGYsn, 0 ), NYsnAYsn = ISNULL( NYsnAYsn, 0 ) ";
// The same list less NYsnSJsk and NYsnSYsn, which the derived table of the remaining kinds does
// not select.
constexpr std::string_view kFiguresWithoutQuantities =
    "NYsnSHaibun = ISNULL(NYSNINFO.NYsnInfoHaibunClass1, 0), NYsnGHaibun = "
    "ISNULL(NYSNINFO.NYsnInfoHaibunClass2, 0), NYsnAHaibun = ISNULL(NYSNINFO.NYsnInfoHaibunClass3, "
    "0), NYsnYm = ISNULL(Ym, 0), NYsnGJsk = ISNULL( NYsnGJsk, 0 ), NYsnAJsk = ISNULL( NYsnAJsk, 0 "
    "), NYsnGYsn = ISNULL( NYsnGYsn, 0 ), NYsnAYsn = ISNULL( NYsnAYsn, 0 ) ";

// A class master: its alias and its class-code kind (NEmsSkbn).
struct ClassMaster {
  int16_t dataKind;
  std::string_view alias;
  int16_t codeKind;
};

// The aliases must equal those in DetailPiecesOf, because MasterFilter puts them before the
// columns of the master joined there. The code kinds are the ones NameJoins passes to ClassJoin
// for the same alias.
constexpr ClassMaster kClassMasters[] = {
    {31, "TKBN1", 11}, {32, "TKBN2", 12}, {33, "TKBN3", 13},
    {41, "SKBN1", 21}, {42, "SKBN2", 22}, {43, "SKBN3", 23},
};

// The pointer leads into the constant table, so it stays valid; it is null for a kind that is no
// class, which MasterFilter uses as its test.
const ClassMaster* FindClassMaster(int16_t dataKind) {
  for (const ClassMaster& m : kClassMasters) {
    if (m.dataKind == dataKind)
      return &m;
  }
  return nullptr;
}

// An inner join of a master valid for the period: `on` (its join conditions, ending in a
// blank), then the master's validity and real validity.
std::string ValidJoin(std::string_view table, std::string_view alias, std::string_view on,
                      const BudgetCondition& b) {
  // The table name is also the prefix of its columns: table Match gives MatchStartDate. `on` needs
  // its closing blank because AND follows it directly. With masterFrom 100 and masterTo 200, a row
  // needs a start up to 200, a real start up to 100, and both ends above 200: a real start of 150
  // fails, and so does an end of exactly 200.
  return CQCraftman::Format(
      "INNER JOIN %s %s ON\t%sAND\t( %s.%sStartDate <= %ld AND %ld < %s.%sEndDate ) AND\t( "
      "%s.%sRealStartDate <= %ld AND %ld < %s.%sRealEndDate ) ",
      table, alias, on, alias, table, b.masterTo, b.masterTo, alias, table, alias, table,
      b.masterFrom, b.masterTo, alias, table);
}

std::string ClassJoin(std::string_view alias, int16_t codeKind, std::string_view classColumn,
                      const BudgetCondition& b) {
  // The class masters share the table NEms, so the code kind has to tell them apart.
  // ClassJoin("SKBN2", 22, "SMS.NSmsmNEmsS2OldID", b) asks for SKBN2.NEmsSkbn = 22 and
  // SKBN2.NEmsOldID = SMS.NSmsmNEmsS2OldID.
  const std::string on = CQCraftman::Format(
      "( %s.NEmsDkbn = 1 ) AND\t( %s.NEmsSkbn = %d ) AND\t( %s.NEmsOldID = %s ) ", alias, alias,
      codeKind, alias, classColumn);
  return ValidJoin("NEms", alias, on, b);
}

}  // namespace

// The views point at string literals and constants, so the result may be copied and kept. Empty
// `figures` mark a kind that has no list; MakeBudgetDetailQuery tests just that piece, so a
// supported kind must fill it.
DetailKindPieces DetailPiecesOf(int16_t dataKind) {
  switch (dataKind) {
    // With no master there is no key, `on` or sort piece: the derived table follows FROM directly
    // and the rows are ordered by month alone.
    case 0:
      return {"", kFiguresWithoutQuantities, "", "", ""};
    case 10:
      // A person's name comes in two columns, so kinds 10 and 51 also fill NYsnMei2; the alias
      // MATCH_TMEI exists only once NameJoins has been appended.
      return {
          "NYsnOldID = TMS.NTmsmOldID, NYsnCode = TMS.NTmsmTcd, NYsnMei1 = "
          "MATCH_TMEI.MatchPersonLastName, NYsnMei2 = MATCH_TMEI.MatchPerson1stName, ",
          kFiguresWithoutQuantities, "NTmsm TMS ", "ON  ( TMS.NTmsmOldID = MONHYSNH.OldID ) ",
          "NTmsmTcd, "};
    case 20:
      return {
          "NYsnOldID = SMS.NSmsmOldID, NYsnCode = SMS.NSmsmScd, NYsnMei1 = "
          "OBJECT_SMEI.ObjectName1, ",
          kFiguresWithQuantities, "NSmsm SMS ", "ON  ( SMS.NSmsmOldID = MONHYSNH.OldID ) ",
          "SMS.NSmsmScd, "};
    // A class carries its name in its own NEms row, so kinds 31 to 43 need no name join.
    case 31:
      return {"NYsnOldID = TKBN1.NEmsOldID, NYsnCode = TKBN1.NEmsCode, NYsnMei1 = TKBN1.NEmsMei, ",
              kFiguresWithoutQuantities, "NEms TKBN1 ", "ON  ( TKBN1.NEmsOldID = MONHYSNH.OldID ) ",
              "TKBN1.NEmsCode, "};
    case 32:
      return {"NYsnOldID = TKBN2.NEmsOldID, NYsnCode = TKBN2.NEmsCode, NYsnMei1 = TKBN2.NEmsMei, ",
              kFiguresWithoutQuantities, "NEms TKBN2 ", "ON  ( TKBN2.NEmsOldID = MONHYSNH.OldID ) ",
              "TKBN2.NEmsCode, "};
    case 33:
      return {"NYsnOldID = TKBN3.NEmsOldID, NYsnCode = TKBN3.NEmsCode, NYsnMei1 = TKBN3.NEmsMei, ",
              kFiguresWithoutQuantities, "NEms TKBN3 ", "ON  ( TKBN3.NEmsOldID = MONHYSNH.OldID ) ",
              "TKBN3.NEmsCode, "};
    case 41:
      return {"NYsnOldID = SKBN1.NEmsOldID, NYsnCode = SKBN1.NEmsCode, NYsnMei1 = SKBN1.NEmsMei, ",
              kFiguresWithQuantities, "NEms SKBN1 ", "ON  ( SKBN1.NEmsOldID = MONHYSNH.OldID ) ",
              "SKBN1.NEmsCode, "};
    case 42:
      return {"NYsnOldID = SKBN2.NEmsOldID, NYsnCode = SKBN2.NEmsCode, NYsnMei1 = SKBN2.NEmsMei, ",
              kFiguresWithQuantities, "NEms SKBN2 ", "ON  ( SKBN2.NEmsOldID = MONHYSNH.OldID ) ",
              "SKBN2.NEmsCode, "};
    case 43:
      return {"NYsnOldID = SKBN3.NEmsOldID, NYsnCode = SKBN3.NEmsCode, NYsnMei1 = SKBN3.NEmsMei, ",
              kFiguresWithQuantities, "NEms SKBN3 ", "ON  ( SKBN3.NEmsOldID = MONHYSNH.OldID ) ",
              "SKBN3.NEmsCode, "};
    case 51:
      return {
          "NYsnOldID = TAN.EmployeeOldID, NYsnCode = TAN.EmployeeCode, NYsnMei1 = "
          "MATCH_TANMEI.MatchPersonLastName, NYsnMei2 = MATCH_TANMEI.MatchPerson1stName, ",
          kFiguresWithoutQuantities, "Employee TAN ", "ON  ( TAN.EmployeeOldID = MONHYSNH.OldID ) ",
          "TAN.EmployeeCode, "};
    case 71:
      return {
          "NYsnOldID = BMN.SoshikiOldID, NYsnCode = BMN.SoshikiCode, NYsnMei1 = "
          "BMN.SoshikiName, ",
          kFiguresWithoutQuantities, "Soshiki BMN ", "ON  ( BMN.SoshikiOldID = MONHYSNH.OldID ) ",
          "BMN.SoshikiCode, "};
    default:
      return {};
  }
}

// The monthly totals (NMon) and the budgets (NYsn) are each summed first and then FULL JOINed, so
// a month found on one side only is kept. Adding 100 to the month lets a total of 202403 meet the
// budget of 202503; fromEx and toEx are compared with the month before it is moved.
std::string DerivedBudgetTable(const BudgetCondition& b) {
  const int32_t kkbn = b.accountKind;
  const int32_t dkbn = b.dataKind;
  switch (b.dataKind) {
    // OldID and Ym are taken from the totals and, where these are absent, from the budget.
    // NYsnKey1 to 4 come from the budget side only: for a month with totals but no budget they are
    // NULL, so the later join to NYsnInfo finds no row.
    case 20:
    case 41:
    case 42:
    case 43:
      // The numbers go in by position: account kind, data kind and the fromEx .. toEx months for
      // NMon, then the same two kinds with the from .. to months for NYsn.
      return CQCraftman::Format(
          "( SELECT DISTINCT OldID = CONVERT( int, ISNULL( NMonOldID, NKey4 ) ), Ym = CONVERT( "
          "int, ISNULL( NMonYYMM, NYsnYm ) ), NYsnKey1 = NKey1, NYsnKey2 = NKey2, NYsnKey3 = "
          "NKey3, NYsnKey4 = NKey4, NYsnSJsk = NMonS, NYsnGJsk = NMonG, NYsnAJsk = NMonA, NYsnSYsn "
          "= NYsnS, NYsnGYsn = NYsnG, NYsnAYsn = NYsnA FROM ( SELECT NMonOldID, NMonYYMM = NMonYm "
          "+ 100, NMonS = SUM( NMonXuris ), NMonG = SUM( NMonXurig - NMonXuriz ), NMonA = SUM( "
          "NMonXuria ) FROM NMon WHERE ( NMonKkbn = %d ) AND\t( NMonDkbn = %d ) AND\t( NMonYm "
          "BETWEEN %ld AND %ld ) GROUP BY NMonOldID, NMonYm + 100 ) REJECTMONH FULL JOIN ( SELECT "
          "NKey1 = NYsnNYsnHDID, NKey2 = NYsnKKbn, NKey3 = NYsnDKbn, NKey4 = NYsnOldID, NYsnYm, "
          "NYsnS = SUM( NYsnXuris ), NYsnG = SUM( NYsnXurig ), NYsnA = SUM( NYsnXuria ) FROM NYsn "
          "WHERE ( NYsnKkbn = %d ) AND\t( NYsnDkbn = %d ) AND\t( NYsnYm BETWEEN %ld AND %ld ) "
          "GROUP BY NYsnNYsnHDID, NYsnKkbn, NYsnDkbn, NYsnOldID, NYsnYm ) REJECTYSNH ON  ( "
          "NMonOldID = NKey4 ) AND\t( NMonYYMM = NYsnYm ) ) MONHYSNH ",
          kkbn, dkbn, b.fromEx, b.toEx, kkbn, dkbn, b.from, b.to);
    // Same shape as above, without the quantity sums NMonS and NYsnS; the figures of these kinds
    // must not name them.
    case 10:
    case 31:
    case 32:
    case 33:
    case 51:
    case 71:
      return CQCraftman::Format(
          "( SELECT DISTINCT OldID = CONVERT( int, ISNULL( NMonOldID, NKey4 ) ), Ym = CONVERT( "
          "int, ISNULL( NMonYYMM, NYsnYm ) ), NYsnKey1 = NKey1, NYsnKey2 = NKey2, NYsnKey3 = "
          "NKey3, NYsnKey4 = NKey4, NYsnGJsk = NMonG, NYsnAJsk = NMonA, NYsnGYsn = NYsnG, NYsnAYsn "
          "= NYsnA FROM ( SELECT NMonOldID, NMonYYMM = NMonYm + 100, NMonG = SUM( NMonXurig - "
          "NMonXuriz ), NMonA = SUM( NMonXuria ) FROM NMon WHERE ( NMonKkbn = %d ) AND\t( "
          "NMonDkbn = %d ) AND\t( NMonYm BETWEEN %ld AND %ld ) GROUP BY NMonOldID, NMonYm + 100 ) "
          "REJECTMONH FULL JOIN ( SELECT NKey1 = NYsnNYsnHDID, NKey2 = NYsnKKbn, NKey3 = NYsnDKbn, "
          "NKey4 = NYsnOldID, NYsnYm, NYsnG = SUM( NYsnXurig ), NYsnA = SUM( NYsnXuria ) FROM NYsn "
          "WHERE ( NYsnKkbn = %d ) AND\t( NYsnDkbn = %d ) AND\t( NYsnYm BETWEEN %ld AND %ld ) "
          "GROUP BY NYsnNYsnHDID, NYsnKkbn, NYsnDkbn, NYsnOldID, NYsnYm ) REJECTYSNH ON  ( "
          "NMonOldID = NKey4 ) AND\t( NMonYYMM = NYsnYm ) ) MONHYSNH ",
          kkbn, dkbn, b.fromEx, b.toEx, kkbn, dkbn, b.from, b.to);
    // This table has no OldID column, which fits the empty `on` piece of kind 0.
    case 0:
      // All masters together: the monthly totals are summed per month and meet the budgets by
      // month alone.
      return CQCraftman::Format(
          "( SELECT DISTINCT Ym = CONVERT( int, ISNULL( NMonYYMM, NYsnYm ) ), NYsnKey1 = NKey1, "
          "NYsnKey2 = NKey2, NYsnKey3 = NKey3, NYsnKey4 = NKey4, NYsnGJsk = NMonG, NYsnAJsk = "
          "NMonA, NYsnGYsn = NYsnG, NYsnAYsn = NYsnA FROM ( SELECT NMonYYMM = NMonYm + 100, NMonG "
          "= SUM( NMonXurig - NMonXuriz ), NMonA = SUM( NMonXuria ) FROM NMon WHERE ( NMonKkbn = "
          "%d ) AND\t( NMonDkbn = %d ) AND\t( NMonYm BETWEEN %ld AND %ld ) GROUP BY NMonYm + 100 ) "
          "REJECTMONH FULL JOIN ( SELECT NKey1 = NYsnNYsnHDID, NKey2 = NYsnKKbn, NKey3 = NYsnDKbn, "
          "NKey4 = NYsnOldID, NYsnYm, NYsnG = SUM( NYsnXurig ), NYsnA = SUM( NYsnXuria ) FROM NYsn "
          "WHERE ( NYsnKkbn = %d ) AND\t( NYsnDkbn = %d ) AND\t( NYsnYm BETWEEN %ld AND %ld ) "
          "GROUP BY NYsnNYsnHDID, NYsnKkbn, NYsnDkbn, NYsnOldID, NYsnYm ) REJECTYSNH ON  ( "
          "NMonYYMM = NYsnYm ) ) MONHYSNH ",
          kkbn, dkbn, b.fromEx, b.toEx, kkbn, dkbn, b.from, b.to);
    default:
      return {};
  }
}

// Each join may name only aliases that stand before it: for customers the order is HOJO1_TMEI,
// MATCH_TMEI, TAN, ENTRY, BMN, as each is found through an earlier one. They are inner joins, so a
// master without a valid row in any one of them drops out of the list.
std::string NameJoins(const BudgetCondition& b) {
  switch (b.dataKind) {
    case 10:
      return "INNER JOIN Hojo1 HOJO1_TMEI ON\t( HOJO1_TMEI.Hojo1H1GroupCode = TMS.NTmsmGroupCode "
             ") AND\t( HOJO1_TMEI.Hojo1MasterOldID = TMS.NTmsmOldID ) " +
             ValidJoin("Match", "MATCH_TMEI",
                       "( MATCH_TMEI.MatchOldID = HOJO1_TMEI.Hojo1MatchOldID ) ", b) +
             ValidJoin("Employee", "TAN", "( TAN.EmployeeOldID = TMS.NTmsmEmployeeOldID ) ", b) +
             ValidJoin("SEEntry", "ENTRY", "( ENTRY.SEEntryEmployeeOldID = TAN.EmployeeOldID ) ",
                       b) +
             ValidJoin("Soshiki", "BMN", "( BMN.SoshikiOldID = ENTRY.SEEntrySoshikiOldID ) ", b) +
             ClassJoin("TKBN1", 11, "TMS.NTmsmNEmsT1OldID", b) +
             ClassJoin("TKBN2", 12, "TMS.NTmsmNEmsT2OldID", b) +
             ClassJoin("TKBN3", 13, "TMS.NTmsmNEmsT3OldID", b);
    // The product's name is reached through Hojo2, so that join has to come before OBJECT_SMEI.
    // The three class joins depend on SMS alone.
    case 20:
      return "INNER JOIN Hojo2 HOJO2_SMEI ON\t( HOJO2_SMEI.Hojo2H2GroupCode = SMS.NSmsmGroupCode "
             ") AND\t( HOJO2_SMEI.Hojo2MasterOldID = SMS.NSmsmOldID ) " +
             ValidJoin("Object", "OBJECT_SMEI",
                       "( OBJECT_SMEI.ObjectOldID = HOJO2_SMEI.Hojo2ObjectOldID ) ", b) +
             ClassJoin("SKBN1", 21, "SMS.NSmsmNEmsS1OldID", b) +
             ClassJoin("SKBN2", 22, "SMS.NSmsmNEmsS2OldID", b) +
             ClassJoin("SKBN3", 23, "SMS.NSmsmNEmsS3OldID", b);
    case 51:
      return "INNER JOIN Hojo1 HOJO1_TANMEI ON\t( HOJO1_TANMEI.Hojo1H1GroupCode = "
             "TAN.EmployeeGroupCode ) AND\t( HOJO1_TANMEI.Hojo1MasterOldID = TAN.EmployeeOldID ) " +
             ValidJoin("Match", "MATCH_TANMEI",
                       "( MATCH_TANMEI.MatchOldID = HOJO1_TANMEI.Hojo1MatchOldID ) ", b);
    // Classes and departments hold their own names, and kind 0 has no master to name.
    default:
      return {};
  }
}

std::string MasterFilter(const BudgetCondition& b, const ConditionReader& condition) {
  const int32_t to = b.masterTo;
  const int32_t from = b.masterFrom;
  // AND binds tighter than OR, so for entry 0 a customer passes either with settings or with both
  // the mark and NTmsmJsk tests met.
  if (b.dataKind == 10) {
    // Entry 0 also lists every customer with settings of its own, whatever its marks.
    std::string text =
        condition.ReadConditionNumber("NYsnEntry") == 0
            ? "WHERE (( NYSNINFO.NYsnInfoHaibunClass1 IS NOT NULL ) OR\t( TMS.NTmsmMkbn = 0 OR "
              "TMS.NTmsmMkbn = 1 ) AND\t( TMS.NTmsmJsk = 0 )) "
            : "WHERE ( TMS.NTmsmMkbn = 0 OR TMS.NTmsmMkbn = 1 ) AND\t( TMS.NTmsmJsk = 0 ) ";
    // The entry 0 text closes its outer parentheses before this point, so the validity also
    // applies to customers let in by their settings.
    AppendFormat(text,
                 "AND\t( TMS.NTmsmStartDate <= %ld AND %ld < TMS.NTmsmEndDate ) AND\t( "
                 "TMS.NTmsmRealStartDate <= %ld AND %ld < TMS.NTmsmRealEndDate ) ",
                 to, to, from, to);
    return text;
  }
  if (b.dataKind == 20) {
    std::string text;
    if (b.productChoice >= 0 && b.productChoice <= 2) {
      // Indexed by the product choice, hence the range check above: 0 keeps kind 0 only, 1 leaves
      // out kind 4, 2 leaves out kinds 2 and 4. Each entry starts with AND and ends in a blank
      // because it is set between two other tests.
      static constexpr std::string_view kKinds[] = {"AND\t( SMS.NSmsmMkbn = 0 ) ",
                                                    "AND\t( SMS.NSmsmMkbn <> 4 ) ",
                                                    "AND\tNOT ( SMS.NSmsmMkbn IN( 2, 4 ) ) "};
      const std::string_view kinds = kKinds[b.productChoice];
      // As for customers, settings alone are enough for entry 0: the kind test and NSmsmJsk = 0
      // bind to the NSmsmSyskbn test, not to the settings.
      if (condition.ReadConditionNumber("NYsnEntry") == 0) {
        text = Format(
            "WHERE (( NYSNINFO.NYsnInfoHaibunClass1 IS NOT NULL ) OR\t( SMS.NSmsmSyskbn = 0 OR "
            "SMS.NSmsmSyskbn = 1 ) %sAND\t( SMS.NSmsmJsk = 0 )) ",
            kinds);
      } else {
        text = Format(
            "WHERE ( SMS.NSmsmSyskbn = 0 OR SMS.NSmsmSyskbn = 1 ) %sAND\t( SMS.NSmsmJsk = 0 ) ",
            kinds);
      }
    }
    // Without a WHERE of its own (another choice) the validity joins the ON condition of the
    // last name join, as asked.
    AppendFormat(text,
                 "AND\t( SMS.NSmsmStartDate <= %ld AND %ld < SMS.NSmsmEndDate ) AND\t( "
                 "SMS.NSmsmRealStartDate <= %ld AND %ld < SMS.NSmsmRealEndDate ) ",
                 to, to, from, to);
    return text;
  }
  // The `on` piece matches the old ID only, so the code kind is tested here: data kind 42 gives
  // SKBN2.NEmsDkbn = 1 and SKBN2.NEmsSkbn = 22, then the validity of that row.
  if (const ClassMaster* m = FindClassMaster(b.dataKind)) {
    return Format(
        "WHERE ( %s.NEmsDkbn = 1 ) AND\t( %s.NEmsSkbn = %d ) AND\t( %s.NEmsStartDate <= %ld AND "
        "%ld < %s.NEmsEndDate ) AND\t( %s.NEmsRealStartDate <= %ld AND %ld < %s.NEmsRealEndDate ) ",
        m->alias, m->alias, int32_t{m->codeKind}, m->alias, to, to, m->alias, m->alias, from, to,
        m->alias);
  }
  // Staff and departments have no marks to test, so the validity is the whole filter.
  if (b.dataKind == 51) {
    return Format(
        "WHERE ( TAN.EmployeeStartDate <= %ld AND %ld < TAN.EmployeeEndDate ) AND ( "
        "TAN.EmployeeRealStartDate <= %ld AND %ld < TAN.EmployeeRealEndDate ) ",
        to, to, from, to);
  }
  if (b.dataKind == 71) {
    return Format(
        "WHERE ( BMN.SoshikiStartDate <= %ld AND %ld < BMN.SoshikiEndDate ) AND ( "
        "BMN.SoshikiRealStartDate <= %ld AND %ld < BMN.SoshikiRealEndDate ) ",
        to, to, from, to);
  }
  return {};
}

// The part before the dot must be an alias that DetailPiecesOf or NameJoins introduces;
// JoinsRangeMaster tells for which data kinds it does.
std::string_view RangeColumn(int16_t rangeKind) {
  switch (rangeKind) {
    case 10:
      return "TMS.NTmsmTcd";
    case 20:
      return "SMS.NSmsmScd";
    case 31:
      return "TKBN1.NEmsCode";
    case 32:
      return "TKBN2.NEmsCode";
    case 33:
      return "TKBN3.NEmsCode";
    case 41:
      return "SKBN1.NEmsCode";
    case 42:
      return "SKBN2.NEmsCode";
    case 43:
      return "SKBN3.NEmsCode";
    case 51:
      return "TAN.EmployeeCode";
    case 71:
      return "BMN.SoshikiCode";
    default:
      return {};
  }
}

// The two lists mirror the master and joins of kinds 10 and 20 and must change with NameJoins;
// otherwise a range could name an alias the text does not have.
bool JoinsRangeMaster(int16_t dataKind, int16_t rangeKind) {
  static constexpr int16_t kCustomer[] = {10, 31, 32, 33, 51, 71};
  static constexpr int16_t kProduct[] = {20, 41, 42, 43};
  // Generic because the two arrays differ in length and so in type.
  const auto among = [rangeKind](const auto& kinds) {
    return std::find(std::begin(kinds), std::end(kinds), rangeKind) != std::end(kinds);
  };
  if (dataKind == 10)
    return among(kCustomer);
  if (dataKind == 20)
    return among(kProduct);
  // Other kinds join just their own master, and kind 0 none. So (10, 51) is true, as a customer
  // text joins TAN, while (51, 10) and (0, 0) are false.
  return dataKind != 0 && rangeKind == dataKind;
}

}  // namespace qgen
