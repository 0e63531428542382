/*
 * Adapts the shared slip builder to order slips through their column names and FROM clause. The
 * column names feed the join catalogue, and BuildSelectFrom then writes the header-to-detail join
 * followed by the filters on both levels.
 */
#include "querygen/builder/NJucQCraftman.h"

namespace qgen {
namespace {

// Kinds 37 and 38 read the same header date, NJuchYmd1, while 39 reads the second one, NJuchYmd2.
constexpr KeyColumnOverride kOrderOverrides[] = {
    {14, "DITL", "NJucdBiko", true},   {27, "HEAD", "NJuchTekmei", true},
    {37, "HEAD", "NJuchYmd1", true},   {38, "HEAD", "NJuchYmd1", true},
    {39, "HEAD", "NJuchYmd2", true},   {47, "DITL", "NJucdPj1ID", false},
    {48, "DITL", "NJucdPj2ID", false}, {49, "DITL", "NJucdPj3ID", false},
};

}  // namespace

CNJucQCraftman::CNJucQCraftman() : CSlipQCraftman(kFamilyOrder, kOrderOverrides) {}

CNJucQCraftman::~CNJucQCraftman() = default;

void CNJucQCraftman::BuildJoinCatalogue() {
  CSlipQCraftman::BuildJoinCatalogue();
  // Customer and supplier share one link column. The two move-slip warehouses that sales slips set
  // are not given here and keep their defaults.
  FillFamilyEntries({.customer = "NJuchLink1OldID",
                     .supplier = "NJuchLink1OldID",
                     .employee = "NJuchTanOldID",
                     .department = "NJuchBmnOldID",
                     .consignee = "NJuchCykOldID",
                     .product = "NJucdNSmsmOldID",
                     .warehouse = "NJucdNEmsSoOldID",
                     .projects = {"NJucdPj1ID", "NJucdPj2ID", "NJucdPj3ID"},
                     .projectCodes = {"NJucdPj1ID", "NJucdPj2ID", "NJucdPj3ID"}});
}

const std::string& CNJucQCraftman::BuildSelectFrom(std::string_view selectList,
                                                   const std::vector<int16_t>& conditionClasses) {
  StartSelect(selectList);
  AppendHeadDetailFrom("NJuch", "NJucd", "NJuchID", "NJucdNHedID");
  AppendConditionClasses("NJucdConditionClass", "NJuchConditionClass", conditionClasses);
  AppendSlipKindLists("NJucdDkbn", "NJuchDkbn");
  return GetText();
}

}  // namespace qgen
