// The clerk's per-master input switches of the sales slip form, NUVO.CFG [NInpConfig] "…_inp":
// whether a header field opens its master's reference window or its list of pending slips as
// soon as it is entered, whether a code cell ends its edit on entry, and whether the register
// command registers without asking. One set for the whole form, read at start-up; the register
// command reads its own switch again after each use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace j6360 {

class InputSwitches {
 public:
  // In the order of the profile's keys.
  enum Switch : size_t {
    kCustomer,    // NTmsm_inp
    kEstimate,    // NMit_inp
    kOrder,       // NJuc_inp
    kDirect,      // NNcd_inp
    kEmployee,    // NTan_inp
    kDepartment,  // NBu_inp
    kRemarks,     // NRem_inp
    kProduct,     // NSmsm_inp
    kWarehouse,   // NSouko_inp
    kTax,         // NTax_inp
    kRegist,      // NRegist_inp
    kProject1,    // NPj1_inp
    kProject2,    // NPj2_inp
    kProject3,    // NPj3_inp
    kShipment,    // NSykp_inp
    kCount,
  };

  static const char* KeyOf(Switch which);

  // Every switch from the profile (0 when absent or unreadable).
  void Read();
  // One switch read again from the profile.
  void ReadAgain(Switch which);

  int32_t value(Switch which) const { return values_[which]; }
  void set(Switch which, int32_t value) { values_[which] = value; }
  // Whether the switch opens its window (or ends the cell's edit): exactly the value 1.
  bool On(Switch which) const { return values_[which] == 1; }

  // The switches with the header fields' windows and lists off (the register and cell switches
  // kept), for a field entered while its window is being opened anyway.
  InputSwitches WithoutHeaderWindows() const;

 private:
  std::array<int32_t, kCount> values_{};
};

}  // namespace j6360
