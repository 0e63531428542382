/*
 * Describes the receipt and payment records as tables of rows and joins them into one item list. A
 * record is its own leading rows, the shared partner rows, its own middle rows and the shared
 * project and spare rows, in that order. An item's number is its place in that sequence, so the
 * numbers in the two DepositSide constants depend on the tables.
 */
#include "client/transfer/DepositItems.h"

#include <array>

#include "client/transfer/ItemRows.h"

namespace transfer {

namespace {

using namespace itemrows;

// In item order, from item 1.
constexpr ItemRow kReceiptRows1[] = {
    {"データバージョン", 6, T, R, 0, false, false},
    {"入金日", 8, N, R, 3, false, false},
    {"伝票№", 8, N, R, 1, false, false},
};

// These 18 rows are items 12 to 29. Adding, removing or moving one shifts the items after it, and
// kReceiptSide must follow.
constexpr ItemRow kReceiptRows2[] = {
    {"担当者コード", 13, T, R, 0, false, false}, {"担当者名", 61, T, O, 0, false, false},
    {"部門コード", 6, T, R, 0, false, false},    {"部門名", 40, T, O, 0, false, false},
    {"摘要名", 34, T, O, 0, false, false},       {"入金額合計", 14, N, O, 0, true, false},
    {"消費税通知", 1, N, O, 0, false, false},    {"手形No", 23, T, O, 0, false, false},
    {"入金種別", 2, N, R, 0, false, false},      {"入金額", 14, N, R, 9, true, false},
    {"手形期日", 8, N, C, 2, false, false},      {"相手科目", 1, N, C, 0, false, false},
    {"口座コード", 13, T, C, 0, false, false},   {"口座名称", 40, T, O, 0, false, false},
    {"会計税区分", 2, T, C, 0, false, false},    {"支払先コード", 13, T, C, 0, false, false},
    {"支払先名称１", 40, T, O, 0, false, false}, {"支払先名称２", 20, T, O, 0, false, false},
};

// The rows in item order: the record's own and those it shares.
const std::span<const ItemRow> kReceiptRows[] = {kReceiptRows1, kCustomerRows, kReceiptRows2};

constexpr ItemRow kPaymentRows1[] = {
    {"データバージョン", 6, T, R, 0, false, false},
    {"仕入科目", 1, N, R, 0, false, false},
    {"支払日", 8, N, R, 3, false, false},
    {"伝票№", 8, N, R, 1, false, false},
};

constexpr ItemRow kPaymentRows2[] = {
    {"担当者コード", 13, T, R, 0, false, false}, {"担当者名", 61, T, O, 0, false, false},
    {"部門コード", 6, T, R, 0, false, false},    {"部門名", 40, T, O, 0, false, false},
    {"摘要名", 34, T, O, 0, false, false},       {"支払額合計", 14, N, O, 0, true, false},
    {"消費税計算", 1, N, O, 0, true, false},     {"手形No", 23, T, O, 0, false, false},
    {"支払種別", 2, N, R, 0, false, false},      {"支払額", 14, N, R, 9, true, false},
    {"手形期日", 8, N, C, 2, false, false},      {"口座コード", 13, T, C, 0, false, false},
    {"口座名称", 40, T, O, 0, false, false},     {"会計税区分", 2, T, C, 0, false, false},
    {"得意先コード", 13, T, C, 0, false, false}, {"得意先名１", 40, T, O, 0, false, false},
    {"得意先名２", 20, T, O, 0, false, false},
};

// The rows in item order: the record's own and those it shares.
const std::span<const ItemRow> kPaymentRows[] = {kPaymentRows1, kSupplierRows, kPaymentRows2};

}  // namespace

// Filled by position, so the order is that of the fields of DepositSide. Three own rows put the
// customer at 4; the shared customer rows put the employee at 12. The 0 after false says that a
// receipt has no account kind.
const DepositSide kReceiptSide = {60, "J8440", "JX500", "入金伝票", 2,  false, 0,  2,  3,  4,
                                  12, 14,      16,      19,         20, 21,    22, 23, 24, 26,
                                  27, 30,      36,      41,         46, 49,    54, 59};

// The extra item 2 moves the following numbers up by one, so the date is 3 instead of 2. The
// missing counter-account (0) takes that back: from the account, item 24, both records agree.
const DepositSide kPaymentSide = {20, "P8440", "PX500", "支払伝票", 4,  true, 2,  3, 4,  5,
                                  13, 15,      17,      20,         21, 22,   23, 0, 24, 26,
                                  27, 30,      36,      41,         46, 49,   54, 59};

void BuildDepositItems(const DepositSide& side, ItemList& items) {
  AppendItems(side.partnerIsSupplier ? std::span<const std::span<const ItemRow>>(kPaymentRows)
                                     : std::span<const std::span<const ItemRow>>(kReceiptRows),
              items);
  // Comes last for both sides and covers items 30 to 61.
  AppendItems(kProjectAndSpareRows, items);
}

}  // namespace transfer
