// The simple table browser's tables read from dBase files: "OPP\OPP" is the file
// "<folder>/OPP/OPP.dbf", parts matched without regard to case. Deleted records are left out.
#pragma once

#include "suite/gui/ProstaPrzegladarka.h"

namespace suite {

// Null when the table is missing or damaged.
std::shared_ptr<Zbior> otworzZbiorDbf(const QString& katalog, const QString& nazwa);

} // namespace suite
