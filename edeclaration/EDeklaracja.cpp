/*
 * Builds an electronic declaration as a model (header, up to two subjects, a tree of positions,
 * statements and annexes) and renders it into an XML document. It can check that document against
 * XSD schemas kept in a folder and save it to a file chosen by the user. Positions always go to
 * the list that aPozycje points at; PushPozycje and PopPozycje switch it for nested containers.
 * Annexes share the main declaration through oGlownaEDeklaracja, which collects every remark and
 * supplies the policy. After loading, PoDeserializacji either rebuilds the XML from a stored model
 * or parses the stored document text and restores only the header and subjects from it.
 */
#include "edeclaration/EDeklaracja.h"

#include "edeclaration/EDeklaracjaInterfejs.h"
#include "edeclaration/ZapisModelu.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Dialogs.h"
#include "suite/ProgramData.h"
#include "suite/Rounding.h"
#include "suite/Text.h"
#include "suite/Trace.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QFileInfo>
#include <QTime>

namespace edeclaration {

using suite::Decimal;
using suite::xml::Element;

// Static members, so every declaration shares these two dictionaries.
std::shared_ptr<EDeklaracjaSlownik> EDeklaracja::oSlownikUrzedow;
std::shared_ptr<EDeklaracjaSlownik> EDeklaracja::oSlownikKrajow;

namespace {

// A function-local static gives one mutable schema folder, initialised on first use to
// "EDeklaracje" under the program's data folder. KatalogSchematow reads it and
// UstawKatalogSchematow replaces it.
QString& katalogSchematowZmienny() {
    static QString k = QDir(suite::katalogDanych()).filePath(QStringLiteral("EDeklaracje"));
    return k;
}

// The variant in parentheses and the version after "_v" of a schema file's name, as numbers:
// "PIT-37(26)_v2-0E.xsd" gives 26, {2, 0}.
std::pair<int, QList<int>> numerSchematu(const QString& plik) {
    static const QRegularExpression wzor(QStringLiteral("\\((\\d+)\\)(?:_v([0-9-]+))?"));
    const QRegularExpressionMatch m = wzor.match(plik);
    // A name without a parenthesised number gets variant -1, so it ranks below every numbered
    // schema.
    if (!m.hasMatch()) return {-1, {}};
    QList<int> wersja;
    // Empty pieces are skipped, so "_v2--0" still gives {2, 0}; a name with no "_v" part gives an
    // empty version list.
    for (const QString& c : m.captured(2).split(u'-', Qt::SkipEmptyParts))
        wersja << c.toInt();
    return {m.captured(1).toInt(), wersja};
}

// The schema of the edition's own variant when there is one, else of the highest variant;
// of several versions the highest. Numbers are compared as numbers: (10) comes after (9).
QString wybierzSchemat(const QStringList& pliki, const QString& wariant) {
    bool liczba = false;
    // A variant that is not a number sets liczba to false, and then no file counts as the
    // edition's own.
    const int wlasny = wariant.trimmed().toInt(&liczba);
    QString wybrany;
    std::pair<int, QList<int>> najlepszy;
    for (const QString& p : pliki) {
        std::pair<int, QList<int>> n = numerSchematu(p);
        const bool wlasnyP = liczba && n.first == wlasny;
        // The check on wybrany keeps the default-constructed best, {0, {}}, from passing for the
        // own variant when the variant is 0.
        const bool wlasnyW = liczba && najlepszy.first == wlasny && !wybrany.isEmpty();
        // The first file is always taken. An own-variant file displaces a non-own best, and
        // otherwise the pairs are compared variant first, then version list. Example:
        // "X(9)_v1-0.xsd" and "X(10)_v1-0.xsd" with variant "9" keep (9); with no variant, (10)
        // wins. Version {2} ranks below {2, 0}.
        if (wybrany.isEmpty() || (wlasnyP && !wlasnyW) || (wlasnyP == wlasnyW && najlepszy < n)) {
            wybrany = p;
            najlepszy = std::move(n);
        }
    }
    // Empty only when pliki is empty.
    return wybrany;
}

// The schema files of the folder written for the namespace `uri`.
QStringList schematyPrzestrzeni(const QDir& katalog, const QString& uri) {
    QStringList pliki;
    // Each .xsd in the folder is parsed in name order; a file that fails to parse is skipped
    // rather than reported.
    for (const QString& plik : katalog.entryList({QStringLiteral("*.xsd")}, QDir::Files, QDir::Name)) {
        const std::unique_ptr<suite::xml::Document> d = suite::xml::Document::parseFile(katalog.filePath(plik));
        if (d && d->documentElement().attribute(QStringLiteral("targetNamespace")) == uri) pliki << plik;
    }
    return pliki;
}

} // namespace

QString xmlZamiastZestawienia(const QString& plik) {
    // Only a ".pit" ending, in any letter case, is replaced, so "zestaw.PIT" becomes "zestaw.xml".
    // The warning is shown on every such call; other names pass through untouched.
    if (!plik.endsWith(QLatin1String(".pit"), Qt::CaseInsensitive)) return plik;
    const QString xml = plik.left(plik.size() - 4) + QStringLiteral(".xml");
    suite::NIEPOWODZENIE(
        QStringLiteral("Próbujesz nadpisać plik z zestawieniem rocznym. Jeśli chcesz zapisać zestawienie, "
                       "zamknij okno e-deklaracji i skorzystaj z przycisku Zapisz z górnego paska.") +
        QStringLiteral("\r\rE-deklaracja zostanie zapisana do pliku ") + xml);
    return xml;
}

bool zapiszDlaWlasciciela(const QString& plik, const QByteArray& tresc, QString* blad) {
    // QSaveFile replaces the target only on commit, so a failure in any step leaves an existing
    // file as it was. The && chain stops at the first failing step, and a short write counts as a
    // failure.
    QSaveFile f(plik);
    const bool ok = f.open(QIODevice::WriteOnly) &&
                    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                    f.write(tresc) == tresc.size() && f.commit();
    // The error text is written only on failure and only when the caller passed somewhere to put
    // it.
    if (!ok && blad) *blad = f.errorString();
    return ok;
}

QString KatalogSchematow() {
    return katalogSchematowZmienny();
}

void UstawKatalogSchematow(const QString& katalog) {
    katalogSchematowZmienny() = katalog;
}

const suite::EDeclPolicy& politykaEDeklaracji(const EDeklaracja* e) {
    static const suite::EDeclPolicy dzisiejsza;
    // Lookup order is the main declaration's set, then this declaration's own set, then the
    // session's active set, then a default policy. The main is checked first, so an annex follows
    // its main's edition. The static_cast gives both braced items one type. A null e goes straight
    // to the session.
    for (const EDeklaracja* d : {e ? static_cast<const EDeklaracja*>(e->oGlownaEDeklaracja) : nullptr, e})
        if (d && d->oFD && d->oFD->Zestawienie()) return d->oFD->Zestawienie()->edition().eDeclPolicy;
    if (const auto& z = engine::session().oAktywneZestawienie) return z->edition().eDeclPolicy;
    return dzisiejsza;
}

EDeklaracja::EDeklaracja(engine::FormularzDane* fd) : engine::EDeklaracja(fd) {
    // Each new object is its own main declaration; positions start in its own top-level list, and
    // creation date and time are stamped here.
    dDataUtworzenia = QDate::currentDate();
    cCzasUtworzenia = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    aPozycje = &aPozycjeGlowne;
    oGlownaEDeklaracja = this;
    UpewnijSieZeSaSlowniki();
}

EDeklaracja::~EDeklaracja() = default;

// --- building and naming -------------------------------------------------------------------

EDeklaracja& EDeklaracja::Stworz() {
    // Only missing parts are created, so a header or subject set before the call is kept and a
    // second call changes nothing.
    if (!oNaglowek) {
        oNaglowek = std::make_unique<EDeklaracjaNaglowek>();
        oNaglowek->Stworz();
    }
    if (!oPodmiot) {
        oPodmiot = std::make_unique<EDeklaracjaPodmiotDowolny>();
        oPodmiot->Stworz();
    }
    return *this;
}

// The order matters: the model must exist before its XML, cDokument is the text of that XML, and
// sending is prepared from the built object. The full name appends each distinct annex name in
// first-seen order, with a count when repeated. Example: "PIT-37" with annexes O, O, D gives
// "PIT-37 + O (2) + D".
engine::EDeklaracja& EDeklaracja::StworzWszystko(const QString& nazwa, const QString& id) {
    Stworz();
    StworzXML();
    cDokument = oXMLDocument ? QString::fromUtf8(oXMLDocument->save()) : QString();
    oWysylka.StworzWOparciuOEDeklaracje(this);
    QString pelna = nazwa;
    QStringList nazwy;
    QList<int> ile;
    for (const auto& z : aZalaczniki) {
        const qsizetype i = nazwy.indexOf(z->cNazwa);
        if (i < 0) {
            nazwy << z->cNazwa;
            ile << 1;
        } else {
            ++ile[i];
        }
    }
    for (qsizetype i = 0; i < nazwy.size(); ++i) {
        pelna += QStringLiteral(" + ") + nazwy[i];
        if (ile[i] > 1) pelna += QStringLiteral(" (%1)").arg(ile[i]);
    }
    UstalNazwe(nazwa, pelna);
    UstalNazweID(id);
    return *this;
}

QString EDeklaracja::PobierzTyp() const {
    // SprawdzSchemat uses this code to find schema files, so without a header code no schema is
    // found.
    if (oNaglowek && oNaglowek->oKodFormularza) return oNaglowek->oKodFormularza->cKodFormularza;
    return QStringLiteral("Nieznany");
}

QString EDeklaracja::PobierzKodNazwe() const {
    // An explicit name wins over the one built from the header.
    if (!cNazwa.isEmpty()) return cNazwa;
    if (!oNaglowek || !oNaglowek->oKodFormularza) return QStringLiteral("Nieokreślony");
    const EDeklaracjaNaglowek& n = *oNaglowek;
    QString r = n.oKodFormularza->cKodFormularza;
    const QString rok = suite::trimBlanks(n.cRok);
    const QString okres = suite::trimBlanks(n.cOkres);
    const QString od = suite::trimBlanks(n.cOkresOd);
    const QString doo = suite::trimBlanks(n.cOkresDo);
    if (!rok.isEmpty()) r += u' ' + rok;
    if (!okres.isEmpty()) {
        const qint64 v = suite::numberValue(okres).toInt();
        // The period text is read as a number: period "3" gives "-K3" for a quarter and "-03" for
        // a month, padded to two digits.
        r += n.lOkresKwartal ? QStringLiteral("-K%1").arg(v) : QStringLiteral("-%1").arg(v, 2, 10, QLatin1Char('0'));
    } else if (!od.isEmpty() && !doo.isEmpty()) {
        r += QStringLiteral(" od ") + od + QStringLiteral(" do ") + doo;
    } else if (!od.isEmpty()) {
        r += QStringLiteral(" od ") + od;
    } else if (!doo.isEmpty()) {
        r += QStringLiteral(" do ") + doo;
    }
    // The correction suffix is added only when the purpose is required and its value is 2.
    if (n.lCelZlozeniaWymagany && suite::numberValue(n.cCelZlozenia) == Decimal(2)) r += QStringLiteral(" korekta");
    return r;
}

QString EDeklaracja::PobierzNazweDoListy() const {
    QString r = cNazwaPelna;
    const QString status = oWysylka.PobierzStatusDoListy();
    // Example: status S, name N, a detected change and remarks give "(S) N", then the policy's
    // change mark, then " (UWAGI)".
    if (!status.isEmpty()) r = u'(' + status + QStringLiteral(") ") + r;
    if (lWykrytoZmiane) r += politykaEDeklaracji(this).changedMark;
    if (!aUwagi.isEmpty()) r += QStringLiteral(" (UWAGI)");
    return r;
}

void EDeklaracja::Podglad() {
    EDeklaracjaInterfejs okno(this);
    okno.WypelnijIUruchom();
}

void EDeklaracja::Uwagi() {
    // With no remarks the user is always told so, and the empty window opens only when the policy
    // asks for it.
    if (aUwagi.isEmpty()) {
        suite::POWIADOMIENIE(QStringLiteral("Do tej e-deklaracji nie ma żadnych uwag"));
        if (!politykaEDeklaracji(this).notesWindowWhenEmpty) return;
    }
    EDeklaracjaInterfejs okno(this, true);
    for (const QString& u : aUwagi)
        okno.NowyWierszOpisu().DodajOpis(20, u);
    okno.Uruchom();
}

void EDeklaracja::DodajUwage(const QString& uwaga) {
    // Remarks always land on the main declaration, so those raised while building an annex show on
    // the main. Duplicates are dropped before tracing, so each text is traced once.
    QStringList& uwagi = oGlownaEDeklaracja->aUwagi;
    if (uwagi.contains(uwaga)) return;
    suite::trace(uwaga);
    uwagi << uwaga;
}

void EDeklaracja::WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& okno) {
    if (oPodmiot) oPodmiot->WypelnijWierszeIntefejsu(okno);
    if (oPodmiot2) oPodmiot2->WypelnijWierszeIntefejsu(okno);
}

