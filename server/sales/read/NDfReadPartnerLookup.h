// The customer or supplier that a clerk enters in a slip header, as the header takes it over from
// the master: one row of the layout "NTmsmResult" whose NTmsmResult says whether the party may be
// used (0) or why not, with the codes, contact, person in charge, department, terms, the billing
// party's settings and the end of its latest statement. An unusable party is an answer, not a
// failure: the row carries the status and the fields written before the failing check.
//
//   slip kinds          side       statuses
//   25 30 50 60 80 90   customer   200 no row, 201 master kind, 202 not its own billing customer
//                                  (kind 60), 204-206 billing customer missing, excluded, billed
//                                  elsewhere, 207-209 classification, person in charge and
//                                  department periods, 210-212 the same of the billing customer
//   10 20 85            supplier   300 no row, 301 not its own payee (kind 20), 303-304 payee
//                                  missing or paid elsewhere, 305-307 periods, 308-310 the payee's
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace nuvndfregist {

struct ReadCall;

// The party `partnerOldId` of slip kind `kind` at `date`; null (and nothing created) for a kind
// of neither side. `replacePerson` not 0 replaces the person in charge by the employee whose code
// is all zeros; `headOffice` not 0 takes the department with OldID 1 instead of the person's.
// Refusals: NDFREG_E_CREATE_IF when a component cannot be created, NDFREG_E_CREATE_SCHEMA when
// the layout cannot be made. Component and recordset failures are raised as COM errors.
ado::RecordsetPtr LookupPartnerHeader(ReadCall& call, int16_t kind, int32_t partnerOldId,
                                      int16_t replacePerson, int16_t headOffice, int32_t date);

}  // namespace nuvndfregist
