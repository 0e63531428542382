// The employee who stands for no-one: the one whose code is all zeros, as long as the company's
// employee codes are (the code-length settings, class 1, group "130"). A slip whose person in
// charge is not in the master at its date takes that employee.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace components {
class IMasterQuery;
}

namespace framework {

// The employee code length the code history component's settings give at `date`; nothing when
// no setting holds then. The query's failure is raised as the component's COM error.
std::optional<int16_t> EmployeeCodeLength(components::IMasterQuery& codeHistory,
                                          const std::string& userContext, int32_t date);

// As many zeros as employee codes are long (4 to 12), else 13.
std::string AllZeroEmployeeCode(int32_t codeLength);

}  // namespace framework
