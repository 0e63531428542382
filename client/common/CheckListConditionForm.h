// The Japanese form of a slip check list's search conditions: the one the checklist screens and
// the sales slip screen's check list command show in the condition dialog.
#pragma once

#include <string>

#include "client/common/ConditionForm.h"

namespace nuvclient {

// The condition dialog's form of the keys the check list reads, in its tab order;
// `dateCaption` names the slips' date ("売上日", "仕入日", "出荷日"). The keys it leaves out are
// carried.
ConditionForm CheckListConditionForm(const std::string& dateCaption);

}  // namespace nuvclient
