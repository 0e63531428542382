#include "client/sales/InputSwitches.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/win/Profile.h"

namespace j6360 {
namespace {

constexpr const char* kKeys[InputSwitches::kCount] = {
    "NTmsm_inp", "NMit_inp",     "NJuc_inp",  "NNcd_inp",   "NTan_inp",
    "NBu_inp",   "NRem_inp",     "NSmsm_inp", "NSouko_inp", "NTax_inp",
    "NRegist_inp", "NPj1_inp",   "NPj2_inp",  "NPj3_inp",   "NSykp_inp"};

constexpr InputSwitches::Switch kHeaderWindows[] = {
    InputSwitches::kCustomer,   InputSwitches::kEstimate, InputSwitches::kOrder,
    InputSwitches::kDirect,     InputSwitches::kEmployee, InputSwitches::kDepartment,
    InputSwitches::kRemarks,    InputSwitches::kProject2, InputSwitches::kProject3,
    InputSwitches::kShipment};

// The switches the screen offers in the settings dialog, and those of projects 1 to 3.
constexpr int32_t kScreenSwitches = 0x1FFB0F7;
constexpr int32_t kProjectSwitches[3] = {0x10000000, 0x20000000, 0x40000000};

}  // namespace

void InputSwitches::ShowSettingsDialog(const std::array<bool, 3>& projectsInUse) {
  int32_t flags = kScreenSwitches;
  for (size_t i = 0; i < projectsInUse.size(); ++i)
    if (projectsInUse[i])
      flags |= kProjectSwitches[i];
  com::ComPtr<components::IInputConfig> settings;
  com::ThrowIfFailedWithInfo(com::CreateInstance(components::kClsidInputConfig, settings));
  int32_t result = 0;
  com::ThrowIfFailedWithInfo(settings->ShowDialog(flags, &result));
}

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
    values_[which] = 0;
  }
}

InputSwitches InputSwitches::WithoutHeaderWindows() const {
  InputSwitches off = *this;
  for (const Switch which : kHeaderWindows)
    off.values_[which] = 0;
  return off;
}

}  // namespace j6360
