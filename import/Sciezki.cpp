/*
 * Turns Windows paths from the accounting program into local ones through the per-drive settings,
 * gives folders a comparison form, and lists folders whose entry names may be code page 1250 bytes
 * rather than UTF-8. Such entries are reached through symlinks in a temporary folder owned by the
 * WpisyKatalogu object, so the paths it returns for them work only while that object lives.
 */
#include "import/Sciezki.h"

#include "suite/CodePage.h"
#include "suite/Settings.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <dirent.h>
#include <unistd.h>

namespace importowanie {

QString ZNORMALIZOWANYKATALOG(const QString& katalog) {
    QString k = katalog.toLower();
    k.replace(u'/', u'\\');
    // A single pass: three separators in a row leave two.
    k.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    if (k.endsWith(u'\\')) k.chop(1);
    return k;
}

QString lokalnaSciezka(const QString& sciezka) {
    // Only a path whose second character is ':' after an ASCII letter is mapped; a UNC path comes
    // back unchanged.
    if (sciezka.size() < 2 || sciezka[1] != u':' || !sciezka[0].isLetter() || sciezka[0].unicode() > 127)
        return sciezka;
    const QString dysk = suite::Settings::ini(QStringLiteral("Import")).get(u"Dyski", QString(sciezka[0].toUpper()));
    // A drive with no folder set is left as a Windows path.
    if (dysk.isEmpty()) return sciezka;
    QString reszta = sciezka.mid(2);
    reszta.replace(u'\\', u'/');
    // As on Windows, ".." stops at the drive's root: a path read from the accounting program's
    // files never leads above the folder set for its drive.
    QStringList czesci;
    for (const QString& c : reszta.split(u'/', Qt::SkipEmptyParts)) {
        if (c == u"..") {
            if (!czesci.isEmpty()) czesci.removeLast();
        } else if (c != u".") {
            czesci << c;
        }
    }
    QString wynik = QDir::cleanPath(dysk);
    if (!wynik.endsWith(u'/')) wynik += u'/';
    // The drive root alone, as in "D:\", gives the set folder with a trailing "/".
    if (czesci.isEmpty()) return wynik;
    wynik += czesci.join(u'/');
    // A folder keeps its closing separator: the program folder is cut after it.
    if (reszta.endsWith(u'/')) wynik += u'/';
    return wynik;
}

WpisyKatalogu::WpisyKatalogu() = default;
WpisyKatalogu::~WpisyKatalogu() = default;

std::vector<WpisyKatalogu::Wpis> WpisyKatalogu::wczytaj(const QString& katalog) {
    std::vector<Wpis> wpisy;
    nieczytelne_.clear();
    const QByteArray surowy = QFile::encodeName(katalog);
    DIR* d = ::opendir(surowy.constData());
    if (!d) return wpisy;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray nazwa(e->d_name);
        if (nazwa == "." || nazwa == "..") continue;
        const QString jakoUtf8 = QFile::decodeName(nazwa);
        // A name that survives the round trip through the local file encoding is kept; any other
        // name is read as code page 1250.
        if (QFile::encodeName(jakoUtf8) == nazwa) {
            wpisy.push_back({jakoUtf8, QDir(katalog).filePath(jakoUtf8)});
            continue;
        }
        const QString czytelna = suite::decode(nazwa, suite::CodePage::Cp1250);
        // The temporary folder is made at the first such entry and reused by later readings of
        // this object.
        if (!lacza_) lacza_ = std::make_unique<QTemporaryDir>();
        // One folder per link, so that the link keeps the entry's own name.
        const QString miejsce = lacza_->isValid() ? lacza_->filePath(QString::number(++laczy_)) : QString();
        const QString lacze = miejsce + u'/' + czytelna;
        if (miejsce.isEmpty() || !QDir().mkdir(miejsce) ||
            ::symlink((surowy + '/' + nazwa).constData(), QFile::encodeName(lacze).constData()) != 0) {
            // When the folder or the link cannot be made, the entry is left out of the list and
            // named in nieczytelne instead.
            nieczytelne_ << czytelna;
            continue;
        }
        wpisy.push_back({czytelna, lacze});
    }
    ::closedir(d);
    // readdir gives no order, so entries are sorted by their readable name.
    std::sort(wpisy.begin(), wpisy.end(), [](const Wpis& a, const Wpis& b) { return a.nazwa < b.nazwa; });
    nieczytelne_.sort();
    return wpisy;
}

} // namespace importowanie
