// The join catalogue of CSlipQCraftman: the base entries and the formats of the family entries.
//
// Forms of the base entries, D being the reference date text (digits, or a column expression):
//   dated         K T A ON  ( A.OldID = hang ) AND ( A.Start <= D AND D < A.End )
//   dated, tab    the same with a tab in place of the two blanks after ON
//   dated, tabs   also a tab in place of the blank after the first AND
//   group Hojo1   K Hojo1 A ON<tab>( A.Hojo1H1GroupCode = M.xGroupCode ) AND
//                 ( A.Hojo1MasterOldID = M.xOldID )                      (not dated)
//   group Hojo2   K Hojo2 A ON<tab>( A.Hojo2H2GroupCode = M.NSmsmGroupCode ) AND<tab>
//                 ( A.Hojo2MasterOldID = M.NSmsmOldID )                  (not dated)
//   stock         INNER JOIN NZms A ON  ( A.NZmsNEmsSoOldID = c1 ) AND ( A.NZmsNSmsmOldID = c2 )
// Every text ends with one blank.
#include "querygen/builder/SlipQCraftman.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace qgen {
namespace {

// Builds the SQL text of the joins a slip query can draw on, one per catalogue index, and works
// out which join each of them needs before it. Joins with fixed columns come from a constant table
// and take in the reference date when the catalogue is built. Joins on columns that differ by slip
// table are written from the names the caller passes, and that must come second, because building
// clears the whole catalogue. Both kinds share one helper for dated text. Aliases and
// prerequisites are derived from the same tables on first use, and the key planning reads them to
// order its joins.
enum class Form { kDated, kDatedTabOn, kDatedTabs, kGroupHojo1, kGroupHojo2, kStock };

// One row for each join whose columns are fixed. The index is used directly as a subscript into
// the catalogue and the link arrays, so it must stay below kCatalogueSize, and it must not be one
// that FamilyEntry writes, or the later fill would replace the row's text.
struct BaseEntry {
  int16_t index;
  Form form;
  std::string_view keyword;
  std::string_view table;  // the dated master; for the group forms the master the group hangs on
  // Other rows name this alias in their hang column and the key tables repeat it as a literal, so
  // a new spelling has to be carried to all of them or the link is lost.
  std::string_view alias;
  std::string_view hang;    // the column hung on; the master's alias; the stock's first column
  std::string_view second;  // the stock's second column
};

// The keyword decides which slips survive the join: an inner join drops a slip row that finds no
// master row, a left outer join keeps it with nulls in the master's columns.
constexpr std::string_view kInner = "INNER JOIN";
constexpr std::string_view kLeft = "LEFT OUTER JOIN";

// clang-format off
constexpr BaseEntry kBaseEntries[] = {
  {1, Form::kGroupHojo1, kInner, "NTmsm", "HEAD_NTMSM_HOJO1_TMEI", "HEAD_NTMSM_TCD", {}},
  {2, Form::kDatedTabOn, kInner, "Match", "HEAD_NTMSM_HOJO1_MATCH_TMEI", "HEAD_NTMSM_HOJO1_TMEI.Hojo1MatchOldID", {}},
  {3, Form::kDated, kInner, "NEms", "HEAD_NTMSM_NEMS_TKBN1", "HEAD_NTMSM_TCD.NTmsmNEmsT1OldID", {}},
  {4, Form::kDated, kInner, "NEms", "HEAD_NTMSM_NEMS_TKBN2", "HEAD_NTMSM_TCD.NTmsmNEmsT2OldID", {}},
  {5, Form::kDated, kInner, "NEms", "HEAD_NTMSM_NEMS_TKBN3", "HEAD_NTMSM_TCD.NTmsmNEmsT3OldID", {}},
  {6, Form::kDated, kLeft, "Employee", "HEAD_NTMSM_EMPLOYEE_STAN", "HEAD_NTMSM_TCD.NTmsmEmployeeOldID", {}},
  {7, Form::kDated, kLeft, "SEEntry", "HEAD_NTMSM_SEENTRY_SBMN", "HEAD_NTMSM_TCD.NTmsmEmployeeOldID", {}},
  {8, Form::kDated, kInner, "Soshiki", "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN", "HEAD_NTMSM_SEENTRY_SBMN.SEEntrySoshikiOldID", {}},
  {9, Form::kDated, kInner, "NTmsm", "HEAD_NTMSM_NTMSM_OCD", "HEAD_NTMSM_TCD.NTmsmOcdOldID", {}},
  {10, Form::kGroupHojo1, kInner, "NTmsm", "HEAD_NTMSM_NTMSM_HOJO1_TMEI", "HEAD_NTMSM_NTMSM_OCD", {}},
  {11, Form::kDatedTabOn, kInner, "Match", "HEAD_NTMSM_NTMSM_HOJO1_MATCH_TMEI", "HEAD_NTMSM_NTMSM_HOJO1_TMEI.Hojo1MatchOldID", {}},
  {12, Form::kDated, kInner, "NEms", "HEAD_NTMSM_NTMSM_NEMS_OKBN1", "HEAD_NTMSM_NTMSM_OCD.NTmsmNEmsT1OldID", {}},
  {13, Form::kDated, kInner, "NEms", "HEAD_NTMSM_NTMSM_NEMS_OKBN2", "HEAD_NTMSM_NTMSM_OCD.NTmsmNEmsT2OldID", {}},
  {14, Form::kDated, kInner, "NEms", "HEAD_NTMSM_NTMSM_NEMS_OKBN3", "HEAD_NTMSM_NTMSM_OCD.NTmsmNEmsT3OldID", {}},
  {15, Form::kDated, kLeft, "Employee", "HEAD_NTMAM_NTMSM_EMPLOYEE_OTAN", "HEAD_NTMSM_NTMSM_OCD.NTmsmEmployeeOldID", {}},
  {16, Form::kDated, kLeft, "SEEntry", "HEAD_NTMSM_NTMSM_SEENTRY_OBMN", "HEAD_NTMSM_NTMSM_OCD.NTmsmEmployeeOldID", {}},
  {17, Form::kDated, kLeft, "Soshiki", "HEAD_NTMSM_NTMSM_SEENTRY_SOSHIKI_OBMN", "HEAD_NTMSM_NTMSM_SEENTRY_OBMN.SEEntrySoshikiOldID", {}},
  {19, Form::kGroupHojo1, kInner, "NRmsm", "HEAD_NRMSM_HOJO1_RMEI", "HEAD_NRMSM_RCD", {}},
  {20, Form::kDatedTabOn, kInner, "Match", "HEAD_NRMSM_HOJO1_MATCH_RMEI", "HEAD_NRMSM_HOJO1_RMEI.Hojo1MatchOldID", {}},
  {21, Form::kDated, kInner, "NEms", "HEAD_NRMSM_NEMS_RKBN1", "HEAD_NRMSM_RCD.NRmsmNEmsR1OldID", {}},
  {22, Form::kDated, kInner, "NEms", "HEAD_NRMSM_NEMS_RKBN2", "HEAD_NRMSM_RCD.NRmsmNEmsR2OldID", {}},
  {23, Form::kDated, kInner, "NEms", "HEAD_NRMSM_NEMS_RKBN3", "HEAD_NRMSM_RCD.NRmsmNEmsR3OldID", {}},
  {24, Form::kDated, kLeft, "Employee", "HEAD_NRMSM_EMPLOYEE_STAN", "HEAD_NRMSM_RCD.NRmsmEmployeeOldID", {}},
  {25, Form::kDated, kLeft, "SEEntry", "HEAD_NRMSM_SEENTRY_SBMN", "HEAD_NRMSM_RCD.NRmsmEmployeeOldID", {}},
  {26, Form::kDated, kInner, "Soshiki", "HEAD_NRMSM_SEENTRY_SOSHIKI_SBMN", "HEAD_NRMSM_SEENTRY_SBMN.SEEntrySoshikiOldID", {}},
  {27, Form::kDated, kInner, "NRmsm", "HEAD_NRMSM_NRMSM_OCD", "HEAD_NRMSM_RCD.NRmsmOcdOldID", {}},
  {28, Form::kGroupHojo1, kInner, "NRmsm", "HEAD_NRMSM_NRMSM_HOJO1_RMEI", "HEAD_NRMSM_NRMSM_OCD", {}},
  {29, Form::kDatedTabOn, kInner, "Match", "HEAD_NRMSM_NRMSM_HOJO1_MATCH_RMEI", "HEAD_NRMSM_NRMSM_HOJO1_RMEI.Hojo1MatchOldID", {}},
  {30, Form::kDated, kInner, "NEms", "HEAD_NRMSM_NRMSM_NEMS_OKBN1", "HEAD_NRMSM_NRMSM_OCD.NRmsmNEmsR1OldID", {}},
  {31, Form::kDated, kInner, "NEms", "HEAD_NRMSM_NRMSM_NEMS_OKBN2", "HEAD_NRMSM_NRMSM_OCD.NRmsmNEmsR2OldID", {}},
  {32, Form::kDated, kInner, "NEms", "HEAD_NRMSM_NRMSM_NEMS_OKBN3", "HEAD_NRMSM_NRMSM_OCD.NRmsmNEmsR3OldID", {}},
  {33, Form::kDated, kLeft, "Employee", "HEAD_NTMAM_NRMSM_EMPLOYEE_OTAN", "HEAD_NRMSM_NRMSM_OCD.NRmsmEmployeeOldID", {}},
  {34, Form::kDated, kLeft, "SEEntry", "HEAD_NRMSM_NRMSM_SEENTRY_OBMN", "HEAD_NRMSM_NRMSM_OCD.NRmsmEmployeeOldID", {}},
  {35, Form::kDated, kLeft, "Soshiki", "HEAD_NRMSM_NRMSM_SEENTRY_SOSHIKI_OBMN", "HEAD_NRMSM_NRMSM_SEENTRY_OBMN.SEEntrySoshikiOldID", {}},
  {40, Form::kGroupHojo2, kInner, "NSmsm", "DITL_NSMSM_HOJO2_MEI", "DITL_NSMSM_SCD", {}},
  {41, Form::kDatedTabs, kInner, "Object", "DITL_NSMSM_HOJO2_OBJECT_MEI", "DITL_NSMSM_HOJO2_MEI.Hojo2ObjectOldID", {}},
  {42, Form::kStock, kInner, "NZms", "DITL_NSMSM_NZMS", "DITL_NSMSM_SCD.NSmsmNEmsSoOldID", "DITL_NSMSM_SCD.NSmsmOldID"},
  {43, Form::kDated, kInner, "NEms", "DITL_NSMSM_NEMS_SKBN1", "DITL_NSMSM_SCD.NSmsmNEmsS1OldID", {}},
  {44, Form::kDated, kInner, "NEms", "DITL_NSMSM_NEMS_SKBN2", "DITL_NSMSM_SCD.NSmsmNEmsS2OldID", {}},
  {45, Form::kDated, kInner, "NEms", "DITL_NSMSM_NEMS_SKBN3", "DITL_NSMSM_SCD.NSmsmNEmsS3OldID", {}},
  {46, Form::kDated, kLeft, "NEms", "DITL_NSMSM_NEMS_SOKO", "DITL_NSMSM_SCD.NSmsmNEmsSoOldID", {}},
  {47, Form::kDated, kLeft, "NRmsm", "DITL_NSMSM_NRMSM_RCD", "DITL_NSMSM_SCD.NSmsmNRmsmOldID", {}},
  {50, Form::kDated, kLeft, "NRmsm", "DITL_NZMS_NRMSM_RCD", "DITL_NZMS.NZmsNRmsmOldID", {}},
  {51, Form::kDated, kInner, "NSmsm", "HEAD_NSMSM_SCD", "HEAD.NAzuhNSmsmOldID", {}},
  {52, Form::kGroupHojo2, kInner, "NSmsm", "HEAD_NSMSM_HOJO2_MEI", "HEAD_NSMSM_SCD", {}},
  {53, Form::kDatedTabs, kInner, "Object", "HEAD_NSMSM_HOJO2_OBJECT_MEI", "HEAD_NSMSM_HOJO2_MEI.Hojo2ObjectOldID", {}},
  {54, Form::kStock, kInner, "NZms", "HEAD_NSMSM_NZMS", "HEAD_NSMSM_SCD.NSmsmNEmsSoOldID", "HEAD_NSMSM_SCD.NSmsmOldID"},
  {55, Form::kDated, kInner, "NEms", "HEAD_NSMSM_NEMS_SKBN1", "HEAD_NSMSM_SCD.NSmsmNEmsS1OldID", {}},
  {56, Form::kDated, kInner, "NEms", "HEAD_NSMSM_NEMS_SKBN2", "HEAD_NSMSM_SCD.NSmsmNEmsS2OldID", {}},
  {57, Form::kDated, kInner, "NEms", "HEAD_NSMSM_NEMS_SKBN3", "HEAD_NSMSM_SCD.NSmsmNEmsS3OldID", {}},
  {58, Form::kDated, kLeft, "NEms", "HEAD_NSMSM_NEMS_SOKO", "HEAD_NSMSM_SCD.NSmsmNEmsSoOldID", {}},
  {59, Form::kDated, kLeft, "NRmsm", "HEAD_NSMSM_NRMSM_RCD", "HEAD_NSMSM_SCD.NSmsmNRmsmOldID", {}},
  {60, Form::kDated, kInner, "NEms", "HEAD_NEMS_SOKO", "HEAD.NAzuhNEmsSoOldID", {}},
  {61, Form::kStock, kInner, "NZms", "HEAD_NZMS", "HEAD.NAzuhNEmsSoOldID", "HEAD.NAzuhNSmsmOldID"},
  {62, Form::kDated, kLeft, "NRmsm", "HEAD_NZMS_NRMSM_RCD", "HEAD_NZMS.NZmsNRmsmOldID", {}},
  {71, Form::kGroupHojo1, kLeft, "Employee", "HEAD_EMPLOYEE_HOJO1_TANMEI", "HEAD_EMPLOYEE_TAN", {}},
  {72, Form::kDatedTabOn, kLeft, "Match", "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI", "HEAD_EMPLOYEE_HOJO1_TANMEI.Hojo1MatchOldID", {}},
};
// clang-format on

// The aliases of the entries the family builders fill (FamilyEntry).
constexpr std::pair<int16_t, std::string_view> kFamilyAliases[] = {
    {0, "HEAD_NTMSM_TCD"},
    {18, "HEAD_NRMSM_RCD"},
    {36, "HEAD_EMPLOYEE_TAN"},
    {37, "HEAD_SOSHIKI_BMN"},
    {38, "HEAD_NTMSM_CCD"},
    {39, "DITL_NSMSM_SCD"},
    {48, "DITL_NEMS_SOKO"},
    {49, "DITL_NZMS"},
    {63, "HEAD_NEMS_NYUKASOKO"},
    {64, "HEAD_NEMS_SYUKASOKO"},
    {65, "DITL_PJ1"},
    {66, "DITL_PJ2"},
    {67, "DITL_PJ3"},
    {68, "DITL_PJ1_CODE"},
    {69, "DITL_PJ2_CODE"},
    {70, "DITL_PJ3_CODE"},
};

// Each entry's alias and the entry its join hangs on, read off the tables above: a base entry
// hangs on the alias before the point of its hang column (the group forms on the master alias
// itself); HEAD and DITL are the slip's own.
struct EntryLinks {
  // Stays an empty view for an index that neither table names.
  std::array<std::string_view, CSlipQCraftman::kCatalogueSize> alias{};
  // Holds -1 for a root, an entry that needs no other catalogue entry before it.
  std::array<int16_t, CSlipQCraftman::kCatalogueSize> hang{};
};

// The links depend on the constant tables alone, not on a query object, so one static copy serves
// all callers. The language guarantees that it is initialised once, even when several threads make
// the first call together.
const EntryLinks& Links() {
  static const EntryLinks links = [] {
    EntryLinks l;
    l.hang.fill(-1);
    for (const auto& [index, alias] : kFamilyAliases)
      l.alias[index] = alias;
    // All aliases are in place before the first link is looked up, so a row may hang on an entry
    // from either table, wherever it stands.
    for (const BaseEntry& e : kBaseEntries)
      l.alias[e.index] = e.alias;
    for (const BaseEntry& e : kBaseEntries) {
      // With no point in the text, find gives npos and substr keeps the whole string, which is
      // what the group forms need. Entry 2 is cut to HEAD_NTMSM_HOJO1_TMEI and so links to 1;
      // entry 1 has the bare HEAD_NTMSM_TCD and links to 0.
      const std::string_view on = e.hang.substr(0, e.hang.find('.'));
      for (int16_t i = 0; i < CSlipQCraftman::kCatalogueSize; ++i) {
        // Nothing in the catalogue is called HEAD, so entry 51, hung on HEAD.NAzuhNSmsmOldID,
        // keeps its -1. The scan does not stop at a match: if two entries shared an alias, the
        // higher index would win, so aliases must stay unique.
        if (l.alias[i] == on)
          l.hang[e.index] = i;
      }
    }
    return l;
  }();
  return links;
}

// The dated forms: `afterOn` and `afterAnd` are the blanks (or tab) after ON and the first AND.
std::string DatedText(std::string_view keyword, std::string_view table, std::string_view alias,
                      std::string_view hang, std::string_view date, std::string_view afterOn = "  ",
                      std::string_view afterAnd = " ") {
  // SEEntry hangs on its employee; every other master on its own OldID.
  const std::string oldId =
      table == "SEEntry" ? std::string("SEEntryEmployeeOldID") : std::string(table) + "OldID";
  // The period includes its start and excludes its end, so adjoining versions of a master do not
  // both match. With versions 100 to 200 and 200 to 300, D = 200 picks just the second. The date
  // goes in twice as plain text, which is why a column expression works as well as digits. The
  // date columns take the table's name as prefix even for SEEntry, whose id column is the
  // exception.
  return CQCraftman::Format(
      "%s %s %s ON%s( %s.%s = %s ) AND%s( %s.%sStartDate <= %s AND %s < %s.%sEndDate ) ", keyword,
      table, alias, afterOn, alias, oldId, hang, afterAnd, alias, table, date, date, alias, table);
}

std::string BuildBaseEntry(const BaseEntry& e, std::string_view date) {
  const std::string_view table = e.table;
  switch (e.form) {
    case Form::kDated:
    case Form::kDatedTabOn:
    case Form::kDatedTabs:
      // Entry 2 gets a tab after ON but a blank after AND, entry 41 gets a tab in both places, and
      // entry 3 gets blanks only.
      return DatedText(e.keyword, table, e.alias, e.hang, date,
                       e.form == Form::kDated ? "  " : "\t",
                       e.form == Form::kDatedTabs ? "\t" : " ");
    // The table here is not the one joined, which is the literal Hojo1; it supplies the prefix of
    // the master's columns. Entry 71 has Employee, so it compares with
    // HEAD_EMPLOYEE_TAN.EmployeeGroupCode and HEAD_EMPLOYEE_TAN.EmployeeOldID. Group code and id
    // are both compared, as the id alone does not say which group a Hojo1 row belongs to.
    case Form::kGroupHojo1:
      return CQCraftman::Format(
          "%s Hojo1 %s ON\t( %s.Hojo1H1GroupCode = %s.%sGroupCode ) AND ( %s.Hojo1MasterOldID = "
          "%s.%sOldID ) ",
          e.keyword, e.alias, e.alias, e.hang, table, e.alias, e.hang, table);
    // The NSmsm prefix is written into the format, so the row's table has no effect on the text; a
    // row for another master would need a form of its own.
    case Form::kGroupHojo2:
      return CQCraftman::Format(
          "%s Hojo2 %s ON\t( %s.Hojo2H2GroupCode = %s.NSmsmGroupCode ) AND\t( "
          "%s.Hojo2MasterOldID = %s.NSmsmOldID ) ",
          e.keyword, e.alias, e.alias, e.hang, e.alias, e.hang);
    // Keyword and table are fixed in the format and the row's values are not read. Both columns
    // take part, since a stock row is found by warehouse and product together.
    case Form::kStock:
      return CQCraftman::Format(
          "INNER JOIN NZms %s ON  ( %s.NZmsNEmsSoOldID = %s ) AND ( %s.NZmsNSmsmOldID = %s ) ",
          e.alias, e.alias, e.hang, e.alias, e.second);
  }
  // Reached only with a value that is none of the enumerators; each of those returns above.
  return {};
}

}  // namespace

