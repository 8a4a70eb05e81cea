// The two drawing bitmaps: none taken when they are set up, each made for the zoom in use when
// first drawn on and made again when the zoom changes; a page and a totals window come out
// exactly as on bitmaps made for the largest zoom.
#include "DemoPage.h"
#include "PageTestSupport.h"

#include "forms/engine/page/PainterTargets.h"
#include "forms/engine/page/Sumator.h"

using engine::FormBitmaps;
using engine::Formularz;

namespace {

const QSize kPageAtLargest(2400, 3369);
const QSize kTotalsAtLargest(2400, 2100);

class DrawingBitmaps : public ::testing::Test {
  protected:
    void SetUp() override {
        pagetest::resetEngine();
        engine::formBitmaps().zwolnij();
    }
    void TearDown() override { engine::formBitmaps().zwolnij(); }
};

struct ZoomSizes {
    double zoom;
    QSize page;
    QSize totals;
};

// Each zoom differs from the one before it (the first from 1); rounded up: a page 1123 × 1.1 =
// 1235.3 pixels high needs 1236 rows.
const ZoomSizes kZooms[] = {
    {1.5, {1200, 1685}, {1200, 1050}}, {1.1, {880, 1236}, {880, 770}},  {3.0, kPageAtLargest, kTotalsAtLargest},
    {1.0, {800, 1123}, {800, 700}},    {2.0, {1600, 2246}, {1600, 1400}}, {1.2, {960, 1348}, {960, 840}},
};

TEST_F(DrawingBitmaps, SettingUpTakesNoBitmapAndDrawingMakesEachForTheZoomInUse) {
    FormBitmaps& b = engine::formBitmaps();
    EXPECT_FALSE(b.made());
    EXPECT_EQ(b.oForm(), nullptr);
    EXPECT_EQ(b.oFormSum(), nullptr);
    engine::STWORZBITMAPYFORMULARZY();
    ASSERT_TRUE(b.made());
    EXPECT_TRUE(b.rozmiarStrony().isEmpty());
    EXPECT_TRUE(b.rozmiarSumatora().isEmpty());

    engine::ImageTarget* page = b.oForm();
    EXPECT_TRUE(b.rozmiarSumatora().isEmpty()); // a page alone never makes the totals bitmap
    engine::ImageTarget* totals = b.oFormSum();
    for (const ZoomSizes& z : kZooms) {
        SCOPED_TRACE(z.zoom);
        EXPECT_EQ(FormBitmaps::rozmiarStronyDla(z.zoom), z.page);
        EXPECT_EQ(FormBitmaps::rozmiarSumatoraDla(z.zoom), z.totals);
        // Something drawn at the zoom before: a new zoom starts on a white bitmap.
        b.oForm()->bitmap().fill(Qt::black);
        engine::session().FormSkala = z.zoom;
        EXPECT_EQ(b.oForm(), page); // the same drawing space, which pages keep
        EXPECT_EQ(b.rozmiarStrony(), z.page);
        EXPECT_EQ(b.oBitmap().size(), z.page);
        EXPECT_EQ(b.oBitmap().pixelColor(z.page.width() - 1, 0), QColor(Qt::white));
        EXPECT_EQ(b.oFormSum(), totals);
        EXPECT_EQ(b.oBitmapSum().size(), z.totals);
    }

    // What is drawn stays while the zoom does.
    b.oForm()->bitmap().fill(Qt::black);
    EXPECT_EQ(b.oBitmap().pixelColor(0, 0), QColor(Qt::black));

    b.zwolnij();
    EXPECT_FALSE(b.made());
    EXPECT_TRUE(b.rozmiarStrony().isEmpty());
    EXPECT_TRUE(b.rozmiarSumatora().isEmpty());
}

// The demonstration page with its fields filled, and a totals window of ten rows over it, as
// tall and wide as the largest the forms open.
struct Scene {
    Scene() {
        engine::buildPage(page, demo::page);
        for (int i = 1; i <= demo::kFields; ++i)
            if (engine::CPole* f = page.pole(i); f && f->typ >= 0 && f->typ < 20) f->tresc = QString::number(i * 101);
        page.X = page.Y = 0;
        for (int r = 1; r <= 10; ++r)
            totals.ustawPole(r, pagetest::textField({1000, 60.0 * (10 - r) + 20}, {300, 50}, QString::number(r * 7)));
        totals.Tlo = [](Formularz& f) {
            f.ProstR({0, 0}, {1880, 680}, engine::kolorRGB(120, 240, 120));
            f.Linia({0, 340}, {1880, 340});
        };
    }
    Formularz page{demo::kFields, 2100, 2950, 800, 1123, nullptr, nullptr};
    engine::Sumator totals{1, 2100, 2950, 800, 1123, 50, 300, 10, 0, 1880, 680};
};

// The whole page is visible in a window a little larger than the page.
QSize windowFor(const Formularz& p) {
    return {int(p.wX) + 60, int(p.wY) + 60};
}

TEST_F(DrawingBitmaps, PagesAndTotalsWindowsLookAsOnBitmapsForTheLargestZoom) {
    engine::STWORZBITMAPYFORMULARZY();
    for (const ZoomSizes& z : kZooms) {
        SCOPED_TRACE(z.zoom);
        engine::session().FormSkala = z.zoom;
        Scene scene;
        engine::ImageTarget shown(windowFor(scene.page));
        engine::ImageTarget reference(windowFor(scene.page));
        engine::ImageTarget largestPage(kPageAtLargest);
        ASSERT_TRUE(scene.page.Rysuj(engine::formBitmaps().oForm(), &shown, false, true, {0, 0},
                                     QSizeF(windowFor(scene.page)), true));
        ASSERT_TRUE(scene.page.Rysuj(&largestPage, &reference, false, true, {0, 0}, QSizeF(windowFor(scene.page)),
                                     true));
        EXPECT_EQ(engine::formBitmaps().rozmiarStrony(), z.page);
        EXPECT_TRUE(*shown.image() == *reference.image());

        // The totals window, drawn on its bitmap and pasted onto a page bitmap.
        engine::Sumator& t = scene.totals;
        engine::ImageTarget onPage(kPageAtLargest);
        engine::ImageTarget onPageReference(kPageAtLargest);
        engine::ImageTarget largestTotals(kTotalsAtLargest);
        t.Rysuj(engine::formBitmaps().oFormSum(), &onPage, false, false, {t.XX, t.YY}, {t.wXX, t.wYY}, true, true);
        t.Rysuj(&largestTotals, &onPageReference, false, false, {t.XX, t.YY}, {t.wXX, t.wYY}, true, true);
        EXPECT_EQ(engine::formBitmaps().rozmiarSumatora(), z.totals);
        EXPECT_TRUE(*onPage.image() == *onPageReference.image());
        // The window's far corner made it onto the page: the shaded background, not the paper.
        const QPointF corner(t.XX + t.wXX - 4, t.YY + t.wYY - 4);
        EXPECT_EQ(onPage.image()->pixelColor(int(corner.x()), kPageAtLargest.height() - 1 - int(corner.y())),
                  QColor(120, 240, 120));
    }
}

} // namespace
