// The four processing methods: which builder each nType (and slip kind) reaches, and how they
// fail.
#include "querygen/reports/SlipRegist/proc/SlipProcQueries.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ConditionRow.h"
#include "platform/com/HResult.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/SlipRegist/proc/ApprovalSelection.h"
#include "querygen/reports/SlipRegist/proc/BillingSelection.h"
#include "querygen/reports/SlipRegist/proc/CodeRangeSelection.h"
#include "querygen/reports/SlipRegist/proc/CompletionApprovalList.h"
#include "querygen/reports/SlipRegist/proc/CustomerLineQueries.h"
#include "querygen/reports/SlipRegist/proc/IdSelection.h"
#include "querygen/reports/SlipRegist/proc/OpenOrderLineQuery.h"
#include "querygen/reports/SlipRegist/proc/OrderListQueries.h"
#include "querygen/reports/SlipRegist/proc/PartySelection.h"
#include "querygen/reports/SlipRegist/proc/SalesApprovalSelection.h"
#include "querygen/reports/SlipRegist/proc/SalesHeaderQuery.h"

namespace {

using namespace qproc_test;

using Method = std::string (*)(int16_t, int16_t, const ado::RecordsetPtr&);

// Checks how the four processing methods choose a builder from nType, and in places from the slip
// kind, and which error each kind of bad input gives. A Route pairs a method call with the builder
// that must produce the same text, with the same kind passed to both. The kRoutes table drives the
// tests for routing, null recordsets, missing fields and unchanged input, so a new route added
// there is covered by all of them. Busy supplies the filled condition row.
struct Route {
  const char* name;
  Method method;
  int16_t kind;
  int16_t nType;
  qproc::ProcBuilder builder;
};

// The kind changes the builder in three places: sales type 4 at kind 95, and order types 0 and 2
// at kind 86. Elsewhere in the table the kinds of one type share a builder. A newly listed nType
// must also go into the sets of the builder table test below.
const Route kRoutes[] = {
    {"sales 0", qproc::SetNDfGetProcCondition, 50, 0, qproc::BuildNDfIdSelection},
    {"sales 1", qproc::SetNDfGetProcCondition, 50, 1, qproc::BuildNDfCustomerSelection},
    {"sales 2", qproc::SetNDfGetProcCondition, 50, 2, qproc::BuildNDfBillingSelection},
    {"sales 3", qproc::SetNDfGetProcCondition, 10, 3, qproc::BuildNDfSupplierSelection},
    {"sales 4 kind 50", qproc::SetNDfGetProcCondition, 50, 4, qproc::BuildNDfApprovalList},
    {"sales 4 kind 10", qproc::SetNDfGetProcCondition, 10, 4, qproc::BuildNDfApprovalList},
    {"sales 4 kind 95", qproc::SetNDfGetProcCondition, 95, 4, qproc::BuildHanKanseiApprovalList},
    {"sales 5", qproc::SetNDfGetProcCondition, 30, 5, qproc::BuildNDfCodeRangeSelection},
    {"sales 6", qproc::SetNDfGetProcCondition, 50, 6, qproc::BuildNDfApprovalCheckList},
    {"sales 6 kind 95", qproc::SetNDfGetProcCondition, 95, 6, qproc::BuildNDfApprovalCheckList},
    {"sales 7", qproc::SetNDfGetProcCondition, 50, 7, qproc::MakeNDfHeaderQuery},
    {"order 0 kind 80", qproc::SetNJucGetProcCondition, 80, 0, qproc::BuildNJucIdSelection},
    {"order 0 kind 85", qproc::SetNJucGetProcCondition, 85, 0, qproc::BuildNJucIdSelection},
    {"order 0 kind 86", qproc::SetNJucGetProcCondition, 86, 0,
     qproc::BuildNJucIdSelectionByArrangement},
    {"order 1 kind 85", qproc::SetNJucGetProcCondition, 85, 1, qproc::MakeNJucOpenLineQuery},
    {"order 1 kind 86", qproc::SetNJucGetProcCondition, 86, 1, qproc::MakeNJucOpenLineQuery},
    {"order 2 kind 80", qproc::SetNJucGetProcCondition, 80, 2, qproc::MakeNJucListQuery},
    {"order 2 kind 85", qproc::SetNJucGetProcCondition, 85, 2, qproc::MakeNJucListQuery},
    {"order 2 kind 86", qproc::SetNJucGetProcCondition, 86, 2, qproc::BuildHanTehaiApprovalList},
    {"order 3 kind 80", qproc::SetNJucGetProcCondition, 80, 3, qproc::BuildNJucCodeRangeSelection},
    {"order 3 kind 86", qproc::SetNJucGetProcCondition, 86, 3, qproc::BuildNJucCodeRangeSelection},
    {"order 4 kind 85", qproc::SetNJucGetProcCondition, 85, 4, qproc::MakeNJucCheckListQuery},
    {"order 4 kind 86", qproc::SetNJucGetProcCondition, 86, 4, qproc::MakeNJucCheckListQuery},
    {"estimate 0", qproc::SetNMitGetProcCondition, 1, 0, qproc::BuildNMitIdSelection},
    {"estimate 1", qproc::SetNMitGetProcCondition, 1, 1, qproc::MakeNMitCustomerQuery},
    {"estimate 2", qproc::SetNMitGetProcCondition, 1, 2, qproc::BuildNMitApprovalList},
    {"estimate 3", qproc::SetNMitGetProcCondition, 1, 3, qproc::BuildNMitCodeRangeSelection},
    {"estimate 4", qproc::SetNMitGetProcCondition, 1, 4, qproc::BuildNMitApprovalCheckList},
    {"shipment 0", qproc::SetNSykGetProcCondition, 1, 0, qproc::BuildNSykIdSelection},
    {"shipment 1", qproc::SetNSykGetProcCondition, 1, 1, qproc::MakeNSykCustomerQuery},
    {"shipment 4", qproc::SetNSykGetProcCondition, 1, 4, qproc::BuildNSykApprovalList},
    {"shipment 5", qproc::SetNSykGetProcCondition, 1, 5, qproc::BuildNSykCodeRangeSelection},
    {"shipment 6", qproc::SetNSykGetProcCondition, 1, 6, qproc::BuildNSykApprovalCheckList},
};

// A row under which every builder writes a text of its own (the billing one its slip selection).
ado::RecordsetPtr Busy() {
  // The dates and the selection differ from the neutral zeros of AllFields; everything else stays
  // at its default.
  return AllFields()
      .Num("sh_selectprocessing", 7)
      .Num("sh_proceedsend", 20240430)
      .Num("sh_enddate", 20240430)
      .Num("sh_orderdate", 20240430)
      .Build();
}

// The expected text comes from calling the builder directly, so this test proves the choice of
// builder and not the wording of the SQL.
TEST(ProcDispatch, EveryTypeReachesItsBuilder) {
  const ado::RecordsetPtr condition = Busy();
  std::set<std::string> texts;
  for (const Route& route : kRoutes) {
    SCOPED_TRACE(route.name);
    // A new builder object for each route, so that GetText holds the text of this route alone.
    qgen::CQCraftman q;
    route.builder(q, route.kind, qgen::ConditionReader(condition));
    const std::string text = route.method(route.kind, route.nType, condition);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text, q.GetText());
    texts.insert(text);
  }
  // Distinct texts: no two routes are the same builder in disguise (the kind-95 check list, kind
  // 86 at 1, 3, 4 and kinds 80/85 at 0 and 2 repeat a builder with another kind).
  EXPECT_EQ(texts.size(), std::size(kRoutes));
}

