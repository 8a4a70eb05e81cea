#include "import/Sciezki.h"

#include "suite/Settings.h"

#include <QDir>
#include <QStringList>

namespace importowanie {

QString ZNORMALIZOWANYKATALOG(const QString& katalog) {
    QString k = katalog.toLower();
    k.replace(u'/', u'\\');
    k.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    if (k.endsWith(u'\\')) k.chop(1);
    return k;
}

QString lokalnaSciezka(const QString& sciezka) {
    if (sciezka.size() < 2 || sciezka[1] != u':' || !sciezka[0].isLetter() || sciezka[0].unicode() > 127)
        return sciezka;
    const QString dysk = suite::Settings::ini(QStringLiteral("Import")).get(u"Dyski", QString(sciezka[0].toUpper()));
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
    if (czesci.isEmpty()) return wynik;
    wynik += czesci.join(u'/');
    // A folder keeps its closing separator: the program folder is cut after it.
    if (reszta.endsWith(u'/')) wynik += u'/';
    return wynik;
}

} // namespace importowanie
