/*
 * Reads the code settings valid at a date into the members and shapes the grid's product and
 * project columns to match. A setting that is not found leaves its members as they stand.
 */
#include "client/shipment/CodeFormats.h"

#include "client/common/NuvTbl2.h"
#include "client/slipkit/CompanyLookups.h"

namespace j9460 {
namespace {

constexpr int32_t kAttrLength = 0;
constexpr int32_t kAttrFormat = 2;

}  // namespace

void CodeFormats::Load(int32_t date, nuvclient::CNuvTbl2& grid, const ProjectClassSetting& project1,
                       const std::function<void(const com::ComError&)>& showError) {
  // One try block spans all the reads, so the first failure skips the remaining ones and keeps
  // what was already stored.
  try {
    if (const auto customer = slipkit::ReadCodeSetting(1, "100", date)) {
      custCodeLen = customer->length;
      custZeroFill = customer->zeroFill;
    }
    if (const auto product = slipkit::ReadCodeSetting(2, "100", date)) {
      prodZeroFill = product->zeroFill;
      prodCodeLen = product->length;
      // The style depends on prodZeroFill, so the members are assigned before the grid is shaped.
      grid.SetCellAttr(0, "SCODE", kAttrFormat, -1,
                       com::Variant(prodZeroFill ? kZeroFilledCodeStyle : kCodeStyle));
      grid.SetCellAttr(0, "SCODE", kAttrLength, -1, com::Variant(prodCodeLen));
    }
    if (const auto staff = slipkit::ReadCodeSetting(1, "130", date)) {
      staffCodeLen = staff->length;
      staffZeroFill = staff->zeroFill;
    }
    if (const auto departments = slipkit::ReadDepartmentCodeLength(date))
      deptCodeLen = *departments;
    // A code length of 0 leaves the PROJECT column untouched.
    if (project1.CodeLen > 0) {
      grid.SetCellAttr(0, "PROJECT", kAttrFormat, -1,
                       com::Variant(project1.FillZero == 1 ? kZeroFilledCodeStyle : kCodeStyle));
      grid.SetCellAttr(0, "PROJECT", kAttrLength, -1, com::Variant(int32_t{project1.CodeLen}));
    }
  } catch (const com::ComError& error) {
    if (showError)
      showError(error);
  }
}

}  // namespace j9460
