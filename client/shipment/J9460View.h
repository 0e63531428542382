// The form of the shipment slip screen. Until its layout is built it is a plain form over the
// document it serves: the caption and the tax-rate box, and the loads the screen makes when it
// is first shown, in their order.
#pragma once

#include <vector>

#include "platform/ui/FormView.h"
#include "platform/ui/Static.h"

namespace j9460 {

class CJ9460Doc;

class CJ9460View : public ui::CFormView {
 public:
  CJ9460View();

  void OnInitialUpdate() override;
  CJ9460Doc* GetDocument() const;

  bool stickyNoteRight() const { return stickyNoteRight_; }
  // The tax-rate box's entries, the selected one last.
  const std::vector<std::string>& taxRateTexts() const { return taxRateTexts_; }
  // The registration notices received (2026 with a slip's number, 2025 with its id or 0), in
  // their order; a caller that opened the screen reads the id it waits for from them.
  struct RegistrationNotice {
    ui::UINT message = 0;
    ui::WPARAM value = 0;
    friend bool operator==(const RegistrationNotice&, const RegistrationNotice&) = default;
  };
  const std::vector<RegistrationNotice>& registrationNotices() const { return notices_; }

 protected:
  void OnCreateControls() override;

 private:
  // -1 when the host lists no closed stock period, else 0 (the date is then asked for).
  void AskHostForStockDate();

  ui::CStatic title_;
  ui::CStatic taxRates_;
  bool stickyNoteRight_ = false;
  std::vector<std::string> taxRateTexts_;
  std::vector<RegistrationNotice> notices_;
};

}  // namespace j9460
