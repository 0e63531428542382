/*
 * Reads the form's integer switches from NUVO.CFG and finds each profile key by the switch's enum
 * value, so kKeys and InputSwitches::Switch must keep the same order.
 */
#include "client/sales/InputSwitches.h"

#include "platform/win/Profile.h"

namespace j6360 {
namespace {

constexpr const char* kKeys[InputSwitches::kCount] = {
    "NTmsm_inp",   "NMit_inp", "NJuc_inp",  "NNcd_inp",   "NTan_inp",
    "NBu_inp",     "NRem_inp", "NSmsm_inp", "NSouko_inp", "NTax_inp",
    "NRegist_inp", "NPj1_inp", "NPj2_inp",  "NPj3_inp",   "NSykp_inp"};

// Product, warehouse, tax, register and project 1 are left out, so WithoutHeaderWindows keeps
// their values.
constexpr InputSwitches::Switch kHeaderWindows[] = {
    InputSwitches::kCustomer, InputSwitches::kEstimate, InputSwitches::kOrder,
    InputSwitches::kDirect,   InputSwitches::kEmployee, InputSwitches::kDepartment,
    InputSwitches::kRemarks,  InputSwitches::kProject2, InputSwitches::kProject3,
    InputSwitches::kShipment};

}  // namespace

const char* InputSwitches::KeyOf(Switch which) {
  return which < kCount ? kKeys[which] : "";
}

void InputSwitches::Read() {
  for (size_t i = 0; i < kCount; ++i)
    ReadAgain(static_cast<Switch>(i));
}

void InputSwitches::ReadAgain(Switch which) {
  if (which >= kCount)
    return;
  try {
    values_[which] = win::GetPrivateProfileInt("NInpConfig", kKeys[which], 0, "NUVO.CFG");
  } catch (const win::ProfileError&) {
    // One unreadable key turns its own switch off, and Read goes on with the next.
    values_[which] = 0;
  }
}

// Works on a copy, so the set it is called on stays as read.
InputSwitches InputSwitches::WithoutHeaderWindows() const {
  InputSwitches off = *this;
  for (const Switch which : kHeaderWindows)
    off.values_[which] = 0;
  return off;
}

}  // namespace j6360
