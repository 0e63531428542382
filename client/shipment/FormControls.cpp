/*
 * Creates the windows of the form's controls from tables of member, text and id, and moves one
 * spare edit on and off the number fields. Every control starts with an empty rectangle, so
 * nothing has a usable place until the layout has run. Create must come before the other two
 * methods, which move windows that have to exist.
 */
#include "client/shipment/FormControls.h"

#include <string>

namespace j9460 {

void FormControls::Create(ui::CWnd* p) {
  const ui::CRect none{};
  const uint32_t left = ui::SS_LEFT;
  autoNumber.Create("", left, none, p, 1000);
  // The rows bind to members of this object, so the table is rebuilt for each call and cannot be
  // static like the totals texts.
  const struct {
    nuvclient::CStaticCaption& caption;
    const char* text;
    int32_t id;
  } captions[] = {
      {capShipDate, "出　荷　日", 1004},
      {capSlipNo, "伝票番号", 1006},
      {capCustomer, "得意先コード", 1008},
      {capEstimateNo, "見積番号", 1011},
      {capOrderNo, "受注番号", 1014},
      {capDirectDest, "直送先コード", 1019},
      {capContact, "先方担当者", 1022},
      {capStaff, "担当者", 1024},
      {capStaffName, "", 1030},
      {capDept, "部門", 1031},
      {capDeptName, "", 1034},
      {capProject2, "プロジェクト2", 1035},
      {capProject2Name, "", 1038},
      {capProject3, "プロジェクト3", 1039},
      {capProject3Name, "", 1042},
      {capMemo, "摘　要", 1043},
      {capClassCode, "分類コード", 1046},
      {capSlipClass, "伝票区分", 1048},
      {capTaxKind, " 消費税等(&T)", 1065},
  };
  for (const auto& c : captions)
    c.caption.Create(c.text, left, none, p, c.id);
  static constexpr const char* kTotalTexts[kTotals] = {
      "明細数", "",          " 金額合計", "",        " 消費税等", "",          " 税込合計",
      "",       " 原価合計", "",          " 粗利益", "",          " 利益率％", ""};
  // Even positions are labels, aligned left, and odd ones their values, aligned right: i = 3
  // creates control 1053, the value beside the label 1052.
  for (int i = 0; i < kTotals; ++i)
    totals[static_cast<size_t>(i)].Create(kTotalTexts[i], i % 2 == 0 ? left : ui::SS_RIGHT, none, p,
                                          kFirstTotal + i);
  const struct {
    nuvclient::CStaticEx& edit;
    int32_t id;
  } edits[] = {{editSlipNo, 1007},    {editCustomer, 1009},   {editEstimateNo, 1012},
               {editOrderNo, 1015},   {editDirectDest, 1020}, {editContact, 1023},
               {editStaff, 1025},     {editDept, 1032},       {editProject2, 1036},
               {editProject3, 1040},  {editMemo, 1044},       {editClassCode, 1047},
               {editSlipClass, 1049}, {editSpare, 1068}};
  for (const auto& e : edits)
    e.edit.Create(0, none, p, e.id);
  // Disabled once here and never enabled in these methods, so it takes no input while it covers a
  // field.
  editSpare.EnableWindow(false);
  dateShip.Create("", 0, none, p, 1005);
  const struct {
    nuvclient::CNuvButton& button;
    const char* text;
    int32_t id;
  } buttons[] = {{btnCustomerRef, "", 1010},
                 {btnEstimateRef, "", 1013},
                 {btnOrderRef, "", 1016},
                 {btnDirectDestRef, "", 1021},
                 {btnStaffRef, "", 1026},
                 {btnDeptRef, "", 1033},
                 {btnProject2Ref, "", 1037},
                 {btnProject3Ref, "", 1041},
                 {btnMemoRef, "", 1045},
                 {btnEndSearch, "検索終了(&E)", 1001},
                 {btnRegister, "登録(&S)", 1002},
                 {btnReset, "リセット(&R)", 1003},
                 {btnHidden, "", 1029}};
  for (const auto& b : buttons)
    b.button.Create(b.text, 0, none, p, b.id);
  editTaxAmount.Create("", 0, none, p, 1028);
  editHelper1.Create("", 0, none, p, 1066);
  editHelper2.Create("", 0, none, p, 1067);
  gridPartner.Create("", 0, none, p, 1017);
  gridDirectDest.Create("", 0, none, p, 1018);
  gridDetail.Create("", 0, none, p, 1064);
  comboTax.Create(ui::CBS_DROPDOWNLIST, none, p, 1027);
}

// GetWindowRect answers in screen coordinates while MoveWindow on a child window expects those of
// the parent's client area, hence the conversion. Without it the spare would be off by the form's
// position on the screen.
void FormControls::PutSpareOver(nuvclient::CStaticEx& field) {
  ui::CRect place;
  field.GetWindowRect(&place);
  if (ui::CWnd* form = field.GetParent())
    form->ScreenToClient(&place);
  editSpare.MoveWindow(place, true);
  editSpare.ShowWindow(ui::SW_SHOW);
}

// The spare is moved out of view and shrunk to nothing but not hidden. PutSpareOver sets both its
// place and its size again, so the two can alternate freely.
void FormControls::ParkSpare() {
  editSpare.MoveWindow(-100, -100, 0, 0, true);
}

}  // namespace j9460
