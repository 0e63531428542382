/*
 * Fetches what the order screen needs from COM components: tax rates, project classes, item names,
 * user rights, approver names and prices. The component calls run inside Guarded, which hands a
 * ComError to showComError, so callers get a plain result such as false, 0 or an empty name.
 * Results land in members, in the tax tables or in the caller's arguments. The two price lookups
 * read the current slip, so their answers depend on its header and on the line asked for.
 */
#include "client/order/OrderLookups.h"

#include <algorithm>
#include <cctype>

#include "client/common/ComCheck.h"
#include "client/order/SlipArithmetic.h"
#include "client/order/TaxTables.h"
#include "client/slipkit/CompanyLookups.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/LineDialogs.h"
#include "client/slipkit/RatePrices.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterCodeInterfaces.h"
#include "platform/components/interfaces/SalesScreenInterfaces.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "platform/ui/UserProfile.h"
#include "server/order/NJucRegistWrapInterface.h"

namespace j5240 {
namespace {

using com::Currency;
using slipkit::CreateComponent;

using nuvclient::Check;

// A recordset the front answers through a dispatch pointer; none is a failure of the call.
nuvrs::CWrapRs FromDispatch(com::IDispatch* answer) {
  // Throwing here sends a missing answer down the same path as a failed call.
  if (answer == nullptr)
    throw com::ComError(com::E_POINTER);
  // Attach takes over the reference the call handed out, so the caller must not release the raw
  // pointer as well.
  return nuvrs::CWrapRs(com::Variant{com::ComPtr<com::IDispatch>::Attach(answer)});
}

// Only a missing recordset throws; one without rows passes, which is why callers still test
// is_record_exist.
nuvrs::CWrapRs Required(ado::RecordsetPtr answer) {
  if (!answer)
    throw com::ComError(com::E_POINTER);
  return nuvrs::CWrapRs(std::move(answer));
}

com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> Front() {
  return CreateComponent<nuvnjucregist::INUVONJucRegistWrap>(
      nuvnjucregist::kClsidNUVONJucRegistWrap);
}

// Texts of different length compare unequal. The cast is needed because tolower is undefined for
// negative char values, which bytes above 127 can be.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::string TrimmedRight(std::string text) {
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

}  // namespace

// Catches com::ComError only; other exceptions pass through. Whatever fn wrote before the throw
// stays written, so callers set their defaults beforehand or check the result.
template <class Fn>
bool OrderLookups::Guarded(Fn&& fn) {
  try {
    fn();
    return true;
  } catch (const com::ComError& error) {
    c_.showComError(error);
    return false;
  }
}

bool OrderLookups::LoadTaxRates() {
  const bool done = Guarded([&] {
    auto front = Front();
    com::IDispatch* answer = nullptr;
    Check(front->GetNJucNTaxRate(&answer));
    nuvrs::CWrapRs rows = FromDispatch(answer);
    c_.tax.Load(rows);
  });
  // Runs after a failed load too, so the working slip's summary gets the codes the tax tables hold
  // at that point.
  c_.tax.CopyTaxCodesToSummary(c_.slip.working());
  return done;
}

// The start dates and inUse come from the company dates before the component is asked, so they are
// set even when the read fails; the other fields then keep their cleared values.
void OrderLookups::LoadProjectClasses() {
  const CompanyDates dates = c_.companyDates();
  projectClasses_ = {};
  for (size_t k = 0; k < projectClasses_.size(); ++k) {
    projectClasses_[k].startDate = dates.projectStart[k];
    // A class starting on the company's start date counts as in use; a start of 0 with a positive
    // company date gives 0.
    projectClasses_[k].inUse = dates.projectStart[k] >= dates.startDate ? 1 : 0;
  }
  Guarded([&] {
    // A company with fewer classes leaves the rest as they are rather than reading past the end.
    const std::vector<slipkit::ProjectClassRow> rows =
        slipkit::ReadProjectClasses(projectClasses_.size());
    for (size_t k = 0; k < rows.size(); ++k) {
      projectClasses_[k].fillZero = rows[k].fillZero;
      projectClasses_[k].codeLength = rows[k].codeLength;
      projectClasses_[k].shortName.AssignUtf8(rows[k].shortName);
    }
  });
}

void OrderLookups::LoadSalesExpansionItems() {
  const std::array<int16_t, 6> kinds = c_.mode.orderReceived()
                                           ? std::array<int16_t, 6>{11, 12, 13, 21, 22, 23}
                                           : std::array<int16_t, 6>{11, 12, 13, 31, 32, 33};
  Guarded([&] { slipkit::ReadExpansionItemNames(kinds, itemNames_); });
}

void OrderLookups::LoadUserAuthority() {
  // Cleared first, so a failed query leaves the user without the right instead of with an earlier
  // answer.
  grossProfitRight_ = 0;
  const int32_t area = slipkit::LastUsedAreaOrZero();
  const std::string user = ui::UserProfile::LoginUserId();
  Guarded([&] { grossProfitRight_ = slipkit::ReadGrossProfitRight(user, area); });
}

bool OrderLookups::QueryApprovalRight(const std::string& userId, const std::string& otherUserId) {
  constexpr int32_t kApprovalRight = 2;
  int32_t flags = 0;
  const bool asked = Guarded([&] {
    auto lookup =
        CreateComponent<components::IUserIdentityLookup>(components::kClsidUserIdentityLookup);
    Check(lookup->GetRights(userId, c_.mode.rightsProgram, otherUserId, flags));
  });
  // The right is one bit among others: flags 3 grants it, flags 1 does not. A failed query counts
  // as no right.
  return asked && (flags & kApprovalRight) != 0;
}

// An empty result means that the user was not found, has no short name, or that the query failed;
// only the failure shows an error.
std::string OrderLookups::GetApproverName(const std::string& userId) {
  std::string name;
  Guarded([&] {
    auto users = CreateComponent<components::IUserMaster>(components::kClsidUserMaster);
    ado::RecordsetPtr answer;
    Check(users->GetUsers(&answer));
    nuvrs::CWrapRs rows = Required(std::move(answer));
    if (!rows.is_record_exist())
      return;
    // The column is read trimmed, so the wanted id must be trimmed too: "AB01  " then finds
    // "ab01".
    const std::string wanted = TrimmedRight(userId);
    for (rows.first(); !rows.is_eof(); rows.next()) {
      if (SameIgnoringCase(rows.get_trimmedstr("SysUserID"), wanted)) {
        name = rows.get_trimmedstr("SysUserShortName");
        // Leaves only the lambda; the first matching user wins.
        return;
      }
    }
  });
  return name;
}

// The line n must exist, as its record is dereferenced at once. The result is the number of
// entries filled, 0 both for no earlier price and after a shown error.
int OrderLookups::LoadLastPrices(int n, std::array<LastPriceEntry, kLastPrices>& entries) {
  int count = 0;
  const OrderSlipLine& line = *c_.slip.GetLineRecord(n);
  const int32_t party = c_.slip.working().header.NJuchLink1OldID;
  const bool filled = Guarded([&] {
    auto front = Front();
    com::IDispatch* answer = nullptr;
    Check(front->GetNJucDispPrice(c_.mode.slipKind, party, line.NJucdNSmsmOldID, &answer));
    // No earlier line is answered without a recordset.
    if (answer == nullptr)
      return;
    nuvrs::CWrapRs rows = FromDispatch(answer);
    count = slipkit::ReadEarlierPrices(rows, entries, c_.mode.orderReceived());
  });
  return filled ? count : 0;
}

// Prices are cleared first, so a result of 0, whether from no record or a shown error, never
// leaves those of an earlier line.
int OrderLookups::LoadRateCalcData(int n, RateCalcPrices& prices) {
  prices = {};
  const OrderSlipLine& line = *c_.slip.GetLineRecord(n);
  const OrderSlipHeader& header = c_.slip.working().header;
  int found = 0;
  Guarded([&] {
    auto masters =
        CreateComponent<components::IMasterCodeQuery>(components::kClsidMasterCodeQueryComponent);
    ado::RecordsetPtr answer;
    Check(masters->Open(c_.mode.orderReceived() ? 1 : 2,
                        components::IMasterCodeQuery::kProductPriceQuery, line.NJucdNSmsmScd.Utf8(),
                        header.NJuchYmd1, answer));
    nuvrs::CWrapRs rows = Required(std::move(answer));
    if (!rows.is_record_exist())
      return;
    rows.first();
    const int decimals = line.NJucdTketa;
    // The two callbacks add or remove tax for the reader; its cost flag picks NJucdTaxRateShi
    // instead of NJucdTaxRate, and both work to the line's own decimals.
    prices = slipkit::ReadRatePrices(
        rows, header.NJuchNTmsmKake, line.NJucdTketa, line.NJucdKomi,
        [&](Currency& price, bool cost) {
          c_.arithmetic.AddTaxDigits(cost ? line.NJucdTaxRateShi : line.NJucdTaxRate, price,
                                     decimals);
        },
        [&](Currency& price, bool cost) {
          c_.arithmetic.RemoveIncludedTaxDigits(cost ? line.NJucdTaxRateShi : line.NJucdTaxRate,
                                                price, decimals);
        });
    // Set last, so an error while the prices are being read still returns 0.
    found = 1;
  });
  return found;
}

}  // namespace j5240
