/*
 * Builds and runs a wizard that writes the taxpayer's personal data, and the spouse's unless the
 * filing mode is 1, into the active set. Start leads to DanePodatnika, then DaneMalzonka, then
 * Koniec. Each data page is laid out by DaneKogos, which prefills fields from the set's
 * aDaneOsobowe items, or from what was typed earlier when the page is shown again. Koniec calls
 * WpiszDaneDoFormularza, which reads every field back through dozor by step id and field id. It
 * maps them to items through kDane and kAdres and writes them only if every read succeeds.
 */
#include "wizards/KreatorDO.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "suite/Edition.h"
#include "suite/Text.h"
#include "suite/gui/PolaKreatora.h"
#include "wizards/StronaKreatora.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <array>
#include <map>

namespace wizards {

namespace {

// Step ids shared between building the steps and reading them back through dozor. A page's NIP
// field being recorded is taken to mean the page was shown.
const QString kPodatnik = QStringLiteral("DanePodatnika");
const QString kMalzonek = QStringLiteral("DaneMalzonka");
const QString kKopiuj = QStringLiteral("KopiujDaneAdresowe");

struct PoleOsoby {
    // Object name and dozor key of the field, and the item index in DaneOsobowe it is read from
    // and written to.
    const char* id;
    int element;
};
// The identification written first, then the address, each field into its item.
constexpr std::array<PoleOsoby, 5> kDane = {{{"NIP", 1}, {"PESEL", 13}, {"DataUrodzenia", 8}, {"Imie", 4}, {"Nazwisko", 3}}};
constexpr std::array<PoleOsoby, 9> kAdres = {{{"Kraj", 24},
                                            {"Wojewodztwo", 15},
                                            {"Powiat", 16},
                                            {"Gmina", 17},
                                            {"Ulica", 18},
                                            {"NrDomu", 19},
                                            {"NrLokalu", 20},
                                            {"Miejscowosc", 21},
                                            {"KodPocztowy", 22}}};
// The post office, in the editions that ask for it.
constexpr PoleOsoby kPoczta = {"Poczta", 23};

// Null when no set is open. DaneKogos dereferences it, so it must run only with a set.
engine::FormularzZestawienie* otwartyZestaw() { return engine::session().oAktywneZestawienie.get(); }

// The wizard's title, its heading too: the open set's edition's (2019's without a set).
QString tytulDanych() {
    return otwartyZestaw() ? otwartyZestaw()->edition().wizardStyle.personalDataTitle
                           : suite::WizardStyle().personalDataTitle;
}

// A stored birth date, day, month and four-digit year without separators; no date otherwise.
QDate dataZElementu(const QString& t) {
    // "05031980" gives 5 March 1980. Any text of another length gives an invalid date.
    return t.size() == 8 ? QDate::fromString(t, QStringLiteral("ddMMyyyy")) : QDate();
}

// The address fields the set's edition asks for, in the order they are compared and written.
std::vector<PoleOsoby> polaAdresu(const engine::FormularzZestawienie& z) {
    std::vector<PoleOsoby> p(kAdres.begin(), kAdres.end());
    // The post office is added at the end, after KodPocztowy.
    if (z.edition().wizardStyle.postOffice) p.push_back(kPoczta);
    return p;
}

// Blanks are trimmed and case is ignored, so " POLSKA " matches.
bool jestPolska(const QString& kraj) { return suite::trimBlanks(kraj).toLower() == QLatin1String("polska"); }

} // namespace

// Built once and shared; shown only while the country field reads Polska.
const QStringList& KreatorDO::wojewodztwa() {
    static const QStringList w = {
        QString::fromUtf8("dolnośląskie"),   QString::fromUtf8("kujawsko-pomorskie"),
        QString::fromUtf8("lubelskie"),      QString::fromUtf8("lubuskie"),
        QString::fromUtf8("łódzkie"),        QString::fromUtf8("małopolskie"),
        QString::fromUtf8("mazowieckie"),    QString::fromUtf8("opolskie"),
        QString::fromUtf8("podkarpackie"),   QString::fromUtf8("podlaskie"),
        QString::fromUtf8("pomorskie"),      QString::fromUtf8("śląskie"),
        QString::fromUtf8("świętokrzyskie"), QString::fromUtf8("warmińsko-mazurskie"),
        QString::fromUtf8("wielkopolskie"),  QString::fromUtf8("zachodniopomorskie")};
    return w;
}

// The title is read once here, from the set open at construction.
KreatorDO::KreatorDO() : KreatorF(tytulDanych(), tytulDanych()) {
    ustawRozmiar({545, 450});
}

// Must be called before uruchom to create the first step, as KREATORDO does.
void KreatorDO::init() { Start(); }

void KreatorDO::Start() {
    // Without a set the wizard goes straight to Koniec, which reports failure because nothing can
    // be written.
    if (otwartyZestaw())
        DanePodatnika();
    else
        Koniec();
}

void KreatorDO::DanePodatnika() {
    suite::KrokKreatora& k = nowyKrok()
                                 .ustawID(kPodatnik)
                                 .ustawObecny([this] { DanePodatnika(); })
                                 .dodajLinie(QString::fromUtf8("Proszę podać dane Podatnika"));
    // DaneKogos adds its page to the step just started, so it must run before utworz.
    suite::PoleKreatora* nip = DaneKogos(1, false);
    k.ustawDalej([this](std::optional<bool>) { DaneMalzonka(); }).utworz();
    nip->setFocus();
}

void KreatorDO::DaneMalzonka() {
    const engine::FormularzZestawienie* z = otwartyZestaw();
    // Mode 1 has no spouse page.
    if (!z || z->nSklada == 1) {
        Koniec();
        return;
    }
    suite::KrokKreatora& k = nowyKrok()
                                 .ustawID(kMalzonek)
                                 .ustawObecny([this] { DaneMalzonka(); })
                                 .dodajLinie(QString::fromUtf8("Proszę podać dane Małżonka"));
    suite::PoleKreatora* nip = DaneKogos(2, true);
    k.ustawDalej([this](std::optional<bool>) { Koniec(); }).utworz();
    nip->setFocus();
}

suite::PoleKreatora* KreatorDO::DaneKogos(int osoba, bool malzonek) {
    const engine::FormularzZestawienie& z = *otwartyZestaw();
    const suite::WizardStyle& styl = z.edition().wizardStyle;
    const engine::DaneOsobowe& dane = z.aDaneOsobowe[osoba];
    const QString krok = osoba == 1 ? kPodatnik : kMalzonek;
    // A page shown again shows what was typed on it, not the set's data.
    const bool byl = dozor(krok, QStringLiteral("NIP")).has_value();
    const auto wartosc = [&](const char* id, int element) -> QVariant {
        if (!byl) return dane[element];
        const auto o = dozor(krok, QLatin1String(id));
        // A field with no record on a page shown again starts empty.
        return o ? o->wartosc : QVariant();
    };
    auto* strona = new StronaKreatora;
    suite::KrokKreatora& k = *oKrok();
    k.dodajElement(strona);
    // A label may reach past its narrow field, up to the page's edge; one still too long there
    // ends at the edge ("Nr lokalu", "Kod pocztowy" at the right end of their rows).
    const auto napis = [&](const QString& tekst, int x, int y, int szer) {
        auto* n = new suite::NAPIS(nullptr, tekst);
        const int potrzeba = n->fontMetrics().horizontalAdvance(tekst);
        // The width is the largest of the field width, the text width, and up to 100 pixels of
        // room to the page's edge; x is then pulled left so the label ends no further than the
        // edge.
        const int szerokosc = std::max({szer, potrzeba, std::min(100, StronaKreatora::kSzerokosc - x)});
        strona->umiesc(n, std::min(x, StronaKreatora::kSzerokosc - szerokosc), y, szerokosc, 20);
    };
    // A field with its label above it.
    const auto pole = [&](auto* p, const char* id, const QString& etykieta, int x, int y, int szer) {
        napis(etykieta, x, y + 20, szer);
        strona->umiesc(p, x, y, szer, 20);
        p->setObjectName(QLatin1String(id));
        // Registers the field under its id, which is how dozor finds it later.
        k.dodajDoPol(QLatin1String(id), p);
        return p;
    };
    const auto tekstowe = [&](const char* id, int element, const QString& etykieta, int x, int y, int szer) {
        auto* p = pole(new suite::POLETEKSTOWE(nullptr, 100), id, etykieta, x, y, szer);
        p->ustawDana(wartosc(id, element));
        return p;
    };

    auto* nip = pole(new suite::POLEWYBIORCZE(nullptr, 13, QStringLiteral("1234567890-")), "NIP",
                     QStringLiteral("NIP"), 10, 330, 100);
    nip->ustawDana(wartosc("NIP", 1));
    auto* pesel = pole(new suite::POLEWYBIORCZE(nullptr, 11, QStringLiteral("1234567890")), "PESEL",
                       QStringLiteral("PESEL"), 130, 330, 100);
    pesel->ustawDana(wartosc("PESEL", 13));
    auto* data = pole(new suite::POLEDATY, "DataUrodzenia", QStringLiteral("Data urodzenia"), 260, 330, 100);
    // On first show the date comes from item 8 through dataZElementu; a malformed stored value
    // gives an empty date.
    data->ustawDana(byl ? wartosc("DataUrodzenia", 8) : QVariant(dataZElementu(dane[8])));
    // Only a whole PESEL naming a day that exists gives the birth date.
    pesel->bZmiana = [data = QPointer<suite::POLEDATY>(data)](suite::PoleKreatora& p) {
        const QString t = p.pobierzDana().toString();
        if (!data || t.size() != 11 || !sections::peselMaIstniejacaDate(t)) return;
        data->ustawDana(dataZElementu(sections::ZROBDATEZPESELU(t)));
    };
    tekstowe("Imie", 4, QString::fromUtf8("Imię"), 10, 290, 220);
    tekstowe("Nazwisko", 3, QStringLiteral("Nazwisko"), 250, 290, 280);

    suite::POLEZAZNACZENIA* kopiuj = nullptr;
    if (malzonek) {
        kopiuj = strona->umiesc(new suite::POLEZAZNACZENIA(nullptr, QStringLiteral("kopiuj dane adresowe Podatnika")),
                                10, 270, 300, 20);
        kopiuj->setObjectName(kKopiuj);
        k.dodajDoPol(kKopiuj, kopiuj);
    } else {
        napis(QStringLiteral("Dane adresowe"), 10, 270, 300);
    }

    std::vector<QPointer<suite::PoleKreatora>> adres;
    // The address block: three rows of fields 40 apart from the edition's top.
    const int y1 = styl.addressTop, y2 = y1 - 40, y3 = y1 - 80;
    auto* kraj = tekstowe("Kraj", 24, QStringLiteral("Kraj"), 10, y1, 80);
    // Only on first show, and only when the stored country is blank.
    if (!byl && suite::trimBlanks(dane[24]).isEmpty()) kraj->ustawDana(QStringLiteral("Polska"));
    auto* woj = pole(new suite::POLEZWIJANE(nullptr, 2), "Wojewodztwo", QString::fromUtf8("Województwo"), 110, y1, 220);
    woj->lista()->lineEdit()->setMaxLength(100);
    // The list follows the country; the text in the box stays.
    kraj->bZmiana = [woj = QPointer<suite::POLEZWIJANE>(woj)](suite::PoleKreatora& p) {
        if (!woj) return;
        const QString tekst = woj->tekst();
        woj->lista()->clear();
        if (jestPolska(p.pobierzDana().toString()))
            for (const QString& w : wojewodztwa())
                woj->addItem(w);
        woj->lista()->setEditText(tekst);
    };
    // Run once so that the list matches the initial country before the voivodeship text is set.
    kraj->bZmiana(*kraj);
    // Set after the list is filled, because the handler keeps whatever text is in the box.
    woj->ustawDana(wartosc("Wojewodztwo", 15).toString());
    adres.push_back(kraj);
    adres.push_back(woj);
    adres.push_back(tekstowe("Powiat", 16, QStringLiteral("Powiat"), 350, y1, 180));
    adres.push_back(tekstowe("Gmina", 17, QStringLiteral("Gmina"), 10, y2, 160));
    adres.push_back(tekstowe("Ulica", 18, QStringLiteral("Ulica"), 190, y2, 200));
    adres.push_back(tekstowe("NrDomu", 19, QStringLiteral("Nr domu"), 410, y2, 50));
    adres.push_back(tekstowe("NrLokalu", 20, QStringLiteral("Nr lokalu"), 480, y2, 50));
    adres.push_back(tekstowe("Miejscowosc", 21, QString::fromUtf8("Miejscowość"), 10, y3, styl.townWidth));
    const int xKodu = 10 + styl.townWidth + 20;
    adres.push_back(tekstowe("KodPocztowy", 22, QStringLiteral("Kod pocztowy"), xKodu, y3, 80));
    if (styl.postOffice) adres.push_back(tekstowe(kPoczta.id, kPoczta.element, QStringLiteral("Poczta"), xKodu + 100, y3, 180));

    if (kopiuj) {
        // Captures the field pointers by value. While the copy box is ticked, the spouse's own
        // address fields are disabled.
        const auto przelacz = [adres, kopiuj = QPointer<suite::POLEZAZNACZENIA>(kopiuj)] {
            const bool t = kopiuj && kopiuj->pobierzDana().toBool();
            for (const auto& p : adres)
                if (p) p->setEnabled(!t);
        };
        kopiuj->bZmiana = [przelacz](suite::PoleKreatora&) { przelacz(); };
        // Reapplies the enabled state each time the step is opened again.
        k.ustawGdyOtwarty(przelacz);
        bool zaznacz = false;
        if (byl) {
            const auto o = dozor(krok, kKopiuj);
            zaznacz = o && o->wartosc.toBool();
        } else {
            // A spouse living at the taxpayer's address (a new set too) starts with the copy.
            const engine::DaneOsobowe& podatnik = z.aDaneOsobowe[1];
            const std::vector<PoleOsoby> porownane = polaAdresu(z);
            // Compares item by item over the edition's address fields. Two empty addresses are
            // equal, so the box starts ticked.
            zaznacz = std::all_of(porownane.begin(), porownane.end(),
                                  [&](const PoleOsoby& p) { return dane[p.element] == podatnik[p.element]; });
        }
        kopiuj->ustawDana(zaznacz);
        przelacz();
    }
    return nip;
}

bool KreatorDO::WpiszDaneDoFormularza() {
    engine::FormularzZestawienie* z = otwartyZestaw();
    if (!z) return false;
    // Read: person -> item -> text. A field of a passed step that gives no text fails it all.
    std::map<int, std::map<int, QString>> nowe;
    const auto czytaj = [&](int osoba, const QString& krok, const QString& krokAdresu) {
        if (!dozor(krok, QStringLiteral("NIP"))) return false;
        const auto tekst = [&](const QString& zKroku, const PoleOsoby& p) {
            const auto o = dozor(zKroku, QLatin1String(p.id));
            // A field must hold text, which is why the voivodeship is set through toString.
            if (!o || o->wartosc.typeId() != QMetaType::QString) return false;
            nowe[osoba][p.element] = suite::trimBlanks(o->wartosc.toString());
            return true;
        };
        for (const PoleOsoby& p : kDane) {
            if (p.element == 8) {
                // No date typed: the item is emptied.
                const auto o = dozor(krok, QLatin1String(p.id));
                // An invalid or null date turns into an empty string, so item 8 is cleared.
                nowe[osoba][8] = o ? o->wartosc.toDate().toString(QStringLiteral("ddMMyyyy")) : QString();
            } else if (!tekst(krok, p)) {
                return false;
            }
        }
        const auto kopia = dozor(krok, kKopiuj);
        // With the copy box ticked, the spouse's address is read from the taxpayer's page, as
        // typed there.
        const QString zrodlo = !krokAdresu.isEmpty() && kopia && kopia->wartosc.toBool() ? krokAdresu : krok;
        for (const PoleOsoby& p : polaAdresu(*z))
            if (!tekst(zrodlo, p)) return false;
        return true;
    };
    if (!czytaj(1, kPodatnik, {})) return false;
    if (dozor(kMalzonek, QStringLiteral("NIP")) && !czytaj(2, kMalzonek, kPodatnik)) return false;
    // Map order writes the taxpayer first, then the spouse.
    for (const auto& [osoba, elementy] : nowe) {
        engine::DaneOsobowe& d = z->aDaneOsobowe[osoba];
        for (const auto& [element, t] : elementy)
            d[element] = t;
        // With both identifiers the NIP wins; with neither the choice stays.
        if (!d[13].isEmpty()) d[14] = QStringLiteral("1");
        if (!d[1].isEmpty()) d[14] = QStringLiteral("0");
    }
    return true;
}

void KreatorDO::Koniec() {
    const bool wpisano = WpiszDaneDoFormularza();
    // The form is refreshed whether or not the write succeeded.
    OdswiezFormularz();
    nowyKrok()
        .ustawID(QStringLiteral("Koniec"))
        .ustawKoniec()
        .dodajLinie(wpisano ? QString::fromUtf8("Pomyślnie wpisano dane osobowe do zestawienia formularzy.")
                            : QString::fromUtf8("Nie udało się wprowadzić danych osobowych do zestawienia formularzy."))
        .ustawDalej([](std::optional<bool>) {})
        .utworz();
    // After a successful write the Back button is locked.
    if (wpisano) oKrok()->zablokujWstecz();
}

void KREATORDO() {
    // Without an active set no wizard is shown.
    if (!engine::session().oAktywneZestawienie) return;
    KreatorDO k;
    k.init();
    k.uruchom();
}

} // namespace wizards
