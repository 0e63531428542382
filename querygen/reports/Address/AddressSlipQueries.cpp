// The three slip families' address list texts of CAddress. They share one shape; the family
// table below holds what differs, and the few family-only conditions are named where they
// stand.
#include <string_view>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/builder/StatementScan.h"
#include "querygen/reports/Address/Address.h"

namespace qgen {
namespace {

enum class Family { kSales, kOrder, kShipment };

struct AddressFamily {
  Family family;
  std::string_view alias;   // of the header table in the text
  std::string_view prefix;  // of the header table's columns
  std::string_view selectHead;
  std::string_view from;  // sales slips keep the table as a slot for the archive union
  int16_t slipKind;
};

constexpr AddressFamily kSales{
    Family::kSales,
    "NDFH",
    "NDfh",
    "SELECT NDFH.NDfhYmd1, NDFH.NDfhDenno, NDFH.NDfhID AS SlipID, NDFH.NDfhDenno AS SlipNo, "
    "NDFH.NDfhTanmei AS Tanmei, ",
    "FROM %s NDFH ",
    50,
};

constexpr AddressFamily kOrder{
    Family::kOrder,
    "NJUCH",
    "NJuch",
    "SELECT NJUCH.NJuchID AS SlipID, NJUCH.NJuchDenno AS SlipNo, NJUCH.NJuchTanmei AS Tanmei, ",
    "FROM NJuch NJUCH ",
    80,
};

constexpr AddressFamily kShipment{
    Family::kShipment,
    "NSYKH",
    "NSykh",
    "SELECT NSYKH.NSykhID AS SlipID, NSYKH.NSykhDenno AS SlipNo, NSYKH.NSykhTanmei AS Tanmei, ",
    "FROM NSykh NSYKH ",
    25,
};

// The header column of the family: "NDfh" + "CykOldID".
std::string Column(const AddressFamily& f, std::string_view name) {
  return CQCraftman::Format("%s%s", f.prefix, name);
}

// The customer master to address: the slip's customer (…Link1OldID) or its direct-delivery
// destination (…CykOldID, 0 when it has none).
std::string PartyColumn(const AddressFamily& f, int32_t selectDenp, bool toDestination) {
  if (!toDestination) {
    return CQCraftman::Format("%s.%sLink1OldID AS NTmsmOldID ", f.alias, f.prefix);
  }
  if (selectDenp == 1) {
    return CQCraftman::Format("%s.%sCykOldID AS NTmsmOldID ", f.alias, f.prefix);
  }
  return CQCraftman::Format(
      "CASE %s.%sCykOldID WHEN 0 THEN %s.%sLink1OldID ELSE %s.%sCykOldID END AS NTmsmOldID ",
      f.alias, f.prefix, f.alias, f.prefix, f.alias, f.prefix);
}

void BuildAddressQuery(const AddressFamily& f, const ConditionReader& condition, CQCraftman& q) {
  q.Append(f.selectHead);
  // 0 every slip, 1 only slips with a destination, 2 only slips without one.
  const int32_t selectDenp = condition.ReadConditionNumber("sh_selectdenp");
  if (selectDenp < 0 || selectDenp > 2) {
    // Without a party column the select list would end in a comma before FROM.
    ThrowInvalidArgument(
        CQCraftman::Format("sh_selectdenp %ld names no party to address", selectDenp));
  }
  const bool toDestination = selectDenp != 2 && condition.ReadConditionNumber("sh_direct") == 1;
  q.Append(PartyColumn(f, selectDenp, toDestination));
  q.Append(f.from);
  q.AddQualifiedShortCompare(kConnectorWhere, kOpEqual, f.alias, Column(f, "Dkbn"), f.slipKind);
  if (f.family == Family::kSales) {
    q.AddQualifiedShortCompare(kConnectorAnd, kOpEqual, f.alias, "NDfhConditionClass", 1);
    q.AddQualifiedShortInList(kConnectorAnd, f.alias, "NDfhDenku", {0, 1, 2, 3, 4, 5, 8, 9});
  } else if (f.family == Family::kOrder) {
    q.AddQualifiedShortCompare(kConnectorAnd, kOpLess, f.alias, "NJuchDenku", 1);
  }
  if (selectDenp == 1 || selectDenp == 2) {
    q.AddQualifiedShortCompare(kConnectorAnd, selectDenp == 1 ? kOpNotEqual : kOpEqual, f.alias,
                               Column(f, "CykOldID"), 0);
  }
  if (f.family != Family::kOrder) {
    const int32_t others = condition.ReadConditionNumber("sh_includeotherdenp");
    if (f.family == Family::kSales && others == 0) {
      // Leaves out the sales slips made from a shipment slip.
      q.AddQualifiedCompare(kConnectorAnd, kOpEqual, f.alias, "NDfhNSykhID", 0);
    } else if (f.family == Family::kShipment && others == 0) {
      q.AddQualifiedCompare(kConnectorAnd, kOpEqual, f.alias, "NSykhDenpEndDateFlg", 0);
    } else if (f.family == Family::kShipment && others == 1) {
      q.AddQualifiedRange(kConnectorAnd, f.alias, "NSykhDenpEndDateFlg", 0, 1);
    }
  }
  const int32_t proceedsEnd = condition.ReadConditionNumber("sh_proceedsend");
  const int32_t proceedsStart = condition.ReadConditionNumber("sh_proceedsstart");
  q.AddQualifiedRange(kConnectorAnd, f.alias, Column(f, "Ymd1"), proceedsStart, proceedsEnd);
  const int32_t numberEnd = condition.ReadConditionNumber("sh_denpend");
  const int32_t numberStart = condition.ReadConditionNumber("sh_denpstart");
  q.AddQualifiedRange(kConnectorAnd, f.alias, Column(f, "Denno"), numberStart, numberEnd);
  if (f.family != Family::kSales)
    q.AddQualifiedShortCompare(kConnectorAnd, kOpEqual, f.alias, Column(f, "ConditionClass"), 1);
  if (condition.ReadConditionNumber("sh_inputdateflg") == 1) {
    const int32_t inputEnd = condition.ReadConditionNumber("sh_enddate");
    const int32_t inputStart = condition.ReadConditionNumber("sh_startdate");
    q.AddQualifiedRange(kConnectorAnd, f.alias, Column(f, "InputDate"), inputStart, inputEnd);
  }
  if (condition.ReadConditionNumber("sh_inputdispselect") == 1) {
    std::string user = condition.ReadConditionText("sh_selectuser");
    q.AddQualifiedTextCompare(kConnectorAnd, kOpEqual, f.alias, Column(f, "InputUserID"), user);
  }
  // Customers of master kind 2 are delivery destinations only and get no invoice or label; the
  // customer version valid on the last slip date counts. The comment is part of the text.
  q.AddConditionFormat(kConnectorNone,
                       "AND ( ( SELECT NTMSM.NTmsmMkbn FROM NTmsm NTMSM WHERE ( NTMSM.NTmsmOldID "
                       "= %s ) AND ( NTMSM.NTmsmStartDate <= %ld AND %ld < NTMSM.NTmsmEndDate ) ) "
                       "<> 2 /*_TMS_MKBN_SYUKASAKI*/ ) ",
                       CQCraftman::QualifyColumn(f.alias, Column(f, "Link1OldID")), proceedsEnd,
                       proceedsEnd);

  if (f.family != Family::kSales) {
    q.Append(CQCraftman::Format("ORDER BY %s.%sYmd1, %s.%sDenno ", f.alias, f.prefix, f.alias,
                                f.prefix));
    return;
  }
  // Current and archived sales slips in one list. Only the table slot is filled: a "%s" in the
  // user text is inside its literal and stays as it is.
  const std::string slips = q.GetText();
  q.Init();
  q.Append("( ");
  q.Append(FillTableSlots(slips, {"NDfh"}));
  q.Append("UNION ALL ");
  q.Append(FillTableSlots(slips, {"OldNDfh"}));
  q.Append(") ");
  q.Append("ORDER BY NDfhYmd1, NDfhDenno ");
}

}  // namespace

void CAddress::BuildSalesSlipAddressQuery(const ConditionReader& condition, CQCraftman& builder) {
  BuildAddressQuery(kSales, condition, builder);
}

void CAddress::BuildOrderSlipAddressQuery(const ConditionReader& condition, CQCraftman& builder) {
  BuildAddressQuery(kOrder, condition, builder);
}

void CAddress::BuildShipmentSlipAddressQuery(const ConditionReader& condition,
                                             CQCraftman& builder) {
  BuildAddressQuery(kShipment, condition, builder);
}

}  // namespace qgen