// Remarks are always saved. When the model came from the stored document, neither the model nor
// the annexes are added, so the record is saved again as document-only.
QList<QPair<QString, QString>> EDeklaracja::dodatkowePola() const {
    QList<QPair<QString, QString>> p;
    for (const QString& u : aUwagi)
        p.append({QStringLiteral("aUwagi"), u});
    if (lModelZDokumentu_) return p;
    p.append({QStringLiteral("oModel"), modelDoZapisu(*this)});
    for (const auto& z : aZalaczniki)
        p.append({QStringLiteral("aZalaczniki"), z->Serializuj()});
    return p;
}

void EDeklaracja::ustawDodatkowePole(const QString& nazwa, const QString& wartosc) {
    // Annexes are handled by odtworzPole; names other than these two are ignored. Reading a model
    // sets lModelOdczytany_, which PoDeserializacji checks.
    if (nazwa == QLatin1String("aUwagi"))
        aUwagi << wartosc;
    else if (nazwa == QLatin1String("oModel"))
        lModelOdczytany_ = modelZZapisu(*this, wartosc);
}

void EDeklaracja::odtworzPole(const QString& nazwa, const QString& wartosc, const engine::FormRegistry& registry) {
    if (nazwa != QLatin1String("aZalaczniki")) {
        ustawDodatkowePole(nazwa, wartosc);
        return;
    }
    // Annexes carry annexes; a stored set is outside input, so the nesting is bounded.
    static int glebokosc = 0;
    if (glebokosc >= 4) return;
    ++glebokosc;
    std::unique_ptr<EDeklaracja> z = modelEDeklaracji(engine::EDeklaracja::DeserializujMemo(wartosc, registry));
    --glebokosc;
    if (z) aZalaczniki.push_back(std::move(z));
}

