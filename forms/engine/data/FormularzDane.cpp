/*
 * Holds one form's data: positions numbered from 1, each a list of sub-fields with a contents text
 * and an optional cap text. The constructor finds the form's definition in its set's registry and
 * runs the declaration, which lays out the positions and installs the computation hooks. Accessors
 * take 1-based numbers and answer null, empty, 0 or Decimal() for anything undeclared. Oblicz and
 * WykonajChronione run steps inside chronione, which snapshots every contents and cap and puts
 * them back when a step throws an overflow or domain error or a nested step stopped. The rest
 * names the form, creates its e-declaration and writes or reads its contents as a stream of
 * triples.
 */
#include "forms/engine/data/FormularzDane.h"

#include "forms/engine/data/EDeklaracja.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/FormularzZestawienieEksport.h"
#include "suite/Dialogs.h"
#include "suite/Rounding.h"
#include "suite/Text.h"
#include "suite/Trace.h"

#include <QtGlobal>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace engine {

using suite::Decimal;

namespace {

// Decimals a number text can carry.
int places(const FormularzDanePole& p) {
    // Clamped to 0..Decimal::kPlaces, so a negative setting writes whole numbers.
    return qBound(0, p.nIlMPPrzecinku, Decimal::kPlaces);
}

// Every sub-field's contents and cap, in record order: what a stopped computation puts back.
// Kept apart from the record and put back in place, so that sub-fields a caller holds stay valid.
using Zawartosc = std::vector<std::pair<QString, QString>>;

Zawartosc zawartosc(const QList<QList<FormularzDanePole>>& rekord) {
    Zawartosc z;
    for (const QList<FormularzDanePole>& subs : rekord)
        for (const FormularzDanePole& p : subs)
            z.emplace_back(p.cZawartosc, p.cOgraniczenie);
    return z;
}

// Pairs go back by index in record order, so they land right only while no sub-field has been
// added or removed since the snapshot; sub-fields beyond the snapshot are left alone.
void przywroc(QList<QList<FormularzDanePole>>& rekord, const Zawartosc& z) {
    std::size_t i = 0;
    for (QList<FormularzDanePole>& subs : rekord)
        for (FormularzDanePole& p : subs) {
            if (i == z.size()) return;
            std::tie(p.cZawartosc, p.cOgraniczenie) = z[i++];
        }
}

} // namespace

// Shows the cap only when it is set and numerically below the contents: contents 1500 with cap
// 1000 show "1000", and equal values show the contents.
QString FormularzDanePole::ZawartoscWidoczna() const {
    if (!cOgraniczenie.isEmpty() && suite::numberValue(cOgraniczenie) < suite::numberValue(cZawartosc))
        return cOgraniczenie;
    return cZawartosc;
}

// Order matters. A form marked returnBeforeDeclaration gets its return before the declaration
// runs, so the declaration can use it. The copy number and the other kinds' return are set after
// the declaration, one-per-set kinds then drop the person, and initialValues runs last over the
// laid-out positions. Without a set, or with an unknown code, no def is found and the form has no
// positions. Arguments a kind does not keep are dropped.
FormularzDane::FormularzDane(FormularzZestawienie* zestawienie, std::optional<int> osoba, const QString& kod,
                             std::optional<int> zalacznikNr, std::optional<QString> zalacznikDo)
    : nSklada(osoba), cFormularz(kod), oFormularzZestawienie(zestawienie) {
    const FormDef* d = def();
    if (!d) return; // an unknown code: no positions, no hooks
    if (d->returnBeforeDeclaration) cZalacznikDo = zalacznikDo;
    if (d->declare)
        d->declare(*this);
    else
        UstalLiczbePol(d->positions);
    if (d->keepsCopyNumber()) nZalacznikNr = zalacznikNr;
    if (d->keepsReturn()) cZalacznikDo = zalacznikDo;
    if (d->kind == FormKind::OnePerSet) nSklada.reset();
    if (d->code == QLatin1String("PITZG")) cInfo.clear();
    if (d->initialValues) d->initialValues(*this);
}

