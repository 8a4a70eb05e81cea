/*
 * Lets the user pick a tax office from the e-declaration dictionary and writes its name into the
 * persons' data of the open set. zbiorUrzedow wraps the dictionary as a record set, and Start
 * shows the choice step only when it has records. WyborUS builds the step on a StronaKreatora page
 * with a shared WyborUrzedu state. Marking a row in the list and ticking the boxes both update
 * that state. Next passes it to Koniec, which writes it through WpiszDaneDoFormularza or ends on a
 * message page.
 */
#include "wizards/KreatorUS.h"

#include "edeclaration/EDeklaracja.h"
#include "edeclaration/EDeklaracjaSlownik.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Edition.h"
#include "suite/gui/PolaKreatora.h"
#include "suite/gui/ProstaPrzegladarka.h"
#include "wizards/StronaKreatora.h"

#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <algorithm>

namespace wizards {

namespace {

// Record set over the dictionary's pairs, numbered from 1; field names match without regard to
// case, and any other name gives an empty value.
class ZbiorUrzedow : public suite::Zbior {
  public:
    explicit ZbiorUrzedow(std::shared_ptr<edeclaration::EDeklaracjaSlownik> s) : s_(std::move(s)) {}
    int iloscRekordow() const override { return int(s_->krotki().size()); }
    QVariant pole(int rekord, const QString& nazwa) const override {
        // Record numbers outside 1..count return an empty value instead of indexing.
        if (rekord < 1 || rekord > iloscRekordow()) return {};
        const auto& k = s_->krotki()[size_t(rekord - 1)];
        if (nazwa.compare(QLatin1String("WARTOSC"), Qt::CaseInsensitive) == 0) return k.cWartosc;
        if (nazwa.compare(QLatin1String("KLUCZ"), Qt::CaseInsensitive) == 0) return k.cKlucz;
        return {};
    }

