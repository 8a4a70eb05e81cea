/*
 * Runs the send window's gateway actions on the declaration the caller selects. wyslij posts the
 * signed document and sprawdz requests its receipt. The other actions reset the send state, set a
 * reference number or print. Each action gets the declaration through k_.wybrana, checks its
 * nStatus, asks before acting, and writes the gateway's status, description, reference and receipt
 * into oWysylka. Gateway settings are read again for every request. stanPoWyslaniu and
 * stanPoZadaniu turn the numeric gateway status into the next nStatus. Each time the reference
 * changes, uzupelnijNumer passes the declaration to the open set.
 */
#include "edeclaration/gateway/Wysylka.h"

#include "edeclaration/gateway/Upo.h"
#include "edeclaration/gateway/Wydruki.h"
#include "forms/engine/data/EDeklaracja.h"
#include "suite/Dialogs.h"
#include "suite/LogFile.h"
#include "suite/Settings.h"
#include "suite/net/KlientBramki.h"

#include <QDateTime>

namespace gateway {

namespace {

// Two carriage returns make a blank line between the paragraphs of a message.
const QString kPustaLinia = QStringLiteral("\r\r");
// Used when the settings leave the production address empty.
const QString kAdresProdukcyjny = QStringLiteral("https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty");
const QString kAdresTestowy = QStringLiteral("https://test-bramka.edeklaracje.gov.pl/uslugi/dokumenty");

QString nazwa(const engine::EDeklaracja& e) { return e.cNazwa.trimmed(); }
QString teraz() { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")); }

// A missing, non-numeric, zero or negative value gives the default. For example, "0" and "abc"
// both keep domyslna.
int liczba(const suite::Settings& s, const char* klucz, int domyslna) {
    bool ok = false;
    const int n = s.get(u"Bramka", QString::fromLatin1(klucz)).trimmed().toInt(&ok);
    return ok && n > 0 ? n : domyslna;
}

// The state a send leaves: taken and waiting for its receipt when the gateway numbered it
// (the receipt request tells what became of it), ready to be sent again when it did not, or an
// error the gateway found in the document.
int stanPoWyslaniu(int status, bool numer) {
    // Statuses 100–102 and 200–399 count as taken. With a reference number the result is Wyslana;
    // without one it falls back to Podpisana. Any other status, for example 400, gives Blad.
    if ((status >= 100 && status <= 102) || (status >= 200 && status < 400))
        return numer ? engine::EDeklaracjaWysylka::Wyslana : engine::EDeklaracjaWysylka::Podpisana;
    return engine::EDeklaracjaWysylka::Blad;
}

// Examples: 200 gives Zatwierdzona, 301 and 102 give Wyslana, 101 gives Podpisana, and 100 and 400
// give Blad.
int stanPoZadaniu(int status) {
    if (status >= 200 && status < 300) return engine::EDeklaracjaWysylka::Zatwierdzona;
    if ((status >= 300 && status < 400) || status == 102) return engine::EDeklaracjaWysylka::Wyslana;
    if (status == 101) return engine::EDeklaracjaWysylka::Podpisana;
    return engine::EDeklaracjaWysylka::Blad;
}

// A new client for each request, built from the settings' timeouts and CA file and pointed at the
// chosen address.
suite::net::KlientBramki klient(const UstawieniaBramki& u, const QString& adres) {
    suite::net::KlientBramki k({u.limitPolaczeniaMs, u.limitCalkowityMs, u.plikCA});
    k.URL = adres;
    return k;
}

const QString kBladKlienta = QStringLiteral(
    "Sprawdź czy masz zainstalowany .NET Framework 3.5 i/lub skontaktuj się z nami.");

} // namespace

// Empty addresses fall back to the built-in ones. Invalid limits keep the struct's defaults. An
// empty CA path is kept as it is.
UstawieniaBramki UstawieniaBramki::wczytaj() {
    const suite::Settings s = suite::Settings::ini(QStringLiteral("Bramka"));
    UstawieniaBramki u;
    u.adresProdukcyjny = s.get(u"Bramka", u"AdresProdukcyjny").trimmed();
    if (u.adresProdukcyjny.isEmpty()) u.adresProdukcyjny = kAdresProdukcyjny;
    u.adresTestowy = s.get(u"Bramka", u"AdresTestowy").trimmed();
    if (u.adresTestowy.isEmpty()) u.adresTestowy = kAdresTestowy;
    u.limitPolaczeniaMs = liczba(s, "LimitPolaczeniaMs", u.limitPolaczeniaMs);
    u.limitCalkowityMs = liczba(s, "LimitCalkowityMs", u.limitCalkowityMs);
    u.plikCA = s.get(u"Bramka", u"PlikCA").trimmed();
    return u;
}

// Does nothing when there is no open set.
void Wysylka::uzupelnijNumer(engine::EDeklaracja& e) {
    if (k_.zestawienie) e.UzupelnijNumerReferencyjny(*k_.zestawienie);
}

void Wysylka::wyslij(QWidget* rodzic) {
    engine::EDeklaracja* e = k_.wybrana ? k_.wybrana() : nullptr;
    if (!e) return;
    const QString n = nazwa(*e);
    engine::EDeklaracjaWysylka& w = e->oWysylka;
    // Together with the next check, only a state from Podpisana up to but not including Wyslana
    // can be sent.
    if (w.nStatus >= engine::EDeklaracjaWysylka::Wyslana) {
        suite::NIEPOWODZENIE(QStringLiteral("E-deklaracja ") + n + QStringLiteral(" została już wysłana."));
        return;
    }
    if (w.nStatus < engine::EDeklaracjaWysylka::Podpisana) {
        suite::NIEPOWODZENIE(QStringLiteral("E-deklaracja ") + n + QStringLiteral(" nie została jeszcze podpisana."));
        return;
    }
    // An empty address ends the action with no message.
    const QString adres = UstalAdresWysylki(rodzic);
    if (adres.isEmpty()) return;
    // Any address containing "test" gets the test-environment warning instead of the final-send
    // warning.
    const QString pytanie =
        adres.contains(QLatin1String("test"))
            ? QStringLiteral("Chcesz wysłać E-Deklarację ") + n +
                  QStringLiteral(" do środowiska testowego systemu E-Deklaracji.") + kPustaLinia +
                  QStringLiteral("Wysyłka ta nie ma żadnych konsekwencji prawnych.") + kPustaLinia +
                  QStringLiteral("Jeśli zdecydujesz się na wysłanie do systemu E-Deklaracji po wysłaniu do środowiska "
                                 "testowego, zmień stan wysyłki i wybierz odpowiedni adres.")
            : QStringLiteral("Chcesz wysłać E-Deklarację ") + n + QStringLiteral(" na adres systemu E-Deklaracji.") +
                  kPustaLinia + QStringLiteral("W przypadku potwierdzenia, ponowna wysyłka może nie być możliwa.") +
                  kPustaLinia + QStringLiteral("Czy jesteś pewien, że chcesz wysłać teraz?");
    if (!suite::PYTANIE(pytanie)) return;

    // The log names the attempt before the document goes out; it never names the person.
    suite::LogFile log(k_.katalogProgramu + QStringLiteral("/Raporty/sendkitRef.log"));
    log.writeText(QStringLiteral("wysylam ") + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + u' ' +
                  teraz() + QStringLiteral(" :: ") + e->cNazwaPelna);
    log.writeText(QStringLiteral("  na adres ") + adres);

    const QString nieWyslano = QStringLiteral("Nie udało się wysłać e-deklaracji ") + n + u'.' + kPustaLinia;
    // Settings are read again here, so changes to them apply to the next send.
    suite::net::KlientBramki k = klient(UstawieniaBramki::wczytaj(), adres);
    bool ok = false;
    try {
        const int typ = w.nTypPodpisu;
        // The second argument is true for both data-authorised signature types, native and
        // imported.
        ok = k.SendDocument(w.cPodpisanaB64, typ == engine::EDeklaracjaWysylka::DaneAutoryzujace ||
                                                 typ == engine::EDeklaracjaWysylka::ImportDaneAutoryzujace);
    } catch (const std::exception&) {
        // A thrown client error is logged like a refusal, but it shows restart advice instead of
        // k.Error.
        log.writeText(QStringLiteral("  nie wyslano"));
        suite::NIEPOWODZENIE(nieWyslano +
                             QStringLiteral("Spróbuj ponownie uruchomić program i ponownie wysłać e-deklarację.") +
                             kPustaLinia + kBladKlienta);
        return;
    }
    if (!ok) {
        log.writeText(QStringLiteral("  nie wyslano"));
        suite::NIEPOWODZENIE(nieWyslano + k.Error);
        return;
    }
    log.writeText(QStringLiteral("  status ") + QString::number(k.Status) + QStringLiteral(", nr ref. ") + k.RefID);

    // For example, status 200 without a RefID gives Podpisana.
    const int nowy = stanPoWyslaniu(k.Status, !k.RefID.isEmpty());
    if (nowy == engine::EDeklaracjaWysylka::Podpisana) {
        // Not taken: the document stays ready to be sent again.
        w.nGS_Status = k.Status;
        w.cGS_Opis = k.Opis;
        // Statuses 100 and 101 show the gateway's own description. Every other status here shows
        // the note about the missing reference number.
        suite::NIEPOWODZENIE(nieWyslano + (k.Status == 100 || k.Status == 101
                                               ? k.Opis
                                               : QStringLiteral("Bramka nie nadała numeru referencyjnego.")));
        return;
    }
    // A Blad outcome also records the time, address, reference and description, so the declaration
    // keeps the error.
    w.nStatus = nowy;
    w.dDataWysylki = QDate::currentDate();
    w.cCzasWysylki = teraz();
    w.cGS_URL = k.URL;
    w.cGS_RefID = k.RefID;
    // Runs after cGS_RefID is set, so the set receives the new number.
    uzupelnijNumer(*e);
    w.nGS_Status = k.Status;
    w.cGS_Opis = k.Opis;
    if (nowy == engine::EDeklaracjaWysylka::Blad) {
        suite::NIEPOWODZENIE(QStringLiteral("Błąd w czasie przetwarzania e-deklaracji ") + n + u'.' + kPustaLinia + k.Opis);
        return;
    }
    const QString wyslano = QStringLiteral("Wysłano e-deklarację ") + n + u'.' + kPustaLinia;
    // Saving runs only if the user confirms and the caller supplied a save hook.
    if (suite::PYTANIE(wyslano + QStringLiteral("Czy chcesz zapisać zestawienie teraz?") + kPustaLinia +
                       QStringLiteral("Zapisanie zestawienia jest zalecane dla zachowania numeru referencyjnego.")) &&
        k_.zapiszZestawienie)
        k_.zapiszZestawienie();
    // Confirming goes straight into the receipt request for the same declaration.
    if (suite::PYTANIE(wyslano + QStringLiteral("Czy chcesz wysłać żądanie potwierdzenia teraz?"))) sprawdz(rodzic);
}

void Wysylka::sprawdz(QWidget* rodzic) {
    engine::EDeklaracja* e = k_.wybrana ? k_.wybrana() : nullptr;
    if (!e) return;
    const QString n = nazwa(*e);
    engine::EDeklaracjaWysylka& w = e->oWysylka;
    // Refused only when the state is past Wyslana and a receipt is stored. A later state with no
    // receipt may still ask again.
    if (w.nStatus > engine::EDeklaracjaWysylka::Wyslana && !w.cGS_UPO.trimmed().isEmpty()) {
        suite::NIEPOWODZENIE(QStringLiteral("E-deklaracja ") + n + QStringLiteral(" została już przetworzona."));
        return;
    }
    if (w.nStatus < engine::EDeklaracjaWysylka::Wyslana) {
        suite::NIEPOWODZENIE(QStringLiteral("E-deklaracja ") + n + QStringLiteral(" nie została jeszcze wysłana."));
        return;
    }
    // Reuses the address the send used. Only an empty stored address asks for one.
    QString adres = w.cGS_URL.trimmed();
    if (adres.isEmpty()) adres = UstalAdresWysylki(rodzic);
    if (adres.isEmpty()) {
        suite::NIEPOWODZENIE(QStringLiteral("Nie wysłano żądania potwierdzenia dla e-deklaracji ") + n + u'.' +
                             kPustaLinia + QStringLiteral("Nie wybrano adresu bramki."));
        return;
    }
    suite::net::KlientBramki k = klient(UstawieniaBramki::wczytaj(), adres);
    bool ok = false;
    try {
        ok = k.RequestUpo(w.cGS_RefID);
    } catch (const std::exception&) {
        suite::NIEPOWODZENIE(
            QStringLiteral("Nie udało się zażądać potwierdzenia dla e-deklaracji ") + n + u'.' + kPustaLinia +
            QStringLiteral("Spróbuj ponownie uruchomić program i ponownie zażądać potwierdzenia dla e-deklarację.") +
            kPustaLinia + kBladKlienta);
        return;
    }
    if (!ok) {
        suite::NIEPOWODZENIE(QStringLiteral("Niepowodzenie podczas żądania potwierdzenia dla e-deklaracji ") + n + u'.' +
                             kPustaLinia + QStringLiteral("Błąd w czasie komunikacji.") + kPustaLinia + k.Error);
        return;
    }
    const int nowy = stanPoZadaniu(k.Status);
    if (nowy == engine::EDeklaracjaWysylka::Zatwierdzona) {
        // Confirmed only by a receipt that reads and names this document.
        const Upo upo = czytajUpo(k.UPO);
        // A missing NumerReferencyjny reads as empty, which is refused below.
        const QString numer = upo.pole(QStringLiteral("NumerReferencyjny")).trimmed();
        const QString nieZmieniono = QStringLiteral("Potwierdzenie (UPO) e-deklaracji ") + n +
                                     QStringLiteral(" nie zostało przyjęte, stan wysyłki nie został zmieniony.") +
                                     kPustaLinia;
        // Any refusal returns before the write-back, so state, status, description and receipt
        // stay as they were.
        if (!upo.potwierdzenie || numer.isEmpty()) {
            suite::NIEPOWODZENIE(nieZmieniono + (upo.potwierdzenie ? QStringLiteral("Potwierdzenie nie zawiera numeru "
                                                                                    "referencyjnego.")
                                                                   : upo.blad));
            return;
        }
        // Surrounding spaces are trimmed on both sides before the comparison.
        if (numer != w.cGS_RefID.trimmed()) {
            if (!suite::PYTANIE(QStringLiteral("Numer referencyjny z UPO różni się od wprowadzonego, najprawdopodobniej "
                                               "przesłany został duplikat.") +
                                kPustaLinia +
                                QStringLiteral("Czy chcesz zmienić numer referencyjny na oryginalnej e-deklaracji?"))) {
                suite::NIEPOWODZENIE(nieZmieniono + QStringLiteral("Potwierdzenie dotyczy numeru referencyjnego ") +
                                     numer + u'.');
                return;
            }
            // Accepting replaces the stored reference with the receipt's number and updates the
            // set.
            w.cGS_RefID = numer;
            uzupelnijNumer(*e);
        }
    }
    // Every outcome that gets this far records its state, status and description. For example,
    // status 400 stores Blad while keeping any earlier receipt.
    w.nStatus = nowy;
    w.nGS_Status = k.Status;
    w.cGS_Opis = k.Opis;
    // A receipt once stored is kept: only a checked one replaces it.
    if (nowy == engine::EDeklaracjaWysylka::Zatwierdzona) w.cGS_UPO = k.UPO;

    switch (nowy) {
    case engine::EDeklaracjaWysylka::Zatwierdzona:
        suite::POWIADOMIENIE(QStringLiteral("E-deklaracja ") + n + QStringLiteral(" została przetworzona poprawnie."));
        break;
    case engine::EDeklaracjaWysylka::Blad:
        suite::NIEPOWODZENIE(QStringLiteral("Błąd w czasie przetwarzania e-deklaracji ") + n + u'.' + kPustaLinia + k.Opis);
        break;
    case engine::EDeklaracjaWysylka::Wyslana:
        suite::POWIADOMIENIE(
            (k.Status == 102 ? QStringLiteral("Spróbuj ponownie wysłać żądanie potwierdzenia dla e-deklaracji ") + n + u'.'
                             : QStringLiteral("E-deklaracja ") + n + QStringLiteral(" jest w trakcie przetwarzania.")) +
            kPustaLinia + k.Opis);
        break;
    default:
        // Reached for Podpisana (status 101), which sends the declaration back to needing a send.
        suite::POWIADOMIENIE(QStringLiteral("Spróbuj ponownie wysłać e-deklaracje ") + n + u'.' + kPustaLinia + k.Opis);
        break;
    }
}

// Toggles between sent and not sent. A declaration below Wyslana becomes WyslanaZewnetrznie with
// the production address. Any other drops back to Podpisana when a signed document is stored,
// otherwise to Zbudowana.
void Wysylka::zmienStanWyslania() {
    engine::EDeklaracja* e = k_.wybrana ? k_.wybrana() : nullptr;
    if (!e) return;
    const QString n = nazwa(*e);
    engine::EDeklaracjaWysylka& w = e->oWysylka;
    if (w.nStatus < engine::EDeklaracjaWysylka::Wyslana) {
        if (!suite::PYTANIE(QStringLiteral("E-deklaracja ") + n + QStringLiteral(" nie jest oznaczona jako wysłana.") +
                            kPustaLinia + QStringLiteral("Czy chcesz ją oznaczyć jako wysłaną zewnętrznie?")))
            return;
        w.nStatus = engine::EDeklaracjaWysylka::WyslanaZewnetrznie;
        w.cGS_URL = UstawieniaBramki::wczytaj().adresProdukcyjny;
    } else {
        if (!suite::PYTANIE(QStringLiteral("Czy na pewno chcesz zmienić stan wysłania dla e-deklaracji ") + n + u'?'))
            return;
        w.nStatus = w.cPodpisanaB64.trimmed().isEmpty() ? engine::EDeklaracjaWysylka::Zbudowana
                                                        : engine::EDeklaracjaWysylka::Podpisana;
        w.cGS_URL.clear();
    }
    // Both branches stamp today's date and the current time as the signing time, then clear the
    // reference, status, description and receipt.
    w.dDataPodpisu = QDate::currentDate();
    w.cCzasPodpisu = teraz();
    w.cGS_RefID.clear();
    uzupelnijNumer(*e);
    w.nGS_Status = 0;
    w.cGS_Opis.clear();
    w.cGS_UPO.clear();
    suite::POWIADOMIENIE(QStringLiteral("Zmieniono stan wysłania e-deklaracji ") + n + u'.');
}

// Returns true only when a non-empty number is confirmed. The number is trimmed, and the state
// becomes Wyslana whatever it was before.
bool Wysylka::zmienNumerReferencyjnyNa(const QString& numer) {
    engine::EDeklaracja* e = k_.wybrana ? k_.wybrana() : nullptr;
    if (!e) return false;
    const QString t = numer.trimmed();
    if (t.isEmpty()) {
        suite::NIEPOWODZENIE(QStringLiteral("Numer referencyjny nie może być pusty."));
        return false;
    }
    if (!suite::PYTANIE(QStringLiteral("Czy jesteś pewien, że chcesz wpisać numer referencyjny dla e-deklaracji ") +
                        nazwa(*e) + QStringLiteral(" na ") + t + u'?' + kPustaLinia +
                        QStringLiteral("Bez wykonania kopii zestawienia, zmiana ta jest nieodwracalna.")))
        return false;
    e->oWysylka.nStatus = engine::EDeklaracjaWysylka::Wyslana;
    e->oWysylka.cGS_RefID = t;
    uzupelnijNumer(*e);
    return true;
}

void Wysylka::wydrukujPotwierdzenie() {
    engine::EDeklaracja* e = k_.wybrana ? k_.wybrana() : nullptr;
    if (!e) return;
    // A stored receipt prints the UPO; without one, the sending confirmation prints.
    if (!e->oWysylka.cGS_UPO.trimmed().isEmpty())
        DrukujUpo(*e);
    else
        DrukujPotwierdzenieWyslania(*e);
}

// Signature types outside 1–4 add no suffix to Podpisana. States outside 1–5 give empty text.
QString StatusNaTekst(int nStatus, int nTypPodpisu) {
    switch (nStatus) {
    case 1: {
        static const char* const rodzaje[] = {"", " (e-podpis)", " (dane)", " (import, e-podpis)", " (import, dane)"};
        return QStringLiteral("Podpisana") +
               QString::fromUtf8(nTypPodpisu >= 1 && nTypPodpisu <= 4 ? rodzaje[nTypPodpisu] : "");
    }
    case 2: return QStringLiteral("Wysłana");
    case 3: return QStringLiteral("Błąd w przetwarzaniu");
    case 4: return QStringLiteral("Potwierdzona");
    case 5: return QStringLiteral("Potwierdzona (wysłana zew.)");
    default: return {};
    }
}

QString StatusPodpisuNaTekst(int nStatus, int nTypPodpisu) {
    // The signature type is checked first. Only types outside 1–4 look at the state: below 1 reads
    // as unsigned, and anything else as sent externally.
    switch (nTypPodpisu) {
    case 1: return QStringLiteral("E-deklaracja została podpisana e-podpisem i jest gotowa do wysyłki.");
    case 2: return QStringLiteral("E-deklaracja została podpisana przy pomocy danych i jest gotowa do wysyłki.");
    case 3: return QStringLiteral("Podpisana (e-podpisem) e-deklaracja została zaimportowana i jest gotowa do wysyłki.");
    case 4:
        return QStringLiteral(
            "Podpisana (przy pomocy danych) e-deklaracja została zaimportowana i jest gotowa do wysyłki.");
    default:
        return nStatus < 1 ? QStringLiteral("E-deklaracja nie została jeszcze podpisana.")
                           : QStringLiteral("E-deklaracja wysłana zewnętrznie. Nie ma konieczności podpisu.");
    }
}

} // namespace gateway
