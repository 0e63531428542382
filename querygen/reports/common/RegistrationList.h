// The plan the rate and price registration lists share. A list holds one master fixed
// (sh_mstoldid) and runs over the masters of the other kind; its text is one select over two
// derived tables joined on the listed master's OldID:
//
//   SELECT [TOP n ]<columns> FROM (<master list JYUN>) JYUN LEFT OUTER JOIN (<rows BETU>) BETU ON
//   ( JYUN.KeyOldID = BETU.KeyOldID ) [WHERE <page start>] [ORDER BY JYUN.<code> ASC|DESC]
//
// (or, listing only the masters with a row, the rows first, INNER JOIN, the master list).
// pCondition2 holds the list state (sh_stddate, sh_dkbn, sh_mstoldid, sh_direction, sh_maxcount,
// sh_fromcode), pCondition the filters (SH_Sort, SH_Code_*, SH_Mei, SH_Kbn*_*, the join switch).
// The masters are named by their QueryKeyKind codes (key:: in QueryCodes.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/builder/QueryCodes.h"

namespace qgen {

// The listed master's columns that the range conditions compare; an empty class column has none.
struct RangeColumns {
  std::string_view code;
  std::string_view name;
  std::string_view classes[3];
};

// "AND " and each condition the filters set, in the order code range, name (containment), class
// ranges 1 to 3; the empty text when none is set. Reads all nine filter fields.
std::string BuildRangeCondition(const ConditionReader& filters, const RangeColumns& columns);

// The suppliers or customers valid at the date (customers only with NTmsmMkbn below 2): `columns`
// is the select list up to its FROM; a class is joined only when its range has a bound; the name
// record (Hojo1, Match valid at the date) always, or only when SH_Mei is not blank.
std::string MakePartnerMasterList(const ConditionReader& filters, int32_t date, bool customer,
                                  std::string_view columns, bool nameJoinAlways);

// "INNER JOIN NEms <alias> ON ... " for each class whose range has a bound: the aliases are
// <prefix>1 to 3, the key columns <keyPrefix>1OldID to 3.
std::string MakeClassJoins(const ConditionReader& filters, int32_t date, std::string_view prefix,
                           std::string_view keyPrefix);

// What a list reads of its state first: the date (sh_stddate), then the side (sh_dkbn: 0
// suppliers, 2 customers; any other value throws E_INVALIDARG).
struct ListSide {
  int32_t date;
  int32_t side;
};
ListSide ReadListSide(const ConditionReader& state);

// The OldID texts the select list writes for the partner and for the other master (the rate
// group, the product), by the filters' join switch `joinField`.
struct ListedOldIds {
  bool everyMaster;  // switch 1: every listed master, with its row or none
  std::string partner;
  std::string other;
};

// Switch 1: the listed master's JYUN.KeyOldID, and the fixed master's OldID (sh_mstoldid, read
// only then) as a number where no row supplies it; `partnerListed` puts the listed one in the
// partner's place. Switch 0: only the masters with a row, both from the rows' columns. Any other
// value throws E_INVALIDARG.
ListedOldIds ChooseListedOldIds(const ConditionReader& filters, const ConditionReader& state,
                                std::string_view joinField, bool partnerListed,
                                std::string_view rowPartnerColumn, std::string_view rowOtherColumn);

// The two derived tables after the select list: every listed master (everyMaster) with its row
// or none, or only the rows with their master.
void AppendDerivedTables(CQCraftman& q, bool everyMaster, const std::string& masters,
                         const std::string& rows);

// The rows table of a list, as its text names it: the alias its columns are read through
// ("KAKE") and the prefix of its column names ("Kake").
struct RowsTable {
  std::string_view alias;
  std::string_view prefix;
};

// The fixed master when it is of the rows' own kind (a rate group, a product): its join, already
// dated, and its OldID column.
struct OwnMaster {
  int16_t kind;
  std::string_view join;
  std::string_view oldIdColumn;
};

// The rows table after its FROM: the fixed master's join (the own master's, else the fixed
// supplier's or customer's on <alias>.<prefix>NTmsmOldID, valid at the date), the rows of the
// side valid at the date, and the fixed master's OldID.
void AppendFixedMasterRows(std::string& text, const RowsTable& rows, const OwnMaster& own,
                           int16_t fixedKind, int32_t side, int32_t date, int32_t fixed);

// "TOP n " for a page (sh_direction 1 to 7, n = sh_maxcount, 0 included), else "". Throws
// E_INVALIDARG for a page of a negative count (TOP -n is no T-SQL).
std::string RowLimit(const ConditionReader& state);

// The page start (sh_direction 1 to 5: sh_fromcode compared with the code column after "WHERE ")
// and the order by the code column (directions 0 to 7).
void AddPageAndOrder(CQCraftman& q, const ConditionReader& state, std::string_view codeColumn);

// Throws E_INVALIDARG: the inputs choose no list, so there is no query to give.
[[noreturn]] void ThrowNoList(std::string_view why, int32_t value);

}  // namespace qgen
