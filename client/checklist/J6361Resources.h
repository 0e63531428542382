// The resources of the checklist screens: menu 6 of the three templates, its accelerators, the
// command table the host learns and the list grids' TABLE layouts.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/ui/PluginCommands.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Types.h"

namespace j6361 {

inline constexpr ui::UINT kMenuId = 6;
inline constexpr ui::UINT kListFormId = 101;
inline constexpr ui::UINT kSlipFormId = 1001;

// The commands of the menu and the list pane.
inline constexpr ui::UINT ID_FILE_PRINT_SETUP = 57606;
inline constexpr ui::UINT ID_FILE_PRINT_PREVIEW = 32786;
inline constexpr ui::UINT ID_FILE_PRINT = 32787;
inline constexpr ui::UINT ID_EDIT_CUT = 57635;
inline constexpr ui::UINT ID_EDIT_COPY = 57634;
inline constexpr ui::UINT ID_EDIT_PASTE = 57637;
inline constexpr ui::UINT ID_EDIT_SELECTALL = 32772;
inline constexpr ui::UINT ID_EDIT_INSERT = 32776;
inline constexpr ui::UINT ID_EDIT_DELETE = 32775;
inline constexpr ui::UINT ID_EDIT_MODIFY = 32774;
inline constexpr ui::UINT ID_EDIT_RECALC = 32778;
inline constexpr ui::UINT ID_EDIT_SIJI = 32777;
inline constexpr ui::UINT ID_PREV_DENP = 32793;
inline constexpr ui::UINT ID_NEXT_DENP = 32795;
inline constexpr ui::UINT ID_APPROVE = 32782;
inline constexpr ui::UINT ID_APPROVE_CANCEL = 32791;
inline constexpr ui::UINT ID_REM_FUSEN = 32783;
inline constexpr ui::UINT ID_SWITCH = 32790;
inline constexpr ui::UINT ID_HELP_OPEN = 32797;
inline constexpr ui::UINT ID_SET_ARRIVALDATE = 32798;

// The commands registered with the host for `programId`, in the order they are registered: the
// shipment checklist has no sticky notes.
std::vector<ui::PluginCommand> Commands(std::u16string_view programId);
const ui::ResourceModule& Resources();

}  // namespace j6361
