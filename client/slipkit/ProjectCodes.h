// A typed project code looked up as the sales and shipment forms check it, in the header and on a
// line: the project of that code in its group of the project master ("100" a line's, "200" and
// "300" the header's second and third), refused when the master has none (5367) or when it starts
// after the date it must have started by (5415); one ended by the slip date is kept only when the
// clerk says so (the question 5416), else refused without a further message.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace nuvclient {
class CNUVOMaster2;
}

namespace slipkit {

inline constexpr int32_t kUnknownProject = 5367;
inline constexpr int32_t kProjectNotStarted = 5415;
inline constexpr int32_t kProjectEnded = 5416;

struct ProjectAnswer {
  bool taken = false;
  int32_t refusal = 0;  // the message of a refusal; 0 after the clerk's no
  int32_t id = 0;       // PjID
  std::string code, name;
};

// `startDate`: the date the project must have started by, none for no such check; `keepEnded`
// asks the clerk (5416) and says yes. A failing master throws com::ComError.
ProjectAnswer LookUpProjectCode(nuvclient::CNUVOMaster2& projects, const std::string& code,
                                const char* group, std::optional<int32_t> startDate,
                                int32_t slipDate, const std::function<bool()>& keepEnded);

}  // namespace slipkit
