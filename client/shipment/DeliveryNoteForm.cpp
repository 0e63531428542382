/*
 * Turns the clerk's form keys, the customer's form setting and the output setting into the id of
 * the form to print; the keys come from the last used area's settings file.
 */
#include "client/shipment/DeliveryNoteForm.h"

#include "client/common/AreaProfile.h"
#include "client/slipkit/PrintConditions.h"
#include "platform/win/Profile.h"

namespace j9460 {

int32_t DeliveryNoteFormId(bool deliveryNote, const DeliveryNoteKeys& keys, int16_t customerForm,
                           int32_t outputSetting) {
  if (!deliveryNote)
    return kChecklistFormId;
  const int32_t form = slipkit::DeliveryNoteFormIndex(keys.chosenForm, -1, customerForm);
  if (outputSetting == kSpecialOutputSetting)
    return kSpecialFormId;
  if (form == 0)
    return keys.formZeroVariant != 0 ? 2903 : 2902;
  // Form 3 gives 2906; the range ends at 2913.
  if (form >= 1 && form <= 10)
    return 2903 + form;
  // Form 13 gives 2918 with the wide variant, else 2914; forms 11 and 12 give 0.
  if (form >= 13 && form <= 16)
    return keys.wideVariant != 0 ? 2905 + form : 2901 + form;
  return 0;
}

DeliveryNoteKeys ReadDeliveryNoteKeys() {
  const std::string file = nuvclient::LastUsedAreaFile();
  DeliveryNoteKeys keys;
  keys.chosenForm = win::GetPrivateProfileInt("J9460", "n_cmb_yousiki", 0, file);
  keys.formZeroVariant = win::GetPrivateProfileInt("J9460", "n_cmb_yousiki2", 0, file);
  keys.wideVariant = win::GetPrivateProfileInt("J9460", "n_cmb_yousiki2n", 0, file);
  return keys;
}

}  // namespace j9460
