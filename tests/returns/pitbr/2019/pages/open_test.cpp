// PIT/BR opened in the program's form window offscreen, with the real record and computation:
// the copy panel adding a copy; the copies on PIT-36L apart; a reopening by form type or by the
// record's open block never adds a copy; which fields take input on copy 1 and on a later copy;
// the sums shown and never typed; the refresh; the four pages printed.
#include "tests/support/AnnexOpenTest.h"
#include "tests/support/CopyReopening.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PdfWords.h"

#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/pitbr/PitBRRecord.h"
#include "returns/pitbr/2019/open/PitBROpener.h"
#include "returns/pitbr/open/PitBROpener.h"
#include "suite/gui/GraphicButton.h"

#include <QFileInfo>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using engine::GrupaZakladek;

class PitBROpen : public testsupport::AnnexOpenTest {
  protected:
    // A set with the taxpayer's PIT-36 and `pit36` PIT/BR copies on it, `pit36L` on PIT-36L.
    void openSet(int pit36, int pit36L = 0) {
        set = nowyZestaw(1);
        set->lPit36[1] = true;
        set->StworzFormularze();
        for (int i = 0; i < pit36; ++i)
            ASSERT_NE(set->DodajFormularz(1, QStringLiteral("PITBR"), QStringLiteral("PIT36")), nullptr);
        for (int i = 0; i < pit36L; ++i)
            ASSERT_NE(set->DodajFormularz(1, QStringLiteral("PITBR"), QStringLiteral("PIT36L")), nullptr);
    }
    engine::FormularzDane& copy(int nr, const char* zeznanie = "PIT36") const {
        engine::FormularzDane* f =
            set->ZnajdzFormularz(1, QStringLiteral("PITBR"), nr, QString::fromLatin1(zeznanie));
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // The field that shows sub-field `s` of position `n` of the shown copy.
    engine::CPole* field(int n, int s = 1) const {
        const engine::FormularzDanePole* p = shown()->Sub(n, s);
        EXPECT_NE(p, nullptr) << n;
        engine::CPole* f = p ? page(p->nStrona).pole(p->nPole) : nullptr;
        EXPECT_NE(f, nullptr) << n;
        return f;
    }
    void expectShown(const char* zeznanie, int nr) const { expectShownCopy("PITBR", 1, zeznanie, nr); }
};

TEST_F(PitBROpen, NewCopyOnTheLastAttachesAndShowsIt) {
    openSet(2);
    ASSERT_TRUE(pitbr::UruchomPitBR(0, 0, 1));
    expectShown("PIT36", 2);
    EXPECT_EQ(panel(), QStringLiteral("2/2"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(band().oFormularz)->text(), QStringLiteral("PIT/BR"));
    ASSERT_EQ(engine::session().F.size(), 4);
    EXPECT_EQ(engine::oknoFormularza().TypFormularza, pitbr::kTypPitBR);

    band().przycisk(7)->lbClick();
    EXPECT_EQ(set->nPit36PitBR[1], 3);
    expectShown("PIT36", 3);
    EXPECT_EQ(panel(), QStringLiteral("3/3"));
    EXPECT_EQ(engine::oknoFormularza().KtorySkladaBR[1], 2);
    EXPECT_EQ(field(5)->TrescWidoczna(), QStringLiteral(" 3")) << "every copy counts three";
}

TEST_F(PitBROpen, TheDocumentNumberPaintsNothingOverTheOfficeBox) {
    openSet(1);
    ASSERT_TRUE(pitbr::UruchomPitBR(0, 0, 0));
    const engine::CPole* nr = page(1).pole(2);
    ASSERT_NE(nr, nullptr);
    EXPECT_EQ(nr->typ, -1);
    EXPECT_FALSE(nr->editable);
    EXPECT_EQ(nr->kolorTla, engine::oknoFormularza().FormCiemny);
    EXPECT_EQ(nr->kolorTla, engine::kolorRGB(150, 150, 150));
}

TEST_F(PitBROpen, ReturnOneUsesThePit36LCopies) {
    openSet(2, 1);
    ASSERT_TRUE(pitbr::UruchomPitBR(0, 1, 0));
    expectShown("PIT36L", 1);
    EXPECT_EQ(panel(), QStringLiteral("1/1"));
    EXPECT_EQ(engine::oknoFormularza().DoKtoregoSkladaBR, 1);
    EXPECT_EQ(field(5)->TrescWidoczna(), QStringLiteral(" 1")) << "the copies on PIT-36L only";
    band().przycisk(7)->lbClick();
    EXPECT_EQ(set->nPit36LPitBR[1], 2);
    EXPECT_EQ(set->nPit36PitBR[1], 2);
    expectShown("PIT36L", 2);
    EXPECT_EQ(panel(), QStringLiteral("2/2"));
    EXPECT_EQ(engine::oknoFormularza().DoKtoregoSkladaBR, 1);
}

// A copy number past the last (left from before a detach or an import) shows the last copy
// and attaches nothing, by form type and by the record's open block alike.
TEST_F(PitBROpen, AReopeningPastTheLastCopyShowsTheLastAndAddsNothing) {
    openSet(3);
    const pitbr::OtwieraniePitBR* blok = set->registry().service<pitbr::OtwieraniePitBR>();
    ASSERT_NE(blok, nullptr);
    testsupport::reopenPastTheLast({pitbr::kTypPitBR, &engine::OknoFormularza::KtorySkladaBR,
                                    &engine::OknoFormularza::DoKtoregoSkladaBR, 0, 4, blok->UruchomPitBR},
                                   [&] {
                                       EXPECT_EQ(set->nPit36PitBR[1], 3);
                                       expectShown("PIT36", 3);
                                       EXPECT_EQ(panel(), QStringLiteral("3/3"));
                                       EXPECT_EQ(engine::oknoFormularza().KtorySkladaBR[1], 2);
                                   });
}

TEST_F(PitBROpen, ALaterCopyShowsItsFormReadOnlyAndEmpty) {
    openSet(3);
    engine::FormularzDane& c2 = copy(2);
    c2.T(9, QStringLiteral("1"));
    c2.T(13, QStringLiteral("100"));
    c2.T(52, QStringLiteral("Spółka"));
    ASSERT_TRUE(pitbr::UruchomPitBR(0, 0, 1));
    expectShown("PIT36", 2);
    EXPECT_EQ(panel(), QStringLiteral("2/3"));
    for (int n = 6; n <= 62; ++n) {
        const engine::CPole* f = field(n);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->editable) << n;
        EXPECT_EQ(f->TrescWidoczna(), QString()) << n;
    }
    EXPECT_TRUE(field(1)->editable) << "the taxpayer's NIP";
}

// On copy 1 the period and the development deductions follow the status (9 = 1), the research
// kinds follow 9 = 2, and the three units follow 61.
TEST_F(PitBROpen, CopyOneTakesInputAsItsChoicesAllow) {
    const struct {
        const char *p9, *p61;
        bool okres, rozwojowe, rodzaje, jednostki;
    } cases[] = {
        {"1", "", true, true, false, false},
        {"2", "", false, false, true, false},
        {"2", "1", false, false, true, true},
        {"", "", false, false, true, false}, // no answer counts as "nie"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.p9) + "/" + c.p61);
        openSet(1);
        copy(1).T(9, QString::fromLatin1(c.p9));
        copy(1).T(61, QString::fromLatin1(c.p61));
        ASSERT_TRUE(pitbr::UruchomPitBR(0, 0, 0));
        for (int n : {10, 11})
            EXPECT_EQ(field(n)->editable, c.okres) << n;
        for (int n = 48; n <= 51; ++n)
            EXPECT_EQ(field(n)->editable, c.rozwojowe) << n;
        for (int n : {61, 62})
            EXPECT_EQ(field(n)->editable, c.rodzaje) << n;
        for (int s = 1; s <= 3; ++s)
            for (int n = 63; n <= 72; ++n)
                EXPECT_EQ(field(n, s)->editable, c.jednostki) << n << "/" << s;
        for (int n : {9, 12, 13, 30, 33, 36, 40, 41, 44, 47, 52, 55, 58, 59, 60})
            EXPECT_TRUE(field(n)->editable) << n;
        engine::ZakonczenieFormularza();
    }
}

// The sums take no input (a full run rewrites them) and show what is computed as it is typed.
TEST_F(PitBROpen, TheSumsAlwaysShowTheComputedFigures) {
    openSet(1);
    copy(1).T(9, QStringLiteral("1"));
    ASSERT_TRUE(pitbr::UruchomPitBR(0, 0, 0));
    for (int n : {31, 32, 37, 38, 39, 42, 43})
        EXPECT_FALSE(field(n)->editable) << n;
    const auto type = [&](int n, const char* text) {
        const engine::FormularzDanePole* p = shown()->Sub(n, 1);
        page(p->nStrona).pole(p->nPole)->tresc = QString::fromUtf8(text);
        page(p->nStrona).Zmiana(p->nStrona, p->nPole, nullptr, nullptr);
    };
    type(13, "1000");
    type(15, "500");
    type(14, "300");
    type(33, "200");
    type(40, "50");
    // 43 shows its cap, the PIT/B income: none here.
    const struct {
        int n;
        const char *suma, *pokazana;
    } sumy[] = {{31, "1500.00", "1500.00"}, {32, "300.00", "300.00"},   {37, "200.00", "200.00"},
                {38, "1500.00", "1500.00"}, {39, "500.00", "500.00"},   {42, "2050.00", "2050.00"},
                {43, "2050.00", "0.00"}};
    for (const auto& s : sumy) {
        EXPECT_EQ(shown()->Pole(s.n), QLatin1String(s.suma)) << s.n;
        EXPECT_EQ(field(s.n)->TrescWidoczna(), QLatin1String(s.pokazana)) << s.n;
    }
    EXPECT_EQ(shown()->W(43), suite::Decimal());
}

// The refresh takes field 1 as typed whatever its text (the person's NIP is checked), recomputes
// and only marks the selected page for repainting when it is page 1 or 2.
TEST_F(PitBROpen, RefreshTakesFieldOneRecomputesAndOnlyMarksPagesOneAndTwo) {
    openSet(1);
    ASSERT_TRUE(pitbr::UruchomPitBR(0, 0, 0));
    engine::GrupaZakladek* grupa = engine::oknoFormularza().grupa.get();
    ASSERT_NE(grupa, nullptr);
    const struct {
        int wybrana;
        bool oznaczona;
        int pole; // a field the recomputation changes on that page
    } cases[] = {{1, true, 30}, {2, true, 6}, {3, false, 1}};
    int koszt = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wybrana);
        grupa->ustawAktywna(grupa->Zakladka(c.wybrana));
        for (int n = 1; n <= 4; ++n)
            page(n).przerysuj = false;
        set->aDaneOsobowe[1][1] = QStringLiteral("123");
        dialogs->shown.clear();
        koszt += 100;
        copy(1).T(13, QString::number(koszt));
        const QString przed = page(c.wybrana).pole(c.pole)->poptresc;

