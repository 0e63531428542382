// The codes that the query classes pass to the builders. Parameters stay plain integers: a code
// outside these lists is a valid argument with its own documented outcome (no connector, the
// empty condition ...), not an error.
#pragma once

#include <cstdint>

namespace qgen {

// The connector written in front of a condition, and its effect on the WHERE flag.
enum ConnectorKind : int32_t {
  kConnectorNone = 0,        // any code outside 1 to 6: no connector
  kConnectorAnd = 1,         // "AND "
  kConnectorOr = 2,          // "OR "
  kConnectorWhere = 3,       // "WHERE ", the flag untouched
  kConnectorOn = 4,          // "ON "
  kConnectorWhereOrAnd = 5,  // "WHERE " the first time (the flag becomes 1), then "AND "
  kConnectorWhereOrOr = 6,   // "WHERE " the first time (the flag becomes 1), then "OR "
};

// The comparison of a condition; 6 (containment) exists for texts only.
enum CompareOp : int32_t {
  kOpGreater = 0,
  kOpLess = 1,
  kOpEqual = 2,
  kOpGreaterEqual = 3,
  kOpLessEqual = 4,
  kOpNotEqual = 5,
  kOpContains = 6,
};

enum JoinKind : int32_t {
  kInnerJoin = 0,
  kLeftOuterJoin = 1,
  kRightOuterJoin = 2,
  kFullJoin = 3,
  kCrossJoin = 4,
};

// Which slip tables a slip builder reads.
enum SlipFamily : int32_t {
  kFamilyEstimate = 1,
  kFamilyOrder = 2,
  kFamilySales = 3,  // also the completion and IFRS list builders
  kFamilyCustody = 4,
  kFamilyArrangement = 5,
  kFamilyShipment = 6,
};

// The party side of a report's side field (sh_dkbn, nDkbn, nKkbn ...): 2 the customers and the
// sales side, 0 the suppliers and the purchase side.
namespace side {
constexpr int16_t kSuppliers = 0;
constexpr int16_t kCustomers = 2;
}  // namespace side

// QueryKeyKind: the grouping, sort or range key of a report (16-bit). The codes the builders map.
namespace key {
constexpr int16_t kDepartment = 0;
constexpr int16_t kEmployee = 1;
constexpr int16_t kPartyDepartment = 3;
constexpr int16_t kPartyEmployee = 4;
constexpr int16_t kCustomerClass1 = 5;
constexpr int16_t kSupplierClass1 = 8;
constexpr int16_t kProductClass1 = 11;
constexpr int16_t kDetailRemarks = 14;
constexpr int16_t kWarehouse = 15;
constexpr int16_t kProductSupplier = 16;
constexpr int16_t kCustomer = 17;
constexpr int16_t kSupplier = 18;
constexpr int16_t kSlipDate = 19;
constexpr int16_t kProduct = 20;
constexpr int16_t kNone = 21;
constexpr int16_t kHeaderRemarks = 27;
constexpr int16_t kShippingWarehouse = 34;
constexpr int16_t kReceivingWarehouse = 35;
constexpr int16_t kProject1 = 44;
constexpr int16_t kProjectGroup1 = 47;
constexpr int16_t kRateGroup = 50;  // the rate registration list's master
constexpr int16_t kCustomerOcd = 53;
constexpr int16_t kProductGroup = 54;
}  // namespace key

}  // namespace qgen
