/*
 * Turns the stored condition items of the purchase list into two display flag words and a
 * PurchaseConditionRecord. Two tables pair an item name with its bit and caption; DisplayForm and
 * ReadDisplayFlags share them, so the form and the flags stay in step. ReadRecord fills record_,
 * while GetTitle goes back to the main rows on each call.
 */
#include "client/detaillist/ConditionP6390.h"

#include "client/detaillist/ConditionItems.h"

namespace j6390 {
namespace {

// The bits belong to this screen: sh_item_bumon is 0x4 here but 0x1 in the P9470 table, so a flag
// word has a meaning only together with its screen. No entry uses 0x200.
constexpr CCondition::FlagBit kP6390DisplayBits[] = {
    {"sh_item_denp", 0x1, "伝区"},
    {"sh_item_request", 0x2, "精算日"},
    {"sh_item_bumon", 0x4, "部門・担当"},
    {"sh_item_souko", 0x8, "倉庫"},
    {"sh_item_shohin", 0x10, "コードと名称"},
    {"sh_item_innumber", 0x20, "入数・箱数"},
    {"sh_item_biko", 0x40, "備考"},
    {"sh_item_size_etc", 0x80, "規格・型番・色・サイズ"},
    {"sh_item_orderno", 0x100, "注文番号"},
    {"sh_item_tani", 0x400, "単位"},
    {"sh_item_summary", 0x800, "伝票合計の名称"},
    {"sh_item_pj1code", 0x1000, "プロジェクト1"},
    {"sh_item_pj2code", 0x2000, "プロジェクト2"},
    {"sh_item_pj3code", 0x4000, "プロジェクト3"},
    {"sh_item_sitem1", 0x8000, "商品項目1"},
    {"sh_item_sitem2", 0x10000, "商品項目2"},
    {"sh_item_sitem3", 0x20000, "商品項目3"},
    {"sh_item_uitem1", 0x40000, "仕入項目1"},
    {"sh_item_uitem2", 0x80000, "仕入項目2"},
    {"sh_item_uitem3", 0x100000, "仕入項目3"}};
constexpr CCondition::FlagBit kP6390SecondBits[] = {{"sh_item_taxrate", 0x1, "税率"},
                                                    {"sh_item_tax", 0x2, "消費税"},
                                                    {"sh_item_komi", 0x4, "税込みの印"},
                                                    {"sh_show_every_tax", 0x8, "税率ごとの合計"}};

}  // namespace

nuvclient::ConditionForm CConditionP6390::DisplayForm() const {
  return MakeDisplayForm(kP6390DisplayBits, kP6390SecondBits);
}

void CConditionP6390::ReadDisplayFlags(ado::Recordset* rows) {
  SetFlags(rows, kP6390DisplayBits, kP6390SecondBits);
}

// No rows, an empty value and a null value all give an empty string. The row test comes first
// because mainRows_ is dereferenced right after it.
std::string CConditionP6390::GetTitle() const {
  if (IsEmpty(mainRows_.get()))
    return {};
  const com::Variant title = ConditionItem(*mainRows_, "s_title");
  return title.IsEmpty() || title.IsNull() ? std::string() : NormalizedText(title.ToText());
}

// Without rows it returns early, and record_ keeps its former values rather than going back to
// zeros.
void CConditionP6390::ReadRecord(ado::Recordset* rows) {
  if (IsEmpty(rows))
    return;
  ado::Recordset& r = *rows;
  PurchaseConditionRecord& c = record_;
  c.startDate = ConditionLong(r, "sh_startdate");
  c.endDate = ConditionLong(r, "sh_enddate");
  c.cash = static_cast<int16_t>(ConditionLong(r, "sh_dispcash"));
  c.card = ConditionShort(r, "sh_dispcard");
  c.others = ConditionShort(r, "sh_dispothers");
  c.creditPurchase = ConditionShort(r, "sh_dispkakekai");
  c.insideProject = ConditionShort(r, "sh_dispinsideproject");
  c.contract = ConditionShort(r, "sh_dispcontract");
  c.itemKind = ConditionShort(r, "sh_kmk");
  ReadListItems(r, c);
  ReadOtherSwitches(r, c);
}

}  // namespace j6390