  private:
    std::shared_ptr<edeclaration::EDeklaracjaSlownik> s_;
};

// The office already written for the person whose return is on screen (the taxpayer's from
// the ribbon): the list opens on it.
QString biezacyUrzad(const engine::FormularzZestawienie* z) {
    if (!z) return {};
    const engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    // The shown form's person is used only when that form belongs to this set; the value is
    // clamped to 1..2, and otherwise the taxpayer is used.
    const int osoba = fd && fd->Zestawienie() == z ? std::clamp(fd->KtoSklada(), 1, 2) : 1;
    // Slot 2 of the person's data is the same slot WpiszDaneDoFormularza writes.
    return z->aDaneOsobowe[osoba][2].trimmed();
}

// What the choice step has gathered.
struct WyborUrzedu {
    QString urzad;
    // Both flags start true; outside nSklada 3 the spouse flag is set to whether nSklada is 2, and
    // under nSklada 3 the checkboxes change them.
    bool podatnik = true, malzonek = true;
};

} // namespace

std::shared_ptr<suite::Zbior> zbiorUrzedow() {
    // Loads the dictionaries if needed; a missing or empty dictionary gives null, which makes
    // Start show BrakUS.
    edeclaration::EDeklaracja::UpewnijSieZeSaSlowniki();
    const auto& s = edeclaration::EDeklaracja::oSlownikUrzedow;
    if (!s || s->krotki().empty()) return nullptr;
    return std::make_shared<ZbiorUrzedow>(s);
}

KreatorUS::KreatorUS() : KreatorF(QStringLiteral("Kreator US"), QStringLiteral("Wybierz Urząd Skarbowy")) {
    ustawRozmiar({545, 450});
}

void KreatorUS::init() { Start(); }

void KreatorUS::Start() {
    // Builds a record set only to test that there is one; WyborUS builds its own for the list.
    if (zbiorUrzedow())
        WyborUS();
    else
        BrakUS();
}

void KreatorUS::WyborUS() {
    const engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
    const int tryb = z ? z->nSklada : 1;
    const suite::WizardStyle styl = z ? z->edition().wizardStyle : suite::WizardStyle();
    auto stan = std::make_shared<WyborUrzedu>();
    auto* strona = new StronaKreatora;
    suite::KrokKreatora& krok = nowyKrok().ustawID(QStringLiteral("WyborUS")).ustawObecny([this] { WyborUS(); });
    int przesuniecie = 0;
    // Outside nSklada 3 no checkboxes are added and the list keeps its full height.
    if (tryb != 3) {
        krok.dodajLinie(QString::fromUtf8("Proszę wskazać Urząd Skarbowy"));
        stan->malzonek = tryb == 2;
    } else {
        krok.dodajLinie(QString::fromUtf8("Proszę wskazać Urząd Skarbowy dla:"));
        // Adds a checkbox bound, through the member pointer, to one flag of the shared state; each
        // box starts ticked.
        const auto zaznaczenie = [&](const QString& napis, const QString& id, int y, bool WyborUrzedu::*dla) {
            auto* p = strona->umiesc(new suite::POLEZAZNACZENIA(nullptr, napis), 10, y, 300, 20);
            p->setObjectName(id);
            p->ustawDana(true);
            // Captures the shared state rather than the step, so the flag stays readable when Next
            // runs.
            p->bZmiana = [stan, dla](suite::PoleKreatora& pole) { (*stan).*dla = pole.pobierzDana().toBool(); };
            krok.dodajDoPol(id, p);
        };
        zaznaczenie(QStringLiteral("dla Podatnika "), QStringLiteral("DlaPodatnika"), 350, &WyborUrzedu::podatnik);
        zaznaczenie(QString::fromUtf8("dla Małżonka "), QStringLiteral("DlaMalzonka"), 330, &WyborUrzedu::malzonek);
        // The checkboxes take 40 pixels: the label moves up by that much and the list loses that
        // much height.
        przesuniecie = 40;
    }
    // The office's name right above the list.
    auto* opis = strona->umiesc(new suite::POLEOPISU, 10, 335 - przesuniecie, 500, 20);
    opis->setObjectName(QStringLiteral("Urzad"));
    opis->disable();
    auto* lista = strona->umiesc(new suite::TXProstaPrzegladarka(nullptr, zbiorUrzedow()), 10, styl.officeListY,
                                 520, styl.officeListHeight - przesuniecie);
    lista->cFieldName = QStringLiteral("WARTOSC");
    lista->InformacjaNaFocusie();
    lista->dodajKolumne(QStringLiteral("WARTOSC"), 46, QString());
    // Marking a row copies its trimmed name into the state and the label; record 0 or a missing
    // record set clears both.
    lista->itemMarked = [stan, lista, opis = QPointer<suite::POLEOPISU>(opis)](int rekord) {
        const QVariant w = lista->WorkSpace && rekord > 0 ? lista->WorkSpace->pole(rekord, QStringLiteral("WARTOSC"))
                                                          : QVariant();
        stan->urzad = w.toString().trimmed();
        if (opis) opis->ustawDana(w);
    };
    // Moves on only after the current event has finished, through a zero-delay timer owned by the
    // list, so the call is dropped if the list is deleted first.
    lista->itemSelected = [this, lista](int) {
        QTimer::singleShot(0, lista, [this] { dalej(); });
        return true;
    };
    // Starts on the first row unless a row's trimmed name exactly equals the office already
    // written.
    int biezacy = lista->rekord(1);
    const QString urzad = biezacyUrzad(z);
    for (int w = 1; !urzad.isEmpty() && w <= lista->iloscWierszy(); ++w)
        if (lista->WorkSpace->pole(lista->rekord(w), QStringLiteral("WARTOSC")).toString().trimmed() ==
            urzad) {
            biezacy = lista->rekord(w);
            break;
        }
    lista->ustawBiezacy(biezacy);
    // Next with no office marked and a person still ticked stays on the step; with nobody ticked
    // it goes on to Koniec, which shows BrakDlaKogo.
    krok.dodajElement(strona)
        .ustawDalej([this, stan](std::optional<bool>) {
            // An office is written only once one is marked (a search that finds none marks none).
            if (!stan->urzad.isEmpty() || !(stan->podatnik || stan->malzonek))
                Koniec(stan->urzad, stan->podatnik, stan->malzonek);
        })
        .utworz();
    // Focus goes to the list's view so the keys work on the list at once.
    lista->widok()->setFocus();
}

void KreatorUS::Koniec(const QString& urzad, bool podatnik, bool malzonek) {
    // With nobody ticked, this ends on the BrakDlaKogo page and writes nothing.
    if (!podatnik && !malzonek) {
        BrakDlaKogo();
        return;
    }
    if (WpiszDaneDoFormularza(urzad, podatnik, malzonek)) {
        const engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
        // Without an open set, or when the edition has no closing step, the wizard just closes
        // after writing.
        if (!z || !z->edition().wizardStyle.officeClosingStep) {
            zamknij();
            return;
        }
        koncowa(QStringLiteral("Koniec"),
                QString::fromUtf8("Pomyślnie wpisano dane o Urzędzie Skarbowym do zestawienia formularzy."));
        // Back is blocked once the office is written, so it cannot be written a second time.
        oKrok()->zablokujWstecz();
        return;
    }
    koncowa(QStringLiteral("Koniec"),
            QString::fromUtf8("Nie udało się wprowadzić danych o Urzędzie Skarbowym do zestawienia formularzy."));
}

bool KreatorUS::WpiszDaneDoFormularza(const QString& urzad, bool podatnik, bool malzonek) {
    engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
    if (!z) return false;
    if (podatnik) z->aDaneOsobowe[1][2] = urzad;
    if (malzonek) z->aDaneOsobowe[2][2] = urzad;
    OdswiezFormularz();
    return true;
}

void KreatorUS::koncowa(const QString& id, const QString& linia) {
    // Closing pages get a Next handler that does nothing.
    nowyKrok().ustawID(id).ustawKoniec().dodajLinie(linia).ustawDalej([](std::optional<bool>) {}).utworz();
}

void KreatorUS::BrakUS() {
    koncowa(QStringLiteral("BrakUS"),
            QString::fromUtf8("Niestety, ale nie odnaleziono informacji o Urzędach Skarbowych."));
}

void KreatorUS::BrakDlaKogo() {
    koncowa(QStringLiteral("BrakDlaKogo"),
            QString::fromUtf8("Niestety, ale nie wskazano dla kogo ma być wpisany Urząd Skarbowy."));
}

void KREATORUS() {
    // Does nothing without an open set.
    if (!engine::session().oAktywneZestawienie) return;
    KreatorUS k;
    k.init();
    k.uruchom();
}

} // namespace wizards