// Clears family entries too, so FillFamilyEntries has to run after this, and again after each
// rebuild. The date text is copied into the entries here: a reference date set later does not
// reach them until the catalogue is built again.
void CSlipQCraftman::BuildJoinCatalogue() {
  for (std::string& entry : m_catalogue)
    entry.clear();
  for (const BaseEntry& e : kBaseEntries) {
    m_catalogue[e.index] = BuildBaseEntry(e, GetStdDateText());
  }
}

std::string CSlipQCraftman::DatedEntry(std::string_view keyword, std::string_view table,
                                       std::string_view alias, std::string_view hang) const {
  // Leaves the two spacing arguments at their defaults, so family entries come out in the plain
  // dated form, with two blanks after ON.
  return DatedText(keyword, table, alias, hang, GetStdDateText());
}

// Writes the text for one index without storing it. The column is a bare name: the index decides
// whether it is qualified with HEAD or with DITL, and that choice must agree with the list in
// HangsOnLines.
std::string CSlipQCraftman::FamilyEntry(int16_t index, std::string_view column,
                                        std::string_view secondColumn) const {
  const std::string head = QualifyColumn("HEAD", column);
  const std::string line = QualifyColumn("DITL", column);
  switch (index) {
    case 0:
      return DatedEntry(kInner, "NTmsm", "HEAD_NTMSM_TCD", head);
    case 18:
      return DatedEntry(kInner, "NRmsm", "HEAD_NRMSM_RCD", head);
    case 36:
      return DatedEntry(kLeft, "Employee", "HEAD_EMPLOYEE_TAN", head);
    case 37:
      return DatedEntry(kLeft, "Soshiki", "HEAD_SOSHIKI_BMN", head);
    case 38:
      return DatedEntry(kLeft, "NTmsm", "HEAD_NTMSM_CCD", head);
    case 39:
      return DatedEntry(kInner, "NSmsm", "DITL_NSMSM_SCD", line);
    case 48:
      return DatedEntry(kLeft, "NEms", "DITL_NEMS_SOKO", line);
    // Takes the warehouse column first and the product column second; swapped, the join would
    // compare ids of different masters. It has no date test.
    case 49:
      return Format(
          "INNER JOIN NZms DITL_NZMS ON  ( DITL_NZMS.NZmsNEmsSoOldID = DITL.%s ) AND ( "
          "DITL_NZMS.NZmsNSmsmOldID = DITL.%s ) ",
          column, secondColumn);
    // The project joins go by PjID and carry no date test, unlike the masters joined on an OldID.
    // As left joins they keep lines that have no project.
    case 65:
      return Format("LEFT OUTER JOIN Pj DITL_PJ1 ON ( DITL_PJ1.PjID = DITL.%s ) ", column);
    case 66:
      return Format("LEFT OUTER JOIN Pj DITL_PJ2 ON (DITL_PJ2.PjID = DITL.%s ) ", column);
    case 67:
      return Format("LEFT OUTER JOIN Pj DITL_PJ3 ON (DITL_PJ3.PjID = DITL.%s ) ", column);
    case 68:
      return Format("LEFT OUTER JOIN Pj DITL_PJ1_CODE ON (DITL_PJ1_CODE.PjID = DITL.%s ) ", column);
    case 69:
      return Format("LEFT OUTER JOIN Pj DITL_PJ2_CODE ON (DITL_PJ2_CODE.PjID = DITL.%s ) ", column);
    case 70:
      return Format("LEFT OUTER JOIN Pj DITL_PJ3_CODE ON (DITL_PJ3_CODE.PjID = DITL.%s ) ", column);
    case 63:
      return DatedEntry(kInner, "NEms", "HEAD_NEMS_NYUKASOKO", head);
    case 64:
      return DatedEntry(kInner, "NEms", "HEAD_NEMS_SYUKASOKO", head);
    default:
      return {};
  }
}

