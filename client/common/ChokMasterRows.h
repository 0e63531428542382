// The rows of a new direct-delivery destination, built from its checked record: the customer row,
// the partner and contact rows of the destination, and for a corporation the partner, partner
// extension and contact rows of its contact person. Each row is a one-row recordset of the
// schema library's empty layout of its table, its columns written in a fixed order with fixed
// variant types; the master registration component writes them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "client/common/ChokInfo.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace nuvclient {

// The columns of one row in the order they are written, with their values.
using ChokRowValues = std::vector<std::pair<std::string, com::Variant>>;

struct ChokMasterRows {
  ado::RecordsetPtr customer;
  ado::RecordsetPtr partner;
  ado::RecordsetPtr contact;
  // Null for an individual.
  ado::RecordsetPtr personPartner;
  ado::RecordsetPtr personExtension;
  ado::RecordsetPtr personContact;
};

ChokRowValues CustomerRowValues(const CChokInfo& info);
ChokRowValues PartnerRowValues(const CChokInfo& info);
ChokRowValues ContactRowValues(const CChokInfo& info);
ChokRowValues PersonPartnerRowValues(const CChokInfo& info);
ChokRowValues PersonExtensionRowValues(const CChokInfo& info);
ChokRowValues PersonContactRowValues(const CChokInfo& info);

// The rows of `info` (rows 4 to 6 only when it is a corporation, personality 2). A layout that
// cannot be made, or a value its field refuses, throws com::ComError and no rows are given.
ChokMasterRows BuildMasterRows(CChokInfo info);

}  // namespace nuvclient
