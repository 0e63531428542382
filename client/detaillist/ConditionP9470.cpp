/*
 * Reads and writes the condition of the shipment list. PutPeriod stores dates and slip numbers and
 * reloads the main condition; ReadRecord takes the same four items into record_, and GetPeriod
 * answers from there. One table of display bits serves both the form and the flags.
 */
#include "client/detaillist/ConditionP9470.h"

#include "client/detaillist/ConditionItems.h"

namespace j6390 {
namespace {

constexpr CCondition::FlagBit kP9470DisplayBits[] = {
    {"sh_item_bumon", 0x1, "部門・担当"},
    {"sh_item_souko", 0x2, "倉庫"},
    {"sh_item_shohin", 0x4, "コードと名称"},
    {"sh_item_innumber", 0x8, "入数・箱数"},
    {"sh_item_tani", 0x10, "単位"},
    {"sh_item_money", 0x20, "金額"},
    {"sh_item_biko", 0x40, "備考"},
    {"sh_item_size_etc", 0x80, "規格・型番・色・サイズ"},
    {"sh_item_pj1code", 0x100, "プロジェクト1"},
    {"sh_item_pj2code", 0x200, "プロジェクト2"},
    {"sh_item_pj3code", 0x400, "プロジェクト3"}};
// A C++ array cannot have length zero, so the table for the unused second word holds one entry
// with a null name and no bit.
constexpr CCondition::FlagBit kNoSecondBits[] = {{nullptr, 0, nullptr}};

}  // namespace

nuvclient::ConditionForm CConditionP9470::DisplayForm() const {
  return MakeDisplayForm(kP9470DisplayBits, kNoSecondBits);
}

void CConditionP9470::ReadDisplayFlags(ado::Recordset* rows) {
  SetFlags(rows, kP9470DisplayBits, kNoSecondBits);
}

// Needs a store, since store() is dereferenced at once. The reload comes after all four writes, so
// it sees the complete period; its result is the return value.
int32_t CConditionP9470::PutPeriod(const PeriodRecord& period, int32_t flag) {
  nuvclient::CNuvoHSijiIo& s = *store();
  s.PutSijiItemlong(nuvclient::CNuvoHSijiIo::kSearch, "sh_startdate", period.dateFrom, flag);
  s.PutSijiItemlong(nuvclient::CNuvoHSijiIo::kSearch, "sh_enddate", period.dateTo, flag);
  s.PutSijiItemlong(nuvclient::CNuvoHSijiIo::kSearch, "sh_denpstart", period.numberFrom, flag);
  s.PutSijiItemlong(nuvclient::CNuvoHSijiIo::kSearch, "sh_denpend", period.numberTo, flag);
  return Reload(kMain);
}

// Copies from record_, not from the store, so it gives the period of the last ReadRecord that had
// rows.
void CConditionP9470::GetPeriod(PeriodRecord& period) const {
  period.dateFrom = record_.startDate;
  period.dateTo = record_.endDate;
  period.numberFrom = record_.slipFrom;
  period.numberTo = record_.slipTo;
}

void CConditionP9470::ReadRecord(ado::Recordset* rows) {
  if (IsEmpty(rows))
    return;
  ado::Recordset& r = *rows;
  ShipmentConditionRecord& c = record_;
  c.startDate = ConditionLong(r, "sh_startdate");
  c.endDate = ConditionLong(r, "sh_enddate");
  c.slipFrom = ConditionLong(r, "sh_denpstart");
  c.slipTo = ConditionLong(r, "sh_denpend");
  ReadListItems(r, c);
}

}  // namespace j6390