// Both StworzNaglowek and odtworzNaglowek create their header through this one factory.
std::unique_ptr<EDeklaracjaNaglowek> EDeklaracja::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowek>();
}

void EDeklaracja::StworzNaglowek() {
    if (oNaglowek) return;
    oNaglowek = nowyNaglowek();
    oNaglowek->Stworz();
}

EDeklaracja* modelEDeklaracji(engine::EDeklaracja* e) {
    // Returns null for an engine declaration of any other type.
    return dynamic_cast<EDeklaracja*>(e);
}

const EDeklaracja* modelEDeklaracji(const engine::EDeklaracja* e) {
    return dynamic_cast<const EDeklaracja*>(e);
}

std::unique_ptr<EDeklaracja> modelEDeklaracji(std::unique_ptr<engine::EDeklaracja> e) {
    // Ownership is released only after the type check passes; on a mismatch the object is
    // destroyed along with e when the function returns.
    if (!modelEDeklaracji(e.get())) return nullptr;
    return std::unique_ptr<EDeklaracja>(static_cast<EDeklaracja*>(e.release()));
}

// --- the document ---------------------------------------------------------------------------

Element EDeklaracja::StworzXML(Element) {
    // Each call discards the previous document. The argument is ignored and the root is always a
    // new "Deklaracja", its children added in this fixed order.
    oXMLDocument = std::make_unique<suite::xml::Document>();
    oXMLDeklaracja = oXMLDocument->rootNode().addChild(QStringLiteral("Deklaracja"));
    if (oNaglowek) oNaglowek->StworzXML(oXMLDeklaracja);
    if (oPodmiot) oPodmiot->StworzXML(oXMLDeklaracja);
    if (oPodmiot2) oPodmiot2->StworzXML(oXMLDeklaracja);
    StworzPoPodmiocieXML(oXMLDeklaracja);
    DodajPozycjeXML(oXMLDeklaracja);
    DodajOswiadczeniaIPouczeniaXML();
    DodajZalacznikiXML(oXMLDeklaracja);
    return oXMLDeklaracja;
}

