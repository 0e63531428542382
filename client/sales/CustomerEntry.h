// The customer of the slip: the code typed into the header looked up in the customer master at
// the sales date, the sales slip server's answer for the slip (its result code refusing the
// customer with the message of the code), and a customer taken into the header, the customer
// grid and the employee and department fields.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ado/Recordset.h"

namespace j6360 {

struct HeaderState;

class CustomerEntry {
 public:
  // The server's answer for customer `oldId` at `date` (the sales slip front by default).
  using Fetch = std::function<ado::RecordsetPtr(int32_t oldId, int16_t employeeChoice,
                                                int16_t departmentChoice, int32_t date)>;

  explicit CustomerEntry(HeaderState& state);

  // 1 when the code stands (taken now, or nothing to check), 0 when it was refused: the field
  // shows the slip's own code again and, unless `mode` is 1, the input is back on the customer.
  int CheckCustomerCode(int mode);
  // The customer block of the document into the header and the form.
  void ApplyCustomer(const ado::Recordset& answer);
  // The message shown for the server's result code (0 for none).
  static int32_t MessageOfResult(int32_t result);

  Fetch fetch;
  // The field's text when the customer item was entered.
  std::string editText;

 private:
  int Refuse(int32_t message, int mode, bool alwaysReturn);
  void RestoreField();
  void FillCustomerGrid(const ado::Recordset& answer);
  void CopyPersonAndDepartment(const ado::Recordset& answer);
  void RetaxRows();
  void ShowArrivalDateOfKind();
  int32_t SalesDate() const;

  HeaderState& s_;
};

}  // namespace j6360
