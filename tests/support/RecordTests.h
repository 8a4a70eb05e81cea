// What the record tests of the returns share: how a record lays its sub-fields out over pages and
// totals windows, the open hook, and a set that saves and reopens unchanged.
#pragma once

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/RecordStream.h"
#include "returns/common/UslugiZeznan.h"
#include "tests/support/ScriptedEnv.h"

#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

namespace testsupport {

// How a record lays its sub-fields out.
struct UkladRekordu {
    int pozycje;
    std::map<int, int> liczbySubPol;      // sub-field counts other than 1, by position
    int razem;                            // sub-fields in all
    std::map<int, int> naStronie, wOknie; // page fields by page, rows by window
    bool dwaMiejsca = false;              // every sub-field keeps 2 decimals
    std::set<int> jednoPole{};            // positions whose page sub-fields all show in one field
};

// Each position's sub-fields, and each page's fields taken once, numbered 1 to the page's count.
inline void sprawdzUklad(const engine::FormularzDane& fd, const UkladRekordu& u) {
    ASSERT_EQ(fd.LiczbaPol(), u.pozycje);
    std::map<int, std::set<int>> pola;    // page fields by page
    std::map<int, int> naStronie, wOknie; // page fields by page, rows by window
    int razem = 0;
    for (int n = 1; n <= u.pozycje; ++n) {
        const auto it = u.liczbySubPol.find(n);
        EXPECT_EQ(fd.LiczbaSubPol(n), it == u.liczbySubPol.end() ? 1 : it->second) << "position " << n;
        for (int s = 1; s <= fd.LiczbaSubPol(n); ++s) {
            const engine::FormularzDanePole* p = fd.Sub(n, s);
            ++razem;
            if (u.dwaMiejsca) {
                EXPECT_EQ(p->nIlMPPrzecinku, 2) << "position " << n << " sub-field " << s;
            }
            if (p->nSumator == 0 && u.jednoPole.contains(n) && s > 1) {
                const engine::FormularzDanePole* pierwsze = fd.Sub(n, 1);
                EXPECT_TRUE(p->nStrona == pierwsze->nStrona && p->nPole == pierwsze->nPole)
                    << "position " << n;
            } else if (p->nSumator == 0) {
                ++naStronie[p->nStrona];
                EXPECT_TRUE(pola[p->nStrona].insert(p->nPole).second)
                    << "position " << n << " sub-field " << s;
            } else {
                ++wOknie[p->nSumator];
            }
        }
    }
    EXPECT_EQ(razem, u.razem);
    EXPECT_EQ(naStronie, u.naStronie);
    for (const auto& [strona, numery] : pola)
        EXPECT_TRUE(*numery.begin() == 1 && *numery.rbegin() == naStronie[strona]) << "page " << strona;
    EXPECT_EQ(wOknie, u.wOknie);
}

// Where a sub-field sits: its page and field, its window (0: on the page), and its decimals
// (-1: not checked).
struct MiejscePola {
    int position, sub, page, field, window;
    int decimals = -1;
};

inline void sprawdzMiejsca(const engine::FormularzDane& fd, std::span<const MiejscePola> miejsca) {
    for (const MiejscePola& c : miejsca) {
        const engine::FormularzDanePole* p = fd.Sub(c.position, c.sub);
        ASSERT_NE(p, nullptr) << "position " << c.position << " sub-field " << c.sub;
        EXPECT_TRUE(p->nStrona == c.page && p->nPole == c.field && p->nSumator == c.window &&
                    (c.decimals < 0 || p->nIlMPPrzecinku == c.decimals))
            << "position " << c.position << " sub-field " << c.sub << ": page " << p->nStrona << " field "
            << p->nPole << " window " << p->nSumator << " decimals " << p->nIlMPPrzecinku;
    }
}

// The people (counted from 0) whose return the open hook of `kod` was asked to show.
inline std::shared_ptr<std::vector<int>> zapisujOtwarcia(engine::FormRegistry& registry, const QString& kod) {
    auto otwarte = std::make_shared<std::vector<int>>();
    zeznania::rejestrujOtwieraczZeznania(registry, kod, [otwarte](int osoba) {
        otwarte->push_back(osoba);
        return true;
    });
    return otwarte;
}

// The compute and open hooks are installed, no additional-totals hook; each person's record
// opens that person's return.
template <class Env> void sprawdzHakiObliczeniaIOtwarcia(const QString& kod) {
    Env env;
    const auto otwarte = zapisujOtwarcia(env.registry, kod);
    auto z = env.set(3);
    for (int person : {2, 1}) {
        engine::FormularzDane& fd = *z->ZnajdzFormularz(person, kod);
        EXPECT_TRUE(fd.bOblicz);
        EXPECT_FALSE(fd.bZmienionoDodatkoweSumatory);
        fd.Uruchom();
    }
    EXPECT_EQ(*otwarte, (std::vector<int>{1, 0}));
}

// The set saved to a stream and read back into `copy`, a new set of the same environment.
inline void zapiszIOtworz(const ScriptedEnv& env, const engine::FormularzZestawienie& z,
                          std::unique_ptr<engine::FormularzZestawienie>& copy) {
    const auto decoded = engine::decodeRecordStream(engine::encodeRecordStream(z.Eksportuj()));
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    copy = std::make_unique<engine::FormularzZestawienie>(env.edition, env.registry);
    ASSERT_TRUE(copy->Importuj(decoded.value));
}

// Every sub-field of `back` holds what it held in `fd`.
inline void sprawdzTeSamePola(const engine::FormularzDane& back, const engine::FormularzDane& fd) {
    ASSERT_EQ(back.LiczbaPol(), fd.LiczbaPol());
    for (int n = 1; n <= fd.LiczbaPol(); ++n) {
        ASSERT_EQ(back.LiczbaSubPol(n), fd.LiczbaSubPol(n)) << n;
        for (int s = 1; s <= fd.LiczbaSubPol(n); ++s)
            EXPECT_EQ(back.Pole(n, s), fd.Pole(n, s)) << "position " << n << " sub-field " << s;
    }
}

// Every sub-field of the return `kod` of `pozycje` positions, window rows and hidden stores
// included, typed as "position.sub-field", comes back from the saved stream at its own position
// and sub-field; the cap put on `ograniczona` is not saved; the `puste` positions come back empty.
template <class Env>
void sprawdzZapisKazdegoPola(const QString& kod, int pozycje, int ograniczona,
                             std::initializer_list<int> puste) {
    Env env;
    auto z = env.set();
    engine::FormularzDane& fd = *z->ZnajdzFormularz(1, kod);
    for (int n = 1; n <= fd.LiczbaPol(); ++n)
        for (int s = 1; s <= fd.LiczbaSubPol(n); ++s)
            fd.TSub(n, s, QStringLiteral("%1.%2").arg(n).arg(s));
    fd.Ogr(ograniczona, 5);

    std::unique_ptr<engine::FormularzZestawienie> copy;
    ASSERT_NO_FATAL_FAILURE(zapiszIOtworz(env, *z, copy));
    const engine::FormularzDane& back = *copy->ZnajdzFormularz(1, kod);
    ASSERT_EQ(back.LiczbaPol(), pozycje);
    for (int n = 1; n <= pozycje; ++n) {
        ASSERT_EQ(back.LiczbaSubPol(n), fd.LiczbaSubPol(n)) << n;
        for (int s = 1; s <= fd.LiczbaSubPol(n); ++s) {
            EXPECT_EQ(back.Pole(n, s), QStringLiteral("%1.%2").arg(n).arg(s))
                << "position " << n << " sub-field " << s;
            EXPECT_TRUE(back.Sub(n, s)->cOgraniczenie.isEmpty()) << "position " << n << " sub-field " << s;
        }
    }
    for (int n : puste)
        EXPECT_EQ(back.Pole(n), QString()) << n;
}

} // namespace testsupport
