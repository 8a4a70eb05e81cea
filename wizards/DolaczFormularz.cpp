/*
 * Builds and runs a two-step wizard that attaches one return or annex to the active set of
 * returns. formularzeDoDodania fills aFormularze_ with caption and row-id pairs, chosen by the
 * set's filing mode and by which forms and annexes it already holds. WyborFormularza shows those
 * captions in a combo box, and wybrany_ keeps the chosen caption. Koniec maps that caption back to
 * a row id. Only the Finish button calls dolacz, which adds the form through DodajFormularz and
 * rebuilds the menu, and then calls uruchomFormularz, which builds the action that opens the new
 * form. Every step looks rows up in the static kWiersze table by id.
 */
#include "wizards/DolaczFormularz.h"

#include "document/Serializator.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Dialogs.h"

#include <QComboBox>

namespace wizards {

namespace {

using engine::FormularzZestawienie;

// One row identifier: what is added and how it is opened.
struct WierszDolaczania {
    const char* id;
    const char* nazwa;   // name in the caption
    // Passed to DodajFormularz as no person when 0, and decides the "(małżonek)"/"(podatnik)"
    // caption suffix.
    int osoba;           // 1, 2; 0 a form of the whole set
    // The code looked up in the edition's registry and passed to DodajFormularz; several ids share
    // one code (PITO128 and PITO237 are both "PITO").
    const char* kod;
    // Also used by formularzeDoDodania to hide the row when the edition's definition of kod does
    // not list this return.
    const char* doKod;   // the annex's main return, or null
    const char* dopisek; // attachment text
    // Copied unchanged into Akcja::typ by uruchomFormularz.
    int typ;             // opener's form type
    // Becomes Akcja::argumenty.doKtorego when 0 or more, except for the rows whose typ is 16 or 9.
    int drugi;           // opener's second argument, -1 none
};

// The order of this table has no effect on the list; formularzeDoDodania sets the order through
// its own sequence of dodaj calls.
const WierszDolaczania kWiersze[] = {
    {"PIT281", "PIT-28", 1, "PIT28", nullptr, "", 8, -1},
    {"PIT282", "PIT-28", 2, "PIT28", nullptr, "", 8, -1},
    {"PIT28A1", "PIT-28/A", 1, "PIT28A", nullptr, "", 9, -1},
    {"PIT28A2", "PIT-28/A", 2, "PIT28A", nullptr, "", 9, -1},
    {"PIT28B1", "PIT-28/B", 1, "PIT28B", nullptr, "", 10, -1},
    {"PIT28B2", "PIT-28/B", 2, "PIT28B", nullptr, "", 10, -1},
    {"PIT361", "PIT-36", 1, "PIT36", nullptr, "", 1, -1},
    {"PIT362", "PIT-36", 2, "PIT36", nullptr, "", 1, -1},
    {"PIT36L1", "PIT-36L", 1, "PIT36L", nullptr, "", 12, -1},
    {"PIT36L2", "PIT-36L", 2, "PIT36L", nullptr, "", 12, -1},
    {"PIT371", "PIT-37", 1, "PIT37", nullptr, "", 2, -1},
    {"PIT372", "PIT-37", 2, "PIT37", nullptr, "", 2, -1},
    {"PIT381", "PIT-38", 1, "PIT38", nullptr, "", 13, -1},
    {"PIT382", "PIT-38", 2, "PIT38", nullptr, "", 13, -1},
    {"PIT391", "PIT-39", 1, "PIT39", nullptr, "", 18, -1},
    {"PIT392", "PIT-39", 2, "PIT39", nullptr, "", 18, -1},
    {"DSF11", "DSF-1", 1, "DSF1", nullptr, "", 23, -1},
    {"DSF12", "DSF-1", 2, "DSF1", nullptr, "", 23, -1},
    {"PITD128", "PIT/D", 0, "PITD", nullptr, "28", 3, -1},
    {"PITD136", "PIT/D", 0, "PITD", nullptr, "36", 3, -1},
    {"PITD137", "PIT/D", 0, "PITD", nullptr, "37", 3, -1},
    {"PITD228", "PIT/D", 0, "PITD", nullptr, "28", 3, -1},
    {"PITD236", "PIT/D", 0, "PITD", nullptr, "36", 3, -1},
    {"PITD237", "PIT/D", 0, "PITD", nullptr, "37", 3, -1},
    {"PITO128", "PIT/O", 1, "PITO", "PIT28", " (dołączana do PIT-28)", 4, 3},
    {"PITO136", "PIT/O", 1, "PITO", "PIT36", " (dołączana do PIT-36)", 4, 1},
    {"PITO136L", "PIT/O", 1, "PITO", "PIT36L", " (dołączana do PIT-36L)", 4, 4},
    {"PITO137", "PIT/O", 1, "PITO", "PIT37", " (dołączana do PIT-37)", 4, 2},
    {"PITO228", "PIT/O", 2, "PITO", "PIT28", " (dołączana do PIT-28)", 4, 3},
    {"PITO236", "PIT/O", 2, "PITO", "PIT36", " (dołączana do PIT-36)", 4, 1},
    {"PITO236L", "PIT/O", 2, "PITO", "PIT36L", " (dołączana do PIT-36L)", 4, 4},
    {"PITO237", "PIT/O", 2, "PITO", "PIT37", " (dołączana do PIT-37)", 4, 2},
    {"PITM1", "PIT/M", 1, "PITM", nullptr, "", 5, -1},
    {"PITM2", "PIT/M", 2, "PITM", nullptr, "", 5, -1},
    {"PIT2K", "PIT-2K", 0, "PIT2K", nullptr, "", 7, -1},
    {"PITB1", "PIT/B", 1, "PITB", "PIT36", " (dołączana do PIT-36)", 6, 0},
    {"PITB2", "PIT/B", 2, "PITB", "PIT36", " (dołączana do PIT-36)", 6, 0},
    {"PITBR1", "PIT/BR", 1, "PITBR", "PIT36", " (dołączana do PIT-36)", 20, 0},
    {"PITBR2", "PIT/BR", 2, "PITBR", "PIT36", " (dołączana do PIT-36)", 20, 0},
    {"PITMIT1", "PIT/MIT", 1, "PITMIT", "PIT36", " (dołączana do PIT-36)", 22, 0},
    {"PITMIT2", "PIT/MIT", 2, "PITMIT", "PIT36", " (dołączana do PIT-36)", 22, 0},
    {"PITDS1", "PIT/DS", 1, "PITDS", "PIT36", " (dołączana do PIT-36)", 21, 0},
    {"PITDS2", "PIT/DS", 2, "PITDS", "PIT36", " (dołączana do PIT-36)", 21, 0},
    {"PITZ1", "PIT/Z", 1, "PITZ", "PIT36", " (dołączana do PIT-36)", 11, 0},
    {"PITZ2", "PIT/Z", 2, "PITZ", "PIT36", " (dołączana do PIT-36)", 11, 0},
    {"PITZG1", "PIT/ZG", 1, "PITZG", nullptr, "", 16, -1},
    {"PITZG2", "PIT/ZG", 2, "PITZG", nullptr, "", 16, -1},
    {"PITBL1", "PIT/B", 1, "PITB", "PIT36L", " (dołączana do PIT-36L)", 6, 1},
    {"PITBL2", "PIT/B", 2, "PITB", "PIT36L", " (dołączana do PIT-36L)", 6, 1},
    {"PITBRL1", "PIT/BR", 1, "PITBR", "PIT36L", " (dołączana do PIT-36L)", 20, 1},
    {"PITBRL2", "PIT/BR", 2, "PITBR", "PIT36L", " (dołączana do PIT-36L)", 20, 1},
    {"PITMITL1", "PIT/MIT", 1, "PITMIT", "PIT36L", " (dołączana do PIT-36L)", 22, 1},
    {"PITMITL2", "PIT/MIT", 2, "PITMIT", "PIT36L", " (dołączana do PIT-36L)", 22, 1},
    {"PITDSL1", "PIT/DS", 1, "PITDS", "PIT36L", " (dołączana do PIT-36L)", 21, 1},
    {"PITDSL2", "PIT/DS", 2, "PITDS", "PIT36L", " (dołączana do PIT-36L)", 21, 1},
    {"PITZL1", "PIT/Z", 1, "PITZ", "PIT36L", " (dołączana do PIT-36L)", 11, 1},
    {"PITZL2", "PIT/Z", 2, "PITZ", "PIT36L", " (dołączana do PIT-36L)", 11, 1},
};

// Linear search by exact id. Returns null for an unknown id and for the empty id of the
// placeholder row.
const WierszDolaczania* znajdz(const QString& id) {
    for (const auto& w : kWiersze)
        if (id == QLatin1String(w.id)) return &w;
    return nullptr;
}

// Caption of the placeholder row that stands in for an empty list; it is paired with an empty id,
// which Koniec reads as "nothing to add".
const QString kBrak = QString::fromUtf8("Brak możliwości dodania formularza");
const QString kNieprawidlowy = QString::fromUtf8("Nieprawidłowy identyfikator formularza podatkowego.");

// Null when no set is open; dolacz and formularzeDoDodania both check for this.
FormularzZestawienie* zestaw() { return engine::session().oAktywneZestawienie.get(); }

} // namespace

DolaczFormularz::DolaczFormularz(document::Serializator& serializator)
    : suite::Kreator(QStringLiteral("Nowe zestawienie deklaracji"),
                     QString::fromUtf8("Dołączanie formularza do deklaracji")),
      serializator_(serializator) {
    // Step 1 is built right away from the set as it stands, so the list reflects the set at the
    // moment of construction.
    WyborFormularza();
}

void DolaczFormularz::formularzeDoDodania() {
    // Cleared first because WyborFormularza calls this again each time step 1 is re-entered;
    // without it the rows would pile up.
    aFormularze_.clear();
    const FormularzZestawienie* zp = zestaw();
    // A missing or uninitialised set adds no real rows, so only the placeholder appears.
    if (zp && zp->Zainicjalizowany()) {
        const FormularzZestawienie& z = *zp;
        // The filing mode drives everything below: mode 1 never offers spouse rows, mode 3 offers
        // each spouse row on its own conditions, and mode 2 hangs some spouse rows on the
        // taxpayer's conditions.
        const int tryb = z.nSklada;
        const auto dodaj = [&](const char* id) {
            // The lookup result is dereferenced unchecked, so each id passed to dodaj must be a
            // row of kWiersze.
            const WierszDolaczania& w = *znajdz(QLatin1String(id));
            const QString kod = QLatin1String(w.kod);
            // A form the edition lacks, or a return its annex does not join there, is not offered.
            const engine::FormDef* d = z.registry().find(kod);
            // Example: PITO136L is dropped when the edition has no PITO definition, or when that
            // definition's returns do not contain "PIT36L".
            if (!d || (w.doKod && !d->returns.contains(QLatin1String(w.doKod)))) return;
            QString c = QStringLiteral("Deklaracja ") + QLatin1String(w.nazwa);
            // PIT/D captions name the return. PITD236 gives "Deklaracja PIT/D (dołączana do PIT-36
            // małżonka)". In mode 3, PITD128 gets " podatnika"; in other modes a taxpayer row gets
            // no suffix.
            if (kod == "PITD") {
                const bool malzonek = id[4] == '2';
                c += QString::fromUtf8(" (dołączana do PIT-") + QLatin1String(w.dopisek) +
                     (tryb == 3 || malzonek ? (malzonek ? QString::fromUtf8(" małżonka") : QStringLiteral(" podatnika"))
                                            : QString()) +
                     ')';
            } else {
                // In mode 2 these codes carry no "(podatnik)" mark. In mode 1 no row is marked at
                // all, since every row there is the taxpayer's own.
                const bool bezZnaku = tryb == 2 && (kod == "PIT28A" || kod == "PIT28B" || kod == "PIT36" || kod == "PIT36L" ||
                                                    kod == "PIT37" || kod == "PITO");
                if (w.osoba == 2)
                    c += QString::fromUtf8(" (małżonek)");
                else if (w.osoba == 1 && tryb != 1 && !bezZnaku)
                    c += QStringLiteral(" (podatnik)");
                c += QString::fromUtf8(w.dopisek);
            }
            aFormularze_.emplace_back(c, QLatin1String(id));
        };
        // p2 gates rows the spouse gets only in mode 3; p2m gates rows the spouse gets in modes 2
        // and 3.
        const auto p2 = tryb == 3; // the spouse's own rows of the groups that mode 3 alone doubles
        const auto p2m = tryb != 1;
        if (tryb != 2) {
            // PIT-28 is not offered at all in mode 2.
            if (!z.lPit28[1]) dodaj("PIT281");
            if (p2 && !z.lPit28[2]) dodaj("PIT282");
        }
        // PIT-28/A is offered when the person has a PIT-28 with no PIT-28/A yet, and either the
        // mode is 3 or lWychowujeSamotnieDzieci is false. PIT-28/B always needs that flag to be
        // false.
        const auto pit28a = [&](int p) {
            return z.lPit28[p] && z.nPit28Pit28A[p] == 0 && (tryb == 3 || !z.lWychowujeSamotnieDzieci);
        };
        const auto pit28b = [&](int p) { return z.lPit28[p] && z.nPit28Pit28B[p] == 0 && !z.lWychowujeSamotnieDzieci; };
        if (pit28a(1)) dodaj("PIT28A1");
        if (pit28b(1)) dodaj("PIT28B1");
        if (p2 && pit28a(2)) dodaj("PIT28A2");
        if (p2 && pit28b(2)) dodaj("PIT28B2");
        // PIT-36 and PIT-37 are offered only to a person who has neither yet.
        const auto bez3637 = [&](int p) { return !z.lPit36[p] && !z.lPit37[p]; };
        if (bez3637(1)) dodaj("PIT361");
        if (p2 && bez3637(2)) dodaj("PIT362");
        if (!z.lPit36L[1]) dodaj("PIT36L1");
        if (p2 && !z.lPit36L[2]) dodaj("PIT36L2");
        if (bez3637(1)) dodaj("PIT371");
        if (p2 && bez3637(2)) dodaj("PIT372");
        if (!z.lPit38[1]) dodaj("PIT381");
        if (p2m && !z.lPit38[2]) dodaj("PIT382");
        if (!z.lPit39[1]) dodaj("PIT391");
        if (p2m && !z.lPit39[2]) dodaj("PIT392");
        if (!z.lDsf1[1]) dodaj("DSF11");
        if (p2m && !z.lDsf1[2]) dodaj("DSF12");
        // A PIT/D is offered only while the set has none, with one row for each PIT-28, PIT-36 or
        // PIT-37 the person has.
        if (!z.lPitD) {
            if (z.lPit28[1]) dodaj("PITD128");
            if (z.lPit36[1]) dodaj("PITD136");
            if (z.lPit37[1]) dodaj("PITD137");
            if (p2) {
                if (z.lPit28[2]) dodaj("PITD228");
                if (z.lPit36[2]) dodaj("PITD236");
                if (z.lPit37[2]) dodaj("PITD237");
            }
        }
        const auto pito = [&](int p) {
            // Indexed by p - 1, so p must be 1 or 2.
            const char* ids[2][4] = {{"PITO128", "PITO136", "PITO136L", "PITO137"},
                                     {"PITO228", "PITO236", "PITO236L", "PITO237"}};
            if (z.lPit28[p] && z.nPit28PitO[p] == 0) dodaj(ids[p - 1][0]);
            if (z.lPit36[p] && z.nPit36PitO[p] == 0) dodaj(ids[p - 1][1]);
            if (z.lPit36L[p] && z.nPit36LPitO[p] == 0) dodaj(ids[p - 1][2]);
            if (z.lPit37[p] && z.nPit37PitO[p] == 0) dodaj(ids[p - 1][3]);
        };
        pito(1);
        if (p2) pito(2);
        // In mode 2 both PIT/M rows depend only on the taxpayer's PIT-36; in other modes each
        // person's row depends on that person's own PIT-36.
        if (tryb == 2) {
            if (z.lPit36[1]) {
                if (!z.lPitM[1]) dodaj("PITM1");
                if (!z.lPitM[2]) dodaj("PITM2");
            }
        } else {
            if (z.lPit36[1] && !z.lPitM[1]) dodaj("PITM1");
            if (p2 && z.lPit36[2] && !z.lPitM[2]) dodaj("PITM2");
        }
        // PIT-2K is offered only once the set has a PIT/D, and only while it has no PIT-2K.
        if (z.lPitD && !z.lPit2K) dodaj("PIT2K");
        // Annexes of PIT-36, in mode 2 the spouse's behind the taxpayer's gate.
        const auto brama36 = [&](int p) { return z.lPit36[p] && !z.lPit36L[p]; };
        // Each entry pairs the two row ids with a pointer to the set's per-person count of that
        // annex; the row is offered while the count is 0.
        struct Zal {
            const char* id1;
            const char* id2;
            engine::Osoby<int> FormularzZestawienie::*n;
        };
        const Zal zal36[] = {{"PITB1", "PITB2", &FormularzZestawienie::nPit36PitB},
                             {"PITBR1", "PITBR2", &FormularzZestawienie::nPit36PitBR},
                             {"PITMIT1", "PITMIT2", &FormularzZestawienie::nPit36PitMIT},
                             {"PITDS1", "PITDS2", &FormularzZestawienie::nPit36PitDS}};
        if (tryb == 2) {
            if (brama36(1))
                for (const Zal& a : zal36) {
                    if ((z.*a.n)[1] == 0) dodaj(a.id1);
                    if ((z.*a.n)[2] == 0) dodaj(a.id2);
                }
        } else {
            if (brama36(1))
                for (const Zal& a : zal36)
                    if ((z.*a.n)[1] == 0) dodaj(a.id1);
            if (p2 && brama36(2))
                for (const Zal& a : zal36)
                    if ((z.*a.n)[2] == 0) dodaj(a.id2);
        }
        if (tryb == 2) {
            if (z.lPit36[1]) {
                if (!z.lPit36PitZ[1]) dodaj("PITZ1");
                if (!z.lPit36PitZ[2]) dodaj("PITZ2");
            }
        } else {
            if (z.lPit36[1] && !z.lPit36PitZ[1]) dodaj("PITZ1");
            if (p2 && z.lPit36[2] && !z.lPit36PitZ[2]) dodaj("PITZ2");
        }
        const auto zg = [&](int p) { return z.lPit36[p] || z.lPit36L[p] || z.lPit38[p] || z.lPit39[p]; };
        if (tryb == 2) {
            if (zg(1)) {
                if (z.nPitZG[1] == 0) dodaj("PITZG1");
                if (z.nPitZG[2] == 0) dodaj("PITZG2");
            }
        } else {
            if (zg(1) && z.nPitZG[1] == 0) dodaj("PITZG1");
            if (p2 && zg(2) && z.nPitZG[2] == 0) dodaj("PITZG2");
        }
        // PIT-36L annexes are gated on each person's own PIT-36L, with the spouse included in
        // modes 2 and 3. This differs from PIT-36, where mode 2 follows the taxpayer.
        const Zal zal36L[] = {{"PITBL1", "PITBL2", &FormularzZestawienie::nPit36LPitB},
                              {"PITBRL1", "PITBRL2", &FormularzZestawienie::nPit36LPitBR},
                              {"PITMITL1", "PITMITL2", &FormularzZestawienie::nPit36LPitMIT},
                              {"PITDSL1", "PITDSL2", &FormularzZestawienie::nPit36LPitDS}};
        if (z.lPit36L[1])
            for (const Zal& a : zal36L)
                if ((z.*a.n)[1] == 0) dodaj(a.id1);
        if (p2m && z.lPit36L[2])
            for (const Zal& a : zal36L)
                if ((z.*a.n)[2] == 0) dodaj(a.id2);
        if (z.lPit36L[1] && !z.lPit36LPitZ[1]) dodaj("PITZL1");
        if (p2m && z.lPit36L[2] && !z.lPit36LPitZ[2]) dodaj("PITZL2");
    }
    // Keeps the list non-empty, so WyborFormularza's front() always has a row to read.
    if (aFormularze_.empty()) aFormularze_.emplace_back(kBrak, QString());
}

void DolaczFormularz::WyborFormularza() {
    formularzeDoDodania();
    // Starts the choice at the first row, matching the combo box's index 0.
    wybrany_ = aFormularze_.front().first;
    auto* pole = new QComboBox;
    for (const auto& [caption, id] : aFormularze_)
        pole->addItem(caption);
    pole->setCurrentIndex(0);
    // The choice is kept as caption text; Koniec turns it back into an id.
    QObject::connect(pole, &QComboBox::currentTextChanged, pole, [this](const QString& t) { wybrany_ = t; });
    nowyKrok()
        .ustawID(QStringLiteral("WyborFormularza"))
        // Back from step 2 shows the list again, with the choice kept.
        .ustawObecny([this] {
            const QString byl = wybrany_;
            WyborFormularza();
            wybrany_ = byl;
        })
        .dodajLinie(QString::fromUtf8(
            "Wybierz formularz podatkowy, który chcesz dołączyć do zeznania deklaracji podatkowych:"))
        .dodajElement(pole)
        .utworz()
        .ustawDalej([this](std::optional<bool>) { Koniec(); });
    pole->setFocus();
}

void DolaczFormularz::Koniec() {
    QString id;
    for (const auto& [caption, rowId] : aFormularze_)
        if (caption == wybrany_) id = rowId;
    const QString wybrany = wybrany_;
    // Re-entering this step rebuilds it from the current wybrany_.
    suite::KrokKreatora& k = nowyKrok().ustawID(QStringLiteral("Koniec")).ustawObecny([this] { Koniec(); }).ustawKoniec();
    if (id.isEmpty()) {
        k.dodajLinie(QString::fromUtf8("Kreator zakończył swoje działanie nie wnosząc żadnych zmian."))
            .dodajLinie(QString::fromUtf8("Brak formularza podatkowego do dodania."));
    } else {
        k.dodajLinie(wybrany + QString::fromUtf8(" zostanie dodana po naciśnięciu przycisku Zakończ."));
    }
    // The attach runs only here, on Finish. Captured by value, so the id is the one shown on the
    // step.
    k.utworz().ustawDalej([this, id](std::optional<bool>) {
        if (id.isEmpty()) return;
        // The wizard closes before attaching, so a failure is reported in a separate NIEPOWODZENIE
        // box.
        zamknij();
        const QString blad = dolacz(id);
        if (!blad.isEmpty()) {
            suite::NIEPOWODZENIE(QString::fromUtf8("Kreator zakończył swoje działanie nie wnosząc żadnych zmian.") +
                                 QStringLiteral("\r\n") + blad);
            return;
        }
        // Opens the new form only when the row is known and the serializator has an uruchom
        // handler.
        if (const auto a = uruchomFormularz(id); a && serializator_.uruchom) serializator_.uruchom(*a);
    });
}

QString DolaczFormularz::dolacz(const QString& id) {
    // Open forms are closed before the set changes.
    serializator_.zamknijFormularze();
    const WierszDolaczania* w = znajdz(id);
    FormularzZestawienie* z = zestaw();
    QString wynik;
    if (!w || !z) {
        wynik = kNieprawidlowy;
    } else {
        // A row for the whole set (osoba 0) passes no person, and a row without doKod passes no
        // return.
        const std::optional<int> osoba = w->osoba ? std::optional<int>(w->osoba) : std::nullopt;
        const std::optional<QString> doKod =
            w->doKod ? std::optional<QString>(QLatin1String(w->doKod)) : std::nullopt;
        if (!z->DodajFormularz(osoba, QLatin1String(w->kod), doKod)) {
            wynik = QString::fromUtf8("Nie można dodać tego formularza do zestawienia.");
        } else if (QLatin1String(w->kod) == QLatin1String("PITD")) {
            // For PITD236: person digit '2' gives nPitDKogo 2, and "36" gives nPitDGdzie 2. "28"
            // gives 1, and any other text gives 3.
            z->nPitDKogo = id[4] == '2' ? 2 : 1;
            const QString gdzie = id.mid(5);
            z->nPitDGdzie = gdzie == "28" ? 1 : gdzie == "36" ? 2 : 3;
        }
    }
    // The menu is rebuilt on success and on failure alike.
    serializator_.stworzMenu();
    return wynik;
}

std::optional<document::Akcja> DolaczFormularz::uruchomFormularz(const QString& id) const {
    const WierszDolaczania* w = znajdz(id);
    if (!w) return std::nullopt;
    document::Akcja a;
    a.typ = w->typ;
    // Maps the row's person 1 or 2 to 0 or 1. Rows with person 0 also give 0.
    a.argumenty.osoba = w->osoba == 2 ? 1 : 0;
    // The rows whose typ is 16 or 9 (PIT/ZG and PIT-28/A) get kopia 0 instead of the second
    // argument, even though their drugi is -1.
    if (w->typ == 16 || w->typ == 9)
        a.argumenty.kopia = 0;
    else if (w->drugi >= 0)
        a.argumenty.doKtorego = w->drugi;
    return a;
}

void DOLACZFORMULARZ(document::Serializator& serializator, const std::function<void(DolaczFormularz&)>& przygotuj) {
    DolaczFormularz k(serializator);
    // The hook can inspect the list or set the choice through wybierzWiersz before the wizard is
    // shown.
    if (przygotuj) przygotuj(k);
    k.uruchom();
}

} // namespace wizards
