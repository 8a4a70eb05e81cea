// Where the program finds the data it carries and only reads (schemas, code lists, layouts):
// "share/taxalon" beside the folder of the running program ("bin"). The build lays its output
// out the same way as the installation, so the built and the installed program find their
// data alike, wherever they stand and whatever became of the source tree.
#pragma once

#include <QString>

namespace suite {

QString katalogDanych();

} // namespace suite
