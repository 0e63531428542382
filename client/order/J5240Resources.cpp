/*
 * Builds the resources the host needs for this screen: the table of command names and numbers, the
 * menu bar, the F8 key and the tables that AddScreenTables supplies. The host reads the command
 * table through Commands(). The view and the document templates take everything else as one module
 * from Resources(), built on the first request and shared from then on. Menu entries, the key and
 * the command table are tied together only by number, so a changed number has to change in each of
 * them and where the view binds it.
 */
#include "client/order/J5240Resources.h"

#include "client/common/ScreenResources.h"

namespace j5240 {

// Defined outside this source and handed to MakeScreenResources as a function. The view loads its
// grid layouts by name, such as IDR_TBL_AITE, from the module returned by Resources().
void AddScreenTables(ui::ResourceModule& module);

namespace {

// The host learns the commands in this order. Each number must equal the one the view binds:
// 32771, for example, is ID_FILE_REGIST here, 登録 in the menu and kCmdRegister in the view.
constexpr ui::PluginCommand kCommands[] = {
    {u"ID_FILE_REGIST", 32771},      {u"ID_FILE_CLOSE", 57602},   {u"ID_FILE_PRINT", 32798},
    {u"ID_FILE_PRINT_SETUP", 57606}, {u"ID_EDIT_COPY", 57634},    {u"ID_EDIT_SELECTALL", 32773},
    {u"ID_EDIT_PASTE", 57637},       {u"ID_EDIT_REFRESH", 32772}, {u"ID_EDIT_INSERT", 32774},
    {u"ID_EDIT_DEL", 32775},         {u"ID_OPEN_REF", 32778},     {u"ID_EDIT_DEFAULT", 32776},
    {u"ID_EDIT_INPCFG", 32777},      {u"ID_PREV_DENP", 32780},    {u"ID_NEXT_DENP", 32781},
    {u"ID_DEL_DENP", 32784},         {u"ID_FIND_DENP", 32779},    {u"ID_COPY_DENP", 32785},
    {u"ID_REM_FUSEN", 32783},        {u"ID_INPUT_ITEM", 32786},   {u"ID_INPUT_SETHIN", 32787},
    {u"ID_DISP_ZAIKO", 32788},       {u"ID_CALC_BAIKA", 32791},   {u"ID_ZEN_BAIKA", 32790},
    {u"ID_CALC_NEBIKI", 32789},      {u"ID_HAKKO_HAC", 32796},    {u"ID_ZEN_STAN", 32797},
    {u"ID_HELP_OPEN", 32793},
};

// The menus with their mnemonics: only the registered commands (the host runs no other).
ui::MenuResource MakeMenu() {
  using ui::MenuItem;
  // The text after a tab, as in 参照, is only the key shown beside the entry; the key itself works
  // through MakeAccelerators.
  return {{MenuItem::Popup(
               "ファイル(&F)",
               {MenuItem::Command(32771, "登録(&S)"), MenuItem::Command(57602, "閉じる(&C)"),
                MenuItem::Command(32798, "印刷(&P)"), MenuItem::Command(57606, "ページ設定(&U)")}),
           MenuItem::Popup(
               "編集(&E)",
               {MenuItem::Command(32772, "最新の情報に更新(&U)"),
                MenuItem::Command(57634, "コピー(&C)"), MenuItem::Command(32773, "全て選択(&A)"),
                MenuItem::Command(57637, "貼り付け(&P)"), MenuItem::Command(32774, "挿入(&I)"),
                MenuItem::Command(32775, "削除(&D)"), MenuItem::Command(32776, "リセット(&R)"),
                MenuItem::Command(32777, "入力機能の設定(&O)"),
                MenuItem::Command(32778, "参照(&F)\tF8")}),
           MenuItem::Popup(
               "操作(&O)",
               {MenuItem::Command(32779, "伝票検索(&F)"), MenuItem::Command(32780, "前伝票(&B)"),
                MenuItem::Command(32781, "次伝票(&N)"), MenuItem::Command(32800, "承認(&A)"),
                MenuItem::Command(32783, "フセン(&T)"), MenuItem::Command(32784, "伝票削除(&D)"),
                MenuItem::Command(32785, "伝票複写(&C)"),
                MenuItem::Command(32786, "入力項目の指定(&I)"),
                MenuItem::Command(32787, "セット商品の入力(&S)"),
                MenuItem::Command(32788, "在庫数の照会(&Z)"),
                MenuItem::Command(32791, "単価等の掛率計算(&K)"),
                MenuItem::Command(32790, "前５回の適用売価参照(&G)"),
                MenuItem::Command(32789, "値引額の逆算(&V)"),
                MenuItem::Command(32792, "チェックリストの発行(&L)"),
                MenuItem::Command(32796, "注文書の発行方法(&H)"),
                MenuItem::Command(32797, "前５回の仕入単価参照(&M)")}),
           MenuItem::Popup("ヘルプ(&H)", {MenuItem::Command(32793, "目次(&C)")})}};
}

// F8 opens the reference of the item or cell under the cursor, as the form's hints say.
ui::AcceleratorTable MakeAccelerators() {
  // VK_F1 + 7 is F8, since the function keys are numbered in sequence. The 0 asks for no Shift,
  // Ctrl or Alt, and 32778 is ID_OPEN_REF.
  return {{ui::VK_F1 + 7, 0, 32778}};
}

}  // namespace

std::span<const ui::PluginCommand> Commands() {
  return kCommands;
}

const ui::ResourceModule& Resources() {
  // The static reference is set once, on the first call, so the menu and key tables are not built
  // again and later callers share one module.
  static const ui::ResourceModule& module = nuvclient::MakeScreenResources(
      {"J5240", kMenuId, MakeMenu(), MakeAccelerators(), AddScreenTables});
  return module;
}

}  // namespace j5240