// Empty hook run between the subjects and the positions.
void EDeklaracja::StworzPoPodmiocieXML(Element) {}

Element EDeklaracja::DodajPozycjeXML(Element oDeklaracja) {
    Element p = oDeklaracja.addChild(QStringLiteral("PozycjeSzczegolowe"));
    // Writes whatever list aPozycje points at now; that is aPozycjeGlowne only when every push has
    // been popped.
    for (auto& poz : *aPozycje)
        poz->StworzXML(p);
    return p;
}

void EDeklaracja::DodajOswiadczeniaIPouczeniaXML() {
    // A list gives numbered elements ("Pouczenia1", "Pouczenia2", …); a single string is added
    // only when it is not empty.
    auto teksty = [this](const std::variant<QString, QStringList>& t, const QString& nazwa) {
        if (const QStringList* l = std::get_if<QStringList>(&t)) {
            for (qsizetype i = 0; i < l->size(); ++i)
                oXMLDeklaracja.addChild(nazwa + QString::number(i + 1), l->at(i));
        } else if (!std::get<QString>(t).isEmpty()) {
            oXMLDeklaracja.addChild(nazwa, std::get<QString>(t));
        }
    };
    // The flag puts the statement either before both instruction texts or after them; an empty
    // statement is never written.
    if (lNajpierwOswiadczeniePotemPouczenie && !cOswiadczenie.isEmpty())
        oXMLDeklaracja.addChild(QStringLiteral("Oswiadczenie"), cOswiadczenie);
    teksty(cPouczenia, QStringLiteral("Pouczenia"));
    teksty(cPouczenie, QStringLiteral("Pouczenie"));
    if (!lNajpierwOswiadczeniePotemPouczenie && !cOswiadczenie.isEmpty())
        oXMLDeklaracja.addChild(QStringLiteral("Oswiadczenie"), cOswiadczenie);
}

Element EDeklaracja::DodajZalacznikiXML(Element oDeklaracja) {
    // With no annexes no "Zalaczniki" element is made and a null element is returned.
    if (aZalaczniki.empty()) return {};
    Element z = oDeklaracja.addChild(QStringLiteral("Zalaczniki"));
    for (auto& a : aZalaczniki)
        a->StworzXML(z);
    return z;
}

