// Which form a shipment slip's delivery note is printed on: the form chosen on the screen
// ("n_cmb_yousiki", 0 = the customer's), else the customer's form setting of the slip, with the
// two variant switches and the special output setting 15. 0 means no form fits: nothing is
// printed.
#pragma once

#include <cstdint>

namespace j9460 {

// The screen's delivery-note keys of the per-area settings file, section "J9460".
struct DeliveryNoteKeys {
  int32_t chosenForm = 0;       // n_cmb_yousiki
  int32_t formZeroVariant = 0;  // n_cmb_yousiki2
  int32_t wideVariant = 0;      // n_cmb_yousiki2n
};

inline constexpr int32_t kChecklistFormId = 2901;
inline constexpr int32_t kSpecialFormId = 2932;
inline constexpr int32_t kSpecialOutputSetting = 15;

// The form of a delivery note (`deliveryNote` false: the slip list, 2901) for a customer form
// setting `customerForm` and the screen's output setting.
int32_t DeliveryNoteFormId(bool deliveryNote, const DeliveryNoteKeys& keys, int16_t customerForm,
                           int32_t outputSetting);

// The keys as the clerk's area file holds them (every one 0 when absent).
DeliveryNoteKeys ReadDeliveryNoteKeys();

}  // namespace j9460
