#pragma once

#include "board/customers/CustomerTaskManager.h"
#include "board/customers/EarnedAndNotepadManager.h"

namespace Korvel::Merge {

struct CustomerRowParts {
    Ref<CustomerTaskManager> Tasks;
    Ref<EarnedAndNotepadManager> EarnedAndNotepad;
};

/// All that stands above the board. `screen` covers the canvas, and comes and goes with the board.
CustomerRowParts BuildCustomerRow(Node& screen);

} // namespace Korvel::Merge
