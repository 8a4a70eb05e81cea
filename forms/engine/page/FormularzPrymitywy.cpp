// Drawing primitives of the page: rules, boxes, texts, choice marks and combs, in page units.
// Each converts to device units of the current target and draws there; text width fitting
// works out the character width from one measurement, since every target widens and narrows
// a text in proportion to its character width.
#include "forms/engine/page/Formularz.h"

namespace engine {

namespace {

// Ink colour for rules, outlines and text; primitives that take no colour of their own set it
// together with kPaper before they draw.
constexpr long kInk = kolor::Niebieski;
constexpr long kPaper = kolor::Bialy;
// Behind selected text, light enough to read the ink over it.
const long kZaznaczenie = kolorRGB(173, 214, 255);

// The highlight of a selection from x0 to x1 over a line of text `h` high whose glyph cell
// starts at y.
void podswietl(DrawTarget* t, double x0, double x1, double y, double h) {
    // Both colours are the highlight, so the filled box comes out in that one colour whichever of
    // the two the target uses for fills.
    t->setColors(kZaznaczenie, kZaznaczenie);
    t->box({x0, y}, {x1, y + h}, BoxMode::Filled);
    // Back to ink on paper, because the text drawn over the highlight takes whatever colours are
    // set.
    t->setColors(kInk, kPaper);
}

// Character width from `start` down in steps of 1 (not below 1) at which a text `measured` wide
// at `start` fits `room`; the last width tried when none fits.
double fittedWidth(double start, double measured, double room) {
    // A start below 1 is returned unchanged, as is a text that already fits.
    if (start < 1 || measured <= room) return start;
    double c = start;
    // Text width is taken as proportional to character width, so measured * c / start estimates
    // the width at c without measuring again. For example, start 12, measured 150 and room 100 try
    // 11 (137.5), 10 (125) and 9 (112.5), then stop at 8 (100). The c - 1 >= 1 test keeps the
    // result at 1 or more.
    while (c - 1 >= 1 && measured * c / start > room)
        c -= 1;
    return c;
}

// A choice box: solid ink when chosen, else the background colour with an ink outline.
void kratka(DrawTarget* t, QPointF a, QPointF b, bool chosen) {
    if (chosen) {
        t->setColors(kInk, kInk);
        t->box(a, b, BoxMode::Filled);
    } else {
        // An unchosen box is filled first and outlined after, so the ink outline lies on top of
        // the fill.
        t->setColors(kolor::Tlo, kPaper);
        t->box(a, b, BoxMode::Filled);
        t->setColors(kInk, kPaper);
        t->box(a, b, BoxMode::Outline);
    }
}

} // namespace

FontSpec Formularz::czcionka(double h) const {
    FontSpec f;
    // Height is 0.9 of the line and width a third of it, so a 30-unit line gets a font 27 high and
    // 10 wide; text fitting changes only the width.
    f.height = 0.9 * h;
    f.width = h / 3;
    return f;
}

void Formularz::Linia(QPointF a, QPointF b) {
    DrawTarget* t = cel();
    // With no current target nothing is drawn; the other primitives return the same way.
    if (!t) return;
    t->setColors(kInk, kPaper);
    // Both ends are given in page units and converted by doUrzadzenia to the target's device
    // units.
    t->line(doUrzadzenia(a), doUrzadzenia(b));
}

void Formularz::Prost(QPointF a, QPointF b) {
    DrawTarget* t = cel();
    if (!t) return;
    t->setColors(kInk, kPaper);
    t->box(doUrzadzenia(a), doUrzadzenia(b), BoxMode::Outline);
}

void Formularz::ProstG(QPointF a, QPointF b) {
    DrawTarget* t = cel();
    if (!t) return;
    t->setColors(kInk, kPaper);
    const QPointF p1 = doUrzadzenia(a);
    const QPointF p2 = doUrzadzenia(b);
    const double x1 = p1.x(), y1 = p1.y(), x2 = p2.x(), y2 = p2.y();
    // The frame is four filled strips, each one device unit thick, inside the edges when a holds
    // the smaller coordinates: the x1 and x2 sides, then the y1 and y2 sides.
    t->box({x1, y1}, {x1 + 1, y2}, BoxMode::Filled);
    t->box({x2 - 1, y1}, {x2, y2}, BoxMode::Filled);
    t->box({x1, y1}, {x2, y1 + 1}, BoxMode::Filled);
    t->box({x1, y2 - 1}, {x2, y2}, BoxMode::Filled);
}

void Formularz::ProstK(QPointF a, QPointF b, long colour) {
    DrawTarget* t = cel();
    if (!t) return;
    // Only an outline, in the caller's colour.
    t->setColors(colour, kPaper);
    t->box(doUrzadzenia(a), doUrzadzenia(b), BoxMode::Outline);
}

void Formularz::ProstW(QPointF a, QPointF b, long colour) {
    DrawTarget* t = cel();
    if (!t) return;
    // The caller's colour is given as both colours, so the fill is solid.
    t->setColors(colour, colour);
    t->box(doUrzadzenia(a), doUrzadzenia(b), BoxMode::Filled);
}

void Formularz::ProstR(QPointF a, QPointF b, std::optional<long> colour) {
    DrawTarget* t = cel();
    // Without a colour nothing is drawn, not even the outline.
    if (!colour || !t) return;
    // The corners are converted once and used for both the fill and the ink outline drawn over it.
    const QPointF p1 = doUrzadzenia(a);
    const QPointF p2 = doUrzadzenia(b);
    t->setColors(*colour, *colour);
    t->box(p1, p2, BoxMode::Filled);
    t->setColors(kInk, kPaper);
    t->box(p1, p2, BoxMode::Outline);
}

std::array<double, 4> Formularz::PoliczProst(const std::array<double, 4>& r) const {
    // Converts a rectangle given as x1, y1, x2, y2 in page units to device units without drawing,
    // so it works with no target.
    const QPointF a = doUrzadzenia({r[0], r[1]});
    const QPointF b = doUrzadzenia({r[2], r[3]});
    return {a.x(), a.y(), b.x(), b.y()};
}

std::optional<Formularz::UlozonyTekst> Formularz::ulozTekst(QPointF p, double width, double height,
                                                            const QString& text) {
    DrawTarget* t = cel();
    if (!t) return std::nullopt;
    // Empty text is laid out as one space, so there is always something to measure and draw. Width
    // and height are converted to device units here, and callers read them back as w and h.
    UlozonyTekst u{t, text.isEmpty() ? QStringLiteral(" ") : text, doUrzadzenia(p),
                   szerokoscUrzadzenia(width), wysokoscUrzadzenia(height)};
    t->setColors(kInk, kPaper);
    // The drawing origin sits a fifth of the line height past the start of the glyph cell;
    // TekstZaznaczony subtracts that h / 5 again to put its highlight on the cell.
    u.d.ry() += u.h / 5;
    FontSpec font = czcionka(u.h);
    t->selectFont(font);
    // A width of zero or less turns fitting off, and the text keeps the font from czcionka.
    if (u.w > 0) {
        // The text is measured once at the starting width, and fittedWidth scales that measurement
        // for each trial width.
        const double fitted = fittedWidth(font.width, t->measureText(u.s).width(), u.w);
        // The font is selected again only when it was narrowed; either way it stays selected for
        // the caller's measuring and drawing.
        if (fitted != font.width) {
            font.width = fitted;
            t->selectFont(font);
        }
    }
    return u;
}

void Formularz::Tekst(QPointF p, double width, double size, const QString& text, bool right, bool centre,
                      double* end) {
    std::optional<UlozonyTekst> u = ulozTekst(p, width, size, text);
    if (!u) return;
    auto& [t, s, d, w, h] = *u;
    // Measured with the fitted font that ulozTekst left selected.
    const double tw = t->measureText(s).width();
    double e;
    // Right alignment moves the start so the text ends at the right edge of the field; a text
    // wider than w then starts before p.
    if (right) {
        d.rx() += w - tw;
        // For right-aligned text the reported position is where the text starts; in the other
        // cases it is where the text ends.
        e = d.x();
    } else if (centre) {
        // Centring splits the spare width equally: w 100 and tw 60 start the text 20 in.
        d.rx() += (w - tw) / 2;
        e = d.x() + tw;
    } else {
        e = d.x() + tw;
    }
    t->drawText(d, s);
    // The position goes back to page units by adding X and scaling by pX / wX; e 100, X 0, pX 2100
    // and wX 700 give 300.
    if (end) *end = (e + X) * pX / wX;
}

void Formularz::TekstZaznaczony(QPointF p, double width, double size, const QString& text, int od, int ile) {
    std::optional<UlozonyTekst> u = ulozTekst(p, width, size, text);
    if (!u) return;
    auto& [t, s, d, w, h] = *u;
    // A count of zero or less draws no highlight. The highlight runs from the width of the first
    // od characters to the width of the first od + ile, so it follows the glyphs of the fitted
    // font. It is drawn before the text so the ink lies on top.
    if (ile > 0)
        podswietl(t, d.x() + t->measureText(s.left(od)).width(), d.x() + t->measureText(s.left(od + ile)).width(),
                  d.y() - h / 5, h);
    t->drawText(d, s);
}

double Formularz::TekstWielkosc(const QString& text, double size) {
    const QString s = text.isEmpty() ? QStringLiteral(" ") : text;
    // Measured at the unfitted font width, so the result is the text's full width even where a
    // field would narrow it; empty text is measured as one space, as in ulozTekst.
    const FontSpec font = czcionka(wysokoscUrzadzenia(size));
    DrawTarget* t = cel();
    double tw;
    // Without a target the width comes from measureWith, so it can be asked before anything is
    // drawn.
    if (t) {
        t->selectFont(font);
        tw = t->measureText(s).width();
    } else {
        tw = measureWith(font, s).width();
    }
    // Device width goes back to page units with the same pX / wX scale that Tekst uses.
    return tw * pX / wX;
}

void Formularz::FPole(QPointF pos, QSizeF size, const std::optional<QString>& caption) {
    // Background box with an ink outline between pos and pos plus size. The optional caption is 36
    // high, with its origin 30 short of pos.y + height.
    ProstR(pos, {pos.x() + size.width(), pos.y() + size.height()}, kolor::Tlo);
    // 10 in from either side, so that a long caption does not touch the frame.
    if (caption) Tekst({pos.x() + 10, pos.y() + size.height() - 30}, size.width() - 20, 36, *caption);
}

void Formularz::Wybor(QPointF pos, QSizeF size, const QString& text, int boxes) {
    DrawTarget* t = cel();
    if (!t) return;
    const QPointF d = doUrzadzenia(pos);
    const double w = szerokoscUrzadzenia(size.width());
    const double h = wysokoscUrzadzenia(size.height());
    // Only the leading number of the text counts: box i is chosen when that number equals i, so
    // "2" or "2.0" marks the second box and a text starting with no digits marks none.
    const NumberText v = NumberText::leading(text);
    for (int i = 1; i <= boxes; ++i) {
        // Box centres spread evenly from d.x to d.x + w, and each box is h wide; 3 boxes over a w
        // of 100 centre at 0, 50 and 100. A single box centres at d.x, and a count below 1 draws
        // nothing.
        const double cx = boxes > 1 ? d.x() + w * (i - 1) / (boxes - 1) : d.x();
        const QPointF a(cx - h / 2, d.y());
        const QPointF b(cx + h / 2, d.y() + h);
        kratka(t, a, b, v == NumberText::fromInt(i));
    }
}

void Formularz::WyborO(QPointF pos, QSizeF size, const QString& text) {
    DrawTarget* t = cel();
    if (!t) return;
    const QPointF d = doUrzadzenia(pos);
    const double h = wysokoscUrzadzenia(size.height());
    const QPointF a(d.x() - h / 2, d.y());
    const QPointF b(d.x() + h / 2, d.y() + h);
    // One box centred on pos, chosen when the leading number of the text is 1.
    kratka(t, a, b, NumberText::leading(text) == NumberText::fromInt(1));
}

void Formularz::WyborS(QPointF pos, double width, double height, const QString& text, int strike) {
    std::optional<UlozonyTekst> u = ulozTekst(pos, width, height, text);
    if (!u) return;
    auto& [t, s, d, w, h] = *u;
    // Measured before drawing, so the strike line can run to the right edge of the measured text.
    const TextExtent box = t->measureText(s);
    t->drawText(d, s);
    // Only a strike of 1 draws the line, a quarter of the height from the text origin, across the
    // whole text.
    if (strike == 1) {
        t->line({d.x(), d.y() + h / 4}, {d.x() + box.right, d.y() + h / 4});
    }
}

void Formularz::WyborNP(QPointF pos, double width, double height, const QString& text, const QStringList& options,
                        bool editable) {
    DrawTarget* t = cel();
    // With no options nothing is drawn.
    if (!t || options.isEmpty()) return;
    const NumberText v = NumberText::leading(text);
    t->setColors(kInk, kPaper);
    QPointF d = doUrzadzenia(pos);
    const double h = wysokoscUrzadzenia(height);
    // The same shift of a fifth of the height that ulozTekst applies.
    d.ry() += h / 5;
    FontSpec font = czcionka(h);
    t->selectFont(font);
    // A row wider than its field is narrowed like any fitted text: in a half-width identifier
    // box it would otherwise run into the neighbouring box and past the form's edge.
    const double room = szerokoscUrzadzenia(width);
    if (room > 0) {
        // The row's width is the sum of all options at the starting width, and the row is fitted
        // as one text.
        double row = 0;
        for (const QString& s : options)
            row += t->measureText(s).width();
        const double fitted = fittedWidth(font.width, row, room);
        if (fitted != font.width) {
            font.width = fitted;
            t->selectFont(font);
        }
    }

    double x = d.x();
    auto put = [&](const QString& s) {
        const double w = t->measureText(s).width();
        t->drawText({x, d.y()}, s);
        return w;
    };
    // The first option is always drawn plain. After it, options alternate between a choice and a
    // plain text, and the choices are numbered from 0.
    x += put(options[0]);
    int k = 0;
    for (qsizetype i = 1; i < options.size(); ++i, ++k) {
        const double w = put(options[i]);
        // In an editable field each choice whose number differs from the leading number of the
        // text is struck through. With options A, B, C, D, E and text "1", B (choice 0) is struck
        // and D (choice 1) is not.
        if (editable && v != NumberText::fromInt(k)) t->line({x, d.y() + h / 4}, {x + w, d.y() + h / 4});
        x += w;
        // Draws the plain option that follows each choice; the inner ++i means the loop's own ++i
        // then moves on to the next choice.
        if (++i < options.size()) x += put(options[i]);
    }
}

void Formularz::grzebien(QPointF pos, double width, double height, const QString& text, int caret,
                         bool noLines, int cells, double unit,
                         const std::function<std::pair<double, double>(int)>& span, Zaznaczone zaznaczone) {
    DrawTarget* t = cel();
    // A comb with fewer than one cell draws nothing; empty text is drawn as one space.
    if (!t || cells < 1) return;
    const QString s = text.isEmpty() ? QStringLiteral(" ") : text;
    t->setColors(kInk, kPaper);
    const QPointF d = doUrzadzenia(pos);
    const double h = wysokoscUrzadzenia(height);
    // u is device units per layout unit, and span gives the edges of each cell in layout units.
    const double u = szerokoscUrzadzenia(width) / unit;
    const double yb = d.y() + h / 5;
    // The base rule lies a tenth of the height short of the text origin yb, with ticks at both
    // ends running from it to yb.
    const double base = yb - h / 10;
    t->selectFont(czcionka(h));
    for (int i = 1; i <= cells; ++i) {
        const auto [from, to] = span(i);
        const double l = d.x() + u * from;
        const double r = d.x() + u * to;
        // Cells from zaznaczone.first up to, but not including, zaznaczone.second are highlighted
        // before their rules and text are drawn.
        if (i >= zaznaczone.first && i < zaznaczone.second) podswietl(t, l, r, d.y(), h);
        if (!noLines) {
            t->line({l, base}, {r, base});
            t->line({l, base}, {l, yb});
            t->line({r, base}, {r, yb});
        }
        // Cell i shows character i of the text; cells past the end of the text stay empty, and
        // characters past the last cell are not drawn.
        const QString c = i <= s.size() ? QString(s[i - 1]) : QString();
        const double wc = t->measureText(c).width();
        QString out = c;
        // A caret inside the comb is drawn as a bar before its cell's character, and a caret past
        // the last cell as a bar after the last character; a caret of 0 or less draws no bar.
        // Centring uses only the character's width, so a leading bar pushes the character right by
        // the bar's width.
        if (caret <= cells && i == caret) out = u'|' + c;
        if (caret > cells && i == cells) out = c + u'|';
        if (!out.isEmpty()) t->drawText({(l + r) / 2 - wc / 2, yb}, out);
    }
}

void Formularz::TekstPola(QPointF pos, double width, double height, const QString& text, int cells, int caret,
                          bool noLines, Zaznaczone zaznaczone) {
    // Equal cells: the number of layout units is the number of cells, and cell i runs from i - 1
    // to i, so a device width of 300 with 10 cells makes each cell 30 wide.
    grzebien(
        pos, width, height, text, caret, noLines, cells, cells,
        [](int i) { return std::pair<double, double>(i - 1, i); }, zaznaczone);
}

void Formularz::TekstData(QPointF pos, double width, double height, const QString& text, int caret,
                          bool noLines, Zaznaczone zaznaczone) {
    // Eight cells over 9 units, in groups of 2, 2 and 4 with half-unit gaps between them: cells
    // 1–2 span 0–2, cells 3–4 span 2.5–4.5 and cells 5–8 span 5–9.
    grzebien(
        pos, width, height, text, caret, noLines, 8, 9,
        [](int i) {
            if (i <= 2) return std::pair<double, double>(i - 1, i);
            if (i <= 4) return std::pair<double, double>(i - 0.5, i + 0.5);
            return std::pair<double, double>(i, i + 1);
        },
        zaznaczone);
}

void Formularz::TekstDataM(QPointF pos, double width, double height, const QString& text, int caret,
                           bool noLines, Zaznaczone zaznaczone) {
    // Six cells over 6.5 units, 2 then 4, with one half-unit gap: 0–2 and 2.5–6.5.
    grzebien(
        pos, width, height, text, caret, noLines, 6, 6.5,
        [](int i) {
            if (i <= 2) return std::pair<double, double>(i - 1, i);
            return std::pair<double, double>(i - 0.5, i + 0.5);
        },
        zaznaczone);
}

} // namespace engine