FormularzDane::~FormularzDane() {
    // The session must never point at a form that is gone.
    FormSession& s = session();
    if (s.oAktywnyFormularzDane == this) s.oAktywnyFormularzDane = nullptr;
}

const FormDef* FormularzDane::def() const {
    return oFormularzZestawienie ? oFormularzZestawienie->registry().find(cFormularz) : nullptr;
}

// Every sub-field already added is discarded; a negative count gives no positions.
FormularzDane& FormularzDane::UstalLiczbePol(int liczba) {
    aPole.clear();
    aPole.resize(qMax(0, liczba));
    return *this;
}

// Sub-fields are numbered in the order of these calls; an undeclared position trips the assertion
// in debug builds and is ignored otherwise.
FormularzDane& FormularzDane::DodajPole(int n, int strona, int pole, int ilMPPrzecinku, int sumator) {
    Q_ASSERT_X(n >= 1 && n <= LiczbaPol(), "FormularzDane::DodajPole", "position not declared");
    if (n >= 1 && n <= LiczbaPol())
        aPole[n - 1].append(FormularzDanePole(strona, pole, ilMPPrzecinku, sumator));
    return *this;
}

// All three hooks are replaced together; an empty one makes the method that calls it do nothing.
FormularzDane& FormularzDane::KorzystajZ(ObliczHook oblicz, UruchomHook uruchom, SumatoryHook sumatory) {
    bOblicz = std::move(oblicz);
    bUruchom = std::move(uruchom);
    bZmienionoDodatkoweSumatory = std::move(sumatory);
    return *this;
}

int FormularzDane::LiczbaSubPol(int n) const {
    return n >= 1 && n <= LiczbaPol() ? int(aPole[n - 1].size()) : 0;
}

// Walks back from the last sub-field past odlozony ones only. With five sub-fields where 4 and 5
// are odlozony the answer is 3, and an odlozony sub-field in the middle still counts.
int FormularzDane::LiczbaSubPolWUzyciu(int n) const {
    int ile = LiczbaSubPol(n);
    while (ile > 0 && aPole[n - 1][ile - 1].odlozony())
        --ile;
    return ile;
}

FormularzDanePole* FormularzDane::Sub(int n, int s) {
    if (n < 1 || n > LiczbaPol()) return nullptr;
    QList<FormularzDanePole>& subs = aPole[n - 1];
    return s >= 1 && s <= subs.size() ? &subs[s - 1] : nullptr;
}

const FormularzDanePole* FormularzDane::Sub(int n, int s) const {
    if (n < 1 || n > LiczbaPol()) return nullptr;
    const QList<FormularzDanePole>& subs = aPole[n - 1];
    return s >= 1 && s <= subs.size() ? &subs[s - 1] : nullptr;
}

FormularzDanePole* FormularzDane::ZnajdzPole(int strona, int pole) {
    for (auto& subs : aPole)
        for (FormularzDanePole& p : subs)
            if (p.nStrona == strona && p.nPole == pole) return &p;
    return nullptr;
}

int FormularzDane::ZnajdzNrPola(int strona, int pole) const {
    for (int n = 1; n <= LiczbaPol(); ++n)
        for (const FormularzDanePole& p : aPole[n - 1])
            if (p.nStrona == strona && p.nPole == pole) return n;
    return 0;
}

// Gives the sub-field's number within its own position, not the position; 0 when absent.
int FormularzDane::ZnajdzNrSubPola(int strona, int pole) const {
    for (const auto& subs : aPole)
        for (int s = 1; s <= subs.size(); ++s)
            if (subs[s - 1].nStrona == strona && subs[s - 1].nPole == pole) return s;
    return 0;
}

QString FormularzDane::Pole(int n, int s) const {
    const FormularzDanePole* p = Sub(n, s);
    return p ? p->cZawartosc : QString();
}

