// Folders of the accounting program: its files name Windows paths (a remote data folder, the
// installation folder), which the setting "Dyski" of the store "Import" maps to local
// folders, one key per drive letter ("C" = "/mnt/windows"); and the comparison form of a folder.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTemporaryDir;

namespace importowanie {

// Lower case, "/" as "\", each "\\" pair once as "\", one trailing "\" dropped.
QString ZNORMALIZOWANYKATALOG(const QString& katalog);

// A path such as "D:\Biuro\Dane" under the local folder set for its drive, with "/" between
// parts; any other path as it is.
QString lokalnaSciezka(const QString& sciezka);

// The entries of a folder by their names on disk. A folder copied from Windows keeps the code
// page 1250 bytes of its name; they are no UTF-8, and Qt can neither list nor open such a
// name. Such an entry is named by its code page 1250 text, as the program's other Windows
// texts are, and reached through a link of ours in a temporary folder that lives as long as
// this object.
class WpisyKatalogu {
  public:
    struct Wpis {
        QString nazwa;   // as the user reads it
        QString sciezka; // a path the program can open
    };
    WpisyKatalogu();
    ~WpisyKatalogu();
    // Every entry but "." and "..", by name.
    std::vector<Wpis> wczytaj(const QString& katalog);
    // The entries of the last reading that could not be reached, by name.
    const QStringList& nieczytelne() const { return nieczytelne_; }

  private:
    std::unique_ptr<QTemporaryDir> lacza_;
    int laczy_ = 0;
    QStringList nieczytelne_;
};

} // namespace importowanie