        pitbr::UZUPELNIJPITBR();
        ASSERT_EQ(dialogs->shown.size(), 1u) << "field 1 taken as typed: the NIP is checked";
        EXPECT_EQ(dialogs->shown[0].text,
                  QString::fromUtf8("Wprowadzony NIP jest nieprawidłowy.\r\n\r\nWymagane 10 cyfr."));
        EXPECT_EQ(field(1)->TrescWidoczna(), QStringLiteral("123"));
        EXPECT_EQ(field(31)->TrescWidoczna(), QString::number(koszt) + QStringLiteral(".00"));
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(page(n).przerysuj, n == c.wybrana && c.oznaczona) << n;
        EXPECT_EQ(page(c.wybrana).pole(c.pole)->poptresc, przed) << "marked, not repainted";
    }
}

TEST_F(PitBROpen, PrintsFourPagesWithTheTitleAndTheNotesWhereTheyAreDrawn) {
    openSet(1);
    ASSERT_TRUE(pitbr::UruchomPitBR(0, 0, 0));
    const QString pdf = dir.filePath(QStringLiteral("pitbr.pdf"));
    dialogs->fileNames.push_back(pdf);
    engine::DRUKUJFORMULARZ();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QList<testsupport::Slowo> slowa = testsupport::slowaPdf(pdf);
    ASSERT_FALSE(slowa.isEmpty()) << "pdftotext gave nothing";
    EXPECT_EQ(testsupport::stronPdf(slowa), 4);
    using testsupport::Slowo;
    using testsupport::znajdz;
    // The sheet's scale across from the banner (x 165) and page 1's number (x 1850).
    const Slowo* baner = znajdz(slowa, 1, QStringLiteral("VIZORU"));
    const Slowo* numer = znajdz(slowa, 1, QStringLiteral("1/4"));
    ASSERT_TRUE(baner && numer);
    for (int n = 2; n <= 4; ++n)
        EXPECT_NE(znajdz(slowa, n, QString::number(n) + QStringLiteral("/4")), nullptr) << n;
    const double jednostka = (numer->x - baner->x) / (1850 - 165);
    const auto x = [&](const Slowo& s) { return 165 + (s.x - baner->x) / jednostka; };
    const auto wiersz = [&](const Slowo& pierwsze) {
        QList<Slowo> w;
        for (const Slowo& s : slowa)
            if (s.strona == pierwsze.strona && std::abs(s.y - pierwsze.y) < 0.003) w.append(s);
        std::sort(w.begin(), w.end(), [](const auto& l, const auto& r) { return l.x < r.x; });
        QStringList t;
        for (const Slowo& s : w)
            t << s.tekst;
        return t.join(u' ');
    };

    // Page 1: "PIT/BR" at x 175, the title's first line right of it (centred between 420 and
    // 1920), above the second line.
    const Slowo* tytul = znajdz(slowa, 1, QStringLiteral("INFORMACJA"));
    const Slowo* druga = znajdz(slowa, 1, QStringLiteral("KOSZTÓW"));
    ASSERT_TRUE(tytul && druga);
    EXPECT_EQ(wiersz(*tytul), QStringLiteral("INFORMACJA O ODLICZENIU OD PODSTAWY OBLICZENIA PODATKU"));
    EXPECT_GT(x(*tytul), 400);
    EXPECT_LT(x(*tytul), 1170);
    EXPECT_LT(tytul->y, druga->y);
    const Slowo* kod = nullptr;
    for (const Slowo& s : slowa)
        if (s.strona == 1 && s.tekst == QStringLiteral("PIT/BR") && (!kod || s.y < kod->y)) kod = &s;
    ASSERT_NE(kod, nullptr);
    EXPECT_NEAR(x(*kod), 175, 15);
    EXPECT_NEAR(kod->y, tytul->y, 0.01) << "on one line with the title";

    // Page 4: the notes' heading centred in the width of the page, 65 units above the first
    // note's mark (1640), on the scale of the marks 1) and 9) (1085), both drawn at x 165.
    const Slowo *jeden = nullptr, *dziewiec = nullptr;
    for (const Slowo& s : slowa)
        if (s.strona == 4 && x(s) < 190) {
            if (s.tekst == QStringLiteral("1)") && !jeden) jeden = &s;
            if (s.tekst == QStringLiteral("9)") && !dziewiec) dziewiec = &s;
        }
    const Slowo* objasnienia = znajdz(slowa, 4, QStringLiteral("Objaśnienia"));
    ASSERT_TRUE(jeden && dziewiec && objasnienia);
    const double naJednostke = (dziewiec->y - jeden->y) / (1640 - 1085);
    EXPECT_NEAR((jeden->y - objasnienia->y) / naJednostke, 1705 - 1640, 10);
    EXPECT_GT(x(*objasnienia), 900);
    EXPECT_LT(x(*objasnienia), 1047);
    EXPECT_NEAR(x(*jeden), 165, 15);
}

} // namespace
