// What the program tests of the one-person returns (PIT-36L, PIT-38, PIT-39) share: the return
// opened in the program offscreen, typed into as the page's change block hands it on, the print
// question for a blank identifier, the typed 1% the page hook keeps, and the printed pages'
// number boxes.
#pragma once

#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"
#include "tests/support/PdfWords.h"
#include "tests/support/ProgramTest.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "forms/engine/window/TotalsWindows.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace testsupport {

// What the page hook keeps as the typed 1% (sub-field 2 of the amount's position, "7.00" before
// the call; the amount's field showed "20.00").
struct JedenProcentCase {
    const char* nazwa;
    bool innaStrona, innePole; // the call names another page, or the next field
    const char* tresc;         // text of the field before the call; nullptr leaves it as shown
    const char* limit;         // cap on the field
    const char* zapamietane;
};

inline const JedenProcentCase kPrzypadkiJednegoProcentu[] = {
    {"wpisane", false, false, " 25.00 ", "", "25.00"},
    {"ponad limit", false, false, "50.00", "10.00", "10.00"},
    {"wyczyszczone", false, false, "", "", ""},
    {"bez zmiany", false, false, nullptr, "", "7.00"},
    {"inne pole", false, true, " 25.00 ", "", "7.00"},
    {"inna strona", true, false, " 25.00 ", "", "7.00"},
};

// The taxpayer's identifier box as typed (kind, NIP, PESEL), and whether printing asks.
struct IdentyfikatorCase {
    const char* rodzaj;
    const char* nip;
    const char* pesel;
    bool pyta;
};

inline const IdentyfikatorCase kPrzypadkiIdentyfikatora[] = {{"0", "", "", true},
                                                             {"1", "  ", " ", true},
                                                             {"0", "5260001246", "", false},
                                                             {"1", "", "80010112345", false}};

// The forms an edition's program ships.
using FormyProgramu = void (*)(engine::FormRegistry&);

