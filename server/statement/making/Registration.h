// Registering and deleting the statements of a run (CalcNSstProc's and DeleteNSstProc's bodies).
//
// Registration computes the run party by party through the object's own Ex methods (100 parties a
// block), hands every statement to the statement writer (its summary row with rate group 0, and
// its rate rows: the same row, then one per further rate group whose rate is not 0), then marks
// the slips of every registered statement billed through the sales slip server
// (UpdateRequestFlgForRequest, flag 1). The method runs as one writing business call that votes
// abort when it fails, so a failure anywhere leaves no statement and no mark of the run.
//
// The registering user: the condition's SH_User must be the caller's account (empty means the
// caller); the writer keeps the caller's account.
//
// Deletion removes the statements of the kind, closing day and period. It keeps the billed marks:
// statements are computed from the period's slips, not from the marks, so a deleted period can be
// made again.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/StatementInterfaces.h"
#include "platform/rs/CWrapRs.h"
#include "server/statement/NuvNSstMakingInterfaces.h"
#include "server/statement/common/StatementCall.h"

namespace nsst {

// The conditions the writer and the sales slip server are given.
struct RegistrationConditions {
  std::string identity;
  std::string program;
  std::string computerName;
  int16_t vendorType = 0;
  int16_t closingDay = 0;
  int16_t keitai = 0;
  int32_t start = 0;
  int32_t end = 0;
};

// Converted from the condition record; a value that does not convert raises its code.
RegistrationConditions ReadConditions(const ado::Recordset& condition);

// Refuses (NSST_E_BAD_CONDITION, message 859) an SH_User that is neither empty nor `caller`.
void CheckRegisteringUser(const StatementCall& call, const std::string& caller,
                          const ado::Recordset& condition);

// One statement (a statement row of the Ex run) to the writer: the row with rate group 0, and the
// rate rows (the same row, then one per further group whose rate is not 0). `printed` -1 for a
// statement printed, 0 for one that is not.
void RegisterOne(components::IStatementWriter& writer, const RegistrationConditions& r,
                 const std::string& user, int16_t kind, int16_t printed, const ado::Recordset& row);

// Answers 1 when the run was registered to its end, 0 when it had no party (nothing written).
// Refuses a kind other than 0 and 2, an SH_User that is not `caller` (NSST_E_BAD_CONDITION,
// message 859) and a period that is no period (CheckStatementPeriod), writing nothing; raises the
// Ex methods', the writer's and the sales slip server's failures.
int32_t RegisterStatements(const StatementCall& call, nuvnsstmaking::INUVONSstMaking& self,
                           const std::string& caller, int16_t kind,
                           const nuvrs::CWrapRs& condition);

// Refuses a kind other than 0 and 2 (NSST_E_BAD_CONDITION); raises the writer's failure.
void DeleteStatements(const StatementCall& call, int16_t kind, const ado::Recordset& condition);

// The text of an optional condition field: a fixed text (adWChar) that holds a value, trimmed;
// "" when the field is missing, empty, NULL or of another type.
std::string GetFieldTextIfExists(const ado::Recordset& condition, std::string_view field);

}  // namespace nsst