void CSlipQCraftman::FillFamilyEntries(const FamilyJoinColumns& c) {
  // An empty column name means the slip table lacks that column, and its entry is left as it was,
  // which is empty after a build. PlanKeyJoins relies on this: a key on entry 50 is refused when
  // entry 49 below it is empty, although 50 has a text of its own.
  const auto fill = [this](int16_t index, std::string_view column, std::string_view second = {}) {
    if (!column.empty())
      SetJoinEntry(index, FamilyEntry(index, column, second));
  };
  fill(0, c.customer);
  fill(18, c.supplier);
  fill(36, c.employee);
  fill(37, c.department);
  fill(38, c.consignee);
  fill(39, c.product);
  fill(48, c.warehouse);
  // The helper checks only the first column, so the second one is checked here; otherwise the join
  // would end in a bare "DITL." with no column name.
  if (!c.product.empty())
    fill(49, c.warehouse, c.product);
  // Each pass fills a pair three apart: i = 1 writes 66 from projects[1] and 69 from
  // projectCodes[1].
  for (int16_t i = 0; i < 3; ++i) {
    fill(static_cast<int16_t>(65 + i), c.projects[i]);
    fill(static_cast<int16_t>(68 + i), c.projectCodes[i]);
  }
  fill(63, c.receivingWarehouse);
  fill(64, c.shippingWarehouse);
}

int16_t CSlipQCraftman::HangEntry(int16_t index) {
  // The check has to come first, as std::array does no range check of its own on a subscript.
  CheckIndex(index);
  return Links().hang[index];
}

bool CSlipQCraftman::HangsOnLines(int16_t index) {
  // The family entries on the line's columns (FamilyEntry: DITL); every other root is on HEAD.
  static constexpr int16_t kOnLines[] = {39, 48, 49, 65, 66, 67, 68, 69, 70};
  int16_t root = index;
  // Follows the links down until -1 and keeps the last entry seen. Entry 41 goes by 40 to 39,
  // which is on the lines; entry 72 goes by 71 to 36, which is on the header. The walk ends
  // because the links form no cycle, and a new row must keep it so.
  for (int16_t e = index; e >= 0; e = HangEntry(e))
    root = e;
  return std::find(std::begin(kOnLines), std::end(kOnLines), root) != std::end(kOnLines);
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view CSlipQCraftman::EntryAlias(int16_t index) {
  CheckIndex(index);
  return Links().alias[index];
}

}  // namespace qgen
