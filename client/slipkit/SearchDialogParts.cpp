/*
 * Moves values between a search condition and the dialog controls passed in, and keeps no state of
 * its own. The Show functions fill the controls and the Take functions read them back, so each
 * pair must agree on the same codes and fields. User lookups read the row the reference returns,
 * and the check box setting lives in the last used area's profile file.
 */
#include "client/slipkit/SearchDialogParts.h"

#include "client/common/AreaProfile.h"
#include "client/common/ButtonEx.h"
#include "client/common/NuvButton.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvNumSet.h"
#include "client/common/ValueText.h"
#include "platform/ui/Static.h"
#include "platform/ui/Wnd.h"
#include "platform/win/Profile.h"

namespace slipkit {
namespace {

constexpr const char* kCheckKey = "SEARCH_CHECK";

bool Checked(const nuvclient::CButtonEx& radio) {
  return radio.GetCheck() == ui::BST_CHECKED;
}

// The division drops any fraction toward zero: 12.5 gives 12.
int32_t WholeNumber(com::Currency value) {
  return static_cast<int32_t>(value.raw() / com::Currency::kScale);
}

}  // namespace

void ShowSlipRange(const SlipRangeControls& r, const SearchCondition& c) {
  r.dateFrom.put_Date(c.dateFrom);
  r.dateTo.put_Date(c.dateTo);
  // Only the display replaces 0; TakeSlipRange has no reverse step, so a 1 or 99999999 read from
  // the control is stored as that number and no longer counts as unset.
  r.numbers.put_Value(0, com::Currency::Int(c.numberFrom == 0 ? 1 : c.numberFrom));
  r.numbers.put_Value(1, com::Currency::Int(c.numberTo == 0 ? kSlipNumberMax : c.numberTo));
  r.partnerCode.put_Text(c.partnerCode.Utf8());
  r.partnerName.put_Text(c.partnerName.Utf8());
  r.productCode.put_Text(c.productCode.Utf8());
  r.productName.put_Text(c.productName.Utf8());
}

void TakeSlipRange(const SlipRangeControls& r, SearchCondition& c) {
  c.dateFrom = r.dateFrom.get_Date();
  c.dateTo = r.dateTo.get_Date();
  c.numberFrom = WholeNumber(r.numbers.get_Value(0));
  c.numberTo = WholeNumber(r.numbers.get_Value(1));
  c.partnerCode.AssignUtf8(r.partnerCode.get_Text());
  c.partnerName.AssignUtf8(r.partnerName.get_Text());
  c.productCode.AssignUtf8(r.productCode.get_Text());
  c.productName.AssignUtf8(r.productName.get_Text());
}

void ShowSearchState(const StateRadios& r, int16_t conditionClass, int16_t approvalType) {
  // Stays on "all" unless exactly one of the two states is set: (0, 2) selects notApproved, while
  // (1, 1) matches no branch.
  nuvclient::CButtonEx* state = &r.all;
  if (conditionClass == 0 && approvalType == 1)
    state = &r.approved;
  else if (conditionClass == 0 && approvalType == 2)
    state = &r.notApproved;
  else if (approvalType == 0 && conditionClass == 1)
    state = &r.reflected;
  else if (approvalType == 0 && conditionClass == 2)
    state = &r.notReflected;
  // Every radio is set explicitly, so an earlier choice cannot stay checked beside the new one.
  for (nuvclient::CButtonEx* radio :
       {&r.all, &r.approved, &r.notApproved, &r.reflected, &r.notReflected})
    radio->SetCheck(radio == state ? ui::BST_CHECKED : ui::BST_UNCHECKED);
}

void TakeSearchState(const StateRadios& r, int16_t& conditionClass, int16_t& approvalType) {
  if (Checked(r.all)) {
    conditionClass = approvalType = 0;
  } else if (Checked(r.approved) || Checked(r.notApproved)) {
    conditionClass = 0;
    // One of the pair is known to be checked here, so "not approved" is the only other case.
    approvalType = Checked(r.approved) ? 1 : 2;
  } else if (Checked(r.reflected) || Checked(r.notReflected)) {
    approvalType = 0;
    conditionClass = Checked(r.reflected) ? 1 : 2;
  }
}

void ShowUserChoice(const UserChoice& users, const std::string& userId) {
  users.all.SetCheck(userId.empty() ? ui::BST_CHECKED : ui::BST_UNCHECKED);
  users.chosen.SetCheck(userId.empty() ? ui::BST_UNCHECKED : ui::BST_CHECKED);
  // Runs before the id is written, since it may empty the name field.
  EnableUserChoice(users, userId.empty());
  users.name.SetWindowText(userId);
}

void EnableUserChoice(const UserChoice& users, bool all) {
  users.select.EnableWindow(!all);
  // Hiding alone would leave the old user's text in the control, to reappear when "chosen" is
  // picked again.
  users.name.ShowWindow(all ? ui::SW_HIDE : ui::SW_SHOW);
  if (all)
    users.name.SetWindowText("");
}

std::string ChosenUserId(ado::Recordset& row) {
  // A missing column and a blank one both come back as "", so either leads to the system user's
  // id.
  std::string id = ReferenceRowText(row, "AreaUserID");
  return id.empty() ? ReferenceRowText(row, "SysUserID") : id;
}

std::string ChosenUserName(ado::Recordset& row) {
  // Falls back independently of ChosenUserId, so a row with an area id but no area name gives that
  // id with the system user's short name.
  std::string name = ReferenceRowText(row, "AreaUserName");
  return name.empty() ? ReferenceRowText(row, "SysUserShortName") : name;
}

bool ReadSearchCheck(const char* section) {
  try {
    // A missing key reads as the default 1; a stored value other than 1 means off.
    return win::GetPrivateProfileInt(section, kCheckKey, 1, nuvclient::LastUsedAreaFile()) == 1;
  } catch (const win::ProfileError&) {
    return true;
  }
}

void WriteSearchCheck(const char* section, bool on) {
  try {
    win::WritePrivateProfileString(section, kCheckKey, on ? "1" : "0",
                                   nuvclient::LastUsedAreaFile());
  } catch (const win::ProfileError&) {
  }
}

// The key code is F1 plus 4, which is F5. GetKeyState is negative while a key is down, so both
// modifiers must be up.
bool IsSearchOkKey(const ui::MSG* msg) {
  return msg != nullptr && msg->message == ui::WM_KEYDOWN && msg->wParam == ui::VK_F1 + 4 &&
         ui::GetKeyState(ui::VK_SHIFT) >= 0 && ui::GetKeyState(ui::VK_CONTROL) >= 0;
}

std::string ReferenceRowText(ado::Recordset& row, const char* column) {
  // Checked first so that GetValue is never asked for a column the row lacks.
  if (row.FieldIndex(column) < 0)
    return {};
  const std::string text = nuvclient::ValueText(row.GetValue(column));
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos)
    return {};
  // A non-blank character exists by now, so the last search cannot fail: "  A01 " has first 2 and
  // last 4, giving length 3.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace slipkit
