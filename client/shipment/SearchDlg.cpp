#include "client/shipment/SearchDlg.h"

#include "client/common/NUVOMaster2.h"
#include "client/shipment/ScreenConstants.h"
#include "client/shipment/ServerCalls.h"
#include "client/slipkit/ReferenceFilters.h"
#include "platform/com/Variant.h"

namespace j9460 {
namespace {

constexpr int32_t kCustomerKind = 67;

slipkit::SearchDialogSetup Setup() {
  using C = CSearchDlg;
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
          kCustomerKind,
          "NTmsmTcd",
          [](nuvclient::CNUVOMaster2& customers) {
            customers.AddRefWndBetweenFilter("NTmsmMkbn", com::Variant(int16_t{0}),
                                             com::Variant(int16_t{1}));
          },
          [](nuvclient::CNUVOMaster2& products) {
            slipkit::LeaveOutProductsOfOtherSide(products, true);
          }};
}

}  // namespace

CSearchDlg::CSearchDlg() : slipkit::SlipSearchDialog(Setup()) {}

void CSearchDlg::SetCondition(const ShipmentSearchCondition& c) {
  condition_ = c;
  SetFields({c.dateFrom, c.dateTo, c.numberFrom, c.numberTo, c.customerCode.Utf8(),
             c.customerName.Utf8(), c.productCode.Utf8(), c.productName.Utf8(), c.inputDateFrom,
             c.inputDateTo, c.inputUser.Utf8(), c.conditionClass, c.approvalType});
}

ShipmentSearchCondition CSearchDlg::condition() const {
  ShipmentSearchCondition c = condition_;
  const slipkit::SearchFields& f = fields();
  c.slipId = m_idBound;
  c.dateFrom = f.dateFrom;
  c.dateTo = f.dateTo;
  c.numberFrom = f.numberFrom;
  c.numberTo = f.numberTo;
  c.customerCode.AssignUtf8(f.partnerCode);
  c.customerName.AssignUtf8(f.partnerName);
  c.productCode.AssignUtf8(f.productCode);
  c.productName.AssignUtf8(f.productName);
  c.inputDateFrom = f.inputFrom;
  c.inputDateTo = f.inputTo;
  c.inputUser.AssignUtf8(f.inputUser);
  c.conditionClass = f.conditionClass;
  c.approvalType = f.approvalType;
  return c;
}

}  // namespace j9460
