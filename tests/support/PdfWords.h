// The words of a printed PDF with their places, as `pdftotext -bbox` reads them back, so that a
// test can say where on the sheet a text was printed.
#pragma once

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace testsupport {

// One word: its text, page (from 1) and upper-left corner as parts of the page size, 0..1 from
// the top-left.
struct Slowo {
    QString tekst;
    int strona = 0;
    double x = 0, y = 0;
};

// Empty when pdftotext fails or takes too long.
inline QList<Slowo> slowaPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<Slowo> out;
    int strona = 0;
    double w = 1, h = 1;
    static const QRegularExpression page(
        QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression word(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    for (const QString& line : html.split(QLatin1Char('\n'))) {
        if (const auto m = page.match(line); m.hasMatch()) {
            ++strona;
            w = m.captured(1).toDouble();
            h = m.captured(2).toDouble();
        } else if (const auto m2 = word.match(line); m2.hasMatch()) {
            out.append(
                {m2.captured(3), strona, m2.captured(1).toDouble() / w, m2.captured(2).toDouble() / h});
        }
    }
    return out;
}

// The first such word on page `strona`, or the first on the line at `y` when given.
inline const Slowo* znajdz(const QList<Slowo>& slowa, int strona, const QString& tekst, double y = -1) {
    for (const Slowo& s : slowa)
        if (s.strona == strona && s.tekst == tekst && (y < 0 || std::abs(s.y - y) < 0.003)) return &s;
    return nullptr;
}

// How many pages carry words.
inline int stronPdf(const QList<Slowo>& slowa) {
    int stron = 0;
    for (const Slowo& s : slowa)
        stron = std::max(stron, s.strona);
    return stron;
}

} // namespace testsupport
