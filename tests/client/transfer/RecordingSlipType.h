// A slip type for the transfer pass's tests that records the slips it registers.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "TestSlipType.h"

namespace transfer_test {

// Remarks steer the slip type: "NOMST" fails the master check, "THROW" raises from it, "BADREG"
// makes the slip's registration fail, "BIG" puts its totals out of range; slip 999 is in use.
class RecordingSlipType : public transfer_test::TestSlipType {
 public:
  struct Slip {
    int32_t key;
    int32_t lines;
  };
  std::vector<Slip> registered;

  bool CheckSlipNumber(std::string_view line, std::string& out) override {
    if (values_[1] != "999")
      return true;
    out = *PutCheckCode(line, 1);
    return false;
  }
  bool CheckMasters(std::string_view line, std::string& out) override {
    if (values_[5] == "THROW")
      throw std::runtime_error("the slip server front cannot be created");
    if (values_[5] != "NOMST")
      return true;
    out = *PutCheckCode(line, 2);
    return false;
  }
  int32_t AddLineToSlip() override {
    if (IsSameSlip() && HasPendingSlip()) {
      Take();
      return 1;
    }
    int32_t result = 1;
    if (HasPendingSlip() && CanRegisterPending()) {
      std::string ignored;
      const int32_t registeredResult = RegisterSlip("", ignored);
      if (registeredResult == 6) {
        AddRegistered();
        result = 6;
      } else {
        AddFailures(1);
        result = registeredResult == 10 ? 9 : 5;
      }
    }
    DropPendingSlip();
    RememberSlipKey();
    Take();
    return result;
  }
  int32_t RegisterSlip(std::string_view, std::string&) override {
    const int32_t result = badRegistration_ ? 5 : bigTotals_ ? 10 : 6;
    if (result == 6)
      registered.push_back({currentSlipKey_, detailCount_});
    return result;
  }
  void ResetSlip() override {
    badRegistration_ = bigTotals_ = false;
    detailCount_ = 0;
  }

 private:
  void Take() {
    ++detailCount_;
    badRegistration_ = badRegistration_ || values_[5] == "BADREG";
    bigTotals_ = bigTotals_ || values_[5] == "BIG";
  }
  bool badRegistration_ = false;
  bool bigTotals_ = false;
};

}  // namespace transfer_test
