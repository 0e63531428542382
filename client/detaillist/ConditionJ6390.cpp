/*
 * Supplies the sales list's part of the condition: the tables tying display items to flag bits,
 * and the copy of the main row into its record. The same two tables feed DisplayForm and
 * ReadDisplayFlags, so the dialog and the flag words cannot drift apart. The base class calls the
 * two read methods from Reload, after the matching recordset has been replaced.
 */
#include "client/detaillist/ConditionJ6390.h"

#include "client/detaillist/ConditionItems.h"

namespace j6390 {
namespace {

// Each item needs a bit of its own. MakeDisplayForm tests it against kUnreadFlags (999999999, or
// 0x3B9AC9FF) for the initial state: 0x100 and 0x800 are contained, so sh_item_defaultprice and
// sh_item_riekiritu start on, while 0x200 and 0x400 are not, so sh_item_cost and sh_item_ararieki
// start off.
constexpr CCondition::FlagBit kJ6390DisplayBits[] = {
    {"sh_item_denp", 0x1, "伝区"},
    {"sh_item_request", 0x2, "請求日"},
    {"sh_item_orderno", 0x4, "出荷/受注/見積番号"},
    {"sh_item_bumon", 0x8, "部門・担当"},
    {"sh_item_souko", 0x10, "倉庫"},
    {"sh_item_shohin", 0x20, "コードと名称"},
    {"sh_item_innumber", 0x40, "入数・箱数"},
    {"sh_item_tani", 0x80, "単位"},
    {"sh_item_defaultprice", 0x100, "標準価格"},
    {"sh_item_cost", 0x200, "原価"},
    {"sh_item_ararieki", 0x400, "粗利益"},
    {"sh_item_riekiritu", 0x800, "利益率"},
    {"sh_item_uritanka", 0x1000, "売単価"},
    {"sh_item_pricemoney", 0x2000, "売価金額"},
    {"sh_item_sitem1", 0x4000, "商品項目1"},
    {"sh_item_sitem2", 0x8000, "商品項目2"},
    {"sh_item_sitem3", 0x10000, "商品項目3"},
    {"sh_item_uitem1", 0x20000, "売上項目1"},
    {"sh_item_uitem2", 0x40000, "売上項目2"},
    {"sh_item_uitem3", 0x80000, "売上項目3"},
    {"sh_item_biko", 0x100000, "備考"},
    {"sh_item_size_etc", 0x200000, "規格・型番・色・サイズ"},
    {"sh_item_bunrui", 0x400000, "分類・伝票区分"},
    {"sh_item_summary", 0x800000, "伝票合計の名称"},
    {"sh_item_directcode", 0x1000000, "直送先"},
    {"sh_item_pj1code", 0x2000000, "プロジェクト1"},
    {"sh_item_pj2code", 0x4000000, "プロジェクト2"},
    {"sh_item_pj3code", 0x8000000, "プロジェクト3"},
    {"sh_item_tyakunibi", 0x10000000, "着荷日"}};
// The bits start again at 0x1 because they belong to secondFlags_; testing them against
// displayFlags_ would hit unrelated items.
constexpr CCondition::FlagBit kJ6390SecondBits[] = {
    {"sh_item_taxrate", 0x1, "税率"},
    {"sh_item_tax", 0x2, "消費税"},
    {"sh_item_komi", 0x4, "税込みの印"},
    {"sh_show_every_tax", 0x8, "税率ごとの合計"},
    {"sh_item_costrate_auto", 0x10, "原価税率の自動表示"}};

}  // namespace

nuvclient::ConditionForm CConditionJ6390::DisplayForm() const {
  return MakeDisplayForm(kJ6390DisplayBits, kJ6390SecondBits);
}

void CConditionJ6390::ReadDisplayFlags(ado::Recordset* rows) {
  // Both words are rebuilt whole: with only sh_item_denp and sh_item_bumon at 1 they become 0x9
  // and 0. Rows holding none of the first table's items leave both as they were.
  SetFlags(rows, kJ6390DisplayBits, kJ6390SecondBits);
}

void CConditionJ6390::ReadRecord(ado::Recordset* rows) {
  // Without a row the record keeps its previous values.
  if (IsEmpty(rows))
    return;
  ado::Recordset& r = *rows;
  SalesConditionRecord& c = record_;
  // Dates need the long read, since a yyyymmdd value such as 20240401 does not fit 16 bits.
  c.startDate = ConditionLong(r, "sh_startdate");
  c.endDate = ConditionLong(r, "sh_enddate");
  c.creditSales = ConditionShort(r, "sh_dispkakeproceeds");
  c.cashReceipt = ConditionShort(r, "sh_dispcashincome");
  c.card = ConditionShort(r, "sh_dispcard");
  c.others = ConditionShort(r, "sh_dispothers");
  c.dummyDelivery = ConditionShort(r, "sh_dispdummydelivery");
  c.contract = ConditionShort(r, "sh_dispcontract");
  ReadListItems(r, c);
  ReadOtherSwitches(r, c);
  c.shipment = ConditionShort(r, "sh_shipment");
  c.shipmentFrom = ConditionLong(r, "sh_shipmentfrom");
  c.shipmentTo = ConditionLong(r, "sh_shipmentto");
}

}  // namespace j6390
