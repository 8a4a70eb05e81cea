// Folders of the accounting program: its files name Windows paths (a remote data folder, the
// installation folder), which the setting "Dyski" of the store "Import" maps to local
// folders, one key per drive letter ("C" = "/mnt/windows"); and the comparison form of a folder.
#pragma once

#include <QString>

namespace importowanie {

// Lower case, "/" as "\", each "\\" pair once as "\", one trailing "\" dropped.
QString ZNORMALIZOWANYKATALOG(const QString& katalog);

// A path such as "D:\Biuro\Dane" under the local folder set for its drive, with "/" between
// parts; any other path as it is.
QString lokalnaSciezka(const QString& sciezka);

} // namespace importowanie
