// Shared helpers of the layout tests: elements from XML text, a geometry context on the
// recorder with layout units equal to printer units, and the two passes of a page.
#pragma once

#include "layout/Dokument.h"
#include "layout/Druk.h"
#include "layout/Element.h"
#include "layout/Elementy.h"
#include "layout/Geometria.h"
#include "layout/Kontekst.h"
#include "layout/Xml.h"

#include <gtest/gtest.h>

namespace layouttest {

using namespace layout;

inline std::unique_ptr<WygladWydrukuElement> element(const QString& xml) {
    XmlDokument d;
    EXPECT_TRUE(d.LoadFromMemory(xml.toUtf8())) << xml.toStdString();
    return WygladWydrukuElement::StworzZXml(d.getRootElement());
}

template <class T> std::unique_ptr<T> elementTypu(const QString& xml) {
    auto e = element(xml);
    T* t = dynamic_cast<T*>(e.get());
    EXPECT_NE(t, nullptr) << xml.toStdString();
    if (!t) return nullptr;
    e.release();
    return std::unique_ptr<T>(t);
}

// A page of 2110 by 2960 layout units printed at the same size: every coordinate the
// recorder sees is the layout coordinate.
struct Strona {
    KontekstWydruku kontekst;
    Rejestrator rejestrator;
    Drukarka drukarka{&rejestrator, 1, true};
    KontekstWygladuWydruku k{&kontekst, {2110, 2960}, {0, 0}, {2110, 2960}};

    Strona() { k.oDrukarka = &drukarka; }

    // Measuring pass from the top of the page (or the given y), then the printing pass;
    // returns the y after each pass.
    std::pair<double, double> dwaPrzebiegi(WygladWydrukuElement& e, std::optional<double> y = std::nullopt) {
        k.Reset(0);
        if (y) k.aAt.y = *y;
        e.Drukuj(k);
        const double poPomiarze = k.aAt.y;
        k.Reset(1);
        if (y) k.aAt.y = *y;
        e.Drukuj(k);
        return {poPomiarze, k.aAt.y};
    }
};

} // namespace layouttest
