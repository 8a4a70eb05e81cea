// Joins the modules above the frame (e-declarations, import, the data wizards) to the frame's
// commands.
#pragma once

namespace app {

void polaczModuly();

} // namespace app