EDeklaracja& EDeklaracja::ZapiszDoPliku() {
    if (!oXMLDocument) return *this;
    // Declining to overwrite asks for a name again, and a cancelled dialog returns an empty name
    // that ends the loop. A write error is reported once, without a retry.
    while (true) {
        QString plik = suite::dialogs().saveFileName(QStringLiteral("Zapis e-deklaracji"), PobierzKodNazwe(),
                                                     QStringLiteral("xml"), {QStringLiteral("Plik XML (*.xml)")});
        if (plik.isEmpty()) return *this;
        plik = xmlZamiastZestawienia(plik);
        if (QFileInfo::exists(plik) && !suite::PYTANIE(QStringLiteral("Taki plik już istnieje, nadpisać?"))) continue;
        QString blad;
        const QByteArray tresc = oXMLDocument->save(&blad);
        // An empty result from save counts as a failure, just like a failed write.
        if (tresc.isEmpty() || !zapiszDlaWlasciciela(plik, tresc, &blad))
            suite::NIEPOWODZENIE(QStringLiteral("Nie udało się zapisać pliku ") + plik + QStringLiteral(": ") + blad);
        return *this;
    }
}

bool EDeklaracja::SprawdzSchemat(bool lBezKomunikatow, QString* cKomunikat) {
    QString komunikat;
    const QString kod = PobierzTyp();
    // The message goes to the caller when one was asked for. It is shown to the user unless
    // lBezKomunikatow is set: as an error on failure, as a notice otherwise.
    auto koniec = [&](bool wynik, bool blad) {
        if (cKomunikat) *cKomunikat = komunikat;
        if (!lBezKomunikatow) {
            if (blad)
                suite::NIEPOWODZENIE(komunikat);
            else
                suite::POWIADOMIENIE(komunikat);
        }
        return wynik;
    };
    const QDir katalog(KatalogSchematow());
    QString wzor = kod;
    wzor.remove(u' ');
    // Schema files must be named after the code with its spaces removed, then "(": code "PIT 37"
    // matches "PIT37(…).xsd".
    const QStringList pliki = katalog.entryList({wzor + QStringLiteral("(*.xsd")}, QDir::Files, QDir::Name);
    if (pliki.isEmpty()) {
        komunikat = QStringLiteral("Brak zdefiniowanej struktury dokumentu XML dla typu dokumentu o kodzie ") + kod;
        return koniec(false, true);
    }
    // The header's variant decides which of several matching schemas is used.
    const QString plik = wybierzSchemat(pliki, oNaglowek ? oNaglowek->cWariantFormularza : QString());
    const QString sciezka = katalog.filePath(plik);
    if (!QFileInfo::exists(sciezka)) {
        komunikat = QStringLiteral("Brak pliku \"") + sciezka +
                    QStringLiteral("\" struktury dokumentu XML dla typu dokumentu o kodzie ") + kod;
        return koniec(false, true);
    }
    // The catalog file from the same folder is registered before validating.
    suite::xml::useCatalog(katalog.filePath(QStringLiteral("catalog.xml")));
    // Without a document, validation fails outright.
    bool ok = oXMLDocument && oXMLDocument->validate(sciezka);
    // The return's schema skips its annexes' contents: each annex, as the document carries it,
    // is checked against its own schema, and what fails is named under the annex.
    QStringList bledyZalacznikow;
    const suite::xml::Element zalaczniki =
        oXMLDocument ? oXMLDocument->documentElement().firstChild(QStringLiteral("Zalaczniki")) : suite::xml::Element();
    const QList<suite::xml::Element> elementy = zalaczniki.children();
    for (qsizetype i = 0; i < elementy.size(); ++i) {
        const suite::xml::Element& z = elementy[i];
        // Annex names come from the model only when the element count matches aZalaczniki; then
        // they are paired by position, otherwise the element's local name is used.
        const QString nazwa = elementy.size() == qsizetype(aZalaczniki.size()) ? aZalaczniki[std::size_t(i)]->PobierzKodNazwe()
                                                                               : z.localName();
        // An annex's schema is found by namespace, not by file name, and no variant is preferred,
        // so the highest variant and version win.
        const QStringList schematy = schematyPrzestrzeni(katalog, z.namespaceUri());
        QStringList bledy;
        QString schemat;
        if (schematy.isEmpty()) {
            bledy << QStringLiteral("Brak zdefiniowanej struktury dokumentu XML dla załącznika.");
        } else {
            schemat = wybierzSchemat(schematy, QString());
            QString blad;
            // The annex is copied into a document of its own so it can be validated against its
            // own schema.
            const std::unique_ptr<suite::xml::Document> kopia = suite::xml::Document::copyOf(z, &blad);
            QStringList komunikaty;
            if (!kopia) bledy << blad;
            else if (!kopia->validate(katalog.filePath(schemat), &komunikaty))
                bledy = komunikaty.isEmpty() ? QStringList{QStringLiteral("Struktura załącznika nie jest prawidłowa.")}
                                             : komunikaty;
        }
        if (bledy.isEmpty()) continue;
        QString opis = QStringLiteral("Załącznik ") + nazwa;
        if (!schemat.isEmpty()) opis += QLatin1Char(' ') + schemat;
        bledyZalacznikow << opis + QStringLiteral(":\r\n") + bledy.join(QStringLiteral("\r\n"));
    }
    // The overall result needs both the main document and every annex to be valid.
    ok = ok && bledyZalacznikow.isEmpty();
    komunikat = ok ? QStringLiteral("Struktura pliku XML jest prawidłowa \r\n\r\n") + plik
                   : QStringLiteral("Struktura pliku XML nie jest prawidłowa");
    if (!bledyZalacznikow.isEmpty()) komunikat += QStringLiteral("\r\n\r\n") + bledyZalacznikow.join(QStringLiteral("\r\n\r\n"));
    return koniec(ok, !ok);
}

