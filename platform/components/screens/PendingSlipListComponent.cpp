/*
 * Finds the estimates, orders or shipments that can still be taken over, and lets the user pick
 * one. FindSlips reads the candidates through ReadCandidateSlips and keeps them in found_ with
 * their kind; ShowSlipList, called afterwards, shows that kept result in a PendingSlipDialog. The
 * two calls share found_ and kind_ under mutex_, and neither the database reading nor the dialog
 * runs while it is held. The choice goes back through the out parameters and, for a pending slip,
 * also as a message to the owner window.
 */
#include "platform/components/screens/PendingSlipListComponent.h"

#include <set>
#include <tuple>

#include "platform/components/query/QueryConditions.h"
#include "platform/components/screens/PendingSlipDialog.h"
#include "platform/database/Database.h"
#include "platform/ui/MessageQueue.h"

namespace components {
namespace {

constexpr int32_t kEstimates = 1;
constexpr int32_t kOrders = 2;
constexpr int32_t kShipments = 7;
// Under any other mode the number is ignored and slips no longer pending are dropped.
constexpr int32_t kByNumber = 1;
// The slip kinds (Dkbn) that take another slip over.
constexpr int16_t kShipmentKind = 25, kSalesKind = 50, kOrderKind = 80;

// Where one kind of slip is stored: its table, the columns read into a Slip, the customer column
// used as a filter, and the conditions that every reading of the kind carries.
struct SlipTable {
  int32_t kind;
  const char* table;
  const char* id;
  const char* number;
  const char* date;
  const char* customer;
  std::vector<QuerySource::Fixed> fixed;
};

// A kind outside the table throws E_INVALIDARG, so the code after this call only meets the three
// kinds listed.
const SlipTable& TableOf(int32_t kind) {
  static const SlipTable tables[] = {
      {kEstimates, "NMith", "NMithID", "NMithDenno", "NMithYmd1", "NMithNTmsmOldID", {}},
      {kOrders,
       "NJuch",
       "NJuchID",
       "NJuchDenno",
       "NJuchYmd1",
       "NJuchLink1OldID",
       {{"NJuchDkbn", com::Variant(kOrderKind)}}},
      {kShipments,
       "NSykh",
       "NSykhID",
       "NSykhDenno",
       "NSykhYmd1",
       "NSykhLink1OldID",
       {{"NSykhDkbn", com::Variant(kShipmentKind)}}},
  };
  for (const SlipTable& t : tables) {
    if (t.kind == kind)
      return t;
  }
  ThrowFailure(com::E_INVALIDARG, "Slip kind " + std::to_string(kind) + " has no pending list");
}

// Reads the rows that meet all the conditions in `equal`; an empty `sort` leaves the order open.
// The query runs on the calling thread's database session.
ado::RecordsetPtr Read(std::string_view table, std::vector<QuerySource::Fixed> equal,
                       const std::string& sort) {
  QuerySource source = QuerySource::ForTable(table);
  source.fixed = std::move(equal);
  auto query =
      com::MakeObject<QueryConditions>(PendingSlipListComponent::kInfo, std::move(source), false);
  if (!sort.empty())
    ComponentCall::Check(query->SortBy(sort));
  return query->Open(*database::Database::ThreadSession());
}

// The ids that the slips of `table` (of one kind, `kind`) name in `column`: the slips they took
// over.
std::set<int32_t> TakenOver(std::string_view table, std::vector<QuerySource::Fixed> kind,
                            const std::string& column) {
  std::set<int32_t> ids;
  const ado::RecordsetPtr rows = Read(table, std::move(kind), "");
  const int32_t field = rows->FieldIndex(column);
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    com::Variant id;
    // Null, unconvertible and zero ids name no slip and are left out, so a slip taken over by
    // nothing adds no entry.
    if (com::SUCCEEDED(rows->GetValue(field).ChangeType(com::VT_I4, id)) && id.i4() != 0)
      ids.insert(id.i4());
  }
  return ids;
}

// Null or unconvertible values read as 0, which StillPending takes as "not set" for its date and
// flag columns.
int32_t IntOf(const ado::Recordset& rows, const char* column) {
  com::Variant v;
  return com::SUCCEEDED(rows.GetValue(column).ChangeType(com::VT_I4, v)) ? v.i4() : 0;
}

// Estimates depend on `taken` alone, orders on their close date alone, and shipments on two flags
// as well as `taken`. An estimate with id 12 stops being pending once 12 is in the set; an order
// does so once NJuchCloseDate is not 0.
bool StillPending(int32_t kind, const ado::Recordset& row, const std::set<int32_t>& taken) {
  switch (kind) {
    case kEstimates:
      return taken.count(IntOf(row, "NMithID")) == 0;
    case kOrders:
      return IntOf(row, "NJuchCloseDate") == 0;
    default:
      return IntOf(row, "NSykhDenpEndDateFlg") == 0 && IntOf(row, "NSykhDeleteFlg") == 0 &&
             taken.count(IntOf(row, "NSykhID")) == 0;
  }
}

}  // namespace

