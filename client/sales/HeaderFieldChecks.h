// The checks made when the clerk leaves the employee, department, project and direct-delivery
// fields of the header: the code looked up in its master at the sales date, the header taking
// the master's id, code and name, the name shown beside the field; a refused code puts the last
// accepted one back and returns the input to the field. An unknown direct-delivery code may be
// registered on the spot through the destination dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nuvclient {
class CInputChokDlg;
}

namespace j6360 {

struct HeaderState;

class HeaderFieldChecks {
 public:
  explicit HeaderFieldChecks(HeaderState& state) : s_(state) {}

  // True: the field is accepted (also unchanged or emptied); false: the input stays in it.
  bool LeaveEmployee();
  bool LeaveDepartment();
  bool LeaveProject(int32_t item);
  bool LeaveDirectDelivery();

  // The destination dialog while it is open (the form's open dialog), else null.
  nuvclient::CInputChokDlg* openDialog() const { return openDialog_; }

 private:
  bool RefuseCode(int32_t field, const std::string& code, int32_t message, int32_t item);
  void ClearDirectDelivery();
  void AcceptDirectDelivery(const std::string& code, const std::string& last,
                            const std::string& first, int32_t oldId, int32_t days, int32_t endDate);
  void FollowDestinationArrival();
  bool RegisterDirectDelivery(const std::string& code);
  bool FollowEmployeeDepartment(const std::string& code, int32_t oldId, const std::string& name);
  int32_t SalesDate() const;

  HeaderState& s_;
  nuvclient::CInputChokDlg* openDialog_ = nullptr;
};

}  // namespace j6360