void EDeklaracja::PoDeserializacji() {
    // Loaded annexes are pointed at this object's main declaration again.
    for (auto& z : aZalaczniki)
        z->oGlownaEDeklaracja = oGlownaEDeklaracja;
    // With a stored model the XML is rebuilt from it and the stored text is not parsed.
    if (lModelOdczytany_) {
        StworzXML();
        return;
    }
    // This flag also makes dodatkowePola leave out the model and the annexes on the next save.
    lModelZDokumentu_ = true;
    oXMLDocument.reset();
    oXMLDeklaracja = {};
    if (!cDokument.isEmpty()) {
        oXMLDocument = suite::xml::Document::parse(cDokument.toUtf8());
        if (oXMLDocument) oXMLDeklaracja = oXMLDocument->documentElement();
    }
    odtworzNaglowek();
    odtworzPodmioty();
}

// A record saved without its model: the subjects' identification and addresses are read back
// from the stored document, so that the preview shows them and signing compares with them.
void EDeklaracja::odtworzPodmioty() {
    // Only natural-person subjects are restored; a slot whose element has no OsobaFizyczna keeps
    // its previous subject.
    if (!oXMLDeklaracja) return;
    const auto tekst = [](const Element& e, const char* nazwa) {
        return e.firstChild(QLatin1String(nazwa)).text();
    };
    for (int i : {1, 2}) {
        const QString nazwa = QStringLiteral("Podmiot%1").arg(i);
        const Element p = oXMLDeklaracja.firstChild(nazwa);
        const Element o = p.firstChild(QStringLiteral("OsobaFizyczna"));
        if (!o) continue;
        auto podmiot = std::make_unique<EDeklaracjaOsobaFizyczna>(nazwa);
        podmiot->cRola = p.attribute(QStringLiteral("rola"));
        podmiot->cPoz = p.attribute(QStringLiteral("poz"));
        auto osoba = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
        osoba->cNIP = tekst(o, "NIP");
        osoba->cPESEL = tekst(o, "PESEL");
        osoba->cImiePierwsze = tekst(o, "ImiePierwsze");
        osoba->cNazwisko = tekst(o, "Nazwisko");
        osoba->cDataUrodzenia = tekst(o, "DataUrodzenia");
        // The document carries the one number in use.
        if (osoba->cNIP.isEmpty() != osoba->cPESEL.isEmpty()) osoba->nWyborNIPPESEL = osoba->cNIP.isEmpty() ? 1 : 0;
        podmiot->oOsoba = std::move(osoba);
        if (const Element a = p.firstChild(QStringLiteral("AdresZamieszkania"))) {
            auto adres = std::make_unique<EDeklaracjaAdres>();
            adres->cRodzajAdresu = a.attribute(QStringLiteral("rodzajAdresu"));
            const Element pol = a.firstChild(QStringLiteral("AdresPol"));
            // A domestic address is preferred; a foreign one gets only the common fields read
            // below, from whichever element was found.
            const Element k = pol ? pol : a.firstChild(QStringLiteral("AdresZagr"));
            if (pol) {
                auto ap = std::make_unique<EDeklaracjaAdresPolski>();
                ap->cWojewodztwo = tekst(k, "Wojewodztwo");
                ap->cPowiat = tekst(k, "Powiat");
                ap->cGmina = tekst(k, "Gmina");
                ap->cPoczta = tekst(k, "Poczta");
                adres->oAdres = std::move(ap);
            } else if (k) {
                adres->oAdres = std::make_unique<EDeklaracjaAdresZagraniczny>();
            }
            if (adres->oAdres) {
                EDeklaracjaAdresKonkretny& ak = *adres->oAdres;
                ak.cKodKraju = tekst(k, "KodKraju");
                ak.cKodPocztowy = tekst(k, "KodPocztowy");
                ak.cMiejscowosc = tekst(k, "Miejscowosc");
                ak.cUlica = tekst(k, "Ulica");
                ak.cNrDomu = tekst(k, "NrDomu");
                ak.cNrLokalu = tekst(k, "NrLokalu");
            }
            podmiot->oAdres = std::move(adres);
        }
        (i == 1 ? oPodmiot : oPodmiot2) = std::move(podmiot);
    }
}

