// The resources of the detail list screens: their program ids and titles, menu 19000 of the
// three templates, the command table the host learns and the grid layouts.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/ui/PluginCommands.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Types.h"

namespace j6390 {

inline constexpr ui::UINT kMenuId = 19000;
inline constexpr ui::UINT kCmdClose = 57602;
inline constexpr ui::UINT kCmdRecalculate = 32775;
inline constexpr ui::UINT kCmdCopy = 57634;
inline constexpr ui::UINT kCmdModify = 32781;
inline constexpr ui::UINT kCmdPrintSetup = 57606;
inline constexpr ui::UINT kCmdPreview = 32772;
inline constexpr ui::UINT kCmdPrint = 32773;
inline constexpr ui::UINT kCmdSelectAll = 32774;
inline constexpr ui::UINT kCmdConditions = 32776;
inline constexpr ui::UINT kCmdOutputItems = 32777;
inline constexpr ui::UINT kCmdHelp = 32778;
inline constexpr ui::UINT kCmdHelpKeyword = 32779;
inline constexpr ui::UINT kCmdHelpSearch = 32780;
inline constexpr ui::UINT kCmdCut = 57635;
inline constexpr ui::UINT kCmdPaste = 57637;
// Posted to the view once it is laid out: the start-up steps that may open a dialog.
inline constexpr ui::UINT kMsgStartup = 2125;

inline constexpr std::u16string_view kSalesListId = u"J6390";
inline constexpr std::u16string_view kPurchaseListId = u"P6390";
inline constexpr std::u16string_view kShipmentListId = u"P9470";

// The screens in the plug-in's order; any other program id gets the least behaviour.
enum class Screen { kSales, kPurchase, kShipment, kOther };
Screen ScreenOf(std::string_view programId);

// "売上明細表", "仕入明細表", "出荷明細表"; "" for another id.
std::string TitleOf(std::string_view programId);

// The commands registered with the host, in the order they are registered.
std::span<const ui::PluginCommand> Commands();
const ui::ResourceModule& Resources();

// The program id and start flag of the latest template asked for: a document and its view take
// them when they are made, and keep their own copies.
void SetCurrentProgram(std::string_view programId, intptr_t startFlag);
std::string CurrentProgramId();
intptr_t CurrentStartFlag();

}  // namespace j6390
