/*
 * Moves signed e-declaration documents between the program and files, and checks the content of a
 * file before it is taken in. Saving writes the stored Base64 signed document either as Base64
 * text or as decoded XML, chosen by the file's extension. Importing reads a file, decodes it when
 * it ends in ".b64", passes it to sprawdzPodpisana against the e-declaration's own document, and
 * stores it as a signature whose type depends on the authorisation data. Both file dialogs loop,
 * so a refused overwrite, or a missing file the user wants to retry, leads back to a new choice.
 */
#include "edeclaration/sending/PlikiPodpisane.h"

#include "edeclaration/EDeklaracja.h"
#include "edeclaration/sending/PodpisDanymi.h"
#include "forms/engine/data/EDeklaracja.h"
#include "suite/Dialogs.h"
#include "suite/xml/Xml.h"

#include <QFile>

namespace sending {

namespace {

const QString kTytul = QStringLiteral("Zapis podpisanej e-deklaracji");
const QString kBladImportu = QStringLiteral("Wystąpił problem w trakcie importowania dokumentu z pliku.");

// The match ignores case, so "DEKL.B64" counts as Base64 just as "dekl.b64" does.
bool konczySie(const QString& plik, const char* koncowka) {
    return plik.endsWith(QLatin1String(koncowka), Qt::CaseInsensitive);
}

// The NIP and PESEL values of the document's subjects, in document order; the
// authorisation data are no subject.
void identyfikatory(const suite::xml::Element& el, QStringList* out) {
    // Walks the tree in document order. A NIP or PESEL element is recorded and not searched
    // further; any other element is searched recursively. For example, a child holding a NIP
    // element with text " 5 " adds "NIP=5".
    for (const suite::xml::Element& c : el.children()) {
        // Elements in the signature namespace are skipped together with all their descendants, so
        // identifiers inside the authorisation data never enter the list.
        if (c.namespaceUri() == QLatin1String(kNamespacePodp)) continue;
        if (c.localName() == QLatin1String("NIP") || c.localName() == QLatin1String("PESEL"))
            out->append(c.localName() + QLatin1Char('=') + c.text().trimmed());
        else
            identyfikatory(c, out);
    }
}

} // namespace

// When the file cannot be parsed, or its root is not "Deklaracja", the reply is the "no
// e-declaration" reason.
QString sprawdzPodpisana(const QByteArray& podpisany, const QString& dokument, bool* zDanymi) {
    const QString obcy = QStringLiteral("Plik nie zawiera e-deklaracji.");
    auto plik = suite::xml::Document::parse(podpisany);
    auto wlasny = suite::xml::Document::parse(dokument.toUtf8());
    const suite::xml::Element korzen = plik ? plik->documentElement() : suite::xml::Element();
    if (!korzen || korzen.localName() != QLatin1String("Deklaracja")) return obcy;
    const suite::xml::Element wzor = wlasny ? wlasny->documentElement() : suite::xml::Element();
    // If the e-declaration's own document does not parse, this also reports a different form.
    if (!wzor || korzen.namespaceUri() != wzor.namespaceUri())
        return QStringLiteral("Plik zawiera e-deklarację innego formularza.");
    QStringList a, b;
    identyfikatory(korzen, &a);
    identyfikatory(wzor, &b);
    // The lists are compared in order and with duplicates, so the same identifiers in another
    // order are rejected.
    if (a != b) return QStringLiteral("Dane identyfikacyjne w pliku są inne niż w e-deklaracji.");
    *zDanymi = false;
    for (const suite::xml::Element& c : korzen.children())
        if (c.localName() == QLatin1String("DaneAutoryzujace") && c.namespaceUri() == QLatin1String(kNamespacePodp))
            *zDanymi = true;
    return {};
}

bool zapiszPodpisana(engine::EDeklaracja& e) {
    const QString nazwa = nazwaWKomunikatach(e);
    const engine::EDeklaracjaWysylka& s = e.oWysylka;
    // Sent e-declarations have higher statuses, so they can still be saved.
    if (s.nStatus < engine::EDeklaracjaWysylka::Podpisana) {
        suite::NIEPOWODZENIE(QStringLiteral("E-deklaracja %1 nie jest jeszcze podpisana.").arg(nazwa));
        return false;
    }
    // A qualified signature offers ".xades" or ".b64"; every other signature type offers only
    // ".xml".
    const bool xades = s.nTypPodpisu == engine::EDeklaracjaWysylka::Kwalifikowany;
    const QStringList filtry = xades ? QStringList{QStringLiteral("Podpisany dokument XML (*.xades)"),
                                                   QStringLiteral("Podpisany i zakodowany dokument XML (*.b64)")}
                                     : QStringList{QStringLiteral("Podpisany dokument XML (*.xml)")};
    for (;;) {
        QString plik = suite::dialogs().saveFileName(kTytul, nazwa, xades ? QStringLiteral("xades") : QStringLiteral("xml"),
                                                     filtry);
        if (plik.isEmpty()) return false;
        // The existence check and the write both use the name returned here, not the raw choice.
        plik = edeclaration::xmlZamiastZestawienia(plik);
        if (QFile::exists(plik) && !suite::PYTANIE(QStringLiteral("Taki plik już istnieje, nadpisać?"))) continue;
        // A ".b64" target receives the stored text unchanged; any other extension receives the
        // decoded document bytes.
        const QByteArray tresc = konczySie(plik, ".b64") ? s.cPodpisanaB64.toLatin1()
                                                         : QByteArray::fromBase64(s.cPodpisanaB64.toLatin1());
        // Written beside the target and renamed over it: a failed write leaves the old file.
        if (!edeclaration::zapiszDlaWlasciciela(plik, tresc)) {
            suite::NIEPOWODZENIE(QStringLiteral("Wystąpił problem w trakcie zapisu dokumentu do pliku."));
            return false;
        }
        return true;
    }
}

bool importujPodpisana(engine::EDeklaracja& e) {
    const QString nazwa = nazwaWKomunikatach(e);
    engine::EDeklaracjaWysylka& s = e.oWysylka;
    // Import is allowed up to the signed status, so an existing signature can be replaced before
    // sending.
    if (s.nStatus > engine::EDeklaracjaWysylka::Podpisana) {
        suite::NIEPOWODZENIE(QStringLiteral("E-deklaracja %1 została już wysłana.").arg(nazwa));
        return false;
    }
    for (;;) {
        const QString plik = suite::dialogs().openFileName(
            kTytul, {QStringLiteral("Podpisany danymi dokument XML (*.xml)"),
                     QStringLiteral("Podpisany e-podpisem dokument XML (*.xades)"),
                     QStringLiteral("Podpisany i zakodowany dokument XML (*.b64)")});
        if (plik.isEmpty()) return false;
        if (!QFile::exists(plik)) {
            if (suite::PYTANIE(QStringLiteral("Taki plik nie istnieje.\r\rCzy chcesz spróbować ponownie?"))) continue;
            return false;
        }
        QFile f(plik);
        if (!f.open(QIODevice::ReadOnly)) {
            suite::NIEPOWODZENIE(kBladImportu);
            return false;
        }
        // A read shorter than the file's size is treated as a failed import.
        const qint64 rozmiar = f.size();
        const QByteArray tresc = f.readAll();
        f.close();
        if (tresc.size() < rozmiar) {
            suite::NIEPOWODZENIE(kBladImportu);
            return false;
        }
        QByteArray dokument = tresc;
        if (konczySie(plik, ".b64")) {
            // Common tools wrap Base64 in lines (76 characters); whitespace is no part of it.
            QByteArray b64 = tresc;
            b64.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; });
            // Any character that is not valid Base64 makes decoding fail; the empty result is then
            // reported as a file with no e-declaration.
            auto dekod = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
            dokument = dekod ? *dekod : QByteArray();
        }
        bool zDanymi = false;
        const QString powod = dokument.isEmpty() ? QStringLiteral("Plik nie zawiera e-deklaracji.")
                                                 : sprawdzPodpisana(dokument, e.cDokument, &zDanymi);
        if (!powod.isEmpty()) {
            suite::NIEPOWODZENIE(kBladImportu + QStringLiteral("\r\r") + powod);
            return false;
        }
        // The document is always stored as Base64, whatever its source form, so zapiszPodpisana
        // can write it out again.
        s.ustawPodpis(zDanymi ? engine::EDeklaracjaWysylka::ImportDaneAutoryzujace
                              : engine::EDeklaracjaWysylka::ImportElektroniczny,
                      QString::fromLatin1(dokument.toBase64()));
        suite::POWIADOMIENIE(QStringLiteral("Zaimportowano podpisaną e-deklarację %1.").arg(nazwa));
        return true;
    }
}

} // namespace sending
