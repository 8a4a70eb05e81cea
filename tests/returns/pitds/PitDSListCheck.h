// The list of special sections as a PIT/DS page draws it, for the pages of either year: the
// texts recorded with their page places, the entry numbers, and each entry's unit and dotted
// leader.
#pragma once

#include "tests/support/PageLayoutCheck.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <cmath>

namespace pitdstest {

using Op = engine::RecordingTarget::Op;

struct Wykaz {
    std::vector<Op> ops;
    double sx = 1, sy = 1; // device units per page unit
    // Page-unit x and line y of a text of size `rozmiar` drawn through Formularz::Tekst (the
    // baseline stands a fifth of the size above the line).
    double x(const Op& op) const { return op.a.x() / sx; }
    double linia(const Op& op, double rozmiar = 40) const { return std::round(op.a.y() / sy - rozmiar / 5); }
    double koniec(const Op& op) const { return x(op) + engine::measureWith(op.font, op.text).width() / sx; }
    const Op* znajdz(const QString& t) const {
        for (const Op& op : ops)
            if (op.kind == Op::Text && op.text == t) return &op;
        return nullptr;
    }
};

inline Wykaz wykaz(testsupport::Built& b) {
    Wykaz w;
    w.ops = testsupport::drawnOps(b);
    w.sx = b.page->wX / b.page->pX;
    w.sy = b.page->wY / b.page->pY;
    return w;
}

// An entry's number: two digits at x 280.
inline bool numer(const Wykaz& w, const Op& op) {
    static const QRegularExpression dwieCyfry(QStringLiteral("^\\d\\d$"));
    return op.kind == Op::Text && dwieCyfry.match(op.text).hasMatch() && std::abs(w.x(op) - 280) < 0.5;
}

struct Wpisy {
    int linii = 0, podniesionych = 0; // entry lines, and those whose unit has a raised digit
};

// On every entry line: the unit ends at x 1600 (a raised digit too, the base ending where the
// digit begins); the dots stand at every multiple of 20 from the first at or after the name's
// end + 5 to the last at or before the unit's start - 5, never right of 1920.
inline Wpisy sprawdzJednostkiIKropki(const Wykaz& w) {
    Wpisy wynik;
    for (const Op& nr : w.ops) {
        if (!numer(w, nr)) continue;
        ++wynik.linii;
        const double y = w.linia(nr);
        SCOPED_TRACE(nr.text.toStdString());
        const Op *nazwa = nullptr, *jednostka = nullptr, *cyfra = nullptr;
        std::vector<double> kropki;
        for (const Op& op : w.ops) {
            if (op.kind != Op::Text || &op == &nr) continue;
            const bool podniesiona = std::abs(w.linia(op, 30) - (y + 15)) < 0.5 && op.text.size() == 1;
            if (std::abs(w.linia(op) - y) >= 0.5 && !podniesiona) continue;
            if (op.text == QStringLiteral("."))
                kropki.push_back(w.x(op));
            else if (podniesiona)
                cyfra = &op;
            else if (std::abs(w.x(op) - 380) < 0.5)
                nazwa = &op;
            else
                jednostka = &op;
        }
        EXPECT_TRUE(nazwa && jednostka);
        if (!nazwa || !jednostka) continue;
        if (cyfra) {
            ++wynik.podniesionych;
            EXPECT_NEAR(w.koniec(*cyfra), 1600, 0.5);
            EXPECT_NEAR(w.koniec(*jednostka), w.x(*cyfra), 0.5);
        } else {
            EXPECT_NEAR(w.koniec(*jednostka), 1600, 0.5);
        }
        const double od = w.koniec(*nazwa) + 5, doX = w.x(*jednostka) - 5;
        std::vector<double> oczekiwane;
        for (int x = 0; x <= 1920; x += 20)
            if (x >= od && x <= doX) oczekiwane.push_back(x);
        EXPECT_EQ(kropki.size(), oczekiwane.size());
        for (std::size_t i = 0; i < std::min(kropki.size(), oczekiwane.size()); ++i)
            EXPECT_NEAR(kropki[i], oczekiwane[i], 0.01);
    }
    return wynik;
}

} // namespace pitdstest
