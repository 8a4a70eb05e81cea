// The rows of the additional child-relief refund that PIT-36 and PIT-37 end with: the
// taxpayer's and spouse's contributions, the two unused reliefs and the refund, five fields in
// a row on one page from the rows' first position on.
#pragma once

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/NumberText.h"

namespace zeznania {

inline constexpr int kTypKwotyUlgi = 3;
inline constexpr int kTypUkrytyUlgi = -2;

// Shows the rows with their zeros, or blank, as the set's children and the amounts shown call
// for; true when they switched, and then all five are marked for repainting. Blanking empties
// only the computed amounts: the typed contributions are hidden without children and come
// back with one. Changes no form data.
inline bool ustawPolaUlgiNaDzieci(int pierwszaPozycja) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    if (!fd || !s.oAktywneZestawienie || fd->aPole.size() < static_cast<qsizetype>(pierwszaPozycja + 4) ||
        fd->aPole[pierwszaPozycja - 1].empty())
        return false;
    const engine::FormularzDanePole& pierwsza = fd->aPole[pierwszaPozycja - 1][0];
    engine::Formularz* strona = s.F.value(pierwsza.nStrona - 1);
    if (!strona) return false;
    engine::CPole* pola[5];
    for (int i = 0; i < 5; ++i) {
        pola[i] = strona->pole(pierwsza.nPole + i);
        if (!pola[i]) return false;
    }
    // An empty text, or one that does not begin with a number, reads as 0.
    const auto zero = [&](int i) { return engine::NumberText::leading(pola[i]->TrescWidoczna()).isZero(); };
    const bool bezDzieci = s.oAktywneZestawienie->aDzieci.isEmpty();
    const bool puste = bezDzieci || (zero(0) && zero(1)) || (zero(2) && zero(3));
    const int typSkladek = bezDzieci ? kTypUkrytyUlgi : kTypKwotyUlgi;
    bool zmiana = pola[0]->typ != typSkladek;
    pola[0]->typ = typSkladek;
    pola[1]->typ = typSkladek;
    if (puste) {
        zmiana = zmiana || pola[4]->zerowpis;
        for (int i = 0; i < 5; ++i) {
            pola[i]->zerowpis = false;
            if (i >= 2) pola[i]->tresc.clear();
        }
    } else {
        zmiana = zmiana || !pola[4]->zerowpis;
        const bool malzonek = pola[1]->editable;
        pola[0]->zerowpis = true;
        pola[1]->zerowpis = malzonek;
        pola[2]->zerowpis = true;
        pola[3]->zerowpis = malzonek;
        pola[4]->zerowpis = true;
    }
    if (zmiana)
        for (engine::CPole* f : pola)
            f->poptresc = QStringLiteral(".");
    return zmiana;
}

// The contributions typed for the refund are kept in sub-field 2 of the rows' first two
// positions, apart from the relief's own figure that the fields show. A contribution field
// taking the focus shows the typed amount instead (empty when none): what is typed replaces
// the shown figure rather than adding digits to it.
inline void pokazSkladkiWpisaneDlaUlgi(int pierwszaPozycja, int strona, int pole) {
    engine::FormSession& s = engine::session();
    const engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    if (!fd) return;
    const int n = fd->ZnajdzNrPola(strona, pole);
    if (n != pierwszaPozycja && n != pierwszaPozycja + 1) return;
    engine::Formularz* p = s.F.value(strona - 1);
    engine::CPole* f = p ? p->pole(pole) : nullptr;
    if (!f) return;
    f->tresc = fd->Pole(n, 2);
    f->zerowpis = false;
    f->zachowajPuste = true;
    f->pozwalajWpisacPustePole = true;
}

} // namespace zeznania