// Each trimmed contents is added after a space and the whole text is trimmed again, so empty
// sub-fields add no spaces: "a", "", "b" give "a", then "a", then "a b".
QString FormularzDane::PoleWszystkie(int n) const {
    QString wynik;
    if (n < 1 || n > LiczbaPol()) return wynik;
    for (const FormularzDanePole& p : aPole[n - 1])
        wynik = suite::trimBlanks(wynik + u' ' + suite::trimBlanks(p.cZawartosc));
    return wynik;
}

// The cap bounds the value only when it is set: contents 1500 with cap 1000 give 1000.
Decimal FormularzDane::WSub(int n, int s) const {
    const FormularzDanePole* p = Sub(n, s);
    if (!p) return Decimal();
    const Decimal v = suite::numberValue(p->cZawartosc);
    return p->cOgraniczenie.isEmpty() ? v : suite::min(v, suite::numberValue(p->cOgraniczenie));
}

Decimal FormularzDane::WNOgrSub(int n, int s) const {
    const FormularzDanePole* p = Sub(n, s);
    return p ? suite::numberValue(p->cZawartosc) : Decimal();
}

void FormularzDane::TSub(int n, int s, const QString& c) {
    FormularzDanePole* p = Sub(n, s);
    Q_ASSERT_X(p, "FormularzDane::TSub", "sub-field not declared");
    if (p) p->cZawartosc = c;
}

void FormularzDane::PSub(int n, int s, Decimal v) {
    FormularzDanePole* p = Sub(n, s);
    Q_ASSERT_X(p, "FormularzDane::PSub", "sub-field not declared");
    if (p) p->cZawartosc = suite::numberText(v, places(*p));
}

// A negative value is written as Decimal(), in the sub-field's places.
FormularzDane& FormularzDane::NZeroSub(int n, int s, Decimal v) {
    FormularzDanePole* p = Sub(n, s);
    Q_ASSERT_X(p, "FormularzDane::NZeroSub", "sub-field not declared");
    if (p) p->cZawartosc = suite::numberText(v.isNegative() ? Decimal() : v, places(*p));
    return *this;
}

FormularzDane& FormularzDane::OgrSub(int n, int s, Decimal v) {
    FormularzDanePole* p = Sub(n, s);
    Q_ASSERT_X(p, "FormularzDane::OgrSub", "sub-field not declared");
    if (p) p->cOgraniczenie = suite::numberText(v.isNegative() ? Decimal() : v, places(*p));
    return *this;
}

// Only contents are swapped and caps stay; positions of unequal length swap only their common
// prefix, so positions with 3 and 2 sub-fields swap the first two.
void FormularzDane::ZamienZawartosc(int pierwsza, int druga) {
    const bool ok = pierwsza >= 1 && pierwsza <= LiczbaPol() && druga >= 1 && druga <= LiczbaPol();
    Q_ASSERT_X(ok, "FormularzDane::ZamienZawartosc", "position not declared");
    if (!ok || pierwsza == druga) return;
    QList<FormularzDanePole>& a = aPole[pierwsza - 1];
    QList<FormularzDanePole>& b = aPole[druga - 1];
    for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i)
        std::swap(a[i].cZawartosc, b[i].cZawartosc);
}

void FormularzDane::Wyczysc() {
    for (auto& subs : aPole) {
        for (FormularzDanePole& p : subs) {
            p.cOgraniczenie.clear();
            p.cZawartosc.clear();
        }
    }
}

// Silent while notes are off or a job walks the forms; otherwise compares the capped value with
// the limit rounded to the grosz.
FormularzDane& FormularzDane::OgrInfoSub(int n, int s, Decimal limit, const QString& c) {
    if (!session().pokazujNotatki()) return *this;
    if (WSub(n, s) > suite::ZAOKRAGLIJ(limit, 2))
        suite::POWIADOMIENIE(c + QStringLiteral("\r\n\r\nInformację tę możesz wyłączyć w menu Opcje."));
    return *this;
}

