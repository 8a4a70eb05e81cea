// The drawing bitmaps as the program uses them: none at start, the page bitmap made for the
// zoom of the form opened and made again when a form opens at another zoom, the totals bitmap
// made when a totals window first opens; the form and its window are on the screen at each zoom.
#include "DemoForm.h"
#include "tests/support/GuiEnvironment.h"

#include "forms/engine/page/FormBitmaps.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/PageDisplay.h"
#include "forms/engine/window/TabStrip.h"
#include "forms/engine/window/TotalsWindows.h"
#include "frame/MainWindow.h"

using engine::FormBitmaps;

namespace {

// A totals window of one column and two rows, shaded so that it shows on the page.
std::unique_ptr<engine::Sumator> zrobCieniowanySumator(int, int, int) {
    auto okno = std::make_unique<engine::Sumator>(1, 2100, 2950, 800, 1123, 1045, 2300, 2);
    for (int i = 1; i <= 2; ++i)
        okno->ustawPole(i, std::make_unique<engine::CPole>(QPointF(960, 30 + 60.0 * (2 - i)), QSizeF(330, 50),
                                                           QPointF(955, 25 + 60.0 * (2 - i)), QSizeF(340, 60),
                                                           QString(), 3, 1000, false, true));
    okno->Tlo = [](engine::Formularz& f) { f.ProstR({0, 0}, {2000, 400}, engine::kolorRGB(0, 160, 0)); };
    okno->aktPole = 1;
    return okno;
}

int ciemnePiksele(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return n;
}

int pikseleKoloru(const QImage& image, QColor kolor) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == kolor ? 1 : 0;
    return n;
}

class BitmapyProgramu : public ::testing::Test {
  protected:
    void SetUp() override {
        program.program->mainWindow()->showNormal();
        program.program->mainWindow()->resize(1280, 800);
        engine::rejestrujSumatory(demo::kTyp, {zrobCieniowanySumator, [](engine::Sumator&) {}});
        QCoreApplication::processEvents();
    }
    void TearDown() override { engine::rejestrujSumatory(demo::kTyp, {}); }
    static engine::Formularz& strona1() { return *engine::session().F[0]; }
    static QImage pokazane() { return *engine::oknoFormularza().oPSForm->image(); }

    demo::ProgramZDemo program;
};

TEST_F(BitmapyProgramu, EachIsMadeForTheZoomInUseWhenFirstNeeded) {
    FormBitmaps& b = engine::formBitmaps();
    ASSERT_TRUE(b.made());
    EXPECT_TRUE(b.rozmiarStrony().isEmpty());
    EXPECT_TRUE(b.rozmiarSumatora().isEmpty());

    const QColor zielony(0, 160, 0);
    struct Przypadek {
        int wybor; // the user's zoom choice in per cent
        double skala;
    };
    for (const Przypadek p : {Przypadek{150, 1.5}, Przypadek{100, 1.0}, Przypadek{300, 3.0}, Przypadek{110, 1.1}}) {
        SCOPED_TRACE(p.wybor);
        const bool pierwszy = b.rozmiarSumatora().isEmpty();
        engine::session().FormSkalaWybor = p.wybor;
        ASSERT_TRUE(demo::UruchomDemo({0, {}, {}}));
        EXPECT_EQ(engine::session().FormSkala, p.skala);
        EXPECT_EQ(b.rozmiarStrony(), FormBitmaps::rozmiarStronyDla(p.skala));
        if (pierwszy) {
            EXPECT_TRUE(b.rozmiarSumatora().isEmpty()); // no totals window yet
        }
        EXPECT_EQ(pikseleKoloru(pokazane(), zielony), 0);
        EXPECT_GT(ciemnePiksele(pokazane()), 2000); // the page's rules and captions

        // A totals window on the field: made for this zoom, and shown over the page.
        engine::GrupaZakladek& Z = *engine::oknoFormularza().grupa;
        strona1().aktPole = 2;
        strona1().pole(2)->sumator = 5;
        engine::otworzSumator(strona1(), &Z, Z.Wybrana());
        ASSERT_TRUE(strona1().AktSum);
        EXPECT_EQ(b.rozmiarSumatora(), FormBitmaps::rozmiarSumatoraDla(p.skala));
        EXPECT_GT(pikseleKoloru(pokazane(), zielony), 1000 * p.skala * p.skala);
        engine::ZAKONCZSUMATORJAKJEST(strona1(), &Z, Z.Wybrana());
        EXPECT_FALSE(strona1().AktSum);
    }

    engine::ZAKONCZENIEFORMULARZAALL();
    EXPECT_TRUE(b.rozmiarStrony().isEmpty());
    EXPECT_TRUE(b.rozmiarSumatora().isEmpty());
}

} // namespace
