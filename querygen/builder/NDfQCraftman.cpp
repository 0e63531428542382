/*
 * Adapts the shared slip builder to sales slips: it supplies their column names, fills the join
 * catalogue and starts the SELECT over current, archive or still open table names. The archive
 * flag and the slip class list are kept in the object and read when BuildSelectFrom runs, so both
 * must be set before it.
 */
#include "querygen/builder/NDfQCraftman.h"

namespace qgen {
namespace {

constexpr KeyColumnOverride kSalesOverrides[] = {
    {14, "DITL", "NDfBiko", true},    {19, "HEAD", "NDfhYmd1", true},
    {22, "HEAD", "NDfhYmd1", true},   {23, "HEAD", "NDfhYmd1", true},
    {27, "HEAD", "NDfhTekmei", true}, {47, "DITL", "NDfPj1ID", false},
    {48, "DITL", "NDfPj2ID", false},  {49, "DITL", "NDfPj3ID", false},
};

}  // namespace

CNDfQCraftman::CNDfQCraftman() : CSlipQCraftman(kFamilySales, kSalesOverrides) {}

CNDfQCraftman::~CNDfQCraftman() = default;

void CNDfQCraftman::BuildJoinCatalogue() {
  CSlipQCraftman::BuildJoinCatalogue();
  // Customer and supplier read the same link column, so its value alone does not tell which master
  // it refers to.
  FillFamilyEntries({.customer = "NDfhLink1OldID",
                     .supplier = "NDfhLink1OldID",
                     .employee = "NDfhTanOldID",
                     .department = "NDfhBmnOldID",
                     .consignee = "NDfhCykOldID",
                     .product = "NDfNSmsmOldID",
                     .warehouse = "NDfNEmsSoOldID",
                     .projects = {"NDfPj1ID", "NDfPj2ID", "NDfPj3ID"},
                     .projectCodes = {"NDfPj1ID", "NDfPj2ID", "NDfPj3ID"},
                     // A move slip keeps its two warehouses in the header's link columns.
                     .receivingWarehouse = "NDfhNJuchID",
                     .shippingWarehouse = "NDfhNMithID"});
}

int32_t CNDfQCraftman::SetUseOldTables(int32_t flag) {
  const int32_t previous = m_useOldTables;
  m_useOldTables = flag;
  return previous;
}

// The classes follow switch positions, not ascending order: setting positions 4 and 6 appends 5
// and then 4. Nothing in this class empties the list, so the classes also apply to later
// statements of the same object.
void CNDfQCraftman::AddDenkuFlags(const std::array<int16_t, 9>& switches) {
  static constexpr std::array<int16_t, 9> kClasses{0, 1, 2, 3, 5, 6, 4, 8, 9};
  for (size_t i = 0; i < switches.size(); ++i) {
    if (switches[i] != 0)
      m_denku.push_back(kClasses[i]);
  }
}

std::string CNDfQCraftman::MakeSlipKindCondition(int32_t onHeader,
                                                 const std::vector<int16_t>& kinds) {
  // On the detail side {10, 70} becomes 10, 71, 72. On the header side {71, 72} becomes 70, 70;
  // the repeated value does not change what an IN list matches.
  std::vector<int16_t> rewritten;
  rewritten.reserve(kinds.size() + 2);
  for (const int16_t kind : kinds) {
    if (onHeader != 0) {
      rewritten.push_back(kind == 71 || kind == 72 ? int16_t{70} : kind);
    } else if (kind == 70) {
      rewritten.push_back(71);
      rewritten.push_back(72);
    } else {
      rewritten.push_back(kind);
    }
  }
  return MakeShortInList(onHeader != 0 ? "HEAD.NDfhDkbn" : "DITL.NDfDkbn", rewritten);
}

void CNDfQCraftman::AddSlipKindCondition(int32_t kind, int32_t onHeader,
                                         const std::vector<int16_t>& kinds) {
  AddCondition(kind, MakeSlipKindCondition(onHeader, kinds));
}

const std::string& CNDfQCraftman::BuildSelectFrom(std::string_view selectList, int32_t fillTables,
                                                  const std::vector<int16_t>& conditionClasses) {
  StartSelect(selectList);
  // The archive flag counts only when the names are filled in here. Otherwise the raw text is
  // appended, so that both "%s" slots remain for the caller.
  if (fillTables != 0) {
    Append(m_useOldTables != 0 ? Format("FROM %s HEAD INNER JOIN %s DITL ", "OldNDfh", "OldNDf")
                               : Format("FROM %s HEAD INNER JOIN %s DITL ", "NDfh", "NDf"));
  } else {
    Append("FROM %s HEAD INNER JOIN %s DITL ");
  }
  AppendSalesTablesJoin(conditionClasses, &MakeSlipKindCondition, m_denku);
  return GetText();
}

const std::string& CNDfQCraftman::BuildSelectFromTables(
    std::string_view selectList, const std::vector<int16_t>& conditionClasses) {
  return BuildSelectFrom(selectList, 1, conditionClasses);
}

}  // namespace qgen