// Position 0 means the whole form: lUaktualniany is set for its length and then restored to its
// earlier value rather than cleared, so an enclosing whole-form computation keeps it set.
FormularzDane& FormularzDane::Oblicz(int pozycja, int sub) {
    const bool byl = lUaktualniany;
    suite::TraceScope trace("FormularzDane:Oblicz");
    if (pozycja == 0) lUaktualniany = true;
    // A computation stopping again after a stopped one says nothing new, so a figure out of
    // range is named once, not at every page change.
    const bool juzPrzerwane = lObliczeniePrzerwane;
    lObliczeniePrzerwane = false;
    if (!chronione(
            [&] {
                // The hook's last argument is true unless the set is in expert mode, and it is
                // also true for a form with no set.
                if (bOblicz)
                    bOblicz(*this, pozycja, sub,
                            !(oFormularzZestawienie && oFormularzZestawienie->lTrybEksperta));
            },
            juzPrzerwane))
        trace.setResult(false);
    if (pozycja == 0) lUaktualniany = byl;
    return *this;
}

// Passes the current stopped flag, so a step that follows a stopped computation restores silently.
bool FormularzDane::WykonajChronione(const std::function<void()>& krok) {
    return chronione(krok, lObliczeniePrzerwane);
}

bool FormularzDane::chronione(const std::function<void()>& krok, bool juzPrzerwane) {
    // Amounts the user typed can take a sum out of range or divide by zero; the step then stops
    // with a message, as an exception must not reach the event loop, and leaves the figures as
    // they were: never a new result beside an old one. A computation of this form inside the
    // step that stopped has said so already; the whole step goes back all the same.
    const Zawartosc przed = zawartosc(aPole);
    const int przerwaniaPrzed = nPrzerwan_;
    std::optional<QString> powod;
    // Only overflow_error and domain_error are caught; any other exception passes through with the
    // figures not restored.
    try {
        krok();
    } catch (const std::overflow_error& e) {
        powod = QString::fromUtf8(e.what());
    } catch (const std::domain_error& e) {
        powod = QString::fromUtf8(e.what());
    }
    // nPrzerwan_ counts stops, so a change across the step means a nested protected step stopped;
    // this level then restores too but stays silent.
    const bool wewnatrz = nPrzerwan_ != przerwaniaPrzed;
    if (!powod && !wewnatrz) return true;
    ++nPrzerwan_;
    lObliczeniePrzerwane = true;
    przywroc(aPole, przed);
    // The message appears only when this level caught the error, nothing inside stopped, and the
    // computation had not stopped just before.
    if (powod && !wewnatrz && !juzPrzerwane)
        suite::NIEPOWODZENIE(PobierzNazweDeklaracjiPrzyjazna() +
                             QStringLiteral(": nie można dokończyć obliczeń. ") + *powod);
    return false;
}

FormularzDane& FormularzDane::ZmienionoDodatkoweSumatory(bool wartosc) {
    if (bZmienionoDodatkoweSumatory) bZmienionoDodatkoweSumatory(*this, wartosc);
    return *this;
}

FormularzDane& FormularzDane::Uruchom() {
    if (bUruchom) bUruchom(*this);
    return *this;
}

FormularzDane& FormularzDane::UruchomIDrukuj() {
    Uruchom();
    if (session().DRUKUJFORMULARZ) session().DRUKUJFORMULARZ(true);
    return *this;
}

// One-per-set forms answer the set's nPitDKogo; def is found only when there is a set, so the set
// exists here. Other forms answer their person, or 1 when they have none.
int FormularzDane::KtoSklada() const {
    const FormDef* d = def();
    if (d && d->kind == FormKind::OnePerSet) return oFormularzZestawienie->nPitDKogo;
    return nSklada.value_or(1);
}

bool FormularzDane::CzySkladanyWspolnie() const {
    return oFormularzZestawienie && oFormularzZestawienie->CzySkladanyWspolnie(cFormularz);
}

