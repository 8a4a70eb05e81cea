/*
 * Builds the signature with authorisation data and stores it on an e-declaration. It checks the
 * signer's identifier and amount, then appends a podp:DaneAutoryzujace element under the
 * document's "Deklaracja" root and saves the result Base64-encoded in the e-declaration's sending
 * state. PodpiszDanymi runs the state check moznaPodpisac first and, only when that passes,
 * zapiszPodpisDanymi, which calls dokumentZDanymi and reports the outcome through the suite
 * dialogs. Before signing, a caller can use osobaZFormularza and zgodneZFormularzem to compare the
 * entered data with the natural person named in the form.
 */
#include "edeclaration/sending/PodpisDanymi.h"

#include "edeclaration/EDeklaracja.h"
#include "forms/engine/data/EDeklaracja.h"
#include "suite/Dialogs.h"
#include "suite/xml/Xml.h"

namespace sending {

namespace {

// Formats an amount in grosze as złote with two decimals: 123456 gives "1234.56" and 5 gives
// "0.05". Negative amounts are refused before this is called, so the signed behaviour of / and %
// never matters here.
QString kwotaTekst(qint64 grosze) {
    return QStringLiteral("%1.%2").arg(grosze / 100).arg(grosze % 100, 2, 10, QLatin1Char('0'));
}

// Removes every dash and space, then trims any other outer whitespace, so "123-456 78 90" becomes
// "1234567890". The same form is used both for the written NIP and for comparing it with the
// form's.
QString bezKresek(const QString& nip) {
    QString t = nip;
    t.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    return t.trimmed();
}

} // namespace

// Prefers the short name and falls back to the full name only when the short one is empty.
QString nazwaWKomunikatach(const engine::EDeklaracja& e) {
    return (e.cNazwa.isEmpty() ? e.cNazwaPelna : e.cNazwa).trimmed();
}

QByteArray dokumentZDanymi(const QString& dokument, const DaneAutoryzujace& dane, int rokKwoty,
                           QString* blad) {
    const QString nip = bezKresek(dane.cNIP);
    const QString pesel = dane.cPESEL.trimmed();
    // By default the choice follows whether a NIP was entered. An explicit nWyborNIPPESEL
    // overrides it: 0 means NIP and any other value means PESEL, even when that identifier is
    // empty, which then fails just below.
    bool zNIP = !nip.isEmpty();
    if (dane.nWyborNIPPESEL) zNIP = *dane.nWyborNIPPESEL == 0;
    const QString identyfikator = zNIP ? nip : pesel;
    // Empty values would be sent as empty or 0.00 data and refused by the gateway later.
    if (identyfikator.isEmpty()) {
        *blad = zNIP ? QStringLiteral("Podaj NIP osoby podpisującej e-deklarację.")
                     : QStringLiteral("Podaj PESEL osoby podpisującej e-deklarację.");
        return {};
    }
    // An unset amount is refused, but 0 passes and is written as "0.00". rokKwoty is used only in
    // this message.
    if (!dane.nKwotaGrosze) {
        *blad = QStringLiteral("Podaj kwotę przychodu wykazaną w zeznaniu za rok %1.").arg(rokKwoty);
        return {};
    }
    if (*dane.nKwotaGrosze < 0) {
        *blad = QStringLiteral("Kwota przychodu nie może być ujemna.");
        return {};
    }
    // A parse failure, a missing root and a root with another local name all give the same
    // message. Only the local name is compared, so the root's prefix does not matter.
    auto doc = suite::xml::Document::parse(dokument.toUtf8());
    suite::xml::Element korzen = doc ? doc->documentElement() : suite::xml::Element();
    if (!korzen || korzen.localName() != QLatin1String("Deklaracja")) {
        *blad = QStringLiteral("Błąd w czasie podpisywania.");
        return {};
    }
    // The element goes after the root's existing children and declares the podp prefix on itself.
    // Its children follow in the order identifier, first name, surname, birth date, amount. Names
    // and date are written trimmed but unchecked, so empty ones become empty elements.
    suite::xml::Element d = korzen.addChild(QStringLiteral("podp:DaneAutoryzujace"));
    d.setAttribute(QStringLiteral("xmlns:podp"), QString::fromLatin1(kNamespacePodp));
    d.addChild(zNIP ? QStringLiteral("podp:NIP") : QStringLiteral("podp:PESEL"), identyfikator);
    d.addChild(QStringLiteral("podp:ImiePierwsze"), dane.cImiePierwsze.trimmed());
    d.addChild(QStringLiteral("podp:Nazwisko"), dane.cNazwisko.trimmed());
    d.addChild(QStringLiteral("podp:DataUrodzenia"), dane.cDataUrodzenia.trimmed());
    d.addChild(QStringLiteral("podp:Kwota"), kwotaTekst(*dane.nKwotaGrosze));
    QString bladZapisu;
    QByteArray wynik = doc->save(&bladZapisu);
    // An empty serialisation is the only failure checked after saving, and it gets the generic
    // message.
    if (wynik.isEmpty()) *blad = QStringLiteral("Błąd w czasie podpisywania.");
    return wynik;
}

// Only the Zbudowana and Podpisana statuses allow signing. Zbudowana returns true without asking;
// for Podpisana the user's answer decides, through the short-circuit of ||.
bool moznaPodpisac(const engine::EDeklaracja& e) {
    const QString nazwa = nazwaWKomunikatach(e);
    const engine::EDeklaracjaWysylka& s = e.oWysylka;
    if (s.nStatus != engine::EDeklaracjaWysylka::Zbudowana &&
        s.nStatus != engine::EDeklaracjaWysylka::Podpisana) {
        suite::NIEPOWODZENIE(QStringLiteral("Nie można podpisać wysłanej e-deklaracji %1.").arg(nazwa));
        return false;
    }
    return s.nStatus != engine::EDeklaracjaWysylka::Podpisana ||
           suite::PYTANIE(
               QStringLiteral("Czy na pewno chcesz ponownie podpisać e-deklarację %1?").arg(nazwa));
}

bool PodpiszDanymi(engine::EDeklaracja& e, const DaneAutoryzujace& dane, int rokKwoty) {
    // The short-circuit keeps the document from being built when the state check or the question
    // refuses.
    return moznaPodpisac(e) && zapiszPodpisDanymi(e, dane, rokKwoty);
}

// Does not look at nStatus itself, so callers must already have checked the state. On failure the
// sending state is left untouched and the reason follows the name after two carriage returns.
bool zapiszPodpisDanymi(engine::EDeklaracja& e, const DaneAutoryzujace& dane, int rokKwoty) {
    const QString nazwa = nazwaWKomunikatach(e);
    engine::EDeklaracjaWysylka& s = e.oWysylka;
    QString blad;
    const QByteArray podpisany = dokumentZDanymi(e.cDokument, dane, rokKwoty, &blad);
    if (podpisany.isEmpty()) {
        suite::NIEPOWODZENIE(
            QStringLiteral("Nie udało się podpisać E-Deklaracji %1.\r\r%2").arg(nazwa, blad));
        return false;
    }
    // The UTF-8 document is stored as Base64 text, tagged with the DaneAutoryzujace signature
    // type.
    s.ustawPodpis(engine::EDeklaracjaWysylka::DaneAutoryzujace, QString::fromLatin1(podpisany.toBase64()));
    suite::POWIADOMIENIE(QStringLiteral("Podpisano e-deklarację %1.").arg(nazwa));
    return true;
}

// Null when there is no model, no subject, no person, or the subject's class name is not
// "EDeklaracjaOsobaFizyczna". The dynamic_cast also gives null when the person object is of
// another type.
const edeclaration::EDeklaracjaIdentyfikatorOsobyFizycznej* osobaZFormularza(const engine::EDeklaracja& e) {
    const auto* model = edeclaration::modelEDeklaracji(&e);
    if (!model || !model->oPodmiot ||
        model->oPodmiot->className() != QLatin1String("EDeklaracjaOsobaFizyczna") || !model->oPodmiot->oOsoba)
        return nullptr;
    return dynamic_cast<const edeclaration::EDeklaracjaIdentyfikatorOsobyFizycznej*>(
        model->oPodmiot->oOsoba.get());
}

bool zgodneZFormularzem(const edeclaration::EDeklaracjaIdentyfikatorOsobyFizycznej& osoba,
                        const DaneAutoryzujace& dane) {
    // The form's date read back the way the entered one was written.
    const QDate data = QDate::fromString(osoba.cDataUrodzenia.trimmed(), QStringLiteral("yyyy-MM-dd"));
    // An empty or unparseable form date becomes an empty string, so it matches only an empty
    // entered date.
    const QString dataFormularza = data.isValid() ? data.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    // NIP and PESEL count as different only when both sides are non-empty, so a missing identifier
    // is never reported. Date, first name and surname are compared after trimming,
    // case-sensitively, so an empty value on one side counts as a difference.
    const struct {
        bool rozne;
        const char* zdanie;
    } porownania[] = {
        {!osoba.cNIP.trimmed().isEmpty() && !bezKresek(dane.cNIP).isEmpty() &&
             bezKresek(osoba.cNIP) != bezKresek(dane.cNIP),
         "NIP użyty do podpisu nie jest taki sam, jak wprowadzony do formularza."},
        {!osoba.cPESEL.trimmed().isEmpty() && !dane.cPESEL.trimmed().isEmpty() &&
             osoba.cPESEL.trimmed() != dane.cPESEL.trimmed(),
         "PESEL użyty do podpisu nie jest taki sam, jak wprowadzony do formularza."},
        {dane.cDataUrodzenia.trimmed() != dataFormularza,
         "Data urodzenia użyta do podpisu nie jest taka sama, jak wprowadzona do formularza."},
        {dane.cImiePierwsze.trimmed() != osoba.cImiePierwsze.trimmed(),
         "Imię użyte do podpisu nie jest takie samo, jak wprowadzone do formularza."},
        {dane.cNazwisko.trimmed() != osoba.cNazwisko.trimmed(),
         "Nazwisko użyte do podpisu nie jest takie samo, jak wprowadzone do formularza."},
    };
    // Differences are asked in table order. The first "no" returns false without asking about the
    // rest.
    for (const auto& p : porownania) {
        if (!p.rozne) continue;
        if (!suite::PYTANIE(
                QString::fromUtf8(p.zdanie) +
                QStringLiteral("\r\rPoproszę poprawić dane w danych do podpisu lub w formularzu i ponownie "
                               "utworzyć E-Deklarację.\r\rE-Deklaracja może nie być prawidłowo przetworzona."
                               "\r\rCzy chcesz mimo tego ostrzeżenia kontynuować?")))
            return false;
    }
    return true;
}

} // namespace sending
