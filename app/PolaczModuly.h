// Joins the modules above the frame (e-declarations, import) to the frame's commands.
#pragma once

namespace app {

void polaczModuly();

} // namespace app
