/*
 * Configures the slip kit's search dialog for shipments: control ids, captions, settings section
 * and two filters that narrow the customer and product reference lists. The constructor passes the
 * result of Setup to the base class, which does the rest.
 */
#include "client/shipment/SearchDlg.h"

#include "client/common/MasterKeys.h"
#include "client/common/NUVOMaster2.h"
#include "client/shipment/ScreenConstants.h"
#include "client/shipment/ServerCalls.h"
#include "client/slipkit/ReferenceFilters.h"
#include "platform/com/Variant.h"

namespace j9460 {
namespace {

using nuvclient::masters::kMasterCustomer;

slipkit::SearchDialogSetup Setup() {
  using C = CSearchDlg;
  // The values fill the setup by position. Many neighbours are plain integers, so two swapped ids
  // would still compile and tie a behaviour to the wrong control; a new entry must follow the
  // member order of SearchDialogSetup.
  return {{C::kTemplateId,
           {1004, 1006, 1008, 1009, 1011, 1013},
           C::kDateFrom,
           C::kDateTo,
           1053,
           C::kNumbers,
           C::kCustomerCode,
           C::kCustomerRef,
           C::kCustomerName,
           C::kProductCode,
           C::kProductRef,
           C::kProductName,
           1060,
           C::kInputPeriod,
           C::kInputFrom,
           1063,
           C::kInputTo,
           1065,
           C::kAllUsers,
           C::kChosenUser,
           C::kUserName,
           C::kUserSelect,
           1068,
           C::kAllSlips,
           C::kReflected,
           C::kNotReflected,
           C::kApproved,
           C::kNotApproved,
           C::kOk,
           C::kCancel},
          {"　出荷日(&A):", "　伝票番号(&B):", "　得意先コード(&C):", "　得意先名(&D):",
           "　商品コード(&E):", "　品　名(&F):"},
          "J9460",
          kProgramClass,
          kCaption,
          kMasterCustomer,
          "NTmsmTcd",
          [](nuvclient::CNUVOMaster2& customers) {
            // The reference list is limited to customers whose NTmsmMkbn lies between 0 and 1.
            customers.AddRefWndBetweenFilter("NTmsmMkbn", com::Variant(int16_t{0}),
                                             com::Variant(int16_t{1}));
          },
          [](nuvclient::CNUVOMaster2& products) {
            slipkit::LeaveOutProductsOfOtherSide(products, true);
          }};
}

}  // namespace

CSearchDlg::CSearchDlg() : slipkit::SlipSearchDialog(Setup()) {}

}  // namespace j9460
