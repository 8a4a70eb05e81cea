// What the tests of the main returns share: stand-ins for the PIT/D, PIT/ZG and ORD-ZU annexes
// that answer what a test sets, and the rows of their figure tables.
#pragma once

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/LimitPodatkuZagranicznego.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "returns/common/UslugiZeznan.h"
#include "suite/Decimal.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <QList>
#include <QString>
#include <array>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

namespace testsupport {

struct PitDStandIn : zeznania::UslugiPitD {
    std::map<int, suite::Decimal> odliczenia; // by kind
    int dolaczenia = 0;                       // calls of the attachment writer
    suite::Decimal ODLICZENIAPITD(engine::FormularzZestawienie&, int, int rodzaj, int) override { return odliczenia[rodzaj]; }
    bool OBSLUZZMIANEPOLDOLACZENIAPITD(engine::FormularzDane&, int, int, int, int) override { return false; }
    void OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(engine::FormularzDane&, int, int, int, int, bool) override {
        ++dolaczenia;
    }
};

// Answers the PIT/ZG sums and counts a test sets, recording what it is asked.
struct PitZGStandIn : zeznania::UslugiPitZG {
    std::map<std::pair<int, QString>, std::array<suite::Decimal, 3>> sumy; // (person, return)
    std::map<std::pair<int, int>, int> kopie;                              // (person, kind)
    std::set<QString> pytaneKody;
    std::set<int> pytaneRodzaje;

    int ILEPITZG(const engine::FormularzZestawienie&, int o, int rodzaj) override {
        pytaneRodzaje.insert(rodzaj);
        return kopie[{o, rodzaj}];
    }
    suite::Decimal KWOTA26PITZG(const engine::FormularzZestawienie&, int) override { return 0; }
    std::array<suite::Decimal, 3> POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(const engine::FormularzZestawienie&, int o,
                                                                     const QString& kod) override {
        pytaneKody.insert(kod);
        return sumy[{o, kod}];
    }
};

struct OrdZuStandIn : zeznania::UslugiOrdZu {
    QList<QString> wywolania; // purpose of filing at each call
    void OBSLUZSKLADANIEORDZU(engine::FormularzDane& fd, int pozycja) override { wywolania << fd.Pole(pozycja); }
};

// A value typed into a position (or one of its sub-fields).
struct Entry {
    int position;
    const char* value;
    int sub = 1;
};
// The text a position is expected to hold.
struct Expect {
    int position;
    const char* text;
};

// Types the entries and recomputes the whole form.
inline void enter(engine::FormularzDane& fd, const std::vector<Entry>& entries) {
    for (const Entry& e : entries)
        fd.TSub(e.position, e.sub, QString::fromUtf8(e.value));
    fd.Oblicz();
}

inline void check(const engine::FormularzDane& fd, const std::vector<Expect>& expected) {
    for (const Expect& e : expected)
        EXPECT_EQ(fd.Pole(e.position), QString::fromUtf8(e.text)) << "position " << e.position;
}

// A case of a computation: what is typed, and the texts positions then hold.
struct PrzypadekObliczen {
    const char* name;
    std::vector<Entry> entries;
    std::vector<Expect> expected;
};

// Each case on a fresh set of `env`: typed into the taxpayer's return `kod`, which computes.
template <class Env>
void sprawdzPrzypadki(Env& env, const QString& kod, std::initializer_list<PrzypadekObliczen> cases) {
    for (const PrzypadekObliczen& c : cases) {
        SCOPED_TRACE(c.name);
        auto z = env.set();
        engine::FormularzDane& fd = *z->ZnajdzFormularz(1, kod);
        enter(fd, c.entries);
        check(fd, c.expected);
    }
}

// A set of edition `e` with one real return of one person (its record and computation, put in
// by `zarejestruj`), every other form holding plain positions unless `zarejestruj` declares it,
// and the PIT/ZG and ORD-ZU stand-ins; `zlozony` is the set's flag for that return.
template <void (*zarejestruj)(engine::FormRegistry&),
          engine::Osoby<bool> engine::FormularzZestawienie::*zlozony>
struct EnvZeznaniaOsoby : ScriptedEnv {
    std::shared_ptr<PitZGStandIn> pitzg = std::make_shared<PitZGStandIn>();
    std::shared_ptr<OrdZuStandIn> ordzu = std::make_shared<OrdZuStandIn>();

