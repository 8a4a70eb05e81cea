// Figures the pages would never let in, reaching each edition's program from a set file: the
// file written with the amounts in the records, opened through the program's own controller,
// the set recomputed.
#include "document/Serializator.h"
#include "document/SetFile.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "frame/FrameContext.h"
#include "tests/support/ProgramTest.h"
#include "tests/support/Values.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;

struct Wpis {
    int pozycja, sub;
    const char* tekst;
};

class ReadFigures : public testsupport::ProgramTest {
  protected:
    explicit ReadFigures(const suite::Edition& e) : ProgramTest(e) {}

  public:
    // Writes the taxpayer's set composed by `sklad` with `wpisy` in the records of the form
    // `kod` (copy 1 of an annex), opens it in the program and recomputes it.
    FormularzZestawienie& read(const std::function<void(FormularzZestawienie&)>& sklad, const char* kod,
                               const std::vector<Wpis>& wpisy) {
        // A name of its own: opening asks to save the set read before, and yes saves it under its
        // name.
        const QString path = dir.filePath(QStringLiteral("zestaw%1.pit").arg(++plikow_));
        {
            FormularzZestawienie z(edition, program->registry());
            z.nSklada = 1;
            sklad(z);
            z.StworzFormularze();
            FormularzDane* fd = z.ZnajdzFormularz(1, QString::fromLatin1(kod), 1);
            EXPECT_NE(fd, nullptr) << kod;
            if (fd)
                for (const Wpis& w : wpisy)
                    fd->TSub(w.pozycja, w.sub, QString::fromLatin1(w.tekst));
            document::ZestawFormularzy header;
            header.Nazwa = QStringLiteral("Kowalski");
            EXPECT_TRUE(
                document::zapiszPlikZestawu(path, document::zakodujPlikZestawu(header, z.Eksportuj())));
        }
        EXPECT_TRUE(frame::context().Serializator->Otworz(path));
        FormularzZestawienie& z = *engine::session().oAktywneZestawienie;
        z.ObliczWszystko();
        return z;
    }

  private:
    int plikow_ = 0;
};

class ReadFigures2019 : public ReadFigures {
  protected:
    ReadFigures2019() : ReadFigures(editions::edition2019()) {}
    void SetUp() override { uruchomProgram(editions::registerForms2019); }
};

class ReadFigures2018 : public ReadFigures {
  protected:
    ReadFigures2018() : ReadFigures(editions::edition2018()) {}
    void SetUp() override { uruchomProgram(editions::registerForms2018); }
};

// --- PIT-28/B: a share above 100 % ---

// The year's positions: PIT-28/B's share and 3 % revenue of C.1, the taxpayer's part of the
// partnership's revenue and of its 3 % revenue, C.3's 3 % total; PIT-28's 3 % revenue.
struct Pit28BRoku {
    int udzial, przychod3, naPodatnika, naPodatnika3, razem3, pit28Przychod3;
};

// A partner's revenue is the partnership's in proportion to the share (art. 8 ust. 1 of the
// income tax act): never more than all of it, nothing below 0. Revenue 200 at 3 %: a share of
// 150 counts as 100, the taxpayer's part 200 × 100 / 100 = 200 (not 300); a share of -20 counts
// as 0, the part 0; a share of 40 gives 200 × 40 / 100 = 80. PIT-28 takes the part.
void sharesAreBounded(ReadFigures& t, const Pit28BRoku& r) {
    const struct {
        const char *udzial, *czesc;
    } cases[] = {{"150", "200.00"}, {"-20", "0.00"}, {"40", "80.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.udzial);
        FormularzZestawienie& z = t.read(
            [](FormularzZestawienie& s) {
                s.lPit28[1] = true;
                s.nPit28Pit28B[1] = 1;
            },
            "PIT28B", {{r.udzial, 1, c.udzial}, {r.przychod3, 1, "200"}});
        const FormularzDane& b = *z.ZnajdzFormularz(1, QStringLiteral("PIT28B"), 1);
        EXPECT_EQ(b.Pole(r.naPodatnika), QString::fromLatin1(c.czesc));
        EXPECT_EQ(b.Pole(r.naPodatnika3), QString::fromLatin1(c.czesc));
        EXPECT_EQ(b.Pole(r.razem3), QString::fromLatin1(c.czesc));
        EXPECT_EQ(z.ZnajdzFormularz(1, QStringLiteral("PIT28"))->W(r.pit28Przychod3), D(c.czesc));
    }
}

TEST_F(ReadFigures2019, APitTwentyEightBShareCountsZeroToAHundred) {
    sharesAreBounded(*this, {9, 11, 23, 24, 36, 26});
}

TEST_F(ReadFigures2018, APitTwentyEightBShareCountsZeroToAHundred) {
    sharesAreBounded(*this, {9, 11, 23, 24, 65, 27});
}

// --- PIT/BR: a deduction by activity below 0 ---

// The deductions by activity (48 to 51 of a centre, 55 to 58 of a partnership) share the
// allowance 37 + 41 - 47 in their order; a row below 0 deducts nothing and leaves the room of the
// rows after it as it was. Both years keep these positions.
//  - A centre (9 = 1), 33 = 1000 so 37 = 1000: 48 = -500 counts 0; 49 = 800 fits (room 200
//    left); 50 = 700 gets the 200. Counted as -500 the room would have been 1500 and 50 kept 700.
//  - No centre (48 to 51 go), 33 = 1000: 55 = -300 counts 0; 56 = 900 fits (room 100); 57 = 400
//    gets 100, where counted as -300 it would have kept 400.
void negativeRowsFreeNoRoom(ReadFigures& t) {
    const struct {
        const char* nazwa;
        std::vector<Wpis> wpisy;
        std::vector<std::pair<int, const char*>> wynik;
    } cases[] = {
        {"a centre's row 48",
         {{9, 1, "1"}, {33, 1, "1000"}, {48, 1, "-500"}, {49, 1, "800"}, {50, 1, "700"}},
         {{48, "0.00"}, {49, "800.00"}, {50, "200.00"}, {51, "0.00"}}},
        {"a partnership's row 55",
         {{9, 1, "2"}, {33, 1, "1000"}, {55, 1, "-300"}, {56, 1, "900"}, {57, 1, "400"}},
         {{55, "0.00"}, {56, "900.00"}, {57, "100.00"}, {58, "0.00"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nazwa);
        FormularzZestawienie& z = t.read(
            [](FormularzZestawienie& s) {
                s.lPit36[1] = true;
                s.nPit36PitBR[1] = 1;
            },
            "PITBR", c.wpisy);
        const FormularzDane& br = *z.ZnajdzFormularz(1, QStringLiteral("PITBR"), 1, QStringLiteral("PIT36"));
        EXPECT_EQ(br.Pole(37), QStringLiteral("1000.00"));
        for (const auto& [n, v] : c.wynik)
            EXPECT_EQ(br.Pole(n), QString::fromLatin1(v)) << n;
    }
}

TEST_F(ReadFigures2019, APitBRRowBelowZeroFreesNoRoom) {
    negativeRowsFreeNoRoom(*this);
}
TEST_F(ReadFigures2018, APitBRRowBelowZeroFreesNoRoom) {
    negativeRowsFreeNoRoom(*this);
}

} // namespace
