/*
 * Keeps a detail list's main, display and output recordsets in step with the condition store. Init
 * builds the store and has to succeed before the dialogs, PutPeriod or GetStartupSwitch are used,
 * since these call the store without testing it. Changes go to the store first and come back
 * through Reload, which replaces the held recordsets and has the screen class refresh its flag
 * words and record from them.
 */
#include "client/detaillist/Condition.h"

#include "client/detaillist/ConditionForms.h"

namespace j6390 {

// The recordsets are the store's: the condition only lets go of its references.
CCondition::~CCondition() = default;

bool CCondition::Init(std::string_view programId) {
  programId_ = std::string(programId);
  store_ = std::make_unique<nuvclient::CNuvoHSijiIo>(programId);
  store_->SetForm(DetailConditionForm(programId));
  store_->SetDisplayForm(DisplayForm());
  // A new site lists on the screen first; the clerk chooses a preview or the printer.
  store_->SetDefaultOutput(0);
  if (store_->LoadSijiData() != 0)
    return false;
  return Reload(kAll) == 0;
}

// The kinds are bits, so 5 reads output and main. Each recordset is replaced only after its status
// was 0, and the first failure stops the rest: if the display items fail under kAll, the output
// rows are new while the display and main rows stay the old ones.
int32_t CCondition::Reload(int32_t kinds) {
  if (!store_)
    return -1;
  int32_t status = 0;
  if ((kinds & kOutput) != 0) {
    ado::RecordsetPtr rows = store_->GetHSijiData(nuvclient::CNuvoHSijiIo::kOutput, &status);
    if (status != 0)
      return status;
    outputRows_ = std::move(rows);
  }
  if ((kinds & kDisplay) != 0) {
    ado::RecordsetPtr rows = store_->GetHSijiData(nuvclient::CNuvoHSijiIo::kDisplay, &status);
    if (status != 0)
      return status;
    displayRows_ = std::move(rows);
    ReadDisplayFlags(displayRows_.get());
  }
  if ((kinds & kMain) != 0) {
    ado::RecordsetPtr rows = store_->GetHSijiData(nuvclient::CNuvoHSijiIo::kSearch, &status);
    if (status != 0)
      return status;
    mainRows_ = std::move(rows);
    ReadRecord(mainRows_.get());
  }
  return 0;
}

int16_t CCondition::ItemShort(ado::Recordset& rows, std::string_view key) {
  // An item the stored conditions never had reads as an empty one.
  if (rows.FieldIndex(key) < 0)
    return 0;
  const com::Variant value = rows.GetValue(key);
  return value.IsEmpty() || value.IsNull() ? int16_t{0} : value.ToI2();
}

int32_t CCondition::GetRecordset(ado::RecordsetPtr& out, int32_t kind) {
  switch (kind) {
    case kMain:
      // The tax item is copied at each hand-out, so a display reload since the main rows were read
      // still reaches the caller. Both recordsets need a row, because the values are read from and
      // written to the current one.
      if (CopiesEveryTax() && mainRows_ && !IsEmpty(mainRows_.get()) && displayRows_ &&
          !IsEmpty(displayRows_.get())) {
        // Display rows without the item count as 0, and that 0 replaces the value in the main row.
        const com::Variant everyTax = displayRows_->FieldIndex("sh_show_every_tax") >= 0
                                          ? displayRows_->GetValue("sh_show_every_tax")
                                          : com::Variant(int16_t{0});
        if (mainRows_->FieldIndex("sh_show_every_tax") >= 0) {
          mainRows_->SetValue("sh_show_every_tax", everyTax);
          mainRows_->Update();
        }
      }
      out = mainRows_;
      return 1;
    case kDisplay:
      out = displayRows_;
      return 1;
    case kOutput:
      out = outputRows_;
      return 1;
    default:
      return 0;
  }
}

int32_t CCondition::EditConditions(ui::CWnd* parent) {
  const int32_t answer = store_->OpenDlgHSiji(parent, nuvclient::CNuvoHSijiIo::kModal);
  // Answer 1 reloads all three kinds; other answers still reload the display items. A failed
  // reload hides the dialog's answer behind -1.
  const int32_t reloaded = Reload(answer == 1 ? kAll : kDisplay);
  return reloaded != 0 ? -1 : answer;
}

int32_t CCondition::SelectOutputItems(ui::CWnd* parent) {
  const int32_t answer = store_->OpenDlgOutPut(parent);
  if (answer == 1) {
    // Two calls, because Reload(kMain | kDisplay) would read the display items first and skip the
    // main rows if that failed.
    Reload(kMain);
    if (Reload(kDisplay) != 0)
      return -1;
  }
  return answer;
}

int32_t CCondition::GetOutputKind() {
  if (IsEmpty(outputRows_.get()) || outputRows_->FieldIndex("s_output") < 0)
    return 0;
  const com::Variant value = outputRows_->GetValue("s_output");
  return value.IsEmpty() || value.IsNull() ? 0 : value.ToI4();
}

int16_t CCondition::GetStartupSwitch() {
  // The store's result code is not looked at, so this 0 is the answer whenever the store writes
  // nothing.
  int16_t value = 0;
  store_->GetSijiItemShort(nuvclient::CNuvoHSijiIo::kStartup, "", &value);
  return value;
}

int32_t CCondition::PutPeriod(const PeriodRecord& period, int32_t flag) {
  store_->PutSijiItemlong(nuvclient::CNuvoHSijiIo::kSearch, "sh_startdate", period.dateFrom, flag);
  store_->PutSijiItemlong(nuvclient::CNuvoHSijiIo::kSearch, "sh_enddate", period.dateTo, flag);
  // Without this reload the screen class's record would still hold the old dates, as ReadRecord is
  // what copies them from the rows.
  return Reload(kMain);
}

// Only the two dates are filled in; the other fields of `period` keep what the caller put there.
void CCondition::GetPeriod(PeriodRecord& period) const {
  period.dateFrom = GetStartDate();
  period.dateTo = GetEndDate();
}

}  // namespace j6390