// The lookup functions return a null pointer for an unlisted nType. The shipment set has a gap: 2
// and 3 are not listed, though 1 and 4 are.
TEST(ProcDispatch, TheBuilderTablesNameEveryListedType) {
  struct Expect {
    qproc::ProcBuilder (*table)(int16_t, int16_t);
    int16_t kind;
    std::set<int16_t> listed;
  };
  const Expect tables[] = {
      {qproc::NDfProcBuilder, 50, {0, 1, 2, 3, 4, 5, 6, 7}},
      {qproc::NJucProcBuilder, 80, {0, 1, 2, 3, 4}},
      {qproc::NJucProcBuilder, 86, {0, 1, 2, 3, 4}},
      {qproc::NMitProcBuilder, 1, {0, 1, 2, 3, 4}},
      {qproc::NSykProcBuilder, 1, {0, 1, 4, 5, 6}},
  };
  for (const Expect& table : tables) {
    // The counter is wider than int16_t on purpose: a 16-bit counter could not go past 32767, and
    // the loop would not end. The cast below then covers all 65536 values of the parameter.
    for (int32_t nType = -32768; nType <= 32767; ++nType) {
      const bool listed = table.listed.count(static_cast<int16_t>(nType)) != 0;
      // ASSERT stops at the first wrong value, where EXPECT could report thousands.
      ASSERT_EQ(table.table(table.kind, static_cast<int16_t>(nType)) != nullptr, listed) << nType;
    }
  }
}

