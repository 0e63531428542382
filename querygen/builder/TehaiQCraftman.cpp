/*
 * Builds the parts of the arrangement detail list's statement: numbered join entries, key columns,
 * FROM clause and sort order. HeaderLevel decides for the joins, key columns and sort order
 * whether values come from the arrangement header or the purchase-order lines. The list kind must
 * therefore not change after BuildJoinCatalogue, or the key columns of one level would be read
 * over the joins of the other. BuildSelectFrom comes before the joins, because it defines HEADH,
 * HEAD and DITL, which they refer to.
 */
#include "querygen/builder/TehaiQCraftman.h"

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/KeyKindTable.h"

namespace qgen {
namespace {

// One row per grouping key with its columns for both levels. Where the two are equal the level
// does not matter: 50 is the header's product and 51 the line's product at either. Keys 47 to 49
// give the project ID as the code too, so they need no join to Pj.
struct TehaiKeyColumns {
  int16_t keyKind;
  std::string_view headerCode, lineCode;    // GetCodeColumn at list kind 50 / other
  std::string_view headerOldId, lineOldId;  // GetOldIdColumn at list kind 50 / other
};

// clang-format off
constexpr TehaiKeyColumns kTehaiColumns[] = {
  {0, "HEADH_SOSHIKI_BMN.SoshikiCode", "HEADH_SOSHIKI_BMN.SoshikiCode", "HEADH.HanTehaiBmnOldID", "HEADH.HanTehaiBmnOldID"},
  {1, "HEADH_EMPLOYEE_TAN.EmployeeCode", "HEADH_EMPLOYEE_TAN.EmployeeCode", "HEADH.HanTehaiTanOldID", "HEADH.HanTehaiTanOldID"},
  {11, "HEAD_NSMSM_NEMS_SKBN1.NEmsCode", "HEADH_NEMS_SCH1.NEmsCode", "HEAD_NSMSM_NEMS_SKBN1.NEmsOldID", "HEADH_NEMS_SCH1.NEmsOldID"},
  {12, "HEAD_NSMSM_NEMS_SKBN2.NEmsCode", "HEADH_NEMS_SCH2.NEmsCode", "HEAD_NSMSM_NEMS_SKBN2.NEmsOldID", "HEADH_NEMS_SCH2.NEmsOldID"},
  {13, "HEAD_NSMSM_NEMS_SKBN3.NEmsCode", "HEADH_NEMS_SCH3.NEmsCode", "HEAD_NSMSM_NEMS_SKBN3.NEmsOldID", "HEADH_NEMS_SCH3.NEmsOldID"},
  {15, "HEADH_NEMS_SOKO.NEmsCode", "DITL_NEMS_SOKO.NEmsCode", "HEADH.HanTehaiNEmsSoOldID", "DITL_NEMS_SOKO.NEmsOldID"},
  {44, "HEADH_PJ1_CODE.PjCode", "DITL_PJ1_CODE.PjCode", "HEADH.HanTehaiPj1ID", "DITL.NJucdPj1ID"},
  {45, "HEADH_PJ2_CODE.PjCode", "DITL_PJ2_CODE.PjCode", "HEADH.HanTehaiPj2ID", "DITL.NJucdPj2ID"},
  {46, "HEADH_PJ3_CODE.PjCode", "DITL_PJ3_CODE.PjCode", "HEADH.HanTehaiPj3ID", "DITL.NJucdPj3ID"},
  {47, "HEADH.HanTehaiPj1ID", "DITL.NJucdPj1ID", "HEADH.HanTehaiPj1ID", "DITL.NJucdPj1ID"},
  {48, "HEADH.HanTehaiPj2ID", "DITL.NJucdPj2ID", "HEADH.HanTehaiPj2ID", "DITL.NJucdPj2ID"},
  {49, "HEADH.HanTehaiPj3ID", "DITL.NJucdPj3ID", "HEADH.HanTehaiPj3ID", "DITL.NJucdPj3ID"},
  {50, "HEADH_NSMSM.NSmsmScd", "HEADH_NSMSM.NSmsmScd", "HEADH.HanTehaiNSmsmOldID", "HEADH.HanTehaiNSmsmOldID"},
  {51, "DITL_NSMSM_SCD.NSmsmScd", "DITL_NSMSM_SCD.NSmsmScd", "DITL.NJucdNSmsmOldID", "DITL.NJucdNSmsmOldID"},
};
// clang-format on

}  // namespace

CTehaiQCraftman::CTehaiQCraftman() : CSlipQCraftman(kFamilyArrangement) {}

CTehaiQCraftman::~CTehaiQCraftman() = default;

// The end date is exclusive in the dated joins written out here: with n = 20240401 a master row
// starting on that date matches and one whose end date it is does not. Of two rows with adjoining
// periods only one joins, so no slip is doubled.
void CTehaiQCraftman::BuildJoinCatalogue() {
  CSlipQCraftman::BuildJoinCatalogue();
  const int32_t n = GetStdDate();
  // Entries 0, 18, 38, 49 and 65 to 67 stay empty.
  SetJoinEntry(36, Format("LEFT OUTER JOIN Employee HEADH_EMPLOYEE_TAN ON  ( "
                          "HEADH_EMPLOYEE_TAN.EmployeeOldID = HEADH.%s ) AND ( "
                          "HEADH_EMPLOYEE_TAN.EmployeeStartDate <= %d AND %d < "
                          "HEADH_EMPLOYEE_TAN.EmployeeEndDate ) ",
                          "HanTehaiTanOldID", n, n));
  // Refers to HEADH_EMPLOYEE_TAN, so entry 36 must stand before it in the text, just as this entry
  // must stand before 72.
  SetJoinEntry(71,
               "LEFT OUTER JOIN Hojo1 HEADH_EMPLOYEE_HOJO1_TANMEI ON ( "
               "HEADH_EMPLOYEE_HOJO1_TANMEI.Hojo1H1GroupCode = "
               "HEADH_EMPLOYEE_TAN.EmployeeGroupCode ) AND ( "
               "HEADH_EMPLOYEE_HOJO1_TANMEI.Hojo1MasterOldID = "
               "HEADH_EMPLOYEE_TAN.EmployeeOldID ) ");
  SetJoinEntry(72, Format("LEFT OUTER JOIN Match HEADH_EMPLOYEE_HOJO1_MATCH_TANMEI ON\t( "
                          "HEADH_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchOldID = "
                          "HEADH_EMPLOYEE_HOJO1_TANMEI.Hojo1MatchOldID ) AND ( "
                          "HEADH_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchStartDate <= %d AND %d < "
                          "HEADH_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchEndDate ) ",
                          n, n));
  SetJoinEntry(37, Format("LEFT OUTER JOIN Soshiki HEADH_SOSHIKI_BMN ON  ( "
                          "HEADH_SOSHIKI_BMN.SoshikiOldID = HEADH.%s ) AND ( "
                          "HEADH_SOSHIKI_BMN.SoshikiStartDate <= %d AND %d < "
                          "HEADH_SOSHIKI_BMN.SoshikiEndDate ) ",
                          "HanTehaiBmnOldID", n, n));
  // Two joins in one entry. The product is an inner join, so a slip whose product has no row valid
  // at n drops out; a slip without a warehouse stays, with NULL columns.
  SetJoinEntry(58, Format("INNER JOIN NSmsm HEADH_NSMSM ON ( HEADH_NSMSM.NSmsmOldID = HEADH.%s ) "
                          "AND ( HEADH_NSMSM.NSmsmStartDate <= %d AND %d < "
                          "HEADH_NSMSM.NSmsmEndDate ) LEFT OUTER JOIN NEms HEADH_NEMS_SOKO  ON ( "
                          "HEADH_NEMS_SOKO.NEmsOldID = HEADH.%s ) AND ( "
                          "HEADH_NEMS_SOKO.NEmsStartDate <= %d AND %d < "
                          "HEADH_NEMS_SOKO.NEmsEndDate ) ",
                          "HanTehaiNSmsmOldID", n, n, "HanTehaiNEmsSoOldID", n, n));
  // Set on both levels from the line's columns, unlike entry 58: key 51 reads the line's product
  // even at list kind 50.
  SetJoinEntry(39, FamilyEntry(39, "NJucdNSmsmOldID"));
  SetJoinEntry(48, FamilyEntry(48, "NJucdNEmsSoOldID"));
  if (HeaderLevel())
    FillHeaderLevelEntries(n);
  else
    FillLineLevelEntries(n);
}

// The classes are found through HEADH_NSMSM, so entry 58 must come earlier in the text. As inner
// joins, they take a slip out of the list when its product has no class row valid at n.
void CTehaiQCraftman::FillHeaderLevelEntries(int32_t n) {
  SetJoinEntry(55, Format("INNER JOIN NEms HEAD_NSMSM_NEMS_SKBN1 ON  ( "
                          "HEAD_NSMSM_NEMS_SKBN1.NEmsOldID = HEADH_NSMSM.NSmsmNEmsS1OldID ) AND "
                          "( HEAD_NSMSM_NEMS_SKBN1.NEmsStartDate <= %d AND %d < "
                          "HEAD_NSMSM_NEMS_SKBN1.NEmsEndDate ) ",
                          n, n));
  SetJoinEntry(56, Format("INNER JOIN NEms HEAD_NSMSM_NEMS_SKBN2 ON  ( "
                          "HEAD_NSMSM_NEMS_SKBN2.NEmsOldID = HEADH_NSMSM.NSmsmNEmsS2OldID ) AND "
                          "( HEAD_NSMSM_NEMS_SKBN2.NEmsStartDate <= %d AND %d < "
                          "HEAD_NSMSM_NEMS_SKBN2.NEmsEndDate ) ",
                          n, n));
  SetJoinEntry(57, Format("INNER JOIN NEms HEAD_NSMSM_NEMS_SKBN3 ON  ( "
                          "HEAD_NSMSM_NEMS_SKBN3.NEmsOldID = HEADH_NSMSM.NSmsmNEmsS3OldID ) AND "
                          "( HEAD_NSMSM_NEMS_SKBN3.NEmsStartDate <= %d AND %d < "
                          "HEAD_NSMSM_NEMS_SKBN3.NEmsEndDate ) ",
                          n, n));
  // The numbers 68 to 70 serve the projects on both levels, so AddKeyJoins needs no level test for
  // them.
  SetJoinEntry(68, Format("LEFT OUTER JOIN Pj HEADH_PJ1_CODE ON ( HEADH.%s = "
                          "HEADH_PJ1_CODE.PjID ) ",
                          "HanTehaiPj1ID"));
  SetJoinEntry(69, Format("LEFT OUTER JOIN Pj HEADH_PJ2_CODE ON ( HEADH.%s = "
                          "HEADH_PJ2_CODE.PjID ) ",
                          "HanTehaiPj2ID"));
  SetJoinEntry(70, Format("LEFT OUTER JOIN Pj HEADH_PJ3_CODE ON ( HEADH.%s = "
                          "HEADH_PJ3_CODE.PjID ) ",
                          "HanTehaiPj3ID"));
}

// These are outer joins, unlike those of the header level: a line whose product has no matching
// class stays, with a NULL code. DITL_NSMSM_SCD must be joined before them.
void CTehaiQCraftman::FillLineLevelEntries(int32_t n) {
  SetJoinEntry(43, Format("LEFT OUTER JOIN NEms HEADH_NEMS_SCH1 ON ( "
                          "DITL_NSMSM_SCD.NSmsmNEmsS1OldID = HEADH_NEMS_SCH1.NEmsOldID ) AND ( "
                          "HEADH_NEMS_SCH1.NEmsSkbn = 21 ) AND ( HEADH_NEMS_SCH1.NEmsStartDate "
                          "<= %d AND %d < HEADH_NEMS_SCH1.NEmsEndDate ) ",
                          n, n));
  SetJoinEntry(44, Format("LEFT OUTER JOIN NEms HEADH_NEMS_SCH2 ON ( "
                          "DITL_NSMSM_SCD.NSmsmNEmsS2OldID = HEADH_NEMS_SCH2.NEmsOldID ) AND ( "
                          "HEADH_NEMS_SCH2.NEmsSkbn = 22 ) AND ( HEADH_NEMS_SCH2.NEmsStartDate "
                          "<= %d AND %d < HEADH_NEMS_SCH2.NEmsEndDate ) ",
                          n, n));
  SetJoinEntry(45, Format("LEFT OUTER JOIN NEms HEADH_NEMS_SCH3 ON ( "
                          "DITL_NSMSM_SCD.NSmsmNEmsS3OldID = HEADH_NEMS_SCH3.NEmsOldID ) AND ( "
                          "HEADH_NEMS_SCH3.NEmsSkbn = 23 ) AND ( HEADH_NEMS_SCH3.NEmsStartDate "
                          "<= %d AND %d < HEADH_NEMS_SCH3.NEmsEndDate ) ",
                          n, n));
  SetJoinEntry(68, FamilyEntry(68, "NJucdPj1ID"));
  SetJoinEntry(69, FamilyEntry(69, "NJucdPj2ID"));
  SetJoinEntry(70, FamilyEntry(70, "NJucdPj3ID"));
}

// A key missing from the table goes to the base class, so getting a column back does not mean that
// this list can join its table; CanJoinKey answers that.
std::string CTehaiQCraftman::GetCodeColumn(int16_t keyKind) const {
  if (const TehaiKeyColumns* c = FindKeyKind(kTehaiColumns, keyKind)) {
    return std::string(HeaderLevel() ? c->headerCode : c->lineCode);
  }
  return CSlipQCraftman::GetCodeColumn(keyKind);
}

std::string CTehaiQCraftman::GetOldIdColumn(int16_t keyKind) const {
  if (const TehaiKeyColumns* c = FindKeyKind(kTehaiColumns, keyKind)) {
    return std::string(HeaderLevel() ? c->headerOldId : c->lineOldId);
  }
  return CSlipQCraftman::GetOldIdColumn(keyKind);
}

bool CTehaiQCraftman::CanJoinKey(int16_t keyKind) const {
  return ForeignKeyRefusal(*this, kTehaiColumns, keyKind).empty();
}

void CTehaiQCraftman::AddKeyJoins(int16_t keyKind) {
  // Checked before anything is appended, so a refused key leaves the statement as it was.
  if (const std::string refusal = ForeignKeyRefusal(*this, kTehaiColumns, keyKind);
      !refusal.empty())
    ThrowInvalidArgument(refusal);
  if (keyKind >= 11 && keyKind <= 13) {
    // The three classes have consecutive entries: key 13 gives 55 + 13 - 11 = 57 on the header
    // level and 43 + 13 - 11 = 45 on the line level.
    UseJoin(static_cast<int16_t>((HeaderLevel() ? 55 : 43) + keyKind - 11));
  } else if (keyKind >= 44 && keyKind <= 46) {
    UseJoin(static_cast<int16_t>(68 + keyKind - 44));
  }
}

std::string CTehaiQCraftman::MakeOrderBy(int16_t keyKind, int16_t productKind) const {
  // Keys 47 to 51 are left out and add no key column to the sort; a product is sorted through
  // productKind instead, after the key.
  static constexpr int16_t kCoded[] = {0, 1, 11, 12, 13, 15, 44, 45, 46};
  std::string text = OrderByKeyCode(*this, keyKind, kCoded);
  if (productKind == 50) {
    text.append(Format("%s.%s", "HEADH_NSMSM", "NSmsmScd"));
    text.append(", ");
  } else if (productKind == 51) {
    text.append("DITL_NSMSM_SCD.NSmsmScd");
    text.append(", ");
  }
  // The slip number and ID lead on both levels, which keeps the rows of one arrangement slip
  // together within the same key and product.
  text.append(HeaderLevel()
                  ? "HEADH.HanTehaiDenno, HEADH.HanTehaiID, HEAD.NJuchDenno, HEADH.HanTehaiYmd1 "
                  : "HEADH.HanTehaiDenno, HEADH.HanTehaiID, HEAD.NJuchYmd1, HEAD.NJuchDenno ");
  return text;
}

const std::string& CTehaiQCraftman::BuildSelectFrom(std::string_view selectList) {
  StartSelect(selectList);
  // Inner joins throughout: an arrangement slip without purchase-order lines does not appear, and
  // one with two orders of three lines each gives six rows, repeating its header values.
  Append(Format("FROM %s HEADH INNER JOIN %s HEAD ", "HanTehai", "NJuch"));
  // Without the test for kind 85, a header of another kind whose NJuchNMithID equals a HanTehaiID
  // would join as well.
  Append(Format("ON  ( HEADH.%s = HEAD.%s ) AND ( HEAD.%s = %d ) ", "HanTehaiID", "NJuchNMithID",
                "NJuchDkbn", 85));
  Append(Format("INNER JOIN %s DITL ", "NJucd"));
  Append(Format("ON  ( HEAD.%s = DITL.%s ) ", "NJuchID", "NJucdNHedID"));
  AppendSlipKindLists("NJucdDkbn", "NJuchDkbn");
  return GetText();
}

}  // namespace qgen
