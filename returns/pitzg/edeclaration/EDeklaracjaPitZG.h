// The foreign-income annex PIT/ZG (7) and the business annex PIT/Z (8) inside a main return's
// e-declaration. Neither is an entry of the set's list: the main return creates them with a
// creation parameter naming itself (PIT/ZG: 1 PIT-36, 2 PIT-36L, 3 PIT-38, 4 PIT-39; PIT/Z:
// 1 PIT-36, 2 PIT-36L), which chooses the sections written; only under PIT-36 does the annex
// carry its subject, as the person identifier alone.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"

#include <span>

namespace engine {
class FormRegistry;
}

namespace edeclaration {

// What a year's PIT/ZG writes: its header, the PIT-36 section amount by amount, and the other
// returns' incomes each with its tax, both or neither.
struct UkladPitZG {
    struct Para {
        int rodzaj; // the creation parameter of the return it goes with
        int dochod, podatek;
    };
    const char* kodSystemowy;
    const char* wariant;
    int pierwszaC1, ostatniaC1;
    std::span<const Para> pary;
    bool uwagiOKraju; // a missing or unknown country adds a note
};

class EDeklaracjaPitZG : public EDeklaracjaWspolne {
  public:
    EDeklaracjaPitZG(engine::FormularzDane* fd, const UkladPitZG& uklad)
        : EDeklaracjaWspolne(fd), uklad_(uklad) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPitZG"); }

    EDeklaracja& Stworz() override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    // The annex adds no rows to the preview, not even its subject.
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs&) override {}

  private:
    const UkladPitZG& uklad_;
};

// What a year's PIT/Z writes: its header, part B's groups (under PIT-36 only), part C's taken
// totals, the year and the 20 % amount of the adding back (both or neither), then the rest of
// part C.
struct UkladPitZ {
    enum class Zapis {
        Wszystkie, // every position of the group, when one is not 0
        Kazda,     // every position, zeros too
        Niezerowe, // each position by its own value
        JednaZ,    // the second position when not 0, else the first
    };
    struct Grupa {
        int od, do_;
        Zapis zapis;
    };
    const char* kodSystemowy;
    const char* wariant;
    std::span<const Grupa> czescB, pobraneC;
    int rok, kwota20;
    bool uwagaORoku; // a 20 % amount without its year adds a note
    std::span<const Grupa> resztaC;
};

class EDeklaracjaPitZ : public EDeklaracjaWspolne {
  public:
    EDeklaracjaPitZ(engine::FormularzDane* fd, const UkladPitZ& uklad)
        : EDeklaracjaWspolne(fd), uklad_(uklad) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPitZ"); }

    EDeklaracja& Stworz() override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs&) override {}

  private:
    void grupy(std::span<const UkladPitZ::Grupa> lista);

    const UkladPitZ& uklad_;
};

// Installs the annex's e-declaration ("PITZG") walking `uklad`, read back from a set under the
// body's own class name.
void rejestrujEDeklaracjePitZG(engine::FormRegistry& registry, const UkladPitZG& uklad);
// The same for PIT/Z ("PITZ").
void rejestrujEDeklaracjePitZ(engine::FormRegistry& registry, const UkladPitZ& uklad);

} // namespace edeclaration