    explicit EnvZeznaniaOsoby(const suite::Edition& e = editions::edition2019()) : ScriptedEnv(e) {
        declarePositions(registry);
        zarejestruj(registry);
        registry.provide<zeznania::UslugiPitZG>(pitzg);
        registry.provide<zeznania::UslugiOrdZu>(ordzu);
        start();
    }
    // A set in the mode with the taxpayer's return (and the spouse's unless settling alone).
    std::unique_ptr<engine::FormularzZestawienie> set(int mode = 1) const {
        auto z = ScriptedEnv::set();
        z->nSklada = mode;
        ((*z).*zlozony)[1] = true;
        ((*z).*zlozony)[2] = mode != 1;
        z->StworzFormularze();
        return z;
    }
};

// A position typed on the spouse's return, and the spouse's personal-data entry it goes into.
struct WpisOsobowy {
    int position;
    const char* text;
    int element;
};

// On the spouse's return `kod` of a joint set: a full recompute copies the set into the form
// (the representative on `pelnomocnik`); a typed identification goes into the set, the office
// under the taxpayer, and each return keeps its own person's data.
template <class Env>
void sprawdzIdentyfikacjeZZestawem(const QString& kod, int pelnomocnik, const WpisOsobowy& wpis) {
    Env env;
    auto z = env.set(2);
    z->cRok = QStringLiteral("2019");
    z->aDaneOsobowe[1][2] = QStringLiteral("US Kraków");
    z->aDaneOsobowe[1][3] = QStringLiteral("Kowalski");
    z->aDaneOsobowe[2][1] = QStringLiteral("1234563218");
    z->aDaneOsobowe[2][3] = QStringLiteral("Nowak");
    z->aDaneOsobowe[2][4] = QStringLiteral("Anna");
    z->aDaneOsobowe[2][22] = QStringLiteral("00-950");
    z->aDaneOsobowe[2][26] = QStringLiteral("Jan Pełnomocnik");
    engine::FormularzDane& fd = *z->ZnajdzFormularz(2, kod);
    fd.T(8, QStringLiteral("typed"));
    fd.Oblicz();
    check(fd, {{4, "2019"},
               {5, "US Kraków"},
               {8, "Nowak"},
               {9, "Anna"},
               {19, "00-950"},
               {pelnomocnik, "Jan Pełnomocnik"}});
    EXPECT_EQ(fd.Pole(1, 2), QStringLiteral("1234563218"));

    type(fd, 5, "US Gdańsk");
    EXPECT_EQ(z->aDaneOsobowe[1][2], QStringLiteral("US Gdańsk"));
    EXPECT_EQ(z->aDaneOsobowe[2][2], QString());
    type(fd, wpis.position, wpis.text);
    EXPECT_EQ(z->aDaneOsobowe[2][wpis.element], QString::fromUtf8(wpis.text));
    type(fd, 4, "2020");
    EXPECT_EQ(z->cRok, QStringLiteral("2020"));
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Kowalski"));
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(5), QStringLiteral("US Gdańsk"));

    engine::FormularzDane& podatnika = *z->ZnajdzFormularz(1, kod);
    podatnika.Oblicz();
    check(podatnika, {{4, "2020"}, {5, "US Gdańsk"}, {8, "Kowalski"}, {9, ""}});
}

// A case of a computation with the person's PIT/ZG sums for the return: revenue, costs and tax
// paid abroad, what is typed, and the texts positions then hold.
struct PrzypadekZPitZG {
    const char* nazwa;
    std::array<const char*, 3> pitzg;
    std::vector<Entry> wpisy;
    std::vector<Expect> wynik;
};

// Each case on a fresh set of `Env` (with its PIT/ZG stand-in), typed into the taxpayer's return
// `kod`, which computes.
template <class Env>
void sprawdzPrzypadkiZPitZG(const QString& kod, std::initializer_list<PrzypadekZPitZG> przypadki) {
    for (const PrzypadekZPitZG& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        Env env;
        env.pitzg->sumy[{1, kod}] = {suite::D(c.pitzg[0]), suite::D(c.pitzg[1]), suite::D(c.pitzg[2])};
        auto z = env.set();
        engine::FormularzDane& fd = *z->ZnajdzFormularz(1, kod);
        enter(fd, c.wpisy);
        check(fd, c.wynik);
    }
}

// The 1% `kwota` of a return whose tax due makes its limit 12.34 and whose organisation stands
// in `organizacja`: a typed amount above the limit gives the limit rounded down to tens of
// groszy, one below it is rounded down, a cleared one gives the limit again, and without the
// organisation nothing is requested.
inline void sprawdzWpisanyJedenProcent(engine::FormularzDane& fd, int organizacja, int kwota) {
    const struct {
        const char* wpisane;
        const char* kwota;
    } przypadki[] = {{"50", "12.30"}, {"5.55", "5.50"}, {"", "12.30"}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.wpisane);
        fd.TSub(kwota, 2, QString::fromLatin1(c.wpisane));
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(kwota), QString::fromLatin1(c.kwota));
    }
    type(fd, organizacja, "");
    EXPECT_EQ(fd.Pole(kwota), QStringLiteral("0.00"));
}

// A case of the foreign-tax worksheet: the person's PIT/ZG sums, the return's total income and
// tax, and the rows 1 (foreign income), 4 (limit) and 5 (credit) it gives.
struct PrzypadekArkusza {
    const char* nazwa;
    const char *przychod, *koszty, *zaplacony, *dochod, *podatek;
    const char *wiersz1, *wiersz4, *wiersz5;
};

// Each case on a fresh set of `Env` (with its PIT/ZG stand-in) through the worksheet on the
// return's positions `p`: the five rows and the credit.
template <class Env>
void sprawdzArkusz(const zeznania::PozycjeLimituZagranicznego& p,
                   std::span<const PrzypadekArkusza> przypadki) {
    const QString kod = QString::fromUtf16(p.zeznanie);
    for (const PrzypadekArkusza& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        Env env;
        env.pitzg->sumy[{1, kod}] = {suite::D(c.przychod), suite::D(c.koszty), suite::D(c.zaplacony)};
        auto z = env.set();
        engine::FormularzDane& fd = *z->ZnajdzFormularz(1, kod);
        fd.P(p.dochody[0], suite::D(c.dochod));
        fd.P(p.podatek, suite::D(c.podatek));
        zeznania::obliczLimitPodatkuZagranicznego(fd, p);
        const int n = p.odliczenie;
        EXPECT_EQ(fd.Pole(n, 2), QString::fromLatin1(c.wiersz1));
        EXPECT_EQ(fd.WSub(n, 3), suite::D(c.dochod));
        EXPECT_EQ(fd.WSub(n, 4), suite::D(c.zaplacony));
        EXPECT_EQ(fd.Pole(n, 5), QString::fromLatin1(c.wiersz4));
        EXPECT_EQ(fd.Pole(n, 6), QString::fromLatin1(c.wiersz5));
        EXPECT_EQ(fd.W(n), suite::D(c.wiersz5));
    }
}

} // namespace testsupport
