// CSlipQCraftman: the common base of the slip-family builders. A slip query selects from a slip
// header table under the alias HEAD and its detail table under DITL and joins the masters that
// the report's keys need. Those joins come from a prepared catalogue of 73 texts, each one master
// under one fixed alias, formatted once for the reference date; UseJoin appends an entry at most
// once per statement, so any number of keys may ask for the same master.
//
// Catalogue entries 0, 18, 36 to 39, 48, 49 and 63 to 70 hang on the family's own slip columns
// and are filled by the family builder; the others are the base's (see BuildJoinCatalogue). Every
// base entry hangs on the alias of another entry (HangEntry): a key's joins bring the entries
// they hang on with them, so no text names an alias it does not join.
//
// Order of use per statement: reference date and side flags, BuildJoinCatalogue, the family's
// FROM clause (which frees the used-join marks), UseJoin / AddKeyJoins, then the conditions.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "querygen/builder/QCraftman.h"

namespace qgen {

// A key kind that is a column of a family's slip itself (a date, remarks, a project ID): its code
// column is alias.column; its ID and OldID columns are "NULL" when nullIds is set, else the
// slip builder's.
struct KeyColumnOverride {
  int16_t keyKind;
  std::string_view alias;
  std::string_view column;
  bool nullIds;
};

class CSlipQCraftman : public CQCraftman {
 public:
  static constexpr int16_t kCatalogueSize = 73;

  // `columnOverrides`: the keys that are columns of the family's own slip (a static table).
  explicit CSlipQCraftman(int32_t family = 0,
                          std::span<const KeyColumnOverride> columnOverrides = {});
  ~CSlipQCraftman() override;

  // Fills all 73 entries anew for the current reference date text. A family builder runs this
  // one first and then fills its own entries.
  virtual void BuildJoinCatalogue();
  // "alias.column" of the key's master; "NULL" for key 21. Throws E_INVALIDARG for a key without
  // alias or column in this list (a key outside the key table among them). A key the family's
  // slip holds itself is its override's column (its ID and OldID "NULL" where the override says).
  virtual std::string GetCodeColumn(int16_t keyKind) const;
  virtual std::string GetIdColumn(int16_t keyKind) const;
  virtual std::string GetOldIdColumn(int16_t keyKind) const;

  int32_t GetSlipFamily() const { return m_family; }
  // The catalogue entry's text (empty for an entry the family leaves out). E_INVALIDARG outside
  // 0 to 72.
  const std::string& GetJoinEntry(int16_t index) const;

  // Frees all 73 used-join marks.
  void ResetUsedJoins();
  // Appends the entry unless it was appended since the last ResetUsedJoins; an empty entry counts
  // as used. Throws E_INVALIDARG for an index outside 0 to 72.
  void UseJoin(int16_t index);
  // The statement joins the entry's alias with a text of its own (a product master with filters
  // of the list's): the entry counts as appended, and the keys that hang on it hang on that.
  void MarkJoined(int16_t index);

  // ---- Key joins and key columns --------------------------------------------------------------

