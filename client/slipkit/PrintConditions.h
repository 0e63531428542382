// The two condition records of a delivery-note print, as the print output object reads them:
// the output settings ("s_output", "s_reki") and the slip's conditions ("sh_ndfhid" and the
// form and item choices of the area's delivery-note keys). Every print builds its own pair, so
// that a print after a background registration and a print from the form never share them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/common/DeliveryNoteSettings.h"
#include "platform/ado/Recordset.h"

namespace slipkit {

struct PrintConditions {
  ado::RecordsetPtr output;
  ado::RecordsetPtr slip;
};

struct PrintConditionInput {
  int32_t slipId = 0;
  int32_t runKind = 0;    // "s_output" of both records
  int32_t formIndex = 0;  // "sh_selectform1"
  int32_t reki = 1;       // "s_reki": 1 western years, 0 the era
  // "sh_outkingaku" (prices and amounts printed), for the screens whose notes may leave them out.
  std::optional<int32_t> amounts;
};

// A record of `fields` with one row of `values`, positioned on it.
ado::RecordsetPtr OneRowRecord(const std::vector<ado::FieldInfo>& fields,
                               std::vector<com::Variant> values);
// A 32-bit integer field of a condition record.
ado::FieldInfo IntField(const char* name);

// Both records, one row each, positioned on it.
PrintConditions BuildPrintConditions(const nuvclient::DeliveryNoteSettings& settings,
                                     const PrintConditionInput& input);

// The form index of a note: the area's chosen form (a style code, 0 none) minus 1, else the
// registered slip's form (`formOverride`, -1 none), else the customer's form setting, whose
// settings 11 to 14 name the forms 13 to 16.
int32_t DeliveryNoteFormIndex(int32_t style, int16_t formOverride, int16_t customerForm);

}  // namespace slipkit
