// What the slip screens' search condition dialogs (条件指示) do alike: the reflection or
// approval state chosen by five radios, the input user (all, or one chosen through the select
// button), the input period box remembered per area as SEARCH_CHECK of the screen's section,
// F5 as the OK key, and the text of a row the master reference hands back. Each dialog keeps its
// own controls, layout and condition record; these functions work on the controls it passes.
// User-interface thread.
#pragma once

#include <cstdint>
#include <string>

#include "client/slipkit/SearchCondition.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Types.h"

namespace nuvclient {
class CButtonEx;
class CNuvButton;
class CNuvDateTimeCtrl;
class CNuvEdit;
class CNuvNumSet;
}  // namespace nuvclient

namespace ui {
class CStatic;
}

namespace slipkit {

// The highest slip number the number range takes.
inline constexpr int32_t kSlipNumberMax = 99999999;

// The slip dates, the slip numbers, the partner and the product of a condition.
struct SlipRangeControls {
  nuvclient::CNuvDateTimeCtrl& dateFrom;
  nuvclient::CNuvDateTimeCtrl& dateTo;
  nuvclient::CNuvNumSet& numbers;
  nuvclient::CNuvEdit& partnerCode;
  nuvclient::CNuvEdit& partnerName;
  nuvclient::CNuvEdit& productCode;
  nuvclient::CNuvEdit& productName;
};

// The condition's values shown; an open number range from 1 to kSlipNumberMax.
void ShowSlipRange(const SlipRangeControls& controls, const SearchCondition& condition);
// The values typed, the texts cut to their fields.
void TakeSlipRange(const SlipRangeControls& controls, SearchCondition& condition);

struct StateRadios {
  nuvclient::CButtonEx& all;
  nuvclient::CButtonEx& approved;
  nuvclient::CButtonEx& notApproved;
  nuvclient::CButtonEx& reflected;
  nuvclient::CButtonEx& notReflected;
};

// Checks the radio of the state: an approval state with no reflection state, a reflection state
// with no approval state, else (both or neither) all slips.
void ShowSearchState(const StateRadios& radios, int16_t conditionClass, int16_t approvalType);
// The state of the checked radio (1 reflected / approved, 2 not); unchanged when none is checked.
// Approval and reflection exclude each other: choosing one gives the other 0.
void TakeSearchState(const StateRadios& radios, int16_t& conditionClass, int16_t& approvalType);

struct UserChoice {
  nuvclient::CButtonEx& all;
  nuvclient::CButtonEx& chosen;
  nuvclient::CNuvButton& select;
  ui::CStatic& name;
};

// Checks "all users" for an empty id, else "chosen" with the id shown.
void ShowUserChoice(const UserChoice& users, const std::string& userId);
// The select button and the chosen user's name follow the radios; with all users the name is
// emptied.
void EnableUserChoice(const UserChoice& users, bool all);
// The chosen user's id and name from the user reference's row.
std::string ChosenUserId(ado::Recordset& row);
std::string ChosenUserName(ado::Recordset& row);

// Whether the input period box was on at the last OK (on when never said).
bool ReadSearchCheck(const char* section);
// Kept for the next search; a profile that cannot be written loses only this.
void WriteSearchCheck(const char* section, bool on);

// F5 without Shift and Ctrl.
bool IsSearchOkKey(const ui::MSG* msg);

// A reference row's column without the blanks the master pads it with; "" when the row lacks it.
std::string ReferenceRowText(ado::Recordset& row, const char* column);

}  // namespace slipkit
