// What the slip print asks of the document: the slip on the form, the screen's boxes, the area's
// delivery-note keys the document keeps, and the registration worker, which a print waits for
// before the screen closes. The document answers; the print takes this in place of it.
#pragma once

#include <cstdint>

namespace slipkit {
class ScreenMessages;
}

namespace j6360 {

class SalesSlipStore;

class PrintCalls {
 public:
  virtual SalesSlipStore& store() = 0;
  virtual const slipkit::ScreenMessages& messages() const = 0;
  // The keys read again (after the delivery-note settings dialog).
  virtual void LoadDeliveryNoteSettings() = 0;
  // The output kind of the prints ("n_output": 3 print, 15 custom output).
  virtual int32_t OutputKind() const = 0;
  // Returns once the slips queued for registration are registered and the worker ended.
  virtual void WaitRegistThread() = 0;

 protected:
  ~PrintCalls() = default;
};

}  // namespace j6360
