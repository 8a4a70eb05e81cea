// The ORD-ZU (3) annex: the correction's justification, the nine lines as one text. It has no
// subject and adds nothing to the preview; the main returns attach it last, as "zzu", when a
// line holds text.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

class EDeklaracjaOrdZU : public EDeklaracjaWspolne {
  public:
    explicit EDeklaracjaOrdZU(engine::FormularzDane* fd = nullptr) : EDeklaracjaWspolne(fd) {}
    QString className() const override { return QStringLiteral("EDeklaracjaOrdZU"); }

    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs&) override {}
};

// The nine lines as the document takes them: each trimmed, the non-empty ones joined by
// single blanks; a line break inside a line parts words like a blank.
QString tekstUzasadnienia(const engine::FormularzDane& fd);

// Installs the annex's e-declaration ("ORDZU") and its class for reading.
void registerOrdZuEDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