// A customerId or number of 0 means no filter on that column. Slips already handled are returned
// too, with pending false; dropping them is left to the caller.
std::vector<PendingSlipListComponent::Slip> ReadCandidateSlips(int32_t kind, int32_t customerId,
                                                               int32_t number) {
  const SlipTable& t = TableOf(kind);
  std::vector<QuerySource::Fixed> equal = t.fixed;
  if (customerId != 0)
    equal.push_back({t.customer, com::Variant(customerId)});
  if (number != 0)
    equal.push_back({t.number, com::Variant(number)});
  // The ids taken over are gathered once before the slips are read, so each row costs a set lookup
  // and not a query. For orders the set stays empty, as StillPending does not look at it.
  std::set<int32_t> taken;
  if (kind == kEstimates) {
    // An estimate is taken over by an order, a shipment or a sale. Other kinds keep other ids
    // in the same column: a purchase order its arrangement's, a payment slip its offset
    // slip's, a transfer slip a warehouse's.
    for (const auto& [table, kindColumn, slipKind, column] :
         {std::tuple{"NJuch", "NJuchDkbn", kOrderKind, "NJuchNMithID"},
          std::tuple{"NSykh", "NSykhDkbn", kShipmentKind, "NSykhNMithID"},
          std::tuple{"NDfh", "NDfhDkbn", kSalesKind, "NDfhNMithID"}}) {
      const std::set<int32_t> ids =
          TakenOver(table, {{kindColumn, com::Variant(slipKind)}}, column);
      taken.insert(ids.begin(), ids.end());
    }
  } else if (kind == kShipments) {
    // The column names a shipment on every kind that has it.
    taken = TakenOver("NDfh", {}, "NDfhNSykhID");
  }
  std::vector<PendingSlipListComponent::Slip> slips;
  // Sorted by slip number, which is also the order of the lines in the dialog.
  const ado::RecordsetPtr rows = Read(t.table, std::move(equal), t.number);
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    slips.push_back({IntOf(*rows, t.id), IntOf(*rows, t.number), IntOf(*rows, t.date),
                     StillPending(kind, *rows, taken)});
  }
  return slips;
}

// Answers 0 in `result` when slips were found and 1 when none were. The 1 is set before the work
// starts, so it also stands after a failure, and found_ then keeps the earlier search's slips.
HRESULT PendingSlipListComponent::FindSlips(const std::string&, int32_t kind, int32_t mode,
                                            int32_t customerId, int32_t number, int32_t* result) {
  if (result == nullptr)
    return ComponentCall::Report(kInfo, kIid, com::E_POINTER, "No place for the answer");
  *result = 1;
  return ComponentCall::Run(kInfo, kIid, [&] {
    std::vector<Slip> slips = ReadCandidateSlips(kind, customerId, mode == kByNumber ? number : 0);
    // A search by number keeps handled slips, so the dialog can mark them and ShowSlipList can
    // answer -1 for them.
    if (mode != kByNumber)
      std::erase_if(slips, [](const Slip& s) { return !s.pending; });
    const std::lock_guard lock(mutex_);
    kind_ = kind;
    found_ = std::move(slips);
    *result = found_.empty() ? 1 : 0;
    return com::S_OK;
  });
}

// `result` becomes 1 once the dialog has run, even when it was cancelled. `selection` tells the
// outcomes apart: 0 for no choice, -1 for a slip already handled, otherwise the id of the pending
// slip.
HRESULT PendingSlipListComponent::ShowSlipList(WindowHandle owner, WindowHandle anchor,
                                               int32_t* selection, int32_t* result) {
  if (selection == nullptr || result == nullptr)
    return ComponentCall::Report(kInfo, kIid, com::E_POINTER, "No place for the answer");
  *selection = 0;
  *result = 0;
  return ComponentCall::Run(kInfo, kIid, [&] {
    if (!ui::IsUiThread())
      ThrowFailure(com::E_FAIL, "The pending-slip list shows on the screens' thread");
    std::vector<Slip> slips;
    int32_t kind = 0;
    {
      // The slips are copied out so that the lock is not held while the modal dialog waits for the
      // user; a FindSlips during that time changes found_ but not the list on screen.
      const std::lock_guard lock(mutex_);
      slips = found_;
      kind = kind_;
    }
    PendingSlipDialog dialog(kind, slips, ui::HwndFromParam(owner), ui::HwndFromParam(anchor));
    const std::optional<Slip> chosen = dialog.Choose();
    *result = 1;
    if (!chosen)
      return com::S_OK;
    *selection = chosen->pending ? chosen->id : -1;
    // The owner is told only of a pending slip, and only when its handle belongs to a known
    // window.
    if (chosen->pending && ui::CWnd::FromHandle(ui::HwndFromParam(owner)) != nullptr) {
      ado::RecordsetPtr row = ado::MakeRecordset({ado::FieldInfo{"SlipID", ado::adInteger, 4},
                                                  ado::FieldInfo{"Denno", ado::adInteger, 4}});
      std::vector<com::Variant> values{com::Variant(chosen->id), com::Variant(chosen->number)};
      row->AppendRow(values);
      row->MoveFirst();
      // Detach gives up this function's reference, so the row is not released here when `row` goes
      // out of scope; the pointer travels in the message's last parameter.
      ui::SendMessage(ui::HwndFromParam(owner), kMsgPendingSlipChosen, anchor,
                      reinterpret_cast<ui::LPARAM>(row.Detach()));
    }
    return com::S_OK;
  });
}

}  // namespace components
