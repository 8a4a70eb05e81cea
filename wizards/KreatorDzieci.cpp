/*
 * Edits the set's list of children and writes it into the set and its PIT/O copies, on top of
 * KreatorOdliczeniePitO. Start copies the set's rows into the working list aDzieci_ and goes on to
 * the base's PIT/O choice. The count step feeds the data step, whose browser returns its rows to
 * aDzieci_ through bZniszcz. Koniec calls Zapisz, which writes the first n rows, recomputes the
 * child relief, makes sure each person's return has enough PIT/O copies, clears their child blocks
 * and recomputes them. It then shows a note for exactly one child and a warning for incomplete
 * rows.
 */
#include "wizards/KreatorDzieci.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "returns/pito/PitORecord.h"
#include "suite/Edition.h"
#include "suite/Rounding.h"
#include "suite/Text.h"
#include "suite/gui/PolaKreatora.h"
#include "wizards/PrzegladarkaDzieci.h"

#include <QPointer>
#include <QTableView>
#include <algorithm>

namespace wizards {

namespace {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Value;
namespace wd = engine::wiersz_dziecka;

const QString kKrokLiczby = QStringLiteral("LiczbaDzieci");
const QString kPoleLiczby = QStringLiteral("Liczba Dzieci");
const QString kKodPitODzieci = QStringLiteral("PITO");
// One PIT/O copy holds six children, so seven children need two copies.
constexpr int kDzieciNaKopie = 6;
// The count field's top: the set keeps fewer rows than the stream's bound.
constexpr int kNajwiecejDzieci = std::min(99, engine::StreamLimits::kMaxDzieci - 1);

// An income limit as the note writes it: whole zloty, thousands apart ("112 000").
QString limitDochodu(suite::Decimal kwota) {
    QString t = suite::numberText(kwota, 0);
    // Spaces go in every three digits counted from the right, and never at the front: "112000"
    // becomes "112 000", and "1000000" becomes "1 000 000".
    for (qsizetype i = t.size() - 3; i > 0; i -= 3)
        t.insert(i, QLatin1Char(' '));
    return t;
}

QStringList notaJednoDziecko(const suite::Edition& e) {
    const QString rok = QString::number(e.year);
    const suite::ChildRelief& c = e.tax.childRelief;
    return {QString::fromUtf8("Zwracamy uwagę, że w przypadku wychowywania jednego dziecka, prawo do ulgi za ") + rok +
                QString::fromUtf8(" r. przysługuje,"),
            QString::fromUtf8("jeżeli roczne dochody uzyskane w ") + rok +
                QString::fromUtf8(" r., pomniejszone o kwoty składek ZUS, nie przekraczają:"),
            QStringLiteral("      ") + limitDochodu(c.incomeLimitMarried) +
                QString::fromUtf8(" zł w przypadku podatnika pozostającego przez cały rok podatkowy w związku małżeńskim"),
            QString::fromUtf8("                            (łączne dochody podatnika i jego małżonka),"),
            QStringLiteral("      ") + limitDochodu(c.incomeLimitSingleParent) +
                QString::fromUtf8(" zł w przypadku podatnika będącego osobą samotnie wychowującą dziecko,"),
            QStringLiteral("      ") + limitDochodu(c.incomeLimitUnmarried) +
                QString::fromUtf8(" zł w przypadku podatnika niepozostającego w związku małżeńskim, w tym również przez część roku"),
            QString::fromUtf8("Prosimy o weryfikację czy powyższe warunki zostały spełnione")};
}

Value elementWiersza(const Value& w, int i) {
    const Value::Array& a = w.toArray();
    // Positions are 1-based; anything out of range gives an empty Value.
    return i >= 1 && i <= a.size() ? a[i - 1] : Value();
}

// Set row `cel` takes what the wizard edits of `zrodlo`; its relief amounts stay.
void przepiszDziecko(Value& cel, const Value& zrodlo) {
    Value::Array a = cel.toArray();
    // Names and PESEL are trimmed of blanks, the birth date is turned into its stored form, and
    // the month flags up to kLimitMalzonka are copied as they are.
    for (int i : {wd::kImie, wd::kNazwisko, wd::kPesel})
        a[i - 1] = suite::trimBlanks(elementWiersza(zrodlo, i).toText());
    a[wd::kDataUrodzenia - 1] = engine::DataUrodzeniaDoZapisu(elementWiersza(zrodlo, wd::kDataUrodzenia));
    for (int i = wd::kMiesiacePodatnika; i <= wd::kLimitMalzonka; ++i)
        a[i - 1] = elementWiersza(zrodlo, i);
    cel = std::move(a);
}

bool zaznaczonyMiesiac(const Value& w, int osoba) {
    // osoba 1 reads the taxpayer's months and 2 the spouse's, which come right after them. Any
    // month set to a true logical counts.
    const Value::Array m = elementWiersza(w, wd::kMiesiacePodatnika + osoba - 1).toArray();
    return std::any_of(m.begin(), m.end(), [](const Value& v) { return v.isLogical() && v.toLogical(); });
}

} // namespace

KreatorDzieci::KreatorDzieci()
    : KreatorOdliczeniePitO(QString::fromUtf8("Kreator wprowadzania danych dotyczących dzieci"),
                            QString::fromUtf8("Odliczenia dotyczące dzieci"), true) {
    ustawRozmiar({545, 450});
}

void KreatorDzieci::Przeczytaj() {
    // Cleared first, so that reading again does not append the rows a second time.
    aDzieci_.clear();
    if (const FormularzZestawienie* z = zestaw())
        for (const Value& w : z->aDzieci)
            aDzieci_.append(engine::SkopiujDziecko(w));
}

void KreatorDzieci::Start() {
    Przeczytaj();
    PitODoKtoregoFormularza();
}

void KreatorDzieci::LiczbaDzieci() {
    auto* pole = new suite::POLEOBROTOWE;
    pole->ustaw(0, kNajwiecejDzieci);
    // Starts at the set's current count, within 0 to kNajwiecejDzieci.
    pole->ustawDana(static_cast<int>(aDzieci_.size()));
    const QPointer<suite::POLEOBROTOWE> fokus(pole);
    nowyKrok()
        .ustawID(kKrokLiczby)
        .ustawObecny([this] { LiczbaDzieci(); })
        .dodajLinie(QString::fromUtf8("Proszę podać liczbę dzieci:"))
        .dodajElement(pole)
        .dodajDoPol(kPoleLiczby, pole)
        .ustawGdyOtwarty([fokus] {
            if (fokus) fokus->setFocus();
        })
        .utworz()
        .ustawDalej([this](std::optional<bool>) { DaneDzieci(); });
}

int KreatorDzieci::liczba() const {
    const auto n = dozor(kKrokLiczby, kPoleLiczby);
    // A missing value gives 0, and a typed value is held within the field's range.
    return n ? std::clamp(n->wartosc.toInt(), 0, kNajwiecejDzieci) : 0;
}

void KreatorDzieci::DaneDzieci() {
    suite::KrokKreatora& k =
        nowyKrok().ustawID(QStringLiteral("DaneDzieci")).ustawObecny([this] { DaneDzieci(); });
    const int n = liczba();
    // With zero children there is no browser, yet Koniec still writes a count of zero.
    if (n == 0) {
        k.dodajLinie(QString::fromUtf8("Nie wybrano dzieci."));
    } else {
        // The rows edited so far in this run, cut or extended to the count: going back to the
        // count and on again keeps what was typed.
        auto* p = new PrzegladarkaDzieci;
        p->ustawIlosc(n);
        p->UstawDana(aDzieci_);
        const QPointer<PrzegladarkaDzieci> przegladarka(p);
        k.dodajLinie(QString::fromUtf8("Wypełnij wszystkie dane:")).dodajElement(p).ustawGdyOtwarty([przegladarka] {
            if (przegladarka) przegladarka->widok()->setFocus();
        });
        // The browser's rows go back into aDzieci_ when the step is torn down. The next build of
        // this step and Zapisz see them this way.
        k.bZniszcz = [this, przegladarka] {
            if (przegladarka) aDzieci_ = przegladarka->pobierzDana();
        };
    }
    k.utworz().ustawDalej([this](std::optional<bool>) { Koniec(); });
}

void KreatorDzieci::Koniec() {
    suite::KrokKreatora& k =
        nowyKrok().ustawID(QStringLiteral("Koniec")).ustawObecny([this] { Koniec(); }).ustawKoniec();
    const FormularzZestawienie* z = zestaw();
    QStringList komunikaty;
    if (z) {
        Zapisz(komunikaty);
        k.dodajLinie(QString::fromUtf8("Pomyślnie wpisano dane dzieci do zestawienia."));
    } else {
        k.dodajLinie(QString::fromUtf8("Nie udało się wprowadzić danych dzieci do zestawienia."));
    }
    // The income-limit note appears only with exactly one child.
    if (z && liczba() == 1) {
        k.dodajLinie(QString());
        for (const QString& l : notaJednoDziecko(z->edition()))
            k.dodajLinie(l);
    }
    if (!komunikaty.isEmpty()) {
        k.dodajLinie(QString());
        for (const QString& l : komunikaty)
            k.dodajLinie(l);
    }
    k.utworz();
    // Written: going back and on again would write it once more.
    if (z) k.zablokujWstecz();
}

bool KreatorDzieci::LiczySieW(const QString& kod) const {
    return engine::ZeznanieZUlgaNaDzieci(kod);
}

void KreatorDzieci::WyczyscPitO(FormularzDane& pito, int blok) {
    // The first copy has all of its child rows cleared, and other copies keep the first one.
    // Sub-fields 1 to 8 are blanked, and a negative blok counts as 0.
    for (int n = pito::kPierwszeDziecko + std::max(0, blok); n < pito::kPierwszeDziecko + pito::kDzieci; ++n)
        for (int s = 1; s <= 8; ++s)
            pito.TSub(n, s, QString());
}

void KreatorDzieci::Zapisz(QStringList& komunikaty) {
    FormularzZestawienie* z = zestaw();
    if (!z) return;
    const int n = liczba();
    // Only the first n rows are kept; mid returns fewer when fewer were edited.
    QList<Value> lista = aDzieci_.mid(0, n);
    // The set's list is sized to n first, because rows are then written by index.
    z->UstalLiczbeDzieci(n);
    bool niekompletne = false;
    engine::Osoby<bool> odlicza{};
    for (qsizetype i = 0; i < lista.size(); ++i) {
        przepiszDziecko(z->aDzieci[i], lista[i]);
        niekompletne = niekompletne || !engine::DzieckoKompletne(z->aDzieci[i]);
        for (int p = 1; p <= 2; ++p)
            odlicza[p] = odlicza[p] || zaznaczonyMiesiac(lista[i], p);
    }
    // With the rows in place, so that the figures are those of the children just written.
    z->ObliczOdliczeniaDzieci();

    const bool osobno = z->nSklada == 3;
    // Only when spouses settle separately is the spouse's PIT/O handled as well. Its first PIT/O
    // is then sought with a true first argument only when a child has a month marked for that
    // person.
    for (int p = 1; p <= (osobno ? 2 : 1); ++p) {
        FormularzDane* pierwsza = WybierzPitO(!osobno || odlicza[p], p, 1);
        if (!pierwsza) continue;
        const std::optional<int> osoba = pierwsza->nSklada;
        const std::optional<QString> zeznanie = pierwsza->cZalacznikDo;
        // Copies are matched by the first copy's person and by the return it is attached to.
        const auto kopie = [&] { return z->WybierzWszystkie(osoba, kKodPitODzieci, std::nullopt, zeznanie); };
        QList<FormularzDane*> wszystkie = kopie();
        // Copies needed: 13 children give 12/6+1 = 3; 6 give 1; 0 give (-1)/6+1 = 1, since integer
        // division truncates toward zero.
        const qsizetype potrzeba = std::max(1, (n - 1) / kDzieciNaKopie + 1);
        bool dodano = false;
        while (wszystkie.size() < potrzeba) {
            // A refused copy (the registry's bound) ends the adding rather than asking forever.
            if (!z->DodajFormularz(osoba, kKodPitODzieci, zeznanie)) break;
            dodano = true;
            wszystkie = kopie();
        }
        // The tree is rebuilt only when a copy was added and a rebuild callback is set.
        if (dodano && przebudujDrzewo) przebudujDrzewo();
        for (FormularzDane* f : wszystkie)
            WyczyscPitO(*f, f == pierwsza ? 0 : 1);
        // All copies are cleared before any is recomputed.
        for (FormularzDane* f : wszystkie)
            f->Oblicz();
    }
    if (niekompletne) {
        if (!komunikaty.isEmpty()) komunikaty << QString();
        komunikaty << QString::fromUtf8("Dane dotyczące dzieci są niekompletne.")
                   << QString::fromUtf8("Dla każdego dziecka konieczne jest wpisanie numeru PESEL lub imienia, nazwiska i daty urodzenia.")
                   << QString::fromUtf8("W innym przypadku nie jest możliwe uzyskanie odliczenia.");
    }
    OdswiezFormularz();
}

void KREATORDZIECI() {
    // Runs only with an active set and when przejmijWpisane returns true.
    if (!engine::session().oAktywneZestawienie || !KreatorOdliczeniePitO::przejmijWpisane()) return;
    KreatorDzieci k;
    k.Start();
    k.uruchom();
}

} // namespace wizards
