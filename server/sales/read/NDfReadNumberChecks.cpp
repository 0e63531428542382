/*
 * Answers 1 when a slip header with the given number is in the current slip table, and 0
 * otherwise. CheckSlipNumber matches a fixed set of values, while CheckSlipNumberFor takes most of
 * them from a header row and lets the slip kind decide which ones narrow the query. Both gather
 * their conditions in one query and leave it to Found to open it, so every condition has to be
 * added before that call.
 */
#include "server/sales/read/NDfReadNumberChecks.h"

#include <string>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/PartnerSide.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesPartners.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadLookupParts.h"

namespace nuvndfregist {
namespace {

using com::Variant;

com::ComPtr<components::ITableQueryFactory> SlipHeaders(ReadCall& call) {
  return CreateComponent<components::ITableQueryFactory>(components::kClsidSalesSlipTableComponent,
                                                         call.errorText);
}

bool Found(ReadCall& call, framework::ComponentQuery& query) {
  return !query.Open(call.userContext, 3, 3, 1)->IsEOF();
}

// The party with the header's code at the slip date: its history id, 0 when none.
int32_t PartyOf(ReadCall& call, const framework::PartnerSide& side, const ado::Recordset& header,
                int32_t date) {
  // The code is resolved to an id first because slips are matched on NDfhLink1OldID; a code that
  // is not text is looked up as an empty one.
  PartnerLookup parties(side, call.errorText);
  const Variant code = header.GetValue("NDfhNTmsmTcd");
  ado::RecordsetPtr party =
      parties.AtCode(code.vt() == com::VT_BSTR ? code.bstr() : std::string(), date);
  return party ? LongValue(*party, side.oldIdColumn) : 0;
}

}  // namespace

// Accepts condition class 1 only, whereas CheckSlipNumberFor accepts class 0 as well.
int32_t CheckSlipNumber(ReadCall& call, int16_t kind, int16_t denku, int32_t denno) {
  auto headers = SlipHeaders(call);
  framework::ComponentQuery query = framework::ComponentQuery::Rows(*headers, database::kTableNDfh);
  query.Equal("NDfhDkbn", Variant(kind))
      .Equal("NDfhDenku", Variant(denku))
      .Equal("NDfhDenno", Variant(denno))
      .Equal("NDfhConditionClass", Variant(int16_t{1}));
  return Found(call, query) ? 1 : 0;
}

int32_t CheckSlipNumberFor(ReadCall& call, int16_t kind, const ado::RecordsetPtr& argument,
                           int32_t denno) {
  const ado::Recordset& header = Required(argument);
  const Variant denkuValue = header.GetValue("NDfhDenku");
  const int16_t denku = denkuValue.vt() == com::VT_I2 ? denkuValue.i2() : int16_t{0};
  const int32_t date = LongValue(header, "NDfhYmd1");

  auto headers = SlipHeaders(call);
  framework::ComponentQuery query = framework::ComponentQuery::Rows(*headers, database::kTableNDfh);

  // Stays 0 when no party is found and is still compared then, so only headers linked to id 0 can
  // match.
  int32_t party = 0;
  int16_t account = 0;
  if (kind == 10 || kind == 20) {
    party = PartyOf(call, framework::kSupplierSide, header, date);
    account = ShortValue(header, "NDfhKamoku");
  } else if (kind == 30 || kind == 50 || kind == 60) {
    party = PartyOf(call, framework::kCustomerSide, header, date);
  }

  auto partyAndDate = [&] {
    query.Equal("NDfhLink1OldID", Variant(party)).Equal("NDfhYmd1", Variant(date));
  };
  switch (kind) {
    case 10:
      // With NDfhDenku 6 a match needs only kind, NDfhDenku, number and class; party, date and
      // account no longer count.
      if (denku != 6) {
        partyAndDate();
        query.Equal("NDfhKamoku", Variant(account));
      }
      query.Equal("NDfhDenku", Variant(denku));
      break;
    case 20:
      partyAndDate();
      query.Equal("NDfhKamoku", Variant(account));
      break;
    case 30:
    case 60:
      partyAndDate();
      break;
    case 50:
      // Here both 5 and 6 waive party and date; with 4, for example, they still have to agree.
      if (denku != 5 && denku != 6)
        partyAndDate();
      query.Equal("NDfhDenku", Variant(denku));
      break;
    // Other kinds are matched on kind, number and class alone.
    default:
      break;
  }
  query.Equal("NDfhDkbn", Variant(kind))
      .Equal("NDfhDenno", Variant(denno))
      .OneOf("NDfhConditionClass", Variant(int16_t{0}))
      .OneOf("NDfhConditionClass", Variant(int16_t{1}));
  return Found(call, query) ? 1 : 0;
}

}  // namespace nuvndfregist