// The taxpayer's (and the spouse's) return of flag `zlozony`, in a set of the program's forms
// (2019's unless a fixture names an edition and its forms).
template <engine::Osoby<bool> engine::FormularzZestawienie::*zlozony>
class JednoZeznanieTest : public ProgramTest {
  protected:
    explicit JednoZeznanieTest(const suite::Edition& e = editions::edition2019(),
                               FormyProgramu formy = editions::registerForms2019)
        : ProgramTest(e), formy_(formy) {}
    void SetUp() override { uruchomProgram(formy_); }
    // A set in settlement mode `mode` with the taxpayer's return (and the spouse's when asked).
    void openSet(int mode, bool podatnik = true, bool malzonek = false) {
        set = nowyZestaw(mode);
        ((*set).*zlozony)[1] = podatnik;
        ((*set).*zlozony)[2] = malzonek;
        set->StworzFormularze();
    }
    engine::Formularz& page(int n) const { return *engine::session().F[n - 1]; }
    void type(int strona, int pole, const QString& text) {
        page(strona).pole(pole)->tresc = text;
        page(strona).Zmiana(strona, pole, nullptr, nullptr);
    }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }

    // Each spouse files their own return `kod`, in a joint set too; reopening by the form type
    // opens the same person's return.
    void expectKazdyOtwieraSwoje(bool (*otworz)(int), const QString& kod) {
        for (int mode : {2, 3}) {
            SCOPED_TRACE(mode);
            openSet(mode, true, true);
            for (int osoba : {0, 1}) {
                ASSERT_TRUE(otworz(osoba));
                EXPECT_EQ(engine::oknoFormularza().KtoSklada, osoba);
                engine::FormularzDane* wlasne = set->ZnajdzFormularz(osoba + 1, kod);
                EXPECT_EQ(engine::session().oAktywnyFormularzDane, wlasne);
                engine::UruchomFormularzAktualny();
                EXPECT_EQ(engine::session().oAktywnyFormularzDane, wlasne);
            }
        }
        // Only the taxpayer files: asking for the spouse's closes the form shown and opens nothing.
        openSet(2);
        ASSERT_TRUE(otworz(0));
        EXPECT_FALSE(otworz(1));
        EXPECT_FALSE(engine::session().JestFormularz);
    }

    // The identifier kind in the box's first field shows one comb and switches the other off,
    // also when the return is opened again.
    void expectRodzajIdentyfikatoraWybieraPole(bool (*otworz)(int)) {
        const struct {
            const char* rodzaj;
            int widoczne, ukryte;
        } przypadki[] = {{"0", 2, 3}, {"1", 3, 2}};
        for (const auto& c : przypadki) {
            SCOPED_TRACE(c.rodzaj);
            openSet(1);
            ASSERT_TRUE(otworz(0));
            type(1, 1, QString::fromUtf8(c.rodzaj));
            EXPECT_NE(page(1).pole(c.widoczne)->typ, -2);
            EXPECT_EQ(page(1).pole(c.ukryte)->typ, -2);
            ASSERT_TRUE(otworz(0));
            EXPECT_EQ(page(1).pole(c.ukryte)->typ, -2);
        }
    }

    // Printing the shown return asks once, in the program's words, exactly when `pyta`; the
    // refusal prints nothing.
    void expectPytanieOIdentyfikator(const QString& tytul, bool pyta) {
        const Wydruk w = drukujOdpowiadajacNie(QStringLiteral("pytanie.pdf"));
        if (pyta) {
            EXPECT_EQ(w.pytania,
                      QStringList{QStringLiteral("Żadne pole w poz.1 formularza %1 nie zostało wypełnione. "
                                                 "Czy na pewno chcesz wydrukować wybrany formularz?")
                                      .arg(tytul)});
            EXPECT_FALSE(w.wydrukowano);
        } else {
            EXPECT_TRUE(w.pytania.isEmpty()) << w.pytania.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(w.wydrukowano);
        }
    }

    // Types case `c` into the identifier box of the shown return, then prints.
    void expectPytanieOIdentyfikator(const QString& tytul, const IdentyfikatorCase& c) {
        type(1, 1, QString::fromUtf8(c.rodzaj));
        type(1, 2, QString::fromUtf8(c.nip));
        type(1, 3, QString::fromUtf8(c.pesel));
        expectPytanieOIdentyfikator(tytul, c.pyta);
    }

    // The side calculators write into the data and the pages, then call the hook `zmiana` of the
    // page `strona` forced with field 1: the return is recomputed though no text differs from
    // what the page showed. `wpisana` takes 1000 and `wynik` (field `poleWyniku`) follows it.
    void expectWymuszonaZmianaPrzelicza(void (*zmiana)(int, int, bool), int strona, int wpisana, int wynik,
                                        int poleWyniku) {
        engine::CPole& pole = *page(strona).pole(dane().Sub(wpisana, 1)->nPole);
        dane().TSub(wpisana, 1, QStringLiteral("1000.00"));
        pole.tresc = pole.poptresc = QStringLiteral("1000.00");
        zmiana(strona, 1, false);
        EXPECT_NE(dane().W(wynik), suite::Decimal(1000));
        zmiana(strona, 1, true);
        EXPECT_EQ(dane().W(wynik), suite::Decimal(1000));
        EXPECT_EQ(page(strona).pole(poleWyniku)->tresc, dane().Pole(wynik));
    }

    // Case `c` through the page hook `zmiana` of the page that shows the 1% amount `pozycja`.
    void expectZapamietanyJedenProcent(const JedenProcentCase& c, int pozycja,
                                       void (*zmiana)(int, int, bool)) {
        engine::FormularzDane& fd = dane();
        const engine::FormularzDanePole* kwotaWRekordzie = fd.Sub(pozycja, 1);
        ASSERT_NE(kwotaWRekordzie, nullptr);
        const int strona = kwotaWRekordzie->nStrona, pole = kwotaWRekordzie->nPole;
        fd.TSub(pozycja, 2, QStringLiteral("7.00"));
        engine::CPole& kwota = *page(strona).pole(pole);
        kwota.tresc = kwota.poptresc = QStringLiteral("20.00"); // as shown before the entry
        kwota.ograniczenie = QString::fromUtf8(c.limit);
        kwota.tresc = c.tresc ? QString::fromUtf8(c.tresc) : kwota.poptresc;
        zmiana(c.innaStrona ? strona - 1 : strona, c.innePole ? pole + 1 : pole, false);
        EXPECT_EQ(fd.Sub(pozycja, 2)->cZawartosc, QString::fromUtf8(c.zapamietane));
    }

    // Prints the shown return (its NIP typed) and checks each page's number box: "n/m" at the
    // right of an odd page and at the left of an even one, with the form's variant.
    void expectNumeryStron(const QString& nazwa, int stron, int wariant) {
        type(1, 2, QStringLiteral("5260001246"));
        const QString pdf = dir.filePath(nazwa);
        dialogs->fileNames.push_back(pdf);
        engine::DRUKUJFORMULARZ();
        ASSERT_TRUE(QFileInfo::exists(pdf));
        const QList<Slowo> slowa = slowaPdf(pdf);
        ASSERT_EQ(stronPdf(slowa), stron);
        for (int n = 1; n <= stron; ++n) {
            SCOPED_TRACE(n);
            const Slowo* numer = znajdz(slowa, n, QStringLiteral("%1/%2").arg(n).arg(stron));
            ASSERT_NE(numer, nullptr);
            ASSERT_NE(znajdz(slowa, n, QStringLiteral("(%1)").arg(wariant)), nullptr);
            if (n % 2)
                EXPECT_GT(numer->x, 1530.0 / 2100);
            else
                EXPECT_LT(numer->x, 565.0 / 2100);
        }
    }

    std::shared_ptr<engine::FormularzZestawienie> set;

  private:
    FormyProgramu formy_;
};