QString FormularzDane::PobierzNazweDeklaracjiPrzyjaznaKrotka() const {
    return oFormularzZestawienie ? oFormularzZestawienie->TlumaczNazweNaPrzyjazna(cFormularz) : cFormularz;
}

QString FormularzDane::PobierzNazweDeklaracjiPrzyjazna() const {
    QString nazwa = PobierzNazweDeklaracjiPrzyjaznaKrotka();
    if (oFormularzZestawienie && oFormularzZestawienie->nSklada != 1 && !CzySkladanyWspolnie())
        nazwa += nSklada == 1 ? QStringLiteral(" podatnika") : QStringLiteral(" małżonka");
    if (nZalacznikNr) nazwa += QStringLiteral(" załącznik nr ") + QString::number(*nZalacznikNr);
    if (cZalacznikDo) nazwa += QStringLiteral(" do ") + suite::trimTrailingBlanks(*cZalacznikDo);
    return nazwa;
}

// Builds the identifier from the code, person, copy number and return: PITB for person 2, copy 3,
// to PIT36 gives "PITB 2 zal.3 do PIT36".
QString FormularzDane::PobierzNazweIDEDeklaracji() const {
    QString id = cFormularz;
    if (nSklada) id += u' ' + QString::number(*nSklada);
    if (nZalacznikNr) id += QStringLiteral(" zal.") + QString::number(*nZalacznikNr);
    if (cZalacznikDo) id += QStringLiteral(" do ") + suite::trimTrailingBlanks(*cZalacznikDo);
    return id;
}

// Names are computed before the factory runs; with no factory the user is told and null comes
// back. A main return is built with the full name, and an annex is given only the short one.
std::unique_ptr<EDeklaracja> FormularzDane::StworzEDeklaracje() {
    const QString pelna = PobierzNazweDeklaracjiPrzyjazna();
    const QString krotka = PobierzNazweDeklaracjiPrzyjaznaKrotka();
    const QString id = PobierzNazweIDEDeklaracji();
    const FormDef* d = def();
    std::unique_ptr<EDeklaracja> e = d && d->eDeclaration ? d->eDeclaration(*this) : nullptr;
    if (!e) {
        suite::NIEPOWODZENIE(QStringLiteral("Brak e-deklaracji dla ") + cFormularz);
        return nullptr;
    }
    // A return is built whole at once; an annex is only named, its return's document builds it.
    if (d->kind == FormKind::MainReturn)
        e->StworzWszystko(pelna, id);
    else
        e->UstalNazwe(krotka);
    return e;
}

// Writes a (position, sub-field, contents) triple for every sub-field in order and ends with 0;
// caps are not written.
void FormularzDane::EksportujDo(FormularzZestawienieEksport& lista) const {
    for (int n = 1; n <= LiczbaPol(); ++n) {
        const QList<FormularzDanePole>& subs = aPole[n - 1];
        for (int s = 1; s <= subs.size(); ++s) {
            lista.Zapisz(n);
            lista.Zapisz(s);
            lista.Zapisz(subs[s - 1].cZawartosc);
        }
    }
    lista.Zapisz(0);
}

void FormularzDane::ImportujZ(FormularzZestawienieEksport& lista) {
    // Every record consumed moves the cursor on, and past the end the number read is 0, so
    // the loop ends on any stream.
    for (;;) {
        const Decimal n = lista.CzytajN();
        if (n < 1) return;
        const Decimal s = lista.CzytajN();
        const QString c = lista.CzytajC();
        // The triple has already been read whole before it is skipped, so the stream stays aligned
        // on the next one.
        if (!n.isInteger() || !s.isInteger() || n > LiczbaPol()) continue; // a position this form lacks
        // A sub-field number outside 1..1000000 becomes 0, which Sub refuses, so the number is
        // never narrowed to int out of range; a number past the position's last sub-field is
        // refused too.
        if (FormularzDanePole* p = Sub(int(n.toInt()), s < 1 || s > 1000000 ? 0 : int(s.toInt())))
            p->cZawartosc = c;
    }
}

} // namespace engine
