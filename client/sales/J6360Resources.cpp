#include "client/sales/J6360Resources.h"

#include "client/common/ScreenResources.h"
#include "platform/ui/Messages.h"

namespace j6360 {

// Made at build time from the grid layout files.
void AddScreenTables(ui::ResourceModule& module);

namespace {

constexpr CommandEntry kCommands[] = {
    {u"ID_FILE_REGIST", 32771},    {u"ID_FILE_PRINT", 32801},   {u"ID_FILE_PRINT_SETUP", 57606},
    {u"ID_FILE_CLOSE", 57602},     {u"ID_EDIT_COPY", 32772},    {u"ID_EDIT_PASTE", 32773},
    {u"ID_EDIT_REFRESH", 32774},   {u"ID_EDIT_INSERT", 32775},  {u"ID_EDIT_DEL", 32776},
    {u"ID_OPEN_REF", 32778},       {u"ID_EDIT_DEFAULT", 32779}, {u"ID_EDIT_INPCFG", 32799},
    {u"ID_PREV_DENP", 32780},      {u"ID_NEXT_DENP", 32781},    {u"ID_DEL_DENP", 32782},
    {u"ID_FIND_DENP", 32783},      {u"ID_COPY_DENP", 32796},    {u"ID_REM_FUSEN", 32784},
    {u"ID_EDIT_SELECTALL", 32797}, {u"ID_INPUT_ITEM", 32787},   {u"ID_HAKKO_SYK", 32788},
    {u"ID_ZEN_COPY", 32789},       {u"ID_INPUT_SETHIN", 32790}, {u"ID_DISP_ZAIKO", 32791},
    {u"ID_CALC_BAIKA", 32792},     {u"ID_ZEN_BAIKA", 32793},    {u"ID_CALC_NEBIKI", 32794},
    {u"ID_HAKKO_CLIST", 32795},    {u"ID_HELP_OPEN", 32798},
};

// The menus with their mnemonics; the keys of the main commands shown beside them.
ui::MenuResource MakeMenu() {
  using ui::MenuItem;
  return {
      {MenuItem::Popup(
           "ファイル(&F)",
           {MenuItem::Command(32771, "登録(&S)\tF12"), MenuItem::Command(32801, "印刷(&P)"),
            MenuItem::Command(57606, "ページ設定(&U)"), MenuItem::Command(57602, "閉じる(&C)")}),
       MenuItem::Popup(
           "編集(&E)",
           {MenuItem::Command(32772, "コピー(&C)"), MenuItem::Command(32773, "貼り付け(&P)"),
            MenuItem::Command(32774, "最新の情報に更新(&U)"), MenuItem::Command(32775, "挿入(&I)"),
            MenuItem::Command(32776, "削除(&D)"), MenuItem::Command(32778, "参照(&F)\tF8"),
            MenuItem::Command(32779, "リセット(&R)"), MenuItem::Command(32797, "すべて選択(&A)"),
            MenuItem::Command(32799, "入力機能の設定(&O)")}),
       MenuItem::Popup(
           "操作(&O)",
           {MenuItem::Command(32780, "前伝票(&B)"), MenuItem::Command(32781, "次伝票(&N)"),
            MenuItem::Command(32782, "伝票削除(&D)"), MenuItem::Command(32783, "伝票検索(&F)"),
            MenuItem::Command(32796, "伝票複写(&C)"), MenuItem::Command(kCmdApprove, "承認(&A)"),
            MenuItem::Command(32784, "フセン(&T)"), MenuItem::Command(32787, "入力項目の指定(&I)"),
            MenuItem::Command(32788, "納品書の発行方法(&H)"),
            MenuItem::Command(32789, "前伝票の明細複写(&M)"),
            MenuItem::Command(32790, "セット商品の入力(&S)"),
            MenuItem::Command(32791, "在庫数の照会(&Z)"),
            MenuItem::Command(32792, "単価等の掛率計算(&K)"),
            MenuItem::Command(32793, "前５回の適用売価参照(&G)"),
            MenuItem::Command(32794, "値引額の逆算(&V)"),
            MenuItem::Command(32795, "チェックリストの発行(&L)")}),
       MenuItem::Popup("ヘルプ(&H)", {MenuItem::Command(32798, "ヘルプ(&H)")})}};
}

// F8 opens the reference of the field or cell under the cursor, as the form's hints say; F12
// and Alt+S register from any field or cell, as the screen's dialogs register with F12 and the
// register button with its mnemonic (the accelerator goes before the button's own, so the
// register needs no click).
ui::AcceleratorTable MakeAccelerators() {
  return {{ui::VK_F1 + 7, 0, 32778}, {ui::VK_F1 + 11, 0, 32771}, {'S', ui::FALT, 32771}};
}

}  // namespace

std::span<const CommandEntry> Commands() {
  return kCommands;
}

const ui::ResourceModule& Resources() {
  static const ui::ResourceModule& module = nuvclient::MakeScreenResources(
      {"J6360", kMenuId, MakeMenu(), MakeAccelerators(), AddScreenTables});
  return module;
}

}  // namespace j6360
