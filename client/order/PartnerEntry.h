// The partner code of the order form (the customer of an order received, the supplier of a
// purchase order): looked up in the partner master, read for this slip through the order server,
// and applied to the slip's header. A refused code puts the slip's own code back.
#pragma once

#include <cstdint>
#include <functional>

#include "client/order/FormPieces.h"

namespace j5240 {

class MasterAccess;
class LineInput;
struct ScreenMode;

class PartnerEntry {
 public:
  // No code typed (order received, purchase order); no such partner.
  static constexpr int32_t kNoCustomer = 1791, kNoSupplier = 1888;
  static constexpr int32_t kUnknownCustomer = 1772, kUnknownSupplier = 1773;
  // The partner's staff belongs to no department the master holds.
  static constexpr int32_t kNoCustomerDepartment = 2186, kNoSupplierDepartment = 2192;

  // What applying a partner asks of the form's other parts.
  struct Hooks {
    std::function<void()> showPartnerPanel;
    // Every line's tax class and tax worked again (for a new partner), the totals shown.
    std::function<void()> recalcAllLines;
  };
  Hooks hooks;

  PartnerEntry(FormPieces pieces, MasterAccess& masters, LineInput& lineInput,
               const ScreenMode& mode)
      : p_(pieces), masters_(masters), lineInput_(lineInput), mode_(mode) {}

  // True when the field's code is the slip's partner (looked up and applied when new).
  bool CheckPartnerCode();
  // The message of the server's refusal `result` of a partner; 0 for none.
  static int32_t RefusalMessage(int32_t result);
  // The partner just read into the header, the partner panel, staff and department; the lines of
  // a slip that had another partner worked again for this one.
  void ApplyPartnerToHeader();

 private:
  bool Refuse(int32_t message);

  FormPieces p_;
  MasterAccess& masters_;
  LineInput& lineInput_;
  const ScreenMode& mode_;
};

}  // namespace j5240
