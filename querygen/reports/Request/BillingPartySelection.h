// The selection of billing parties that the statement head, line sums and slip lines share: one
// billing party by OldID or a range of codes, the billing day (payment day on the purchase side)
// always compared, 0 included, and on the sales side, when sh_paper_type is not 0, the statement
// form sh_paper_no. Each condition follows with "AND ".
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;
class CQCraftman;

struct BillingPartyColumns {
  std::string oldId;
  std::string code;
  std::string day;
  std::string form;  // empty on the purchase side: the form fields are then never read
};

// Reads sh_ocdoldid, the code bounds when it is 0, then sh_paper_type and sh_paper_no (sales side).
void AddBillingPartySelection(CQCraftman& q, const ConditionReader& condition,
                              const BillingPartyColumns& columns, int16_t requestDay);

}  // namespace qgen
