/*
 * Prints the drawing operations that one page's background records, and the placement of that
 * page's fields, for a form chosen through environment variables; it can also save a horizontal
 * band of the page as an image. The fixture takes the 2018 edition when ED is "2018" and the 2019
 * edition otherwise. The test builds a set with every form switched on and then installs the
 * session's DRUKUJFORMULARZ handler, which does the dumping. It then prints all forms, which
 * drives that handler.
 */
#include "tests/editions/WholeSet.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"
#include "tests/support/ProgramTest.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/page/PainterTargets.h"
#include <cstdio>
namespace {
struct Dump18 : testsupport::ProgramTest { Dump18() : ProgramTest(qEnvironmentVariable("ED") == "2018" ? editions::edition2018() : editions::edition2019()) {} };
TEST_F(Dump18, Page) {
    uruchomProgram(qEnvironmentVariable("ED") == "2018" ? editions::registerForms2018 : editions::registerForms2019);
    // An unset or zero TRYB gives mode 1.
    auto z = nowyZestaw(qEnvironmentVariableIntValue("TRYB") ? qEnvironmentVariableIntValue("TRYB") : 1);
    editionstest::switchEverythingOn(*z, z->nSklada);
    ASSERT_TRUE(z->StworzFormularze());
    const QString forma = qEnvironmentVariable("FORMA"); const int strona = qEnvironmentVariableIntValue("STRONA");
    const double y0 = qEnvironmentVariable("Y0", "0").toDouble(), y1 = qEnvironmentVariable("Y1", "3000").toDouble();
    bool done = false;
    engine::session().DRUKUJFORMULARZ = [&](bool) {
        engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
        // The done flag makes only the first matching form be dumped, however often the handler is
        // called.
        if (done || fd->PobierzNazweDeklaracjiPrzyjaznaKrotka() != forma) return;
        done = true;
        engine::Formularz& p = *engine::session().F[strona - 1];
        // These ratios turn window coordinates back into page units. For example, with wX 1000 and
        // pX 2000, sx is 0.5, so a recorded x of 250 prints as 500.
        const double sx = p.wX / p.pX, sy = p.wY / p.pY;
        // The position is zeroed so that the recorded coordinates start at the page origin, and
        // oPSForm is cleared again once the background has been recorded.
        engine::RecordingTarget t; engine::pageSession().oDruk = nullptr; p.oPSForm = &t; p.X = p.Y = 0; p.Tlo(p); p.oPSForm = nullptr;
        for (const auto& op : t.ops) {
            using O = engine::RecordingTarget::Op;
            const double ya = op.a.y() / sy, yb = op.b.y() / sy;
            if (op.kind == O::Text && ya >= y0 && ya <= y1) {
                QRectF ink = testsupport::detail::glyphs(op).boundingRect();
                printf("T (%.1f,%.1f) h=%.1f w=%.2f ink x %.1f-%.1f y %.1f-%.1f '%s'\n", op.a.x()/sx, ya, op.font.height/sy, op.font.width/sx, ink.left()/sx, ink.right()/sx, ink.top()/sy, ink.bottom()/sy, qPrintable(op.text));
            }
            // A line or box is kept when its vertical span overlaps the band from Y0 to Y1, even
            // if one end lies outside it.
            if ((op.kind == O::Line || op.kind == O::Box) && std::max(ya, yb) >= y0 && std::min(ya, yb) <= y1)
                printf("%s%s (%.1f,%.1f)-(%.1f,%.1f)\n", op.kind == O::Line ? "L" : "B", op.mode == engine::BoxMode::Filled ? "f" : "", op.a.x()/sx, ya, op.b.x()/sx, yb);
        }
        // Fields are numbered from 1 to ilPole, and pole(n) may return null. The band test here
        // uses the field's own position, without scaling.
        for (int n = 1; n <= p.ilPole; ++n) { auto* f = p.pole(n); if (f && f->pos.y() + f->size.height() >= y0 && f->pos.y() <= y1) printf("F%d typ %d pos (%.1f,%.1f) %gx%g outer (%.1f,%.1f) %gx%g\n", n, f->typ, f->pos.x(), f->pos.y(), f->size.width(), f->size.height(), f->_pos.x(), f->_pos.y(), f->_size.width(), f->_size.height()); }
        if (qEnvironmentVariableIsSet("PNG")) {
            // The page is enlarged three times for the image, and wX and wY are put back after
            // drawing.
            double zoom = 3; double wx = p.wX, wy = p.wY; p.wX *= zoom; p.wY *= zoom;
            engine::ImageTarget img(QSize(int(p.wX), int(p.wY))); img.setMapping({QSizeF(p.wX, p.wY), QRectF(0, 0, p.wX, p.wY)});
            p.oPSForm = &img; p.Tlo(p); for (int n = 1; n <= p.ilPole; ++n) p.RysujPoleEx(n, false, true); p.oPSForm = nullptr; p.wX = wx; p.wY = wy;
            // Rows are counted up from the bottom of the bitmap. With Y0 at 0 and Y1 at 1475, top
            // is half the height and bot is the full height, so the lower half is saved.
            QImage im = img.bitmap(); int top = int(im.height() - y1 * im.height() / 2950.0), bot = int(im.height() - y0 * im.height() / 2950.0);
            im.copy(0, top, im.width(), bot - top).save(qEnvironmentVariable("PNG"));
        }
    };
    // The scripted file name answers the save dialog that printing opens.
    dialogs->fileNames.push_back(dir.filePath("x.pdf"));
    engine::DrukujWszystkieFormularze(*z);
}
}