  // The alias of the master that holds the key, by the side flags and the slip family; "NULL"
  // for key 21; the empty text for a key outside the key table.
  std::string GetKeyAlias(int16_t keyKind) const;
  // Appends the catalogue entries the key needs, each after the entries it hangs on (a
  // classification of the product brings the product, the stock row's supplier the stock row).
  // The list cannot carry a key when an entry it needs is empty for its slip family (the slip
  // has no column for it: a department on a custody slip, the warehouses of a move on an order)
  // or is the party of the other side (a supplier's classification on a customer list, or the
  // supplier itself where the list's slip kinds hold no supplier's slip): then
  // it throws E_INVALIDARG naming the key kind and appends nothing. Key 16 on a slip's line
  // joins the stock row's supplier its columns name (entries 49, 50), not the product's (47);
  // the customer keys 28 and 36 bring the customer they name (entry 0, 9 on the OCD side), and
  // the billing party 53 its OCD master (entries 0, 9), on a list whose party is the customer.
  void AddKeyJoins(int16_t keyKind);
  // Whether AddKeyJoins would append the key's joins (with the joins made so far).
  bool CanJoinKey(int16_t keyKind) const;
  // The statement joins the product group of the line's product under kProductGroupAlias with a
  // text of its own (no catalogue entry holds it): key 54 can be carried. Without it key 54 is
  // refused as a key the list cannot carry.
  void MarkProductGroupJoined() { m_productGroupJoined = true; }
  static constexpr std::string_view kProductGroupAlias = "DITL_NSMSM_H2GROUP";
  // The statements read slip headers alone (an estimate summary): a key of the lines (a product,
  // a warehouse, a project, a line's remarks) has no column there, and its columns and joins are
  // refused as those of a key the list cannot carry.
  void ReadHeadersOnly() { m_headersOnly = true; }
  // The list reads slips of no party (warehouse moves): a key that hangs on the customer or
  // supplier of the slip (its classes, its staff member) is refused, and so are the party keys
  // themselves (17, 18) unless the list's slip kinds hold slips of that party too.
  void ReadSlipsWithoutParty() { m_noParty = true; }
  // The entry whose alias the entry's join hangs on; -1 when it hangs on the slip's own columns
  // (HEAD, DITL). E_INVALIDARG outside 0 to 72.
  static int16_t HangEntry(int16_t index);
  // The alias an entry joins under. E_INVALIDARG outside 0 to 72.
  static std::string_view EntryAlias(int16_t index);
  // Whether the entry hangs, itself or through the entries it hangs on, on the slip's lines (DITL).
  static bool HangsOnLines(int16_t index);

  // ---- Date windows, project groups, slip kinds -----------------------------------------------

  // Appends "AND " and a window on HEAD.column (onHeader not 0) or DITL.column with an exclusive
  // start and an inclusive end: nothing when from is 0, "( Q > from ) " when to is 0,
  // "( Q = from ) " when both are equal, else "( from < Q AND Q <= to ) ". The WHERE flag is
  // neither read nor changed: the window continues the WHERE or ON clause the text holds.
  // Throws E_UNEXPECTED when the text has no WHERE or ON clause for the "AND " to continue.
  void AddDateWindow(int32_t onHeader, std::string_view column, int32_t from, int32_t to);
  // 1 for the project group key kinds 47, 48, 49.
  static int32_t IsProjectGroupKind(int16_t keyKind);
  // "100", "200", "300" for projects/project groups 1, 2, 3 (44/47, 45/48, 46/49), else empty.
  static std::string GetProjectClassCode(int16_t keyKind);
  // "( column IN ( SELECT PjID ... ) ) ": the project in column belongs to a group of the class
  // whose code lies in the range; the bounds are normalised in place. Open range or empty column:
  // the empty text.
  static std::string MakeProjectGroupCondition(std::string_view column, std::string_view classCode,
                                               std::string& from, std::string& to);
  // The sub-select of MakeProjectGroupCondition around a range condition on PjGroupCode that the
  // caller made (a builder condition, its values already quoted).
  static std::string MakeProjectGroupSubselect(std::string_view column, std::string_view classCode,
                                               std::string_view range);
  // Adds the slip kind to the slip-kind list unless it is there.
  void AddSlipKind(int16_t kind);
  const std::vector<int16_t>& GetSlipKinds() const { return m_slipKinds; }
  // The key kind for a selection code: 13..16 become 11..14, every other code stays.
  static int32_t MapSelectKind(int32_t code);

 protected:
  static const KeyColumnOverride* FindOverride(std::span<const KeyColumnOverride> overrides,
                                               int16_t keyKind);

