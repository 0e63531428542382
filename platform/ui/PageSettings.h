// Inside the layer only: PrintSettings on a QPrinter and back.
#pragma once

#include "platform/ui/Interaction.h"

class QPrinter;

namespace ui::detail {

void ApplyPageSettings(QPrinter& printer, const PrintSettings& settings);
void ReadPageSettings(const QPrinter& printer, PrintSettings& settings);

}  // namespace ui::detail