// A record saved without its model: the header is read back from the stored document so
// that the form code names the schema again.
void EDeklaracja::odtworzNaglowek() {
    // An existing header is kept. Without a "Naglowek" element none is made, and PobierzTyp then
    // falls back to its default code.
    if (oNaglowek || !oXMLDeklaracja) return;
    const Element n = oXMLDeklaracja.firstChild(QStringLiteral("Naglowek"));
    if (!n) return;
    std::unique_ptr<EDeklaracjaNaglowek> h = nowyNaglowek();
    if (const Element k = n.firstChild(QStringLiteral("KodFormularza"))) {
        h->oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
        h->oKodFormularza->Stworz(k.text(), k.attribute(QStringLiteral("kodSystemowy")),
                                  k.attribute(QStringLiteral("kodPodatku")),
                                  k.attribute(QStringLiteral("rodzajZobowiazania")),
                                  k.attribute(QStringLiteral("wersjaSchemy")));
    }
    h->cWariantFormularza = n.firstChild(QStringLiteral("WariantFormularza")).text();
    const Element cel = n.firstChild(QStringLiteral("CelZlozenia"));
    h->cCelZlozenia = cel.text();
    h->cCelZlozeniaPoz = cel.attribute(QStringLiteral("poz"));
    // The element's presence alone sets the flag, so the correction suffix in PobierzKodNazwe
    // works for restored records.
    h->lCelZlozeniaWymagany = bool(cel);
    h->cRok = n.firstChild(QStringLiteral("Rok")).text();
    h->cKodUrzedu = n.firstChild(QStringLiteral("KodUrzedu")).text();
    oNaglowek = std::move(h);
}

// --- positions and annexes -----------------------------------------------------------------

EDeklaracja& EDeklaracja::PushPozycje(ListaPozycji& lista) {
    // The list pointers stay valid because each container is owned through a unique_ptr, and
    // moving that pointer does not move the container.
    aStosPozycji.push_back(aPozycje);
    aPozycje = &lista;
    return *this;
}

EDeklaracja& EDeklaracja::PopPozycje() {
    // Unbalanced calls leave the current list as it is.
    if (aStosPozycji.empty()) return *this;
    aPozycje = aStosPozycji.back();
    aStosPozycji.pop_back();
    return *this;
}

EDeklaracjaPozycjaZbiornik& EDeklaracja::DodajZbiornik(const QString& cNazwa, bool lObowiazkowe) {
    auto z = std::make_unique<EDeklaracjaPozycjaZbiornik>(cNazwa, lObowiazkowe);
    EDeklaracjaPozycjaZbiornik& ref = *z;
    // The container joins the current list, then becomes the current list itself. Each
    // DodajZbiornik needs one ZamknijZbiornik to return to the parent.
    aPozycje->push_back(std::move(z));
    PushPozycje(ref.aPozycje);
    return ref;
}

EDeklaracja& EDeklaracja::ZamknijZbiornik() {
    return PopPozycje();
}

EDeklaracja& EDeklaracja::DodajPozycje(const QString& cNazwa, const QString& cWartosc, bool lObowiazkowe) {
    const suite::EDeclPolicy& polityka = politykaEDeklaracji(this);
    // A remark for a blank required value is added only when the policy asks; the warning flag
    // goes to the position either way.
    if (lObowiazkowe && suite::trimBlanks(cWartosc).isEmpty() && polityka.emptyRequiredNote)
        DodajUwage(QStringLiteral("Brak wartości w polu ") + cNazwa);
    aPozycje->push_back(
        std::make_unique<EDeklaracjaPozycja>(cNazwa, cWartosc, lObowiazkowe, polityka.emptyRequiredWarning));
    return *this;
}

EDeklaracja& EDeklaracja::dodajLiczbe(const QString& cNazwa, Decimal n, bool lObowiazkowe, int miejsca) {
    // A zero that is not required still takes its slot, as an empty, non-required position; other
    // values are written with `miejsca` decimals.
    if (!n.isZero() || lObowiazkowe)
        aPozycje->push_back(std::make_unique<EDeklaracjaPozycja>(cNazwa, suite::StrTrim(n, miejsca), lObowiazkowe));
    else
        aPozycje->push_back(std::make_unique<EDeklaracjaPozycja>(cNazwa, QString(), false));
    return *this;
}

EDeklaracja& EDeklaracja::DodajPozycjeNaturalna(const QString& cNazwa, Decimal n, bool lObowiazkowe) {
    return dodajLiczbe(cNazwa, n.isNegative() ? Decimal(0) : n, lObowiazkowe, 0);
}

EDeklaracja& EDeklaracja::DodajPozycjeRok(const QString& cNazwa, Decimal n, bool lObowiazkowe) {
    return dodajLiczbe(cNazwa, n, lObowiazkowe, 0);
}

