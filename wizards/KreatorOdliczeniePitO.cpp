/*
 * Lists, per person, the open set's returns that can take this deduction's PIT/O, asks which one
 * only where a list offers a choice, and then hands over to the subclass's MoznaOdliczyc.
 * UaktualnijListeFormularzy fills two pairs of lists from kZeznania: every eligible return, and
 * those that already hold PIT/O copies. PitODoKtoregoFormularza must run first; it chains the
 * taxpayer's question to the spouse's. WybierzPitO rebuilds the lists, reads the chosen index back
 * from the question step's field, and finds or attaches that return's PIT/O.
 */
#include "wizards/KreatorOdliczeniePitO.h"

#include "document/Serializator.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/window/FormWindow.h"
#include "frame/FrameContext.h"
#include "suite/Edition.h"
#include "suite/Dialogs.h"
#include "suite/gui/PolaKreatora.h"

#include <QPointer>
#include <algorithm>

namespace wizards {

namespace {

using engine::FormularzDane;
using engine::FormularzZestawienie;

// IDs of the two question steps; WybierzPitO reads the choice back through dozor under the same
// IDs, so both places must use these constants.
const QString kDlaPodatnika = QStringLiteral("PitODoKtoregoFormularzaDlaPodatnika");
const QString kDlaMalzonka = QStringLiteral("PitODoKtoregoFormularzaDlaMalzonka");
const QString kKodPitO = QStringLiteral("PITO");

// The returns that carry a PIT/O, in listing order, with the set's count of their copies.
struct ZeznanieZPitO {
    const char* kod;
    // Member pointer to the set's per-person count of PIT/O copies for that return;
    // UaktualnijListeFormularzy indexes it by person number.
    engine::Osoby<int> FormularzZestawienie::*kopie;
};
// The order here is the order of the dropdown, so a picked index maps back to the same return only
// while this order and the filters stay unchanged between listing and WybierzPitO.
const ZeznanieZPitO kZeznania[] = {
    {"PIT28", &FormularzZestawienie::nPit28PitO},
    {"PIT36", &FormularzZestawienie::nPit36PitO},
    {"PIT36L", &FormularzZestawienie::nPit36LPitO},
    {"PIT37", &FormularzZestawienie::nPit37PitO},
};

// `koniec` closes the sentence, either with a plain "." or with the person it is for, e.g. " dla
// małżonka.".
QString liniaWyboru(const QString& odliczenie, const char* koniec) {
    return QString::fromUtf8("Wybierz formularz podatkowy, do którego ma być zastosowane ") + odliczenie +
           QString::fromUtf8(koniec);
}

} // namespace

KreatorOdliczeniePitO::KreatorOdliczeniePitO(const QString& tytul, const QString& naglowek, bool lOsobno)
    : KreatorF(tytul, naglowek), lOsobno_(lOsobno) {
    ustawRozmiar({545, 450});
    // The default rebuild goes through the frame's serializer and does nothing when none is set;
    // WybierzPitO calls it only after DodajFormularz reports success.
    przebudujDrzewo = [] {
        if (document::Serializator* s = frame::context().Serializator) s->stworzMenu();
    };
}

bool KreatorOdliczeniePitO::przejmijWpisane() {
    // A page that refuses its text stops the wizard before anything is written back; the message
    // shown is the one odrzucenieStron returned.
    if (const QString odrzucenie = engine::odrzucenieStron(); !odrzucenie.isEmpty()) {
        suite::NIEPOWODZENIE(odrzucenie);
        return false;
    }
    engine::ZapiszStronyFormularza();
    return true;
}

FormularzZestawienie* KreatorOdliczeniePitO::zestaw() { return engine::session().oAktywneZestawienie.get(); }

QString KreatorOdliczeniePitO::NazwaOdliczeniaPrzyWyborzeFormularza() const { return QStringLiteral("odliczenie"); }

void KreatorOdliczeniePitO::UaktualnijListeFormularzy() {
    // Both pairs of lists are emptied first so each call reflects the set as it is now; with no
    // open set they stay empty, and PitODoKtoregoFormularza then shows NieMaJakOdliczyc.
    aWszystkieFormularze_ = {};
    aFormularzeDoKtorychJestPitO_ = {};
    FormularzZestawienie* z = zestaw();
    if (!z) return;
    // Spouses filing jointly have one set of returns, the taxpayer's.
    const int osob = z->nSklada == 3 ? 2 : 1;
    for (int osoba = 1; osoba <= osob; ++osoba) {
        // Without lOsobno every person's returns go into slot 0, so slot 1 stays empty; with it,
        // person 1 fills slot 0 and person 2 fills slot 1.
        const size_t lista = lOsobno_ ? osoba - 1 : 0;
        for (const ZeznanieZPitO& r : kZeznania) {
            const QString kod = QLatin1String(r.kod);
            if (kod == QLatin1String("PIT28") && !CzyUwzgledniacPit28()) continue;
            // A return the year's PIT/O does not join (2018's PIT-36L), or one where the
            // deduction lowers nothing.
            if (!z->edition().formSet.pitOReturns.contains(kod) || !LiczySieW(kod)) continue;
            // Returns the person has not got are skipped; only forms found in the set enter the
            // lists.
            FormularzDane* f = z->ZnajdzFormularz(osoba, kod);
            if (!f) continue;
            aWszystkieFormularze_[lista].push_back(f);
            // A count above zero marks the return as already carrying a PIT/O, which maPitO uses
            // to refuse attaching another.
            if ((z->*r.kopie)[osoba] > 0) aFormularzeDoKtorychJestPitO_[lista].push_back(f);
        }
    }
}

bool KreatorOdliczeniePitO::maPitO(int lista, const FormularzDane* f) const {
    // `lista` is 1-based; the caller must pass 1 or 2.
    const auto& z = aFormularzeDoKtorychJestPitO_[lista - 1];
    return std::find(z.begin(), z.end(), f) != z.end();
}

bool KreatorOdliczeniePitO::PitODoKtoregoFormularza() {
    // Built here rather than on construction: the hooks are the deduction's only by now.
    UaktualnijListeFormularzy();
    // Either list being non-empty is enough to go on; lists of one return get no question step.
    if (aWszystkieFormularze_[0].empty() && aWszystkieFormularze_[1].empty()) {
        NieMaJakOdliczyc();
        return false;
    }
    PitODoKtoregoFormularzaDlaPodatnika();
    return true;
}

bool KreatorOdliczeniePitO::PitODoKtoregoFormularzaDla(int lista, const QString& id, std::function<void()> ponownie) {
    const std::vector<FormularzDane*>& f = aWszystkieFormularze_[lista - 1];
    // Zero or one return needs no question: the caller moves straight on, and WybierzPitO takes
    // the single return without reading any step.
    if (f.size() <= 1) return true;
    auto* pole = new suite::POLEZWIJANE;
    for (const FormularzDane* r : f)
        pole->addItem(r->PobierzNazweDeklaracjiPrzyjazna());
    // Starts the field at 1, the first entry in the 1-based numbering that WybierzPitO checks.
    pole->ustawDana(1);
    // Weak pointer: if the field is gone when the step opens, the callback does nothing.
    const QPointer<suite::POLEZWIJANE> fokus(pole);
    // `ponownie` becomes the step's re-entry so going back rebuilds it; the step is left
    // unfinished here, and the caller adds its line and Next handler and creates it.
    nowyKrok()
        .ustawID(id)
        .ustawObecny(std::move(ponownie))
        .dodajElement(pole)
        .dodajPole(pole)
        .ustawGdyOtwarty([fokus] {
            if (fokus) fokus->setFocus();
        });
    // False tells the caller a step is open and waiting for its text and Next handler.
    return false;
}

void KreatorOdliczeniePitO::PitODoKtoregoFormularzaDlaPodatnika() {
    // With one return per list no question is shown at all: this falls through to the spouse's
    // question, which falls through to MoznaOdliczyc.
    if (PitODoKtoregoFormularzaDla(1, kDlaPodatnika, [this] { PitODoKtoregoFormularzaDlaPodatnika(); })) {
        PitODoKtoregoFormularzaDlaMalzonka();
        return;
    }
    const FormularzZestawienie* z = zestaw();
    // The line ends with " dla podatnika." only when the lists are split per person and nSklada is
    // 3; otherwise it ends with ".".
    const bool osobno = lOsobno_ && z && z->nSklada == 3;
    oKrok()
        ->dodajLinie(liniaWyboru(NazwaOdliczeniaPrzyWyborzeFormularza(), osobno ? " dla podatnika." : "."))
        .utworz()
        .ustawDalej([this](std::optional<bool>) { PitODoKtoregoFormularzaDlaMalzonka(); });
}

void KreatorOdliczeniePitO::PitODoKtoregoFormularzaDlaMalzonka() {
    // List 2 is always empty without lOsobno, so in that mode this goes straight to MoznaOdliczyc.
    if (PitODoKtoregoFormularzaDla(2, kDlaMalzonka, [this] { PitODoKtoregoFormularzaDlaMalzonka(); })) {
        MoznaOdliczyc();
        return;
    }
    oKrok()
        ->dodajLinie(liniaWyboru(NazwaOdliczeniaPrzyWyborzeFormularza(), " dla małżonka."))
        .utworz()
        .ustawDalej([this](std::optional<bool>) { MoznaOdliczyc(); });
}

// Ending page with Back blocked; its re-entry rebuilds the same page.
void KreatorOdliczeniePitO::NieMaJakOdliczyc() {
    nowyKrok()
        .ustawID(QStringLiteral("NieMaJakOdliczyc"))
        .ustawObecny([this] { NieMaJakOdliczyc(); })
        .ustawKoniec()
        .dodajLinie(QString::fromUtf8(
            "Nie jest możliwe dokonanie odliczenia tego rodzaju dla bieżącego zestawienia formularzy."))
        .utworz()
        .zablokujWstecz();
}

FormularzDane* KreatorOdliczeniePitO::WybierzPitO(bool dodaj, int lista, int kopia) {
    // The lists are rebuilt here, so the stored index picks the intended return only if the set
    // has not changed since the question step.
    UaktualnijListeFormularzy();
    FormularzZestawienie* z = zestaw();
    if (!z || lista < 1 || lista > 2) return nullptr;
    const std::vector<FormularzDane*>& f = aWszystkieFormularze_[lista - 1];
    FormularzDane* r = nullptr;
    // For an empty list the else branch runs, and no index can fall within 1..0, so null is
    // returned.
    if (f.size() == 1) {
        r = f.front();
    } else {
        // The choice the question step took; none when the list offered nothing to choose.
        const auto wybor = dozor(lista == 1 ? kDlaPodatnika : kDlaMalzonka, QString());
        // Example: with three returns and the second picked, indeks 2 gives f[1]; an index of 0 or
        // 4 returns null.
        if (!wybor || wybor->indeks < 1 || wybor->indeks > static_cast<int>(f.size())) return nullptr;
        r = f[wybor->indeks - 1];
    }
    // Finds the PIT/O by the return's person, the copy number and the code of the return it is
    // attached to; it is run again after an attach.
    const auto szukaj = [&] { return z->ZnajdzFormularz(r->nSklada, kKodPitO, kopia, r->cFormularz); };
    FormularzDane* p = szukaj();
    // Only a return without any PIT/O gets one: asked again, the wizard finds it and adds none.
    if (!p && dodaj && !maPitO(lista, r)) {
        // The tree is rebuilt only when DodajFormularz succeeds and a rebuild hook is set.
        if (z->DodajFormularz(r->nSklada, kKodPitO, r->cFormularz) && przebudujDrzewo) przebudujDrzewo();
        p = szukaj();
    }
    return p;
}

} // namespace wizards
