#include "client/detaillist/ConditionJ6390.h"

#include "client/detaillist/ConditionItems.h"

namespace j6390 {
namespace {

constexpr CCondition::FlagBit kJ6390DisplayBits[] = {{"sh_item_denp", 0x1},
                                                     {"sh_item_request", 0x2},
                                                     {"sh_item_orderno", 0x4},
                                                     {"sh_item_bumon", 0x8},
                                                     {"sh_item_souko", 0x10},
                                                     {"sh_item_shohin", 0x20},
                                                     {"sh_item_innumber", 0x40},
                                                     {"sh_item_tani", 0x80},
                                                     {"sh_item_defaultprice", 0x100},
                                                     {"sh_item_cost", 0x200},
                                                     {"sh_item_ararieki", 0x400},
                                                     {"sh_item_riekiritu", 0x800},
                                                     {"sh_item_uritanka", 0x1000},
                                                     {"sh_item_pricemoney", 0x2000},
                                                     {"sh_item_sitem1", 0x4000},
                                                     {"sh_item_sitem2", 0x8000},
                                                     {"sh_item_sitem3", 0x10000},
                                                     {"sh_item_uitem1", 0x20000},
                                                     {"sh_item_uitem2", 0x40000},
                                                     {"sh_item_uitem3", 0x80000},
                                                     {"sh_item_biko", 0x100000},
                                                     {"sh_item_size_etc", 0x200000},
                                                     {"sh_item_bunrui", 0x400000},
                                                     {"sh_item_summary", 0x800000},
                                                     {"sh_item_directcode", 0x1000000},
                                                     {"sh_item_pj1code", 0x2000000},
                                                     {"sh_item_pj2code", 0x4000000},
                                                     {"sh_item_pj3code", 0x8000000},
                                                     {"sh_item_tyakunibi", 0x10000000}};
constexpr CCondition::FlagBit kJ6390SecondBits[] = {{"sh_item_taxrate", 0x1},
                                                    {"sh_item_tax", 0x2},
                                                    {"sh_item_komi", 0x4},
                                                    {"sh_show_every_tax", 0x8},
                                                    {"sh_item_costrate_auto", 0x10}};

}  // namespace

void CConditionJ6390::ReadDisplayFlags(ado::Recordset* rows) {
  SetFlags(rows, kJ6390DisplayBits, kJ6390SecondBits);
}

void CConditionJ6390::ReadRecord(ado::Recordset* rows) {
  if (IsEmpty(rows))
    return;
  ado::Recordset& r = *rows;
  SalesConditionRecord& c = record_;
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
