#include "wizards/OdlaczFormularz.h"

#include "document/Serializator.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/KopiePitZG.h"
#include "suite/Dialogs.h"

namespace wizards {

namespace {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using engine::FormKey;

struct ZeznanieGlowne {
    const char* kod;
    int typ;
    engine::Osoby<bool> FormularzZestawienie::*flaga;
};

const ZeznanieGlowne kGlowne[] = {
    {"PIT36", 1, &FormularzZestawienie::lPit36},   {"PIT37", 2, &FormularzZestawienie::lPit37},
    {"PIT28", 8, &FormularzZestawienie::lPit28},   {"PIT36L", 12, &FormularzZestawienie::lPit36L},
    {"PIT38", 13, &FormularzZestawienie::lPit38},  {"PIT39", 18, &FormularzZestawienie::lPit39},
};

const ZeznanieGlowne* glowne(const QString& kod) {
    for (const auto& g : kGlowne)
        if (kod == QLatin1String(g.kod)) return &g;
    return nullptr;
}

bool ma(const FormularzZestawienie& z, const char* kod, int p) { return (z.*glowne(QLatin1String(kod))->flaga)[p]; }

// Per main return: the other returns that let it go, and the order of the one shown instead.
struct ZasadaOdlaczania {
    const char* kod;
    const char* inne[5];
    const char* kolejnosc[5];
};

const ZasadaOdlaczania kZasadyOdlaczania[] = {
    {"PIT36", {"PIT39", "PIT38", "PIT36L", "PIT37", "PIT28"}, {"PIT36L", "PIT37", "PIT28", "PIT38", "PIT39"}},
    {"PIT37", {"PIT39", "PIT38", "PIT36L", "PIT36", "PIT28"}, {"PIT36L", "PIT36", "PIT28", "PIT38", "PIT39"}},
    {"PIT36L", {"PIT39", "PIT38", "PIT36", "PIT37", "PIT28"}, {"PIT36", "PIT37", "PIT28", "PIT38", "PIT39"}},
    {"PIT38", {"PIT39", "PIT36", "PIT36L", "PIT37", "PIT28"}, {"PIT36", "PIT36L", "PIT37", "PIT28", "PIT39"}},
    {"PIT39", {"PIT38", "PIT36", "PIT36L", "PIT37", "PIT28"}, {"PIT36", "PIT36L", "PIT37", "PIT28", "PIT38"}},
};

document::Akcja otworz(const char* kod, int p) {
    document::Akcja a;
    a.typ = glowne(QLatin1String(kod))->typ;
    a.argumenty.osoba = p - 1;
    return a;
}

QString tytul(const FormularzZestawienie& z, const QString& kod) {
    const engine::FormDef* d = z.registry().find(kod);
    return d ? d->tabTitle : kod;
}

// In the joint mode the spouse's annexes recorded against the joint return go with it too: those
// naming it as their return, the PIT/ZG copies the one copy rule gives it, and the PIT/D the set
// records for the spouse with that return (PIT-2K follows PIT/D).
QList<const FormularzDane*> zalacznikiMalzonka(const FormularzZestawienie& z, const FormularzDane& fd) {
    QList<const FormularzDane*> out;
    const QString kod = fd.cFormularz;
    if (z.nSklada != 2 || fd.nSklada.value_or(1) != 1 || !z.CzySkladanyWspolnie(kod)) return out;
    const engine::FormDef* pitD = z.registry().find(QStringLiteral("PITD"));
    const bool pitDMalzonka = z.lPitD && z.nPitDKogo == 2 && pitD && z.nPitDGdzie >= 1 &&
                              z.nPitDGdzie <= pitD->returns.size() && pitD->returns[z.nPitDGdzie - 1] == kod;
    const int rodzajZG = engine::rodzajKopiiPitZG(kod);
    const QList<FormularzDane*> zg = rodzajZG ? engine::WSZYSTKIEPITZG(z, 2, rodzajZG) : QList<FormularzDane*>();
    for (const auto& f : z.aFormularzDane) {
        if ((f->nSklada == 2 && f->cZalacznikDo == kod) || zg.contains(f.get()) ||
            (pitDMalzonka && f->cFormularz == QLatin1String("PITD")))
            out << f.get();
    }
    return out;
}

bool wZestawie(const FormularzZestawienie& z, const FormularzDane* fd) {
    for (const auto& f : z.aFormularzDane)
        if (f.get() == fd) return true;
    return false;
}

// Detaches the form with everything that goes along; the forms removed, the form itself first.
QList<FormKey> odlacz(FormularzZestawienie& z, const FormularzDane* fd) {
    const QList<const FormularzDane*> malzonka = zalacznikiMalzonka(z, *fd);
    QList<FormKey> usuniete = z.OdlaczFormularzWskazany(fd);
    // By object, not by key: copies renumber as they go, and one form may take another along.
    for (const FormularzDane* f : malzonka)
        if (wZestawie(z, f)) usuniete += z.OdlaczFormularzWskazany(f);
    return usuniete;
}

} // namespace

QStringList odlaczaneZalaczniki(const FormularzZestawienie& z, const FormularzDane& fd) {
    QStringList out;
    // The set's own detach on a copy says exactly what would go.
    FormularzZestawienie kopia(z.edition(), z.registry());
    try {
        kopia.Importuj(suite::Value(z.Eksportuj()));
        if (FormularzDane* f = kopia.ZnajdzFormularz(fd.nSklada, fd.cFormularz, fd.nZalacznikNr, fd.cZalacznikDo)) {
            QList<FormKey> usuniete = odlacz(kopia, f);
            if (!usuniete.isEmpty()) usuniete.removeFirst();
            for (const FormKey& k : usuniete)
                out << tytul(z, k.cFormularz);
        }
    } catch (const std::exception&) {
        // A set that cannot be copied names nothing; the detach itself still works on the set.
    }
    out.removeDuplicates();
    return out;
}

void odlaczAktywnyFormularz(document::Serializator& serializator) {
    engine::FormSession& s = engine::session();
    FormularzDane* fd = s.oAktywnyFormularzDane;
    if (!fd || !fd->Zestawienie()) return;
    FormularzZestawienie& z = *fd->Zestawienie();
    const QString kod = fd->cFormularz;
    const int p = fd->nSklada.value_or(1);
    const QString nazwa = tytul(z, kod);

    if (kod == "PIT28") {
        suite::NIEPOWODZENIE(QString::fromUtf8("Nie można odłączyć formularza PIT-28"));
        return;
    }
    if (kod == "ORDZU") {
        suite::NIEPOWODZENIE(QString::fromUtf8(
            "Nie można odłączyć formularza ORD-ZU. Określ cel złożenia zeznania na pierwszej stronie formularza."));
        return;
    }
    const ZasadaOdlaczania* w = nullptr;
    for (const auto& r : kZasadyOdlaczania)
        if (kod == QLatin1String(r.kod)) w = &r;
    if (w) {
        const int kto = z.nSklada == 2 ? 1 : p;
        bool jest = false;
        for (const char* inny : w->inne)
            jest |= ma(z, inny, kto);
        if (!jest) {
            suite::NIEPOWODZENIE(QString::fromUtf8("Nie można odłączyć formularza ") + nazwa);
            return;
        }
    }

    QString pytanie = QString::fromUtf8("Czy jesteś pewien, że chcesz odłączyć %1?").arg(nazwa);
    const QStringList razem = odlaczaneZalaczniki(z, *fd);
    if (!razem.isEmpty())
        pytanie += QStringLiteral("\r\n\r\n") + QString::fromUtf8("Razem z nim zostaną odłączone: ") +
                   razem.join(QStringLiteral(", ")) + '.';
    if (!suite::PYTANIE(pytanie)) {
        serializator.stworzMenu();
        return;
    }

    // What is shown next is worked out before the set changes.
    std::optional<document::Akcja> nastepny;
    const int osoba = z.nSklada == 2 && w ? 1 : p;
    if (w) {
        for (const char* k : w->kolejnosc)
            if (!nastepny && ma(z, k, osoba)) nastepny = otworz(k, osoba);
        if (!nastepny) nastepny = otworz(w->kolejnosc[4], osoba);
    } else if (kod == "PITD" || kod == "PIT2K") {
        nastepny = otworz(ma(z, "PIT36", 1) ? "PIT36" : ma(z, "PIT37", 1) ? "PIT37" : "PIT28", 1);
    } else if (kod == "PITO") {
        const QString d = fd->cZalacznikDo.value_or(QString());
        nastepny = otworz(d == "PIT36L" ? "PIT36L" : d == "PIT36" ? "PIT36" : d == "PIT37" ? "PIT37" : "PIT28", p);
    } else if (kod == "PITM") {
        nastepny = otworz("PIT36", z.nSklada == 2 ? 1 : p);
    } else if (kod == "PIT28A" || kod == "PIT28B") {
        nastepny = otworz("PIT28", p);
    } else if (kod == "PITB" || kod == "PITBR" || kod == "PITDS" || kod == "PITMIT" || kod == "PITZ") {
        nastepny = otworz(fd->cZalacznikDo == "PIT36L" ? "PIT36L" : "PIT36", p);
    } else if (kod == "PITZG") {
        for (const char* k : {"PIT36", "PIT37", "PIT36L", "PIT28"})
            if (!nastepny && !(z.nSklada == 2 && QLatin1String(k) == QLatin1String("PIT36L")) && ma(z, k, 1))
                nastepny = otworz(k, 1);
    }
    const QString doZeznania = fd->cZalacznikDo.value_or(QString());
    const int indeks = fd->nZalacznikNr.value_or(1) - 1;

    // The shown form is closed first: its pages are written back while its data still exists.
    serializator.zamknijFormularze();
    if (kod == "PITD" || kod == "PIT2K") {
        z.OdlaczFormularz(std::nullopt, kod);
        if (kod == "PITD") z.OdlaczFormularz(std::nullopt, QStringLiteral("PIT2K"));
    } else {
        odlacz(z, fd);
    }
    if (kod == "PITB") {
        const int zostalo = doZeznania == "PIT36L" ? z.nPit36LPitB[p] : z.nPit36PitB[p];
        if (zostalo > 0) {
            document::Akcja a;
            a.typ = 6;
            a.argumenty = {p - 1, doZeznania == "PIT36L" ? 1 : 0, std::min(indeks, zostalo - 1)};
            nastepny = a;
        }
    }
    serializator.stworzMenu();
    if (nastepny && serializator.uruchom)
        serializator.uruchom(*nastepny);
    else if (!nastepny)
        // DSF-1 and a PIT/ZG without a return: the pages of a form no longer in the set do not stay.
        serializator.otworzFormularze();
}

} // namespace wizards
