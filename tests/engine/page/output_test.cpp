// The demonstration page rendered for real: into the page bitmap and saved as PNG, and
// printed to a PDF whose texts stand where the drawing put them.
#include "DemoPage.h"
#include "PageTestSupport.h"

#include "forms/engine/page/PainterTargets.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using engine::Formularz;
using engine::RecordingTarget;
using Op = engine::RecordingTarget::Op;

namespace {

class Output : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::STWORZBITMAPYFORMULARZY();
        engine::buildPage(page, demo::page);
        page.pole(3)->tresc = QStringLiteral("Kowalski");
        page.pole(6)->tresc = QStringLiteral("1234.5");
        page.pole(5)->tresc = QStringLiteral("2");
        page.X = page.Y = 0; // scrolled to the lower left corner
        ASSERT_TRUE(dir.isValid());
    }

    pagetest::EngineAtStart start;
    Formularz page{demo::kFields, 2100, 2950, 800, 1123, nullptr, nullptr};
    QTemporaryDir dir;
};

// Pixel of the page at page units (x, y), in an image of the page alone (top row first).
QColor pixelAt(const QImage& image, const Formularz& p, double x, double y) {
    const QPointF d = p.doUrzadzenia({x, y});
    return image.pixelColor(int(d.x()), int(image.height() - d.y()));
}

TEST_F(Output, PageRendersIntoTheBitmapAndSavesAsPng) {
    page.Rysuj(engine::formBitmaps().oForm(), nullptr, false, true, {0, 0}, {1000, 900}, true);
    const QImage& bitmap = engine::formBitmaps().oBitmap();
    // Page y grows upwards from the bitmap's bottom row.
    const QImage shown = bitmap.copy(0, bitmap.height() - int(page.wY), int(page.wX), int(page.wY));
    const QString file = dir.filePath("demo.png");
    ASSERT_TRUE(shown.save(file, "PNG"));
    const QImage png(file);
    ASSERT_EQ(png.size(), QSize(800, 1123));

    EXPECT_EQ(pixelAt(png, page, 1850, demo::kTop - 120), QColor(220, 220, 220)); // shaded header
    EXPECT_EQ(pixelAt(png, page, 1000, 100), QColor(Qt::white));                  // paper below the form
    // The closing rule, 600 units below the top, is drawn in ink on the rows it falls between.
    const double row = png.height() - (demo::kTop - 600) * page.wY / page.pY;
    const QColor blue(0, 0, 255);
    EXPECT_TRUE(png.pixelColor(400, int(row)) == blue || png.pixelColor(400, int(row) + 1) == blue ||
                png.pixelColor(400, int(row) - 1) == blue);
    // The chosen second box of position 5 is solid ink.
    EXPECT_EQ(pixelAt(png, page, 1200, page.pole(5)->pos.y() + 15), blue);
}

TEST(ImageTargetTest, DrawingAndCopiesCountRowsFromTheBottom) {
    engine::ImageTarget source(QSize(10, 10));
    source.setColors(engine::kolorRGB(255, 0, 0), engine::kolor::Bialy);
    source.box({2, 1}, {3, 2}, engine::BoxMode::Filled); // pixel (2, 1) counted from the bottom
    EXPECT_EQ(source.bitmap().pixelColor(2, 8), QColor(255, 0, 0));
    EXPECT_EQ(source.bitmap().pixelColor(2, 1), QColor(Qt::white));

    engine::ImageTarget target(QSize(20, 20));
    target.copyImage(source.bitmap(), QRectF(QPointF(0, 0), QPointF(4, 4)),
                     QRectF(QPointF(5, 5), QPointF(9, 9)));
    const QImage& copied = target.bitmap();
    EXPECT_EQ(copied.pixelColor(7, 20 - 1 - 6), QColor(255, 0, 0));
    int red = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            red += copied.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_EQ(red, 1);
}

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

std::vector<Word> pdfWords(const QString& pdf, double& pageHeight) {
    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, "-"});
    EXPECT_TRUE(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const auto pageMatch = QRegularExpression(R"re(<page width="([\d.]+)" height="([\d.]+)")re").match(html);
    pageHeight = pageMatch.captured(2).toDouble();
    std::vector<Word> words;
    const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

TEST_F(Output, PrintedPdfHasTheCaptionsWhereTheyWereDrawn) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    const QString file = dir.filePath("demo.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    QRectF area;
    {
        engine::PrinterTarget target(printer);
        ASSERT_TRUE(target.isActive());
        EXPECT_TRUE(target.isPdfPrinter());
        area = target.printableArea();
        EXPECT_TRUE(page.Rysuj(&target, &target, true, false, area.topLeft(), area.size(), true));
    }
    // Where the drawing put the caption of position 3, in printer pixels from the bottom.
    RecordingTarget recorder(true);
    page.Rysuj(&recorder, &recorder, true, false, area.topLeft(), area.size(), true);
    const auto texts = recorder.of(Op::Text);
    const auto caption =
        std::find_if(texts.begin(), texts.end(), [](const Op& op) { return op.text == "3. Nazwisko"; });
    ASSERT_NE(caption, texts.end());
    const double toPoints = 72.0 / printer.resolution();

    double pageHeight = 0;
    const auto words = pdfWords(file, pageHeight);
    EXPECT_NEAR(pageHeight, 841.89, 0.5);
    const auto found =
        std::find_if(words.begin(), words.end(), [](const Word& w) { return w.text == "Nazwisko"; });
    ASSERT_NE(found, words.end());
    const auto number = std::find_if(words.begin(), words.end(), [&](const Word& w) {
        return w.text == "3." && std::abs(w.yMax - found->yMax) < 1;
    });
    ASSERT_NE(number, words.end());
    EXPECT_NEAR(number->xMin, caption->a.x() * toPoints, 1.0);
    const double baseline = pageHeight - caption->a.y() * toPoints;
    EXPECT_GT(baseline, number->yMin);
    EXPECT_LE(baseline, number->yMax + 0.5);
    // The field's value and a grouped amount made it to paper as text too.
    auto has = [&](const char* t) {
        return std::any_of(words.begin(), words.end(), [&](const Word& w) { return w.text == t; });
    };
    EXPECT_TRUE(has("Kowalski"));
    EXPECT_TRUE(has("234.50"));
    EXPECT_TRUE(has("DEMO-1")); // the top of the form is on the sheet
}

} // namespace