EDeklaracja& EDeklaracja::DodajPozycjeKwoteC(const QString& cNazwa, Decimal n, bool lObowiazkowe) {
    // Warns when rounding to 0 places differs from rounding to 2, e.g. 10.40 against 10. Either
    // way the value is written with no decimals.
    if ((!n.isZero() || lObowiazkowe) && suite::ZAOKRAGLIJ(n, 0) != suite::ZAOKRAGLIJ(n, 2) &&
        politykaEDeklaracji(this).roundingMessage)
        suite::NIEPOWODZENIE(QStringLiteral("Wartość pola ") + cNazwa + u'=' + suite::StrTrim(n) +
                             QStringLiteral(" jest zaokrąglone do liczby całkowitej. Deklaracja może zawierać błędy."));
    return dodajLiczbe(cNazwa, n, lObowiazkowe, 0);
}

EDeklaracja& EDeklaracja::DodajPozycjeKwoteCNieujemna(const QString& cNazwa, Decimal n, bool lObowiazkowe) {
    return DodajPozycjeKwoteC(cNazwa, n.isNegative() ? Decimal(0) : n, lObowiazkowe);
}

EDeklaracja& EDeklaracja::DodajPozycjeKwote2(const QString& cNazwa, Decimal n, bool lObowiazkowe) {
    return dodajLiczbe(cNazwa, n, lObowiazkowe, 2);
}

EDeklaracja& EDeklaracja::DodajPozycjeKwote2Nieujemna(const QString& cNazwa, Decimal n, bool lObowiazkowe) {
    return dodajLiczbe(cNazwa, n.isNegative() ? Decimal(0) : n, lObowiazkowe, 2);
}

EDeklaracja& EDeklaracja::DodajPozycjeProcent(const QString& cNazwa, Decimal n, bool lObowiazkowe) {
    // Clamped to the range 0 to 100; a percentage keeps 2 decimals and a share keeps 6.
    const Decimal v = n.isNegative() ? Decimal(0) : (n > Decimal(100) ? Decimal(100) : n);
    return dodajLiczbe(cNazwa, v, lObowiazkowe, 2);
}

EDeklaracja& EDeklaracja::DodajPozycjeUdzial(const QString& cNazwa, Decimal n, bool lObowiazkowe) {
    const Decimal v = n.isNegative() ? Decimal(0) : (n > Decimal(100) ? Decimal(100) : n);
    return dodajLiczbe(cNazwa, v, lObowiazkowe, 6);
}

// Adds a position only when n equals a whole number from 1 to najwyzej. For 0, 2.5 or 5 with a
// limit of 4, nothing is added.
EDeklaracja& EDeklaracja::dodajWybor(const QString& cNazwa, Decimal n, int najwyzej) {
    for (int k = 1; k <= najwyzej; ++k)
        if (n == Decimal(k)) {
            aPozycje->push_back(std::make_unique<EDeklaracjaPozycja>(cNazwa, QString::number(k), true));
            break;
        }
    return *this;
}

EDeklaracja& EDeklaracja::DodajPozycjeWybor(const QString& cNazwa, Decimal n) {
    // Any non-zero n becomes "1"; zero adds nothing.
    if (!n.isZero()) aPozycje->push_back(std::make_unique<EDeklaracjaPozycja>(cNazwa, QStringLiteral("1"), true));
    return *this;
}

EDeklaracja& EDeklaracja::DodajPozycjeWybor2(const QString& cNazwa, Decimal n) {
    return dodajWybor(cNazwa, n, 2);
}

EDeklaracja& EDeklaracja::DodajPozycjeWybor3(const QString& cNazwa, Decimal n) {
    return dodajWybor(cNazwa, n, 3);
}

EDeklaracja& EDeklaracja::DodajPozycjeWybor4(const QString& cNazwa, Decimal n) {
    return dodajWybor(cNazwa, n, 4);
}

EDeklaracja& EDeklaracja::DodajPozycjeWyborTakNie(const QString& cNazwa, Decimal n, bool lObowiazkowe) {
    // Only 1 becomes "1"; any other value, including a required 0, is written as "2".
    if (!n.isZero() || lObowiazkowe)
        aPozycje->push_back(std::make_unique<EDeklaracjaPozycja>(
            cNazwa, n == Decimal(1) ? QStringLiteral("1") : QStringLiteral("2"), true));
    return *this;
}

EDeklaracja& EDeklaracja::DodajZalacznik(std::unique_ptr<EDeklaracja> oZalacznik) {
    // The annex adopts the main declaration before it is built, so its remarks and policy come
    // from the main. Its XML is made before it is stored.
    oZalacznik->oGlownaEDeklaracja = oGlownaEDeklaracja;
    oZalacznik->Stworz();
    oZalacznik->StworzXML();
    aZalaczniki.push_back(std::move(oZalacznik));
    return *this;
}

} // namespace edeclaration