  // The columns of a family's slip tables on which its own catalogue entries hang; an empty
  // column leaves its entries empty.
  struct FamilyJoinColumns {
    std::string_view customer = {};    // entry 0, HEAD_NTMSM_TCD
    std::string_view supplier = {};    // entry 18, HEAD_NRMSM_RCD
    std::string_view employee = {};    // entry 36, HEAD_EMPLOYEE_TAN
    std::string_view department = {};  // entry 37, HEAD_SOSHIKI_BMN
    std::string_view consignee = {};   // entry 38, HEAD_NTMSM_CCD
    std::string_view product = {};     // entries 39 and 49, DITL_NSMSM_SCD and DITL_NZMS
    std::string_view warehouse = {};   // entries 48 and 49, DITL_NEMS_SOKO and DITL_NZMS
    std::array<std::string_view, 3> projects = {};      // entries 65 to 67, DITL_PJ1 to DITL_PJ3
    std::array<std::string_view, 3> projectCodes = {};  // entries 68 to 70, DITL_PJ1_CODE ...
    // Entries 63 and 64, HEAD_NEMS_NYUKASOKO and HEAD_NEMS_SYUKASOKO: the warehouses a move slip
    // of the sales tables keeps in its header; no other family's slip holds them.
    std::string_view receivingWarehouse = {};
    std::string_view shippingWarehouse = {};
  };
  void FillFamilyEntries(const FamilyJoinColumns& columns);
  // A catalogue entry of the dated form: "<keyword> <table> <alias> ON  ( <alias>.<table>OldID =
  // <hang> ) AND ( <alias>.<table>StartDate <= D AND D < <alias>.<table>EndDate ) ", D the
  // reference date text.
  std::string DatedEntry(std::string_view keyword, std::string_view table, std::string_view alias,
                         std::string_view hang) const;
  // The family entry formats, with the reference date text where they are dated.
  std::string FamilyEntry(int16_t index, std::string_view column,
                          std::string_view secondColumn = {}) const;
  void SetJoinEntry(int16_t index, std::string text);

  // Starts a statement: the used joins and the WHERE flag reset, the text "SELECT " + list.
  void StartSelect(std::string_view selectList);
  // "AND " and the condition-class test of DITL.detailColumn, then of HEAD.headColumn: class 1
  // for an empty list, the in-list of the classes otherwise.
  void AppendConditionClasses(std::string_view detailColumn, std::string_view headColumn,
                              const std::vector<int16_t>& classes);
  // "AND " + detail condition + "AND " + header condition.
  void AppendLevelConditions(std::string_view detailCondition, std::string_view headCondition);
  // "FROM head HEAD INNER JOIN detail DITL ON  ( HEAD.headKey = DITL.detailLink ) ".
  void AppendHeadDetailFrom(std::string_view head, std::string_view detail,
                            std::string_view headKey, std::string_view detailLink);
  // After the sales tables' FROM: the join on the slip id, the condition classes, for a non-empty
  // slip-kind list the kinds of both levels (`kindCondition(0 line / 1 header, kinds)`), and for
  // a non-empty `denku` the slip classes of the header.
  void AppendSalesTablesJoin(const std::vector<int16_t>& conditionClasses,
                             std::string (*kindCondition)(int32_t, const std::vector<int16_t>&),
                             const std::vector<int16_t>& denku);
  // For a non-empty slip-kind list, the kinds as they are: "AND " and the in-list of
  // DITL.detailColumn, "AND " and the in-list of HEAD.headColumn.
  void AppendSlipKindLists(std::string_view detailColumn, std::string_view headColumn);

 private:
  static void CheckIndex(int16_t index);
  // alias.column of the key's master; E_INVALIDARG when either is empty.
  std::string KeyColumn(int16_t keyKind, std::string_view column) const;
  // The entries AddKeyJoins appends for the key, in order, none of them used yet; or, when the
  // list cannot carry it, the reason (the entries then undefined).
  std::string PlanKeyJoins(int16_t keyKind, std::vector<int16_t>& entries) const;
  bool IsUsedJoin(int16_t index) const;

  int32_t m_family;
  std::span<const KeyColumnOverride> m_overrides;
  std::array<std::string, kCatalogueSize> m_catalogue;
  std::array<int16_t, kCatalogueSize> m_usedJoins;
  std::vector<int16_t> m_slipKinds;
  bool m_headersOnly = false;
  bool m_noParty = false;
  bool m_productGroupJoined = false;
};

}  // namespace qgen
