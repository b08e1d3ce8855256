#pragma once

#include "host/toast_main_form.h"

namespace kxua {

// Registers the form as the manager's callback, checks the manager once, and pumps
// the thread's messages until the form says the run has ended (its close message
// was handled, by whichever loop, or the run was finalized) or WM_QUIT arrives.
// Unregisters the callback before returning. A WM_QUIT is posted again afterwards
// so that the product's own loop ends too.
void RunAlertLoop(TToastMainForm& form);

}  // namespace kxua