// Window 2 of a capital return: 2 columns "Przychód" and "Koszty" by 2 rows, the typed row
// `wiersz1` (rows at y 65, editable) over the PIT/ZG row (at y 5, read-only), the cells from
// x 970 and its left edge at -20 of `strona`, so its right edge lies at 1930.
inline void expectOknoPodzialu(const engine::Sumator& okno, const engine::Formularz& strona,
                               const QString& wiersz1) {
    EXPECT_EQ(okno.TypSum, 2);
    EXPECT_EQ(okno.ilSum, 2);
    EXPECT_EQ(okno.ilM, 2);
    const double kx = strona.wX / strona.pX;
    EXPECT_NEAR(okno.XX, -20 * kx, 1.0);
    EXPECT_NEAR(okno.XX + okno.wXX, 1930 * kx, 1.0);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const engine::CPole& f = *okno.pole(k);
        EXPECT_EQ(f.pos, QPointF(k % 2 ? 970 : 1470, k <= 2 ? 65 : 5));
        EXPECT_EQ(f.editable, k <= 2);
    }
    const engine::NazwySumatora& n = engine::nazwySumatora();
    EXPECT_EQ(n.sumatornazwy.mid(0, 2), (QStringList{QStringLiteral("Przychód"), QStringLiteral("Koszty")}));
    EXPECT_EQ(n.sumatornazwywierszy.mid(0, 2),
              (QStringList{wiersz1, QStringLiteral("Za granicą (z PIT/ZG)")}));
}

// The taxpayer's return of flag `zlozony`, opened by `otworz` in the program on screen and shown
// on page `numer`, with a click on a position's field as the user makes it (the windows over
// that page's fields open from it).
template <engine::Osoby<bool> engine::FormularzZestawienie::*zlozony, bool (*otworz)(int)>
class ZeznanieNaStronie : public ProgramTest {
  protected:
    explicit ZeznanieNaStronie(int numer = 1, const suite::Edition& e = editions::edition2019(),
                               FormyProgramu formy = editions::registerForms2019)
        : ProgramTest(e), numer_(numer), formy_(formy) {}
    void SetUp() override {
        uruchomProgram(formy_, true);
        zestaw = nowyZestaw(1);
        ((*zestaw).*zlozony)[1] = true;
        zestaw->StworzFormularze();
        przedOtwarciem();
        ASSERT_TRUE(otworz(0));
        engine::GrupaZakladek& pasek = pasekStron();
        pasek.ustawAktywna(pasek.Zakladka(numer_));
        strona().Aktywuj(&pasek, pasek.Zakladka(numer_));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        strona().Y = 0;
    }
    // What the set needs before the return opens (annexes, say).
    virtual void przedOtwarciem() {}
    engine::Formularz& strona() const { return *engine::session().F[numer_ - 1]; }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }
    const engine::CPole& polePozycji(int pozycja) const {
        return *strona().pole(dane().Sub(pozycja, 1)->nPole);
    }
    // Window 1 built through the dispatch from field `pole` (no field carries it): the read-only
    // worksheet on the credit `odliczenie`, whose every refresh puts the computed rows back over
    // anything typed; its second row names the return's total income `dochod`.
    engine::Sumator* expectArkuszPrzeliczany(int pole, int odliczenie, int dochod) {
        engine::Sumator* okno = engine::ZROBSUMATOR(1, numer_, pole);
        EXPECT_NE(okno, nullptr);
        if (!okno) return nullptr;
        EXPECT_EQ(okno->ilSum, 1);
        EXPECT_EQ(okno->ilM, 5);
        EXPECT_EQ(engine::nazwySumatora().sumatornazwy.value(0), QStringLiteral("Podatnik"));
        EXPECT_EQ(engine::nazwySumatora().sumatornazwywierszy.value(1),
                  QStringLiteral("Łączny dochód (kwota z poz. %1)").arg(dochod));
        for (int r = 1; r <= 5; ++r) {
            EXPECT_FALSE(okno->pole(r)->editable) << r;
            okno->pole(r)->tresc = QStringLiteral("999.00");
        }
        okno->Zmiana(numer_, 5, nullptr, nullptr);
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(okno->pole(r)->tresc, dane().Sub(odliczenie, r + 1)->ZawartoscWidoczna()) << r;
        EXPECT_EQ(dane().W(odliczenie), dane().WSub(odliczenie, 6));
        EXPECT_NE(dane().W(odliczenie), suite::Decimal(999));
        return okno;
    }

    // Scrolls the field into view (y counts upwards from the page's foot) and clicks it.
    void kliknijPozycje(int pozycja) {
        const engine::FormularzDanePole* p = dane().Sub(pozycja, 1);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->nStrona, numer_);
        const engine::CPole& f = *strona().pole(p->nPole);
        strona().Y = f._pos.y() * strona().wY / strona().pY - 100;
        kliknij(srodekPola(strona(), f));
    }

    std::shared_ptr<engine::FormularzZestawienie> zestaw;

  private:
    int numer_;
    FormyProgramu formy_;
};

} // namespace testsupport
