#include "server/sales/read/NDfReadLatestHeaderParts.h"

#include "platform/com/Variant.h"
#include "server/sales/common/SalesRowValues.h"

namespace nuvndfregist::latest {
namespace {

constexpr std::string_view kHead[] = {"NDfhResult", "NDfhPast",      "NDfhID",   "NDfhDkbn",
                                      "NDfhDenku",  "NDfhKamoku",    "NDfhYmd1", "NDfhYmd2",
                                      "NDfhDenno",  "NDfhLink1OldID"};
constexpr std::string_view kLink[] = {"NDfhNMithID",    "NDfhNMithDenno", "NDfhNJuchID",
                                      "NDfhNJuchDenno", "NDfhTanmei",     "NDfhTanOldID"};
constexpr std::string_view kMiddle[] = {
    "NDfhTekmei",        "NDfhKingaku1",       "NDfhKingaku2",
    "NDfhKingaku3",      "NDfhKingaku4",       "NDfhBunrui",
    "NDfhDenkun",        "NDfhKoza",           "NDfhDfhID",
    "NDfhFusenFlag",     "NDfhInputDate",      "NDfhInputUserID",
    "NDfhAccountDate",   "NDfhPrevID",         "NDfhOldID",
    "NDfhInputDateTime", "NDfhConditionClass", "NDfhUpdateTime",
    "NDfhYunyu",         "NDfhProgramClass",   "NDfhMark"};
constexpr std::string_view kTail[] = {
    "NDfhRequestFlg", "NDfhInt1",        "NDfhInt2",   "NDfhInt3",       "NDfhInt4",
    "NDfhInt5",       "NDfhMoney1",      "NDfhMoney2", "NDfhMoney3",     "NDfhMoney4",
    "NDfhMoney5",     "NDfhChar1",       "NDfhChar2",  "NDfhChar3",      "NDfhVendorType",
    "NDfhCheckDate",  "NDfhCheckUserID", "NDfhHoho",   "NDfhNSykhDenno", "NDfhNSykhID",
    "NDfhKijun",      "NDfhYmd3",        "NDfhDfhID2"};

}  // namespace

const std::span<const std::string_view> kHeadColumns = kHead;
const std::span<const std::string_view> kLinkColumns = kLink;
const std::span<const std::string_view> kMiddleColumns = kMiddle;
const std::span<const std::string_view> kTailColumns = kTail;

std::string TrimmedBoth(const ado::Recordset& row, std::string_view column) {
  std::string text = TrimmedText(row, column);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

}  // namespace nuvndfregist::latest
