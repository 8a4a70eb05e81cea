#include "forms/engine/window/FormExchange.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/Sumator.h"
#include "suite/Dialogs.h"
#include "suite/Trace.h"

#include <QScopeGuard>

namespace engine {

namespace {

// Page n of the open form (1 = first), null when there is none.
Formularz* strona(int n) {
    const QList<Formularz*>& F = session().F;
    return n >= 1 && n <= F.size() ? F[n - 1] : nullptr;
}

int liczbaStron() {
    return int(session().F.size());
}

bool naStronie(const FormularzDanePole& p) {
    return p.nSumator == 0;
}

void czytajZPola(FormularzDanePole& p, const CPole& f) {
    p.cOgraniczenie = f.ograniczenie;
    p.cZawartosc = f.tresc;
}

void piszDoPola(const FormularzDanePole& p, CPole& f) {
    f.ograniczenie = p.cOgraniczenie;
    f.tresc = p.cZawartosc;
}

// The field a page binding names; null (with the trace line of the whole-form read) when the
// page or the field is not there.
CPole* poleWiazania(const FormularzDanePole& p) {
    Formularz* s = strona(p.nStrona);
    if (!s || p.nPole < 1 || p.nPole > s->ilPole) {
        suite::trace(QStringLiteral("***!!!!! ERROR"));
        return nullptr;
    }
    CPole* f = s->pole(p.nPole);
    if (!f) suite::trace(QStringLiteral("Pole nie mapowane?"));
    return f;
}

// Why a page binding cannot be written, in the words of the whole-form write; empty when it can.
QString bladWiazania(int i, int j, const FormularzDanePole& p) {
    const QString przed = QStringLiteral("%1.%2: ").arg(i).arg(j);
    const int stron = liczbaStron();
    if (p.nStrona > stron || p.nStrona < 1)
        return przed + QStringLiteral("%1 przekroczyło zakres F (%2)").arg(p.nStrona).arg(stron);
    if (p.nPole < 1) return przed + QStringLiteral("%1 jest mniejsze od 1?").arg(p.nPole);
    const Formularz* s = strona(p.nStrona);
    const int pol = s ? s->ilPole : 0;
    if (p.nPole > pol)
        return przed + QStringLiteral("%1 przekroczyło zakres %2 dla pola %1 w F[%3]")
                           .arg(p.nPole)
                           .arg(pol)
                           .arg(p.nStrona);
    if (!s || !s->pole(p.nPole))
        return przed + QStringLiteral("na stronie %1 pole %2 nie istnieje?").arg(p.nStrona).arg(p.nPole);
    return {};
}

// Field n of the open totals window, null when there is no window or no such field.
CPole* poleSumatora(int n) {
    Sumator* sum = session().FSum;
    return sum && n >= 1 && n <= sum->ilPole ? sum->pole(n) : nullptr;
}

} // namespace

bool ZmianaWFormularzu(FormularzDane& fd, int nStrona, int nPole, bool wymuszone) {
    suite::TraceScope trace("FormularzDane:ZmianaWFormularzu");
    // The message of a stopped computation takes the focus from the page, whose focus-lost block
    // reports the same change again: that must not compute and say it a second time.
    static FormularzDane* liczony = nullptr;
    if (liczony == &fd) {
        trace.setResult(false);
        return false;
    }
    liczony = &fd;
    const auto koniec = qScopeGuard([] { liczony = nullptr; });
    // A computation that stops leaves the record as it was before the change, and the page shows
    // that again: never a refused value beside the results of the old one.
    const QList<QList<FormularzDanePole>> przed = fd.aPole;
    const bool zgloszone = fd.lObliczeniePrzerwane;
    bool edycja = false;
    Formularz* s = nStrona >= 1 ? strona(nStrona) : nullptr;
    CPole* f = s && nPole >= 1 && nPole <= s->ilPole ? s->pole(nPole) : nullptr;
    if (f) {
        const int pozycja = fd.ZnajdzNrPola(nStrona, nPole);
        const int sub = fd.ZnajdzNrSubPola(nStrona, nPole);
        if (!wymuszone) {
            s->przerysuj = false;
            if (f->tresc == f->poptresc && pozycja > 0 && sub > 0 && f->tresc == fd.Pole(pozycja, sub)) {
                trace.setResult(false);
                return false;
            }
            if (!f->Sprawdz(false)) {
                trace.setResult(false);
                return false;
            }
        }
        ZFormularza(fd, pozycja);
        // The user's own edit that cannot be computed is always named, whatever stopped before.
        edycja = !wymuszone;
        if (edycja) fd.lObliczeniePrzerwane = false;
        fd.Oblicz(pozycja, sub);
    } else {
        // No usable page and field (also a page that is not open, or an empty field slot):
        // the whole form is read and computed.
        ZFormularza(fd);
        fd.Oblicz();
    }
    if (fd.lObliczeniePrzerwane) fd.aPole = przed;
    // A page's refresh that goes through (one that leaves out what stopped a whole run) keeps a
    // stop named before as named: the next refresh that stops again does not name it again.
    if (!edycja && zgloszone) fd.lObliczeniePrzerwane = true;
    DoFormularza(fd);
    trace.setResult(true);
    return true;
}

void ZFormularza(FormularzDane& fd, int pozycja) {
    if (&fd != session().oAktywnyFormularzDane) return;
    if (pozycja >= 1 && pozycja <= fd.LiczbaPol()) {
        for (FormularzDanePole& p : fd.aPole[pozycja - 1])
            if (naStronie(p))
                if (CPole* f = poleWiazania(p)) czytajZPola(p, *f);
        return;
    }
    for (auto& subs : fd.aPole)
        for (FormularzDanePole& p : subs)
            if (naStronie(p))
                if (CPole* f = poleWiazania(p)) czytajZPola(p, *f);
}

void DoFormularza(FormularzDane& fd, int nStrona) {
    if (nStrona >= 1) {
        Formularz* s = strona(nStrona);
        if (!s) return;
        for (const auto& subs : fd.aPole)
            for (const FormularzDanePole& p : subs)
                if (naStronie(p) && p.nStrona == nStrona)
                    if (CPole* f = s->pole(p.nPole)) piszDoPola(p, *f);
        return;
    }
    for (int i = 1; i <= fd.LiczbaPol(); ++i) {
        const QList<FormularzDanePole>& subs = fd.aPole[i - 1];
        for (int j = 1; j <= subs.size(); ++j) {
            const FormularzDanePole& p = subs[j - 1];
            if (!naStronie(p)) continue;
            const QString blad = bladWiazania(i, j, p);
            if (!blad.isEmpty()) {
                suite::NIEPOWODZENIE(blad);
                continue;
            }
            piszDoPola(p, *strona(p.nStrona)->pole(p.nPole));
        }
    }
}

void UaktualnijFormularz(FormularzDane& fd) {
    fd.lUaktualniany = true;
    fd.Oblicz();
    DoFormularza(fd);
    fd.lUaktualniany = false;
}

void ZSumatora(FormularzDane& fd, int okno, int pozycja) {
    if (!session().FSum) return;
    auto czytaj = [okno](QList<FormularzDanePole>& subs) {
        for (FormularzDanePole& p : subs) {
            if (p.nSumator != okno) continue;
            const CPole* f = poleSumatora(p.nPole);
            p.cZawartosc = f ? f->tresc : QString();
        }
    };
    if (pozycja >= 1 && pozycja <= fd.LiczbaPol()) {
        czytaj(fd.aPole[pozycja - 1]);
        return;
    }
    for (auto& subs : fd.aPole)
        czytaj(subs);
}

void ZSumatoraPokazanych(FormularzDane& fd, int okno) {
    for (auto& subs : fd.aPole)
        for (FormularzDanePole& p : subs)
            if (p.nSumator == okno)
                if (const CPole* f = poleSumatora(p.nPole)) p.cZawartosc = f->tresc;
}

void DoSumatora(FormularzDane& fd, int okno) {
    for (const auto& subs : fd.aPole)
        for (const FormularzDanePole& p : subs)
            if (p.nSumator == okno)
                if (CPole* f = poleSumatora(p.nPole)) piszDoPola(p, *f);
}

void UaktualnijSumator(FormularzDane& fd, int okno) {
    fd.lUaktualniany = true;
    for (int n = 1; n <= fd.LiczbaPol(); ++n) {
        bool jest = false;
        for (const FormularzDanePole& p : fd.aPole[n - 1])
            jest = jest || p.nSumator == okno;
        if (jest) {
            fd.Oblicz(n, 1);
            DoSumatora(fd, okno);
            break;
        }
    }
    fd.lUaktualniany = false;
}

} // namespace engine