// The error must be the same for a null recordset and for a row without the needed fields. That
// shows nType is checked before the recordset is touched; otherwise E_POINTER or
// ADO_E_ITEMNOTFOUND would come first.
TEST(ProcDispatch, UnlistedTypesAreRefusedAndReadNothing) {
  struct Row {
    const char* name;
    Method method;
    int16_t nType;
  };
  const Row rows[] = {
      {"sales 8", qproc::SetNDfGetProcCondition, 8},
      {"sales -1", qproc::SetNDfGetProcCondition, -1},
      {"order 5", qproc::SetNJucGetProcCondition, 5},
      {"estimate 5", qproc::SetNMitGetProcCondition, 5},
      {"shipment 2", qproc::SetNSykGetProcCondition, 2},
      {"shipment 3", qproc::SetNSykGetProcCondition, 3},
      {"shipment 7", qproc::SetNSykGetProcCondition, 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const ado::RecordsetPtr& condition :
         {ado::RecordsetPtr(), ConditionRow().Num("x", 0).Build()}) {
      try {
        row.method(50, row.nType, condition);
        ADD_FAILURE() << "no failure";
      } catch (const com::ComError& e) {
        EXPECT_EQ(e.hr(), com::E_INVALIDARG);
      }
    }
  }
}

// The counterpart of the refusal test: once the type is accepted, a null recordset has an error
// code of its own.
TEST(ProcDispatch, ANullRecordsetFailsEveryListedType) {
  for (const Route& route : kRoutes) {
    SCOPED_TRACE(route.name);
    try {
      route.method(route.kind, route.nType, nullptr);
      ADD_FAILURE() << "no failure";
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.hr(), com::E_POINTER);
    }
  }
}

// The row does exist and is current, so the failure comes from looking up the field name and not
// from a missing record.
TEST(ProcDispatch, AMissingFieldFailsWithTheRecordsetsCode) {
  // Every builder reads at least one field of the row; an empty row lacks them all.
  const ado::RecordsetPtr empty = ConditionRow().Num("sh_unrelated", 1).Build();
  for (const Route& route : kRoutes) {
    SCOPED_TRACE(route.name);
    try {
      route.method(route.kind, route.nType, empty);
      ADD_FAILURE() << "no failure";
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.hr(), com::ADO_E_ITEMNOTFOUND);
    }
  }
}

TEST(ProcDispatch, ARowWithoutCurrentRecordFails) {
  ado::RecordsetPtr atEof = Busy();
  // The row is the only one, so one step leaves the recordset at its end: all fields are still
  // defined, but there is no record to take values from.
  atEof->MoveNext();
  try {
    qproc::SetNMitGetProcCondition(1, 1, atEof);
    ADD_FAILURE() << "no failure";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.hr(), com::ADO_E_NOCURRENTRECORD);
  }
}

TEST(ProcDispatch, MalformedTextFailsInsteadOfBreakingTheStatement) {
  // The byte 0xff cannot occur in valid UTF-8, and the quote after it would end the literal if it
  // were copied as it is. The switch sh_inputdispselect must be 1 for the user to be read at all.
  const ado::RecordsetPtr condition =
      AllFields().Num("sh_inputdispselect", 1).Text("sh_selectuser", "ab\xff'").Build();
  try {
    qproc::SetNJucGetProcCondition(80, 2, condition);
    ADD_FAILURE() << "no failure";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.hr(), com::E_INVALIDARG);
  }
}

TEST(ProcDispatch, EachCallStartsFromAnEmptyBuilder) {
  // A first call with a reference date must leave nothing behind for the next.
  const std::string first = qproc::SetNMitGetProcCondition(1, 1, Busy());
  const std::string open = qproc::SetNMitGetProcCondition(1, 1, AllFields().Build());
  // No dates are set in the second call, so the join has to use the slip date column. A reference
  // date kept from the first call would put 20240430 here instead.
  EXPECT_NE(open.find("NTMSM.NTmsmStartDate <= NMITH.NMithYmd1"), std::string::npos);
  EXPECT_EQ(open.find("20240430"), std::string::npos);
  // The open-ended call must not affect a later one either.
  EXPECT_EQ(qproc::SetNMitGetProcCondition(1, 1, Busy()), first);
}

// Callers may pass one recordset to several methods in turn. The comparison follows the whole
// loop, so a failure here does not tell which route caused it.
TEST(ProcDispatch, TheRecordsetIsNeitherMovedNorChanged) {
  const ado::RecordsetPtr condition = Busy();
  const std::string before = condition->Dump();
  for (const Route& route : kRoutes)
    route.method(route.kind, route.nType, condition);
  EXPECT_EQ(condition->Dump(), before);
  // Positions count from 1, so this is still the first and only record.
  EXPECT_EQ(condition->AbsolutePosition(), 1);
}

}  // namespace
