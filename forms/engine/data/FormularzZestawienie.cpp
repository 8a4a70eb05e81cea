/*
 * Holds every form of a return set, the record of which returns and annexes each person files
 * (flags and copy counters), and the e-declarations built from the forms. The tables below tie a
 * form code, and the return it belongs to, to its flag or counter. DodajFormularz checks and sets
 * that record before it creates a form, and OdlaczFormularz clears it and removes the form, its
 * dependent annexes with it, renumbering the copies that are left. StworzFormularze builds the
 * forms from the record once after a clear. E-declarations are matched to forms by the form's ID
 * name.
 */
#include "forms/engine/data/FormularzZestawienie.h"

#include "forms/engine/data/EDeklaracja.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/KopiePitZG.h"
#include "suite/Text.h"
#include "suite/Edition.h"

#include <QtGlobal>
#include <algorithm>

namespace engine {

namespace {

using S = FormularzZestawienie;

// The bookkeeping members of the set, by form code and return. These tables are the only
// place that ties a code to the member that records it.
struct Zeznanie {
    const char* kod;
    // Member of the set, indexed by person (1 or 2), that records whether the return is filed.
    Osoby<bool> S::*flaga;
    bool odlaczalny; // PIT-28 cannot be detached
};
// Only these seven codes are main returns to the lookups; zeznanie() gives null for any other
// code.
const Zeznanie kZeznania[] = {
    {"PIT28", &S::lPit28, false}, {"PIT36", &S::lPit36, true}, {"PIT36L", &S::lPit36L, true},
    {"PIT37", &S::lPit37, true},  {"PIT38", &S::lPit38, true}, {"PIT39", &S::lPit39, true},
    {"DSF1", &S::lDsf1, true},
};

// One row per annex code and return, because each return keeps its own per-person copy counter;
// PIT/O has four rows.
struct Licznik {
    const char* kod;
    const char* zeznanie; // null: the annex records no return
    Osoby<int> S::*licznik;
};
// Example: licznik("PITO", "PIT37") gives nPit37PitO; licznik("PITO", no return) gives null, since
// every PIT/O row names a return.
const Licznik kLiczniki[] = {
    {"PITB", "PIT36", &S::nPit36PitB},     {"PITB", "PIT36L", &S::nPit36LPitB},
    {"PITBR", "PIT36", &S::nPit36PitBR},   {"PITBR", "PIT36L", &S::nPit36LPitBR},
    {"PITMIT", "PIT36", &S::nPit36PitMIT}, {"PITMIT", "PIT36L", &S::nPit36LPitMIT},
    {"PITDS", "PIT36", &S::nPit36PitDS},   {"PITDS", "PIT36L", &S::nPit36LPitDS},
    {"PITO", "PIT36", &S::nPit36PitO},     {"PITO", "PIT36L", &S::nPit36LPitO},
    {"PITO", "PIT37", &S::nPit37PitO},     {"PITO", "PIT28", &S::nPit28PitO},
    {"PIT28A", nullptr, &S::nPit28Pit28A}, {"PIT28B", nullptr, &S::nPit28Pit28B},
    {"PITZG", nullptr, &S::nPitZG},
};

struct Flaga {
    const char* kod;
    const char* zeznanie; // null: the annex records no return
    Osoby<bool> S::*flaga;
};
// ORD-ZU has one row per return, and every one of them names a return.
const Flaga kFlagi[] = {
    {"PITM", nullptr, &S::lPitM},        {"PITZ", "PIT36", &S::lPit36PitZ},
    {"PITZ", "PIT36L", &S::lPit36LPitZ}, {"ORDZU", "PIT28", &S::lPit28OrdZU},
    {"ORDZU", "PIT36", &S::lPit36OrdZU}, {"ORDZU", "PIT36L", &S::lPit36LOrdZU},
    {"ORDZU", "PIT37", &S::lPit37OrdZU}, {"ORDZU", "PIT38", &S::lPit38OrdZU},
    {"ORDZU", "PIT39", &S::lPit39OrdZU}, {"ORDZU", "DSF1", &S::lDsf1OrdZU},
};

// A null table entry matches only an absent return and a named one only the same text:
// rowne("PIT36", none) and rowne(nullptr, "PIT36") are both false.
bool rowne(const char* a, const std::optional<QString>& b) {
    return a ? b && *b == QLatin1String(a) : !b;
}

// Linear search in table order; null when the code is not listed.
const Zeznanie* zeznanie(const QString& kod) {
    for (const Zeznanie& z : kZeznania)
        if (kod == QLatin1String(z.kod)) return &z;
    return nullptr;
}

// The first row with both the code and the return wins; null when none has both.
const Licznik* licznik(const QString& kod, const std::optional<QString>& do_) {
    for (const Licznik& l : kLiczniki)
        if (kod == QLatin1String(l.kod) && rowne(l.zeznanie, do_)) return &l;
    return nullptr;
}

const Flaga* flaga(const QString& kod, const std::optional<QString>& do_) {
    for (const Flaga& f : kFlagi)
        if (kod == QLatin1String(f.kod) && rowne(f.zeznanie, do_)) return &f;
    return nullptr;
}

suite::Value para(suite::Value a, suite::Value b) {
    return suite::Value(suite::Value::Array{a, b});
}

// The starting value of aDzieciUZ: six pairs (of zeros or of empty values) and one default value;
// Wyczysc and WyczyscFormularze both reset to it.
suite::Value poczatkoweDzieciUZ() {
    return suite::Value::Array{para(0, 0),   para({}, {}), para(0, 0), para(0, 0),
                               para({}, {}), para(0, 0),   {}};
}

// An absent key part matches any form, and a form without that part matches any key: key copy 2
// matches a form that has no copy number.
template <class T> bool pasuje(const std::optional<T>& klucz, const std::optional<T>& pole) {
    return !klucz || !pole || *klucz == *pole;
}

// Builds the key from the form's own four identity fields, in FormKey order.
FormKey klucz(const FormularzDane& fd) {
    return {fd.nSklada, fd.cFormularz, fd.nZalacznikNr, fd.cZalacznikDo};
}

// Only 1 and 2 are persons; an absent value is none.
bool osoba(std::optional<int> p) {
    return p == 1 || p == 2;
}

} // namespace

StreamError::StreamError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

// Keeps pointers to the edition and the registry, which must outlive the set; Wyczysc gives every
// member its starting value.
FormularzZestawienie::FormularzZestawienie(const suite::Edition& edition, const FormRegistry& registry)
    : edition_(&edition), registry_(&registry) {
    Wyczysc();
}

FormularzZestawienie::~FormularzZestawienie() {
    // Forms go first: their destructors clear the session's pointer to a shown form.
    aEDeklaracje.clear();
    aFormularzDane.clear();
}

// Back to an empty set; lInicjalizacja is set so that the next StworzFormularze builds the forms
// from the record.
FormularzZestawienie& FormularzZestawienie::Wyczysc() {
    aFormularzDane.clear();
    lInicjalizacja = true;
    aEDeklaracje.clear();
    aPit11 = {};
    aDzieci.clear();
    aDzieciUZ = poczatkoweDzieciUZ();
    // Both persons' data, at indexes 1 and 2, start over, with entry 14 set to "1".
    for (int p = 1; p <= 2; ++p) {
        aDaneOsobowe[p] = DaneOsobowe();
        aDaneOsobowe[p][14] = QStringLiteral("1");
    }
    // The set's year is the edition's.
    cRok = QString::number(edition_->year);
    cInfoImportowania.clear();
    lWczytanyZStarszychLat = false;
    lTrybEksperta = false;
    lDodatkoweSumatory = false;
    lReczneSkladkiUbezpieczenDlaOdliczenDzieci = false;
    nSklada = 1;
    nOpcjaWspolnegoRozliczania = 1;
    lWychowujeSamotnieDzieci = false;
    lPitD = false;
    nPitDKogo = 1;
    nPitDGdzie = 1;
    lPit2K = false;
    // Every return and annex flag is cleared for both persons; a flag left out of this list would
    // keep its value over a clear.
    for (Osoby<bool>* f : {&lPit28, &lPit36, &lPit36L, &lPit37, &lPit36PitZ, &lPit36LPitZ, &lPitM, &lPit38,
                           &lPit39, &lPit28OrdZU, &lPit36OrdZU, &lPit36LOrdZU, &lPit37OrdZU, &lPit38OrdZU,
                           &lPit39OrdZU, &lDsf1OrdZU, &lDsf1})
        *f = {};
    // Counters and the other per-person numbers go back to their default.
    for (Osoby<int>* n : {&nPit36PitB, &nPit36LPitB, &nPit36PitBR, &nPit36LPitBR, &nPit36PitMIT,
                          &nPit36LPitMIT, &nPit36PitDS, &nPit36LPitDS, &nPit36PitO, &nPit36LPitO, &nPit37PitO,
                          &nPit28PitO, &nPit28Pit28A, &nPit28Pit28B, &nPit36Opcja, &nPitZG, &nPitZGGdzie})
        *n = {};
    return *this;
}

// A cleared form is as a new one: what a new form offers (a return's statutory rate) comes back,
// or its computation would go on without it.
void FormularzZestawienie::wyczyscJakNowy(FormularzDane& fd) const {
    fd.Wyczysc();
    // A code without a definition, or a definition without initial values, leaves the form just
    // cleared.
    if (const FormDef* d = registry_->find(fd.cFormularz); d && d->initialValues) d->initialValues(fd);
}

// Unlike Wyczysc, keeps the forms and the record of them, and empties only their contents and the
// set's per-form data.
FormularzZestawienie& FormularzZestawienie::WyczyscFormularze() {
    for (auto& fd : aFormularzDane)
        wyczyscJakNowy(*fd);
    aEDeklaracje.clear();
    aPit11 = {};
    aDzieci.clear();
    aDzieciUZ = poczatkoweDzieciUZ();
    return *this;
}

// An unknown code is never joint; a one-per-set form always is; any other only in mode 2 when its
// definition says so.
bool FormularzZestawienie::CzySkladanyWspolnie(const QString& kod) const {
    const FormDef* d = registry_->find(kod);
    if (!d) return false;
    if (d->kind == FormKind::OnePerSet) return true;
    return nSklada == 2 && d->jointWhenSpousesJoint;
}

QString FormularzZestawienie::TlumaczNazweNaPrzyjazna(const QString& kod) const {
    return TlumaczNazweNaPrzyjazna(*registry_, kod);
}

QString FormularzZestawienie::TlumaczNazweNaPrzyjazna(const FormRegistry& registry, const QString& kod) {
    return registry.friendlyName(kod);
}

// Runs once per clear: a second call returns false and creates nothing. Forms are appended in the
// order below, which is the order of lookups and of computing passes.
bool FormularzZestawienie::StworzFormularze() {
    if (!lInicjalizacja) return false;
    lInicjalizacja = false;

    // Persons whose jointly filed forms and whose own forms are created; a mode outside
    // 1..3 creates neither (only PIT-2K and PIT/D).
    int wspolneDo = 0, wlasneDo = 0;
    // Mode 1 gives person 1 only; mode 2 gives the jointly filed returns to person 1 and own forms
    // to both; mode 3 gives both persons both kinds.
    switch (nSklada) {
    case 1:
        wspolneDo = 1, wlasneDo = 1;
        break;
    case 2:
        wspolneDo = 1, wlasneDo = 2;
        break;
    case 3:
        wspolneDo = 2, wlasneDo = 2;
        break;
    default:
        break;
    }
    // Copies are numbered 1..n; a count of 0 or below creates none.
    auto kopie = [this](int p, const char* kod, int n, const char* do_) {
        for (int i = 1; i <= n; ++i)
            StworzFormularz(p, QString::fromLatin1(kod), i,
                            do_ ? std::optional<QString>(QString::fromLatin1(do_)) : std::nullopt);
    };
    auto jeden = [this](int p, const char* kod, const char* do_ = nullptr) {
        StworzFormularz(p, QString::fromLatin1(kod), std::nullopt,
                        do_ ? std::optional<QString>(QString::fromLatin1(do_)) : std::nullopt);
    };

    if (lPit2K) jeden(1, "PIT2K");
    if (lPitD) jeden(1, "PITD");
    // Forms of this loop exist for person 1 only, unless the mode is 3.
    for (int p = 1; p <= wspolneDo; ++p) {
        if (lPit36[p]) jeden(p, "PIT36");
        if (lPit37[p]) jeden(p, "PIT37");
        kopie(p, "PITO", nPit28PitO[p], "PIT28");
        kopie(p, "PITO", nPit36PitO[p], "PIT36");
        kopie(p, "PITO", nPit36LPitO[p], "PIT36L");
        kopie(p, "PITO", nPit37PitO[p], "PIT37");
        if (lPit36OrdZU[p]) jeden(p, "ORDZU", "PIT36");
        if (lPit37OrdZU[p]) jeden(p, "ORDZU", "PIT37");
    }
    for (int p = 1; p <= wlasneDo; ++p) {
        if (lPit28[p]) jeden(p, "PIT28");
        kopie(p, "PIT28A", nPit28Pit28A[p], nullptr);
        kopie(p, "PIT28B", nPit28Pit28B[p], nullptr);
        if (lPit36L[p]) jeden(p, "PIT36L");
        if (lPit38[p]) jeden(p, "PIT38");
        if (lPit39[p]) jeden(p, "PIT39");
        kopie(p, "PITB", nPit36LPitB[p], "PIT36L");
        kopie(p, "PITB", nPit36PitB[p], "PIT36");
        kopie(p, "PITBR", nPit36LPitBR[p], "PIT36L");
        kopie(p, "PITBR", nPit36PitBR[p], "PIT36");
        kopie(p, "PITMIT", nPit36LPitMIT[p], "PIT36L");
        kopie(p, "PITMIT", nPit36PitMIT[p], "PIT36");
        kopie(p, "PITDS", nPit36LPitDS[p], "PIT36L");
        kopie(p, "PITDS", nPit36PitDS[p], "PIT36");
        if (lPitM[p]) jeden(p, "PITM");
        if (lPit36PitZ[p]) jeden(p, "PITZ", "PIT36");
        if (lPit36LPitZ[p]) jeden(p, "PITZ", "PIT36L");
        if (lPit28OrdZU[p]) jeden(p, "ORDZU", "PIT28");
        if (lPit36LOrdZU[p]) jeden(p, "ORDZU", "PIT36L");
        if (lPit38OrdZU[p]) jeden(p, "ORDZU", "PIT38");
        if (lPit39OrdZU[p]) jeden(p, "ORDZU", "PIT39");
        if (lDsf1OrdZU[p]) jeden(p, "ORDZU", "DSF1");
        kopie(p, "PITZG", nPitZG[p], nullptr);
        if (lDsf1[p]) jeden(p, "DSF1");
    }
    return true;
}

// An absent person or copy number is passed as 1 and an absent return as an empty text; the form's
// constructor keeps only what its code uses. No flag or counter is touched: callers keep the
// record themselves.
void FormularzZestawienie::StworzFormularz(std::optional<int> os, std::optional<QString> kod,
                                           std::optional<int> nr, std::optional<QString> do_) {
    aFormularzDane.push_back(std::make_unique<FormularzDane>(this, os.value_or(1), kod.value_or(QString()),
                                                             nr.value_or(1), do_.value_or(QString())));
}

// The first form in list order that matches; absent key parts match anything. ZnajdzFormularz(1,
// "PITO") gives the first PIT/O of person 1, whatever its copy or return.
FormularzDane* FormularzZestawienie::ZnajdzFormularz(std::optional<int> os, std::optional<QString> kod,
                                                     std::optional<int> nr,
                                                     std::optional<QString> do_) const {
    for (const auto& fd : aFormularzDane) {
        if (pasuje(os, fd->nSklada) && (!kod || *kod == fd->cFormularz) && pasuje(nr, fd->nZalacznikNr) &&
            pasuje(do_, fd->cZalacznikDo))
            return fd.get();
    }
    return nullptr;
}

// Like ZnajdzFormularz, but every match in list order.
QList<FormularzDane*> FormularzZestawienie::WybierzWszystkie(std::optional<int> os,
                                                             std::optional<QString> kod,
                                                             std::optional<int> nr,
                                                             std::optional<QString> do_) const {
    QList<FormularzDane*> wynik;
    for (const auto& fd : aFormularzDane) {
        if (pasuje(os, fd->nSklada) && (!kod || *kod == fd->cFormularz) && pasuje(nr, fd->nZalacznikNr) &&
            pasuje(do_, fd->cZalacznikDo))
            wynik.append(fd.get());
    }
    return wynik;
}

void FormularzZestawienie::AktywizujFormularz(std::optional<int> os, std::optional<QString> kod,
                                              std::optional<int> nr, std::optional<QString> do_) {
    // The session shows no form when nothing matches.
    session().oAktywnyFormularzDane = ZnajdzFormularz(os, kod, nr, do_);
}

// --- Attaching and detaching ---

FormularzDane* FormularzZestawienie::DodajFormularz(std::optional<int> p, const QString& kod,
                                                    std::optional<QString> do_) {
    // Returns the new form, or null when the code is unknown or the record does not let it be
    // added; on null nothing has changed.
    const FormDef* d = registry_->find(kod);
    if (!d) return nullptr;
    // StworzFormularz appends, so the new form is the last.
    const auto ostatni = [this] { return aFormularzDane.back().get(); };

    // PIT/D is added once; PIT-2K once and only while PIT/D is there; any other one-per-set code
    // adds nothing.
    if (d->kind == FormKind::OnePerSet) {
        if (kod == QLatin1String("PITD") && !lPitD) {
            lPitD = true;
        } else if (kod == QLatin1String("PIT2K") && !lPit2K && lPitD) {
            lPit2K = true;
        } else {
            return nullptr;
        }
        StworzFormularz(std::nullopt, kod);
        return ostatni();
    }
    if (!osoba(p)) return nullptr; // every other form belongs to person 1 or 2
    const int o = *p;

    switch (d->kind) {
    case FormKind::MainReturn: {
        const Zeznanie* z = zeznanie(kod);
        // A return this person already files, or a code not in kZeznania, is refused.
        if (!z || (this->*z->flaga)[o]) return nullptr;
        (this->*z->flaga)[o] = true;
        StworzFormularz(o, kod);
        return ostatni();
    }
    case FormKind::PersonAnnex:
    case FormKind::ReturnAnnex: {
        // A person annex ignores the given return; a return annex needs a return its definition
        // lists, and one with no return finds a flag row only for PIT/M.
        const std::optional<QString> zeznanieDo = d->kind == FormKind::ReturnAnnex ? do_ : std::nullopt;
        if (zeznanieDo && !d->returns.contains(*zeznanieDo)) return nullptr;
        const Flaga* f = flaga(kod, zeznanieDo);
        if (!f || (this->*f->flaga)[o]) return nullptr;
        // ORD-ZU needs the person to file its return.
        if (kod == QLatin1String("ORDZU")) {
            // The return is set here, since every ORD-ZU flag row names one.
            const Zeznanie* z = zeznanie(*zeznanieDo);
            if (!z || !(this->*z->flaga)[o]) return nullptr;
        }
        (this->*f->flaga)[o] = true;
        StworzFormularz(o, kod, std::nullopt, zeznanieDo);
        return ostatni();
    }
    case FormKind::CountedAnnex:
    case FormKind::CountedAnnexNoReturn: {
        const std::optional<QString> zeznanieDo = d->kind == FormKind::CountedAnnex ? do_ : std::nullopt;
        if (zeznanieDo && !d->returns.contains(*zeznanieDo)) return nullptr;
        const Licznik* l = licznik(kod, zeznanieDo);
        // Refused at the cap; otherwise the counter after the increment is the copy number: with
        // two PIT/B of PIT-36 the third gets number 3.
        if (!l || (this->*l->licznik)[o] >= d->maxCopies) return nullptr;
        const int nr = ++(this->*l->licznik)[o];
        StworzFormularz(o, kod, nr, zeznanieDo);
        return ostatni();
    }
    case FormKind::OnePerSet:
        break;
    }
    return nullptr;
}

// Erasing the owning pointer destroys the form, so fd must not be used afterwards.
void FormularzZestawienie::usunObiekt(const FormularzDane* fd) {
    // An e-declaration keeps its entry when its form goes, but not a link to it.
    for (auto& e : aEDeklaracje)
        if (e->oFD == fd) e->oFD = nullptr;
    std::erase_if(aFormularzDane, [fd](const std::unique_ptr<FormularzDane>& f) { return f.get() == fd; });
}

void FormularzZestawienie::usunPojedynczy(const FormularzDane* fd, bool& flagaOsoby,
                                          QList<FormKey>& usuniete) {
    // Flag and object always agree: the flag is cleared also when the object was missing.
    flagaOsoby = false;
    if (!fd) return;
    // The key is taken before usunObiekt destroys the form.
    usuniete.append(klucz(*fd));
    usunObiekt(fd);
}

void FormularzZestawienie::numerujKopie(const FormKey& k, Osoby<int>& licznikOsoby, int os) {
    // The copies left are numbered 1..n again, in list order.
    licznikOsoby[os] = 0;
    FormularzDane* pierwsza = nullptr;
    for (auto& f : aFormularzDane) {
        // Copies are matched by person, code and return, not by copy number: of copies 1, 2 and 3,
        // after 2 goes, the old 3 becomes 2 and the counter ends at 2.
        if (f->nSklada == k.nSklada && f->cFormularz == k.cFormularz && f->cZalacznikDo == k.cZalacznikDo) {
            f->nZalacznikNr = ++licznikOsoby[os];
            if (!pierwsza) pierwsza = f.get();
        }
    }
    // Copy 1 shows the number of copies and the totals over them all: it is computed again for
    // the copies left, whichever copy went.
    if (pierwsza) pierwsza->Oblicz();
}

void FormularzZestawienie::usunKopie(const FormularzDane* fd, Osoby<int>& licznikOsoby, int os,
                                     QList<FormKey>& usuniete) {
    if (!fd) return;
    // Key taken before the form is destroyed; numbering the rest needs it.
    const FormKey k = klucz(*fd);
    usuniete.append(k);
    usunObiekt(fd);
    numerujKopie(k, licznikOsoby, os);
}

void FormularzZestawienie::odlaczPitD(const FormularzDane* fd, QList<FormKey>& usuniete) {
    // PIT/D takes PIT-2K with it.
    usunPojedynczy(fd, lPitD, usuniete);
    // PIT-2K is found by code alone.
    if (lPit2K) usunPojedynczy(ZnajdzFormularz(std::nullopt, QStringLiteral("PIT2K")), lPit2K, usuniete);
}

// Removes everything recorded against this person's return: counted annexes, flagged annexes,
// PIT/ZG copies and possibly PIT/D.
void FormularzZestawienie::odlaczZalacznikiZeznania(int os, const QString& zeznanieKod,
                                                    QList<FormKey>& usuniete) {
    auto usunWszystkie = [&](const char* kod) {
        for (FormularzDane* f : WybierzWszystkie(os, QString::fromLatin1(kod), std::nullopt, zeznanieKod)) {
            // WybierzWszystkie also matches forms with no person or return, so both are checked
            // again exactly.
            if (f->nSklada == os && f->cZalacznikDo == zeznanieKod) {
                usuniete.append(klucz(*f));
                usunObiekt(f);
            }
        }
    };
    // The counters and flags of this return are reset even when no form was found for them.
    for (const Licznik& l : kLiczniki) {
        if (l.zeznanie && zeznanieKod == QLatin1String(l.zeznanie)) {
            usunWszystkie(l.kod);
            (this->*l.licznik)[os] = 0;
        }
    }
    for (const Flaga& f : kFlagi) {
        if (f.zeznanie && zeznanieKod == QLatin1String(f.zeznanie)) {
            usunWszystkie(f.kod);
            (this->*f.flaga)[os] = false;
        }
    }

    // PIT/ZG copies leave with the return the one rule gives them to, unmarked ones with PIT-36.
    const int rodzajZG = rodzajKopiiPitZG(zeznanieKod);
    // A kind of 0 takes no copy.
    const QList<FormularzDane*> zg = rodzajZG ? WSZYSTKIEPITZG(*this, os, rodzajZG) : QList<FormularzDane*>();
    if (!zg.isEmpty()) {
        // All copies removed share person, code and return, so the first one's key serves to
        // renumber the rest.
        const FormKey k = klucz(*zg.first());
        for (const FormularzDane* f : zg)
            usuniete.append(klucz(*f)); // keys as they were, before the rest are renumbered
        for (const FormularzDane* f : zg)
            usunObiekt(f);
        numerujKopie(k, nPitZG, os);
    }

    // PIT/D names its person and return in the set (nPitDKogo, nPitDGdzie).
    const FormDef* d = registry_->find(QStringLiteral("PITD"));
    // nPitDGdzie is a 1-based index into PIT/D's list of returns; out of range, PIT/D stays.
    if (lPitD && d && nPitDKogo == os && nPitDGdzie >= 1 && nPitDGdzie <= d->returns.size() &&
        d->returns[nPitDGdzie - 1] == zeznanieKod)
        odlaczPitD(ZnajdzFormularz(std::nullopt, QStringLiteral("PITD")), usuniete);
}

// Returns the key of every form removed, in order of removal; empty when nothing matches or the
// form may not be detached.
QList<FormKey> FormularzZestawienie::OdlaczFormularz(std::optional<int> os, std::optional<QString> kod,
                                                     std::optional<int> nr, std::optional<QString> do_) {
    QList<FormKey> usuniete;
    FormularzDane* fd = ZnajdzFormularz(os, kod, nr, do_);
    if (!fd) return usuniete;
    const FormDef* d = registry_->find(fd->cFormularz);
    if (!d) return usuniete;
    const QString kodF = fd->cFormularz;

    // Any other one-per-set code is left.
    if (d->kind == FormKind::OnePerSet) {
        if (kodF == QLatin1String("PIT2K")) {
            usunPojedynczy(fd, lPit2K, usuniete);
        } else if (kodF == QLatin1String("PITD")) {
            odlaczPitD(fd, usuniete);
        }
        return usuniete;
    }
    // The bookkeeping is the found form's person's, also when the caller left the person out.
    if (!osoba(fd->nSklada)) return usuniete;
    const int o = *fd->nSklada;

    switch (d->kind) {
    case FormKind::MainReturn: {
        const Zeznanie* z = zeznanie(kodF);
        // PIT-28, and any code not in kZeznania, stay.
        if (!z || !z->odlaczalny) return usuniete;
        usunPojedynczy(fd, (this->*z->flaga)[o], usuniete);
        // Its annexes go with it, so that no annex is left without its return.
        odlaczZalacznikiZeznania(o, kodF, usuniete);
        break;
    }
    case FormKind::PersonAnnex:
    case FormKind::ReturnAnnex: {
        const Flaga* f = flaga(kodF, fd->cZalacznikDo);
        // Without a table row nothing is removed.
        if (f) usunPojedynczy(fd, (this->*f->flaga)[o], usuniete);
        break;
    }
    case FormKind::CountedAnnex:
    case FormKind::CountedAnnexNoReturn: {
        const Licznik* l = licznik(kodF, fd->cZalacznikDo);
        if (!l) break;
        // The return code is copied before the form is destroyed.
        const std::optional<QString> zeznanieDo = fd->cZalacznikDo;
        usunKopie(fd, this->*l->licznik, o, usuniete);
        // PIT/BR goes with the last PIT/B of its return.
        if (kodF == QLatin1String("PITB") && (this->*l->licznik)[o] == 0) {
            const Licznik* br = licznik(QStringLiteral("PITBR"), zeznanieDo);
            for (FormularzDane* f : WybierzWszystkie(o, QStringLiteral("PITBR"), std::nullopt, zeznanieDo)) {
                usuniete.append(klucz(*f));
                usunObiekt(f);
            }
            if (br) (this->*br->licznik)[o] = 0;
        }
        break;
    }
    case FormKind::OnePerSet:
        break;
    }
    return usuniete;
}

QList<FormKey> FormularzZestawienie::OdlaczFormularzWskazany(const FormularzDane* fd) {
    if (!fd) return {};
    // Detaches by the form's own key, through the same path as a lookup.
    return OdlaczFormularz(fd->nSklada, fd->cFormularz, fd->nZalacznikNr, fd->cZalacznikDo);
}

// --- Set-wide operations ---

QString FormularzZestawienie::SugerowanaNazwa() const {
    // Built from entries 3 and 4 of the taxpayer's data, followed by the spouse's when the mode is
    // not 1.
    QString nazwa = aDaneOsobowe[1][3] + u' ' + aDaneOsobowe[1][4];
    if (nSklada != 1) nazwa += u' ' + aDaneOsobowe[2][3] + u' ' + aDaneOsobowe[2][4];
    // Only blanks gives the edition's default name; otherwise the edition's suffix is added.
    if (suite::trimBlanks(nazwa).isEmpty()) return edition_->defaultSetName;
    return nazwa + edition_->setNameSuffix;
}

FormularzZestawienie& FormularzZestawienie::ObliczWszystko(int przebiegi) {
    // At least one pass: przebiegi 0 or 1 gives one, 3 gives three.
    do {
        // By index: a computation may attach forms, which then take part in the pass.
        for (std::size_t i = 0; i < aFormularzDane.size(); ++i)
            aFormularzDane[i]->Oblicz();
    } while (--przebiegi > 0);
    return *this;
}

FormularzZestawienie& FormularzZestawienie::PrzelaczDodatkoweSumatory() {
    // Every form is told the new state, by index as in ObliczWszystko.
    lDodatkoweSumatory = !lDodatkoweSumatory;
    for (std::size_t i = 0; i < aFormularzDane.size(); ++i)
        aFormularzDane[i]->ZmienionoDodatkoweSumatory(lDodatkoweSumatory);
    return *this;
}

FormularzZestawienie& FormularzZestawienie::przelaczReczneSkladkiUbezpieczenDlaOdliczenDzieci() {
    lReczneSkladkiUbezpieczenDlaOdliczenDzieci = !lReczneSkladkiUbezpieczenDlaOdliczenDzieci;
    // The change affects computations, so the whole set is computed once.
    return ObliczWszystko();
}

void FormularzZestawienie::UruchomPodstawowy() {
    // Only the taxpayer's returns; in the joint mode a PIT-36L is passed over.
    static const char* const indywidualnie[] = {"PIT36", "PIT37", "PIT36L", "PIT28"};
    static const char* const wspolnie[] = {"PIT36", "PIT37", "PIT28"};
    // The search stops at the first return person 1 files, even when its form is not found and
    // nothing opens; every code in both lists is in kZeznania, so zeznanie() is not null.
    const auto otworz = [this](const char* kod) {
        const QString k = QString::fromLatin1(kod);
        if (!(this->*zeznanie(k)->flaga)[1]) return false;
        if (FormularzDane* fd = ZnajdzFormularz(1, k)) fd->Uruchom();
        return true;
    };
    if (nSklada == 2) {
        for (const char* kod : wspolnie)
            if (otworz(kod)) return;
    } else {
        for (const char* kod : indywidualnie)
            if (otworz(kod)) return;
    }
}

QStringList FormularzZestawienie::PobierzTabliceIdFormularzy() const {
    // Codes in order of first appearance, each once.
    QStringList kody;
    for (const auto& fd : aFormularzDane)
        if (!kody.contains(fd->cFormularz)) kody.append(fd->cFormularz);
    return kody;
}

suite::Value FormularzZestawienie::PustyWierszDzieci() {
    const suite::Value miesiace(suite::Value::Array(12, suite::Value(true)));
    // Thirteen entries: four empty texts, two arrays of twelve true values, three pairs of 0 and
    // an empty value, and four zeros.
    return suite::Value::Array{
        QString(),   QString(),   QString(), QString(), miesiace, miesiace, para(0, {}),
        para(0, {}), para(0, {}), 0,         0,         0,        0};
}

FormularzZestawienie& FormularzZestawienie::UstalLiczbeDzieci(int liczba) {
    // A negative count is 0; extra rows are dropped from the end and missing ones added empty.
    liczba = qMax(0, liczba);
    if (aDzieci.size() > liczba) aDzieci.resize(liczba);
    while (aDzieci.size() < liczba)
        aDzieci.append(PustyWierszDzieci());
    return *this;
}

void FormularzZestawienie::KopiujDaneAdresowePodatnikaDoMalzonka() {
    // Entries 15 to 25 of the spouse's data are overwritten.
    for (int i = 15; i <= 25; ++i)
        aDaneOsobowe[2][i] = aDaneOsobowe[1][i];
}

// --- E-declarations ---

FormularzDane* FormularzZestawienie::ZnajdzFormularzEDeklaracji(const QString& id) const {
    // The first form with that ID name, or null.
    for (const auto& fd : aFormularzDane)
        if (fd->PobierzNazweIDEDeklaracji() == id) return fd.get();
    return nullptr;
}

EDeklaracja* FormularzZestawienie::ZnajdzEDeklaracje(const FormularzDane* fd) const {
    return fd ? ZnajdzEDeklaracje(fd->PobierzNazweIDEDeklaracji()) : nullptr;
}

EDeklaracja* FormularzZestawienie::ZnajdzEDeklaracje(const QString& id) const {
    // The first entry with that ID, or null.
    for (const auto& e : aEDeklaracje)
        if (e->cNazwaID == id) return e.get();
    return nullptr;
}

void FormularzZestawienie::UsunEDeklaracje(const FormularzDane* fd) {
    if (fd) UsunEDeklaracje(fd->PobierzNazweIDEDeklaracji());
}

void FormularzZestawienie::UsunEDeklaracje(const QString& id) {
    // Every entry with that ID goes.
    std::erase_if(aEDeklaracje, [&id](const std::unique_ptr<EDeklaracja>& e) { return e->cNazwaID == id; });
}

// Keeps one entry per ID: a rebuilt one replaces the old in place, so the order stays.
FormularzZestawienie& FormularzZestawienie::StworzEDeklaracje(FormularzDane* fd) {
    if (!fd) return *this;
    const ZadanieNaFormularzach zadanie;
    const QString id = fd->PobierzNazweIDEDeklaracji();
    auto it = std::find_if(aEDeklaracje.begin(), aEDeklaracje.end(),
                           [&id](const std::unique_ptr<EDeklaracja>& e) { return e->cNazwaID == id; });
    std::unique_ptr<EDeklaracja> e = fd->StworzEDeklaracje();
    // A form that gives no e-declaration leaves the old entry there.
    if (!e) return *this;
    if (it != aEDeklaracje.end())
        *it = std::move(e); // the old entry's sending state goes with it
    else
        aEDeklaracje.push_back(std::move(e));
    return *this;
}

void FormularzZestawienie::StworzEDeklaracjeWszystkie() {
    // Ends by opening the basic return, which closes the form on display.
    const ZadanieNaFormularzach zadanie;
    // Every entry is built anew, so an entry whose return is no longer filed is gone.
    aEDeklaracje.clear();
    // Mode 3 builds joint returns for both persons, other modes for person 1; own returns are
    // built for both persons unless the mode is 1.
    const int wspolneDo = nSklada == 3 ? 2 : 1;
    const int wlasneDo = nSklada == 1 ? 1 : 2;
    const auto zbuduj = [this](int p, const char* kod) {
        const QString k = QString::fromLatin1(kod);
        // Only flagged returns; a flagged one whose form is missing builds nothing.
        if ((this->*zeznanie(k)->flaga)[p]) StworzEDeklaracje(ZnajdzFormularz(p, k));
    };
    for (int p = 1; p <= wspolneDo; ++p) {
        zbuduj(p, "PIT36");
        zbuduj(p, "PIT37");
    }
    for (int p = 1; p <= wlasneDo; ++p)
        for (const char* kod : {"PIT28", "PIT36L", "PIT38", "PIT39", "DSF1"})
            zbuduj(p, kod);
    UruchomPodstawowy();
}

// Returns a bit mask: 1 when the document of an existing entry changed, 2 when an entry was added,
// 3 both, 0 neither. Existing entries keep their objects, sending state included; new ones are
// appended after them.
int FormularzZestawienie::SprawdzZmianyWEDeklaracjachIDodajBrakujace() {
    // The old entries are moved aside so that the build starts empty and does not replace them.
    std::vector<std::unique_ptr<EDeklaracja>> stare = std::move(aEDeklaracje);
    aEDeklaracje.clear();
    try {
        StworzEDeklaracjeWszystkie();
    } catch (...) {
        // A build that fails leaves the set's e-declarations, sent ones with their receipts, as
        // they were.
        aEDeklaracje = std::move(stare);
        throw;
    }
    std::vector<std::unique_ptr<EDeklaracja>> nowe = std::move(aEDeklaracje);
    aEDeklaracje.clear();

    int wynik = 0;
    for (auto& e : stare)
        e->lWykrytoZmiane = false;
    // Fixed before appending, so that new entries added below are not compared with each other.
    const std::size_t ileStarych = stare.size();
    for (auto& n : nowe) {
        bool jest = false;
        for (std::size_t i = 0; i < ileStarych; ++i) {
            if (stare[i]->cNazwaID != n->cNazwaID) continue;
            jest = true;
            stare[i]->lWykrytoZmiane = stare[i]->tekstDokumentu() != n->tekstDokumentu();
            if (stare[i]->lWykrytoZmiane) wynik |= 1;
        }
        if (!jest) {
            stare.push_back(std::move(n));
            wynik |= 2;
        }
    }
    aEDeklaracje = std::move(stare);
    return wynik;
}

} // namespace engine
