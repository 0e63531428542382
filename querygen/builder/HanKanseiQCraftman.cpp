/*
 * Builds the SQL text of a list that pairs completion slips with the slips linked to them, each
 * level being a header with its detail lines. BuildJoinCatalogue writes numbered join texts,
 * AddKeyJoins picks the one a key kind needs, and BuildSelectFrom starts the statement and ties
 * the four table slots together. The table kKanseiColumns decides both which column a key kind
 * reads and, with ForeignKeyRefusal, whether the list accepts the kind. A column is valid only in
 * a statement that also holds the join bringing its alias, and AddKeyJoins does not add entries 46
 * and 58.
 */
#include "querygen/builder/HanKanseiQCraftman.h"

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/KeyKindTable.h"

namespace qgen {
namespace {

// Code and old ID have separate aliases because they often come from different places. For kind 44
// the code is PjCode of the joined DITL_PJ1_CODE, while the old ID is NDfPj1ID of the detail line
// itself, readable without that join. FindKeyKind returns the first match, so a second row for the
// same kind would be ignored.
struct KanseiKeyColumns {
  int16_t keyKind;
  std::string_view codeAlias, codeColumn;
  std::string_view oldIdAlias, oldIdColumn;
};

// clang-format off
constexpr KanseiKeyColumns kKanseiColumns[] = {
  {0, "HEAD_SOSHIKI_BMN", "SoshikiCode", "HEADH", "NDfhBmnOldID"},
  {1, "HEAD_EMPLOYEE_TAN", "EmployeeCode", "HEADH", "NDfhTanOldID"},
  {3, "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN", "SoshikiCode", "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN", "SoshikiOldID"},
  {4, "HEAD_NTMSM_EMPLOYEE_STAN", "EmployeeCode", "HEAD_NTMSM_EMPLOYEE_STAN", "EmployeeOldID"},
  {11, "DITL_NSMSM_NEMS_SKBN1", "NEmsCode", "DITL_NSMSM_NEMS_SKBN1", "NEmsOldID"},
  {12, "DITL_NSMSM_NEMS_SKBN2", "NEmsCode", "DITL_NSMSM_NEMS_SKBN2", "NEmsOldID"},
  {13, "DITL_NSMSM_NEMS_SKBN3", "NEmsCode", "DITL_NSMSM_NEMS_SKBN3", "NEmsOldID"},
  {15, "DITL_NEMS_SOKO", "NEmsCode", "DITL_NEMS_SOKO", "NEmsOldID"},
  {44, "DITL_PJ1_CODE", "PjCode", "DITL", "NDfPj1ID"},
  {45, "DITL_PJ2_CODE", "PjCode", "DITL", "NDfPj2ID"},
  {46, "DITL_PJ3_CODE", "PjCode", "DITL", "NDfPj3ID"},
  {47, "DITL", "NDfPj1ID", "DITL", "NDfPj1ID"},
  {48, "DITL", "NDfPj2ID", "DITL", "NDfPj2ID"},
  {49, "DITL", "NDfPj3ID", "DITL", "NDfPj3ID"},
  {50, "HEAD_NSMSM_SCD", "NSmsmScd", "DITLH", "NDfNSmsmOldID"},
  {51, "DITL_NSMSM_SCD", "NSmsmScd", "DITL", "NDfNSmsmOldID"},
};
// clang-format on

}  // namespace

CHanKanseiQCraftman::CHanKanseiQCraftman() : CSlipQCraftman(kFamilySales) {}

CHanKanseiQCraftman::~CHanKanseiQCraftman() = default;

// The base catalogue is filled first, so that the texts set below are the later ones for their
// numbers. The standard date is written into the texts as they are formatted, so a date set
// afterwards reaches them only when the catalogue is built again.
void CHanKanseiQCraftman::BuildJoinCatalogue() {
  CSlipQCraftman::BuildJoinCatalogue();
  // The validity tests are half-open, start <= date < end. A version that ends on the standard
  // date is out and one that starts on it is in, so two adjoining versions never both match and
  // double a row.
  const std::string& d = GetStdDateText();
  // Entries 0, 18, 38, 39, 48, 49 and 65 to 67 stay empty. The party's department and staff
  // (7, 24) come from the linked slip's customer, the slip's own (36, 37) from the completion.
  SetJoinEntry(
      7, Format("INNER JOIN NTmsm DITLH_NTMSM_FOR_BMN ON ( DITLH_NTMSM_FOR_BMN.NTmsmOldID = "
                "HEAD.%s ) AND ( DITLH_NTMSM_FOR_BMN.NTmsmStartDate <= %s AND %s < "
                "DITLH_NTMSM_FOR_BMN.NTmsmEndDate )  LEFT OUTER JOIN SEEntry "
                "DITLH_NTMSM_SEENTRY_SBMN  ON ( DITLH_NTMSM_SEENTRY_SBMN.SEEntryEmployeeOldID = "
                "DITLH_NTMSM_FOR_BMN.NTmsmEmployeeOldID ) AND ( "
                "DITLH_NTMSM_SEENTRY_SBMN.SEEntryStartDate <= %s AND %s < "
                "DITLH_NTMSM_SEENTRY_SBMN.SEEntryEndDate ) INNER JOIN Soshiki "
                "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN ON ( HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN.SoshikiOldID "
                "= DITLH_NTMSM_SEENTRY_SBMN.SEEntrySoshikiOldID ) AND ( "
                "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN.SoshikiStartDate <= %s AND %s < "
                "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN.SoshikiEndDate ) ",
                "NDfhLink1OldID", d, d, d, d, d, d));
  // Both joins are outer, so a slip without a customer or employee version valid on the date
  // stays, with nulls. Entry 7 differs: its closing inner join on Soshiki drops a row that found
  // no SEEntry, because a null SEEntrySoshikiOldID equals nothing.
  SetJoinEntry(24, Format("LEFT OUTER JOIN NTmsm DITLH_NTMSM_FOR_TANTO ON ( "
                          "DITLH_NTMSM_FOR_TANTO.NTmsmOldID = HEAD.%s ) AND ( "
                          "DITLH_NTMSM_FOR_TANTO.NTmsmStartDate <= %s AND %s < "
                          "DITLH_NTMSM_FOR_TANTO.NTmsmEndDate ) LEFT OUTER JOIN Employee "
                          "HEAD_NTMSM_EMPLOYEE_STAN ON ( HEAD_NTMSM_EMPLOYEE_STAN.EmployeeOldID = "
                          "DITLH_NTMSM_FOR_TANTO.NTmsmEmployeeOldID ) AND ( "
                          "HEAD_NTMSM_EMPLOYEE_STAN.EmployeeStartDate <= %s AND %s < "
                          "HEAD_NTMSM_EMPLOYEE_STAN.EmployeeEndDate ) ",
                          "NDfhLink1OldID", d, d, d, d));
  SetJoinEntry(36, Format("LEFT OUTER JOIN Employee HEAD_EMPLOYEE_TAN ON ( "
                          "HEAD_EMPLOYEE_TAN.EmpLoyeeOldID = HEADH.%s ) AND ( "
                          "HEAD_EMPLOYEE_TAN.EmployeeStartDate <= %s AND %s < "
                          "HEAD_EMPLOYEE_TAN.EmployeeEndDate ) ",
                          "NDfhTanOldID", d, d));
  SetJoinEntry(37, Format("LEFT OUTER JOIN Soshiki HEAD_SOSHIKI_BMN ON ( "
                          "HEAD_SOSHIKI_BMN.SoshikiOldID = HEADH.%s ) AND ( "
                          "HEAD_SOSHIKI_BMN.SoshikiStartDate <= %s AND %s < "
                          "HEAD_SOSHIKI_BMN.SoshikiEndDate ) ",
                          "NDfhBmnOldID", d, d));
  // Entries 43 to 45 read DITL_NSMSM_SCD, the alias that entry 46 brings, so a statement using one
  // of them needs 46 as well. The NEmsSkbn test (21, 22 or 23) stands in the ON clause, where a
  // class row of another kind leaves nulls instead of dropping the detail line.
  SetJoinEntry(43, Format("LEFT OUTER JOIN NEms DITL_NSMSM_NEMS_SKBN1 ON ( "
                          "DITL_NSMSM_SCD.NSmsmNEmsS1OldID = DITL_NSMSM_NEMS_SKBN1.NEmsOldID ) AND "
                          "( DITL_NSMSM_NEMS_SKBN1.NEmsSkbn = 21 ) AND ( "
                          "DITL_NSMSM_NEMS_SKBN1.NEmsStartDate <= %s AND %s < "
                          "DITL_NSMSM_NEMS_SKBN1.NEmsEndDate ) ",
                          d, d));
  SetJoinEntry(44, Format("LEFT OUTER JOIN NEms DITL_NSMSM_NEMS_SKBN2 ON ( "
                          "DITL_NSMSM_SCD.NSmsmNEmsS2OldID = DITL_NSMSM_NEMS_SKBN2.NEmsOldID ) AND "
                          "( DITL_NSMSM_NEMS_SKBN2.NEmsSkbn = 22 ) AND ( "
                          "DITL_NSMSM_NEMS_SKBN2.NEmsStartDate <= %s AND %s < "
                          "DITL_NSMSM_NEMS_SKBN2.NEmsEndDate ) ",
                          d, d));
  SetJoinEntry(45, Format("LEFT OUTER JOIN NEms DITL_NSMSM_NEMS_SKBN3 ON ( "
                          "DITL_NSMSM_SCD.NSmsmNEmsS3OldID = DITL_NSMSM_NEMS_SKBN3.NEmsOldID ) AND "
                          "( DITL_NSMSM_NEMS_SKBN3.NEmsSkbn = 23 ) AND ( "
                          "DITL_NSMSM_NEMS_SKBN3.NEmsStartDate <= %s AND %s < "
                          "DITL_NSMSM_NEMS_SKBN3.NEmsEndDate ) ",
                          d, d));
  // Product and warehouse of the linked line share one entry, which is why key 15 has no join of
  // its own in AddKeyJoins. Both joins are inner: the line drops out when either master has no
  // version valid on the date.
  SetJoinEntry(46, Format("INNER JOIN NSmsm DITL_NSMSM_SCD ON ( DITL_NSMSM_SCD.NSmsmOldID = "
                          "DITL.%s ) AND ( DITL_NSMSM_SCD.NSmsmStartDate <= %s AND %s < "
                          "DITL_NSMSM_SCD.NSmsmEndDate ) INNER JOIN NEms DITL_NEMS_SOKO ON ( "
                          "DITL_NEMS_SOKO.NEmsOldID = DITL.%s ) AND ( "
                          "DITL_NEMS_SOKO.NEmsStartDate <= %s AND %s < "
                          "DITL_NEMS_SOKO.NEmsEndDate ) ",
                          "NDfNSmsmOldID", d, d, "NDfNEmsSoOldID", d, d));
  // The counterpart of entry 46 for the completion's detail line. The aliases begin with HEAD_,
  // yet they hang on DITLH, not on HEAD.
  SetJoinEntry(58, Format("INNER JOIN NSmsm HEAD_NSMSM_SCD ON ( HEAD_NSMSM_SCD.NSmsmOldID = "
                          "DITLH.%s ) AND ( HEAD_NSMSM_SCD.NSmsmStartDate <= %s AND %s < "
                          "HEAD_NSMSM_SCD.NSmsmEndDate ) INNER JOIN NEms HEAD_NEMS_SOKO ON ( "
                          "HEAD_NEMS_SOKO.NEmsOldID = DITLH.%s ) AND ( "
                          "HEAD_NEMS_SOKO.NEmsStartDate <= %s AND %s < "
                          "HEAD_NEMS_SOKO.NEmsEndDate ) ",
                          "NDfNSmsmOldID", d, d, "NDfNEmsSoOldID", d, d));
  // Pj is matched by PjID alone, without a validity interval, so entries 68 to 70 take no date. As
  // outer joins they keep lines that have no project.
  SetJoinEntry(68, Format("LEFT OUTER JOIN Pj DITL_PJ1_CODE ON ( DITL.%s = DITL_PJ1_CODE.PjID ) ",
                          "NDfPj1ID"));
  SetJoinEntry(69, Format("LEFT OUTER JOIN Pj DITL_PJ2_CODE ON ( DITL.%s = DITL_PJ2_CODE.PjID ) ",
                          "NDfPj2ID"));
  SetJoinEntry(70, Format("LEFT OUTER JOIN Pj DITL_PJ3_CODE ON ( DITL.%s = DITL_PJ3_CODE.PjID ) ",
                          "NDfPj3ID"));
}

std::string CHanKanseiQCraftman::GetCodeColumn(int16_t keyKind) const {
  // This builder hands the base constructor no column overrides, so a kind that the list reads in
  // its own way needs a row in kKanseiColumns; the others get the base's answer.
  if (const KanseiKeyColumns* c = FindKeyKind(kKanseiColumns, keyKind)) {
    return QualifyColumn(c->codeAlias, c->codeColumn);
  }
  return CSlipQCraftman::GetCodeColumn(keyKind);
}

std::string CHanKanseiQCraftman::GetOldIdColumn(int16_t keyKind) const {
  // For kinds 47 to 49 this gives the same column as GetCodeColumn, the project ID stored on the
  // detail line.
  if (const KanseiKeyColumns* c = FindKeyKind(kKanseiColumns, keyKind)) {
    return QualifyColumn(c->oldIdAlias, c->oldIdColumn);
  }
  return CSlipQCraftman::GetOldIdColumn(keyKind);
}

bool CHanKanseiQCraftman::CanJoinKey(int16_t keyKind) const {
  // The same test guards AddKeyJoins, so the two cannot disagree about a kind.
  return ForeignKeyRefusal(*this, kKanseiColumns, keyKind).empty();
}

void CHanKanseiQCraftman::AddKeyJoins(int16_t keyKind) {
  // The refusal is decided before the first UseJoin, so a rejected key adds no join.
  if (const std::string refusal = ForeignKeyRefusal(*this, kKanseiColumns, keyKind);
      !refusal.empty())
    ThrowInvalidArgument(refusal);
  switch (keyKind) {
    case 0:
      UseJoin(37);
      break;
    case 1:
      UseJoin(36);
      break;
    case 3:
      UseJoin(7);
      break;
    case 4:
      UseJoin(24);
      break;
    case 11:
    case 12:
    case 13:
      // Kinds and entries run in step: kind 12 gives 43 + 12 - 11 = 44, the join of
      // DITL_NSMSM_NEMS_SKBN2. Renumbering either side breaks the mapping.
      UseJoin(static_cast<int16_t>(43 + keyKind - 11));
      break;
    case 44:
    case 45:
    case 46:
      // Kind 46 gives 68 + 46 - 44 = 70, the join of DITL_PJ3_CODE.
      UseJoin(static_cast<int16_t>(68 + keyKind - 44));
      break;
    // Kinds 15 and 47 to 51 end here, since their columns lie on the slip tables themselves or on
    // aliases that entries 46 and 58 bring.
    default:
      break;
  }
}

std::string CHanKanseiQCraftman::MakeOrderBy(int16_t keyKind, int16_t listKind) const {
  if (listKind != 50 && listKind != 51) {
    ThrowInvalidArgument(
        Format("completion list kind %d has no ORDER BY (50 or 51 expected)", listKind));
  }
  // Kinds 47 to 51 have columns in the table but add no leading sort column. The codes of 50 and
  // 51 are the product codes that the list kind of the same number sorts by anyway.
  static constexpr int16_t kCoded[] = {0, 1, 3, 4, 11, 12, 13, 15, 44, 45, 46};
  // With key 1 and list kind 51 the order is employee code, product code, KanseidYmd1, slip
  // number, line ID. With key 21 it starts at the product code.
  std::string text = OrderByKeyCode(*this, keyKind, kCoded);
  if (listKind == 50) {
    // This column needs entry 58 in the statement, as the other branch needs entry 46.
    text.append(Format("%s.%s", "HEAD_NSMSM_SCD", "NSmsmScd"));
    text.append(", ");
    text.append("HEADH.NDfhYmd1, HEADH.NDfhDenno, HEAD.NDfhDenno, DITL.NDfID");
  } else {
    text.append("DITL_NSMSM_SCD.NSmsmScd");
    text.append(", ");
    text.append("KanseidYmd1, HEAD.NDfhDenno, DITL.NDfID");
  }
  return text;
}

const std::string& CHanKanseiQCraftman::BuildSelectFrom(
    std::string_view selectList, const std::vector<int16_t>& conditionClasses) {
  StartSelect(selectList);
  // The pieces with table slots go to Append without Format, so that "%s" survives in the text.
  // Their order fixes which table name lands under which alias.
  Append("FROM %s HEADH INNER JOIN %s DITLH ");
  // The completion header's condition classes are fixed here and do not depend on
  // conditionClasses.
  Append(
      Format("ON ( HEADH.%s = DITLH.%s ) AND (HEADH.NDfhConditionClass in (0, 1)) AND ( "
             "HEADH.NDFHDkbn = %d ) AND ( HEADH.NDfhHoho = %d ) AND ( DITLH.NDfMkbn = %d ) ",
             "NDfhID", "NDfNHedID", 10, 1, 0));
  Append("INNER JOIN %s HEAD ");
  Append(Format("ON  ( HEADH.%s = HEAD.%s ) AND ( %s.%s = %d ) AND ( %s.%s = %d ) ", "NDfhOldID",
                "NDfhNMithID", "HEADH", "NDfhDkbn", 10, "HEAD", "NDfhDkbn", 30));
  Append("INNER JOIN %s DITL ");
  Append(Format("ON  ( HEAD.%s = DITL.%s ) ", "NDfhID", "NDfNHedID"));
  AppendConditionClasses("NDfConditionClass", "NDfhConditionClass", conditionClasses);
  return GetText();
}

}  // namespace qgen
