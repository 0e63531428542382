/*
 * Turns the order mode into the setup of the kit's slip search dialog: control ids, captions,
 * partner master and reference filters. The constructor passes that setup to the base class and
 * adds no behaviour of its own.
 */
#include "client/order/SearchConditionDlg.h"

#include "client/common/NUVOMaster2.h"
#include "client/order/MasterWindows.h"
#include "platform/com/Variant.h"

namespace j5240 {
namespace {

constexpr int32_t kCustomerKind = 67, kSupplierKind = 68;

slipkit::SearchDialogSetup Setup(bool orderReceived, std::string programId, std::string caption) {
  using C = CSearchDlg;
  // The setup is filled by position, so an id, caption or column name has to keep its place in the
  // list. The section name comes from the mode flag and not from programId, which is moved into
  // the setup separately.
  slipkit::SearchDialogSetup setup{
      {C::kTemplateId,  {19120, 19121, 19122, 19123, 19124, 19125},
       C::kDateFrom,    C::kDateTo,
       19129,           C::kNumbers,
       C::kPartnerCode, C::kPartnerRef,
       C::kPartnerName, C::kProductCode,
       C::kProductRef,  C::kProductName,
       19137,           C::kInputPeriod,
       C::kInputFrom,   19140,
       C::kInputTo,     19142,
       C::kAllUsers,    C::kChosenUser,
       C::kUserName,    C::kUserSelect,
       19208,           C::kAllSlips,
       C::kReflected,   C::kNotReflected,
       C::kApproved,    C::kNotApproved,
       C::kOk,          C::kCancel},
      {orderReceived ? "　受注日(&A):" : "　発注日(&A):",
       orderReceived ? "　受注番号(&B):" : "　注文番号(&B):",
       orderReceived ? "　得意先コード(&C):" : "　仕入先コード(&C):",
       orderReceived ? "　得意先名(&D):" : "　仕入先名(&D):", "　商品コード(&E):", "　品　名(&F):"},
      orderReceived ? "J5240" : "P5240",
      std::move(programId),
      std::move(caption),
      orderReceived ? kCustomerKind : kSupplierKind,
      orderReceived ? "NTmsmTcd" : "NRmsmRcd",
      {},
      {}};
  // Purchase orders leave filterPartners empty; customers are narrowed to NTmsmMkbn 0 through 1.
  if (orderReceived) {
    setup.filterPartners = [](nuvclient::CNUVOMaster2& partners) {
      partners.AddRefWndBetweenFilter("NTmsmMkbn", com::Variant(int16_t{0}),
                                      com::Variant(int16_t{1}));
    };
  }
  // The products a slip of the mode may hold, as the entry's product window offers them.
  setup.filterProducts = [orderReceived](nuvclient::CNUVOMaster2& products) {
    // The mode is captured by value because the setup carries this function out of Setup, whose
    // parameter is gone by the time the filter runs.
    MasterWindows::FilterProducts(products, orderReceived, false);
  };
  return setup;
}

}  // namespace

CSearchDlg::CSearchDlg(bool orderReceived, std::string programId, std::string caption)
    : slipkit::SlipSearchDialog(Setup(orderReceived, std::move(programId), std::move(caption))) {}

}  // namespace j5240
