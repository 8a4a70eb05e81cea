// What a main return asks of its neighbours: the PIT/O and PIT/D annexes, the ORD-ZU annex,
// the forms tree and the open form's page fields. Each is a small interface that the
// neighbouring module provides through the registry (FormRegistry::provide); a missing one
// answers nothing: no deductions, no annex attached, no page flags.
// PIT/O and PIT/D provide theirs (returns/pito, returns/pitd); ORD-ZU's module does not
// exist yet.
#pragma once

#include "document/DrzewoFormularzy.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Decimal.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace zeznania {

// PIT/O: the deductions of a person's annex attached to a return.
class UslugiPitO {
  public:
    virtual ~UslugiPitO() = default;
    // Kind 0 deductions from income (part B), any other kind from tax (part C) of set `z`;
    // person 1 the taxpayer, 2 the spouse; 0 without an annex.
    virtual suite::Decimal ODLICZENIAPITO(engine::FormularzZestawienie& z, int osoba, int rodzaj,
                                          const QString& zeznanie) = 0;
};

// PIT/D: housing deductions and the positions that tell which return the annex goes with.
class UslugiPitD {
  public:
    virtual ~UslugiPitD() = default;
    // Kind 0 interest relief (B.1), 1 housing deductions from income (B.3), 2 from tax (C.2)
    // of set `z`; return kind 2 PIT-28, any other PIT-36 or PIT-37; 0 without a side for it.
    virtual suite::Decimal ODLICZENIAPITD(engine::FormularzZestawienie& z, int osoba, int rodzaj,
                                          int rodzajZeznania) = 0;
    // Follows a change of the whose-return or form-code position; true when the annex moved
    // to another return (the forms tree must be rebuilt).
    virtual bool OBSLUZZMIANEPOLDOLACZENIAPITD(engine::FormularzDane& fd, int osoba, int zmieniona,
                                               int pozycjaCzyje, int pozycjaKod) = 0;
    // Writes the whose-return, form-code and spouse-data positions from the set's PIT/D.
    virtual void OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(engine::FormularzDane& fd, int osoba, int pozycjaCzyje,
                                                     int pozycjaKod, int pozycjaMalzonka, bool otwarty) = 0;
};

// ORD-ZU: attaches or detaches the correction's justification as the purpose of filing says.
class UslugiOrdZu {
  public:
    virtual ~UslugiOrdZu() = default;
    virtual void OBSLUZSKLADANIEORDZU(engine::FormularzDane& fd, int pozycja) = 0;
};

// The main window's forms tree, provided by the document controller.
using document::DrzewoFormularzy;

// The openers of the main returns, which live with their pages, by form code; person counted
// from 0. The record's open hook reaches its own through the set's registry.
class OtwieraczeZeznan {
  public:
    void dodaj(const QString& kod, std::function<bool(int)> otworz) { otwieracze_[kod] = std::move(otworz); }
    bool otworz(const QString& kod, int osoba) const {
        const auto it = otwieracze_.find(kod);
        return it != otwieracze_.end() && it.value() && it.value()(osoba);
    }

  private:
    QHash<QString, std::function<bool(int)>> otwieracze_;
};

// Every main return's opener registers itself here.
inline void rejestrujOtwieraczZeznania(engine::FormRegistry& registry, const QString& kod,
                                       std::function<bool(int)> otworz) {
    OtwieraczeZeznan* o = registry.service<OtwieraczeZeznan>();
    if (!o) {
        auto nowe = std::make_shared<OtwieraczeZeznan>();
        o = nowe.get();
        registry.provide<OtwieraczeZeznan>(std::move(nowe));
    }
    o->dodaj(kod, std::move(otworz));
}

// The open hook of a main return's record: shows the return of its person.
inline void otworzZeznanie(engine::FormularzDane& fd) {
    engine::FormularzZestawienie* z = fd.Zestawienie();
    if (const OtwieraczeZeznan* o = z ? z->registry().service<OtwieraczeZeznan>() : nullptr)
        o->otworz(fd.cFormularz, fd.nSklada.value_or(1) - 1);
}

// The page fields of the open form that the contribution totals look at.
class PolaOtwartegoFormularza {
  public:
    virtual ~PolaOtwartegoFormularza() = default;
    // The text typed into the field when it differs from the text typed before and the field
    // takes a typed amount as the first row of its totals window; nothing otherwise.
    virtual std::optional<QString> wpisanoDoPierwszegoWiersza(int strona, int pole) = 0;
    virtual void ustawBlokujSumator(int strona, int pole, bool wartosc) = 0;
};

// The page fields of the open form: locked while an annex fills them, and given a text to
// show that is not the position's stored one.
class EdycjaPolOtwartegoFormularza {
  public:
    virtual ~EdycjaPolOtwartegoFormularza() = default;
    virtual void ustawEdytowalne(int strona, int pole, bool wartosc) = 0;
    virtual void ustawTresc(int strona, int pole, const QString& tresc) = 0;
};

inline constexpr int kUkrytePole = -1; // window number of a sub-field kept in the record only

// The nine hidden lines of a correction's justification, appended to the purpose-of-filing
// position of a main return.
inline void DODAJPOLAUZASADNIENIADLAORDZU(engine::FormularzDane& fd, int pozycja) {
    for (int i = 0; i < 9; ++i)
        fd.DodajPole(pozycja, 1, 1, 2, kUkrytePole);
}

} // namespace zeznania
