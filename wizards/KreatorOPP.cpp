/*
 * Collects the returns of the open set that carry the 1% positions, then runs these steps: choose
 * the return, choose the organisation from the table or type its KRS number, and finish. Koniec
 * sends the KRS number and purpose through WpiszDaneDoFormularza into the active form, one listed
 * return, or all of them. For the amount, it sets a placeholder before the return's computation
 * and restores the old text if nothing computed. KREATOROPP can skip every step when a KRS number
 * is given.
 */
#include "wizards/KreatorOPP.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "frame/FrameContext.h"
#include "suite/Edition.h"
#include "suite/Dialogs.h"
#include "suite/Text.h"
#include "suite/gui/PolaKreatora.h"
#include "suite/gui/ProstaPrzegladarka.h"
#include "wizards/KreatorF.h"
#include "wizards/StronaKreatora.h"

#include <QDir>
#include <QPointer>
#include <QTableView>
#include <QTimer>

namespace wizards {

namespace {

// Label of the extra first entry added when more than one return is listed.
const QString kWszystkie = QStringLiteral("Do wszystkich formularzy");
const QString kTabelaOpp = QStringLiteral("OPP\\OPP");

QString udane() {
    return QString::fromUtf8("Pomyślnie wpisano dane o Organizacji Pożytku Publicznego do formularza podatkowego.");
}
QString nieudane() {
    return QString::fromUtf8(
        "Nie udało się wprowadzić danych o Organizacji Pożytku Publicznego do formularza podatkowego.");
}

// The amount the return's computation lowers to what the return allows.
const suite::Decimal kKwotaZastepcza(999999999);

// How the year's wizard looks and behaves where the years differ.
const suite::WizardStyle::Opp& styl(const engine::FormularzZestawienie* z) {
    // Used while no set is open, so styl never needs a set.
    static const suite::WizardStyle::Opp domyslny;
    return z ? z->edition().wizardStyle.opp : domyslny;
}

// The organisation marked in the list and the purpose typed for it.
struct WyborOrganizacji {
    // Zero means no organisation is marked; the step's Dalej calls Koniec only for a positive
    // number.
    qint64 krs = 0;
    // Guarded pointers, because the fields belong to the step's page and may be destroyed before
    // the list's callbacks run.
    QPointer<suite::POLEOPISU> nazwa;
    QPointer<suite::POLETEKSTOWE> cel;
};

} // namespace

// The set open at construction is kept for the whole run. Without one, the list of returns stays
// empty.
KreatorOPP::KreatorOPP(bool doAktywnegoFormularza)
    : suite::Kreator(QStringLiteral("Kreator OPP"),
                     QString::fromUtf8("Wskaż Organizację Pożytku Publicznego")),
      z_(engine::session().oAktywneZestawienie.get()), doAktywnego_(doAktywnegoFormularza) {
    ustawRozmiar({545, 450});
    if (z_) aFormularze_ = UzupelnijTabliceFormularzy(*z_);
}

std::vector<KreatorOPP::Wpis> KreatorOPP::UzupelnijTabliceFormularzy(const engine::FormularzZestawienie& z) {
    struct Zeznanie {
        const engine::Osoby<bool>& flagi;
        const char* nazwa;
        const char* kod;
    };
    std::vector<Wpis> w;
    // One unnamed entry each for the taxpayer, or the returns of both persons by name.
    const auto grupa = [&](bool jeden, std::initializer_list<Zeznanie> zeznania) {
        // A group with `jeden` lists person 1 only and gives no name. For example, with nSklada 2,
        // PIT-37 gives the single entry "Formularz PIT-37". PIT-38 with both flags set gives
        // "Formularz PIT-38 podatnika" and "Formularz PIT-38 małżonka".
        for (int osoba = 1; osoba <= (jeden ? 1 : 2); ++osoba)
            for (const Zeznanie& e : zeznania) {
                // Persons without this return are left out; the flags are indexed by person
                // number.
                if (!e.flagi[osoba]) continue;
                QString etykieta = QStringLiteral("Formularz ") + QLatin1String(e.nazwa);
                if (!jeden) etykieta += osoba == 1 ? QStringLiteral(" podatnika") : QString::fromUtf8(" małżonka");
                w.push_back({etykieta, osoba, QLatin1String(e.kod)});
            }
    };
    grupa(z.nSklada != 3, {{z.lPit28, "PIT-28", "PIT28"}, {z.lPit36, "PIT-36", "PIT36"}});
    grupa(z.nSklada == 1, {{z.lPit36L, "PIT-36L", "PIT36L"}});
    grupa(z.nSklada != 3, {{z.lPit37, "PIT-37", "PIT37"}});
    grupa(z.nSklada == 1, {{z.lPit38, "PIT-38", "PIT38"}});
    grupa(z.nSklada == 1, {{z.lPit39, "PIT-39", "PIT39"}});
    // The "all" entry copies the first real entry's person and code, so entry 1 and entry 2 name
    // the same return.
    if (w.size() > 1) w.insert(w.begin(), Wpis{kWszystkie, w.front().osoba, w.front().kod});
    return w;
}

std::optional<KreatorOPP::Cel> KreatorOPP::celFormularza(engine::FormularzDane* fd) const {
    if (!fd || !z_) return std::nullopt;
    // A return counts only when the registry has 1% positions for its form code.
    const auto* pozycje = z_->registry().service<zeznania::PozycjeOpp>();
    const auto poz = pozycje ? pozycje->dla(fd->cFormularz) : std::nullopt;
    if (!poz) return std::nullopt;
    return Cel{fd, *poz};
}

std::optional<KreatorOPP::Cel> KreatorOPP::celWpisu(int indeks) const {
    // Entries are 1-based; an index of 0, or one past the list, gives none.
    if (!z_ || indeks < 1 || indeks > int(aFormularze_.size())) return std::nullopt;
    const Wpis& w = aFormularze_[size_t(indeks - 1)];
    return celFormularza(z_->ZnajdzFormularz(w.osoba, w.kod));
}

int KreatorOPP::wybranyWpis() const {
    // The choice field is absent when its step never ran (a single entry, or the active form), and
    // entry 1 is then taken.
    const auto o = dozor(QStringLiteral("WyborFormularza"), QString());
    return o ? o->indeks : 1;
}

namespace {

// OTWORZZBIOR may be empty; the table counts as present only when it can be opened.
bool jestSpisOpp() { return suite::OTWORZZBIOR() && suite::OTWORZZBIOR()(kTabelaOpp); }

// Once per run: where the organisations' table goes and what it holds.
void powiedzGdzieSpis() {
    frame::FrameContext& c = frame::context();
    const QString klucz = QStringLiteral("BrakSpisuOPP");
    // The key stays in the frame context for the run, so the box appears once however many times
    // the wizard starts.
    if (c.podaneUwagi.contains(klucz)) return;
    c.podaneUwagi << klucz;
    suite::POWIADOMIENIE(
        QString::fromUtf8("Program nie ma spisu Organizacji Pożytku Publicznego, więc numer KRS organizacji trzeba wpisać ręcznie.\n\nAby wybierać organizację ze spisu, zapisz tabelę dBase OPP.dbf z polami NAZWA (nazwa) i NR_KRS (numer KRS) w folderze:\n") +
        QDir::toNativeSeparators(c.folders.KatalogRdzenia + QStringLiteral("OPP")));
}

} // namespace

void KreatorOPP::init() {
    // If the shown form has no 1% positions, the wizard falls back to the list of returns.
    if (doAktywnego_ && !celFormularza(engine::session().oAktywnyFormularzDane)) doAktywnego_ = false;
    // A missing table ends the run only when the year's style does not allow typing the number.
    if (!jestSpisOpp() && !styl(z_).typedWithoutTable) {
        BrakOPP();
        return;
    }
    if (!doAktywnego_ && aFormularze_.empty()) {
        BrakFormularzy();
        return;
    }
    if (!jestSpisOpp()) powiedzGdzieSpis();
    Start();
}

void KreatorOPP::Start() {
    if (doAktywnego_)
        WyborOPP();
    else
        WyborFormularza();
}

void KreatorOPP::WyborFormularza() {
    // With one entry the choice step is skipped, and wybranyWpis then gives 1.
    if (aFormularze_.size() == 1) {
        WyborOPP();
        return;
    }
    auto* lista = new suite::POLEZWIJANE;
    lista->setObjectName(QStringLiteral("WyborFormularza"));
    for (const Wpis& w : aFormularze_)
        lista->addItem(w.etykieta);
    // Back shows the return chosen before.
    if (const auto o = dozor(QStringLiteral("WyborFormularza"), QString())) lista->ustawDana(o->indeks);
    nowyKrok()
        .ustawID(QStringLiteral("WyborFormularza"))
        .ustawObecny([this] { WyborFormularza(); })
        .dodajLinie(QString::fromUtf8("Witamy w kreatorze dodawania informacji o Organizacji Pożytku Publicznego."))
        .dodajLinie(QString::fromUtf8("Proszę wskazać formularz w którym dane mają być wypełnione."))
        .dodajElement(lista)
        .dodajPole(lista)
        .ustawDalej([this](std::optional<bool>) { WyborOPP(); })
        .utworz();
    lista->setFocus();
}

void KreatorOPP::WyborOPP() {
    if (!jestSpisOpp()) {
        WpisanieKRS();
        return;
    }
    const suite::WizardStyle::Opp& s = styl(z_);
    auto* strona = new StronaKreatora;
    // Each widget goes to the box the year's style gives it.
    const auto umiesc = [strona](auto* w, const suite::WizardStyle::Box& b) {
        return strona->umiesc(w, b.x, b.y, b.width, b.height);
    };
    auto stan = std::make_shared<WyborOrganizacji>();
    // The organisation's name above the list.
    stan->nazwa = umiesc(new suite::POLEOPISU, s.name);
    stan->nazwa->setObjectName(QStringLiteral("Nazwa"));
    stan->nazwa->disable();
    umiesc(new suite::NAPIS(nullptr, QString::fromUtf8("Cel szczegółowy")), s.purposeCaption);
    stan->cel = umiesc(new suite::POLETEKSTOWE(nullptr, 200), s.purpose);
    stan->cel->setObjectName(QStringLiteral("CelSzczegolowy"));
    auto* lista = umiesc(new suite::TXProstaPrzegladarka(nullptr, kTabelaOpp), s.list);
    lista->InformacjaNaFocusie();
    lista->dodajKolumne(QStringLiteral("NAZWA"), 46, QString());
    // Runs on every mark. With no workspace or record 0, the number becomes 0 and the name is
    // cleared.
    lista->itemMarked = [stan, lista](int rekord) {
        const auto& t = lista->WorkSpace;
        stan->krs = t && rekord > 0 ? t->pole(rekord, QStringLiteral("NR_KRS")).toString().toLongLong() : 0;
        // Another organisation: the purpose typed for the one before goes.
        if (stan->cel) stan->cel->ustawDana(QString());
        if (stan->nazwa) stan->nazwa->ustawDana(t && rekord > 0 ? t->pole(rekord, QStringLiteral("NAZWA")) : QVariant());
    };
    // Later: the list is taken down with its step.
    lista->itemSelected = [this, lista](int) {
        // The zero-delay timer runs dalej only after the list's handler has returned. With the
        // list as context, the call is dropped if the list is gone by then.
        QTimer::singleShot(0, lista, [this] { dalej(); });
        return true;
    };
    // The first record is marked up front, so that Dalej pressed at once already has a number.
    lista->ustawBiezacy(lista->rekord(1));
    // This step has the same id as the typed-KRS step, so that either one is the organisation step
    // for back and forward.
    suite::KrokKreatora& krok = nowyKrok().ustawID(QStringLiteral("WyborOPP")).ustawObecny([this] { WyborOPP(); });
    if (!s.prompt.isEmpty()) krok.dodajLinie(s.prompt);
    krok.dodajElement(strona)
        .dodajDoPol(QStringLiteral("CelSzczegolowy"), stan->cel)
        .ustawDalej([this, stan](std::optional<bool>) {
            // No organisation listed (an empty table, a search that found none): nothing to write.
            if (stan->krs > 0) Koniec(stan->krs, stan->cel ? stan->cel->pobierzDana().toString() : QString());
        })
        .utworz();
    lista->widok()->setFocus();
}

void KreatorOPP::WpisanieKRS() {
    auto* strona = new StronaKreatora;
    strona->umiesc(new suite::NAPIS(nullptr, QStringLiteral("Numer KRS")), 10, 300, 200, 20);
    auto* numer = strona->umiesc(new suite::POLEWYBIORCZE(nullptr, 10, QStringLiteral("0123456789")), 10, 280, 100, 20);
    numer->setObjectName(QStringLiteral("NumerKRS"));
    strona->umiesc(new suite::NAPIS(nullptr, QString::fromUtf8("Cel szczegółowy")), 10, 250, 200, 20);
    auto* cel = strona->umiesc(new suite::POLETEKSTOWE(nullptr, 200), 10, 230, 520, 20);
    cel->setObjectName(QStringLiteral("CelSzczegolowy"));
    nowyKrok()
        .ustawID(QStringLiteral("WyborOPP"))
        .ustawObecny([this] { WyborOPP(); })
        .dodajLinie(QString::fromUtf8("Proszę wpisać numer KRS Organizacji Pożytku Publicznego."))
        .dodajElement(strona)
        .dodajDoPol(QStringLiteral("NumerKRS"), numer)
        .dodajDoPol(QStringLiteral("CelSzczegolowy"), cel)
        .ustawDalej([this, numer = QPointer<suite::POLEWYBIORCZE>(numer), cel = QPointer<suite::POLETEKSTOWE>(cel)](
                        std::optional<bool>) {
            // An empty or non-numeric entry reads as 0. Then only a message appears and the step
            // stays, without Koniec.
            const qint64 krs = numer ? suite::trimBlanks(numer->pobierzDana().toString()).toLongLong() : 0;
            if (krs <= 0) {
                suite::NIEPOWODZENIE(QString::fromUtf8("Proszę wpisać numer KRS organizacji: do dziesięciu cyfr."));
                return;
            }
            Koniec(krs, cel ? cel->pobierzDana().toString() : QString());
        })
        .utworz();
    numer->setFocus();
}

bool KreatorOPP::WpiszDaneDoFormularza(const std::optional<Cel>& c, qint64 krs, const QString& cel) {
    // Both the KRS and purpose sub-positions must exist, or nothing is written.
    if (!c || !c->fd->Sub(c->poz.krs) || !c->fd->Sub(c->poz.cel)) return false;
    engine::FormularzDane& fd = *c->fd;
    // Padded on the left to ten digits: 12345 is written as "0000012345".
    fd.TSub(c->poz.krs, 1, QString::number(krs).rightJustified(10, QLatin1Char('0')));
    fd.TSub(c->poz.cel, 1, suite::trimBlanks(cel));
    const bool zastepcza = styl(z_).amountPlaceholder && fd.Sub(c->poz.kwota);
    // The amount's text is kept, so it can be restored if the computation leaves the placeholder.
    const QString kwotaPrzed = zastepcza ? fd.Pole(c->poz.kwota) : QString();
    if (zastepcza) fd.P(c->poz.kwota, kKwotaZastepcza);
    // The placeholder is compared as the form formats it, because that is how it reads back after
    // Oblicz.
    const QString zastepczaTekst = zastepcza ? fd.Pole(c->poz.kwota) : QString();
    // The return's own 1% rule sets the amount from the organisation now given.
    fd.Oblicz();
    // Where nothing computed (expert mode), the placeholder would stay and be filed.
    if (zastepcza && fd.Pole(c->poz.kwota) == zastepczaTekst) fd.T(c->poz.kwota, kwotaPrzed);
    pokazZapisane(fd);
    return true;
}

bool KreatorOPP::wpiszDoWszystkich(qint64 krs, const QString& cel) {
    const int n = int(aFormularze_.size());
    // An empty list counts as failure. A failed return clears the result, but the loop still tries
    // the rest.
    bool wpisano = n > 0;
    // The "all" entry names the first return again.
    for (int i = n > 1 ? 2 : 1; i <= n; ++i)
        if (!WpiszDaneDoFormularza(celWpisu(i), krs, cel)) wpisano = false;
    return wpisano;
}

void KreatorOPP::Koniec(qint64 krs, const QString& cel) {
    bool wpisano = false;
    // Entry 1 of a list with more than one return is the "all" entry; otherwise the entry's own
    // return is used.
    if (doAktywnego_)
        wpisano = WpiszDaneDoFormularza(celFormularza(engine::session().oAktywnyFormularzDane), krs, cel);
    else if (const int n = wybranyWpis(); aFormularze_.size() > 1 && n == 1)
        wpisano = wpiszDoWszystkich(krs, cel);
    else
        wpisano = WpiszDaneDoFormularza(celWpisu(n), krs, cel);
    nowyKrok()
        .ustawID(QStringLiteral("Koniec"))
        .ustawKoniec()
        .dodajLinie(wpisano ? udane() : nieudane())
        .dodajLinie(QString())
        .ustawDalej([](std::optional<bool>) {})
        .utworz();
    // Once written, going back and on again would write a second time.
    if (wpisano) oKrok()->zablokujWstecz();
}

void KreatorOPP::koncowa(const QString& id, const QStringList& linie) {
    suite::KrokKreatora& k = nowyKrok().ustawID(id).ustawKoniec();
    for (const QString& l : linie)
        k.dodajLinie(l);
    // Final steps have a Dalej that does nothing.
    k.ustawDalej([](std::optional<bool>) {}).utworz();
}

void KreatorOPP::BrakOPP() {
    koncowa(QStringLiteral("BrakOPP"),
            {QString::fromUtf8("Niestety, ale nie odnaleziono informacji o Organizacjach Pożytku Publicznego.")});
}

void KreatorOPP::BrakFormularzy() {
    koncowa(QStringLiteral("BrakFormularzy"),
            {QString::fromUtf8(
                 "Niestety, ale nie ma w obecnym zestawieniu formularzy, do których można by dodać informację"),
             QString::fromUtf8("o Organizacjach Pożytku Publicznego.")});
}

// The first row whose number matches wins. Numbers are compared as integers, so leading zeros in
// the table do not matter.
QString KreatorOPP::OkreslCelSzczegolowyDla(qint64 krs) {
    const auto t = suite::OTWORZZBIOR() ? suite::OTWORZZBIOR()(QStringLiteral("Slowniki\\OPP")) : nullptr;
    for (int r = 1; t && r <= t->iloscRekordow(); ++r)
        if (t->pole(r, QStringLiteral("NR_KRS")).toString().toLongLong() == krs)
            return suite::trimBlanks(t->pole(r, QStringLiteral("CELS")).toString());
    return {};
}

void KREATOROPP(bool doAktywnegoFormularza, std::optional<qint64> krs, bool bezKomunikatu) {
    if (!engine::session().oAktywneZestawienie) return;
    KreatorOPP k(doAktywnegoFormularza);
    // This path never calls init: `doAktywnegoFormularza` is not applied, and the organisation
    // goes into every listed return.
    if (krs) {
        const bool wpisano = k.wpiszDoWszystkich(*krs, KreatorOPP::OkreslCelSzczegolowyDla(*krs));
        if (bezKomunikatu) return;
        if (wpisano)
            suite::POWIADOMIENIE(udane());
        else
            suite::NIEPOWODZENIE(nieudane());
        return;
    }
    k.init();
    k.uruchom();
}

} // namespace wizards
