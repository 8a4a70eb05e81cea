// A return shown in the program's form window with plain pages made from its record: every
// bound field an editable amount box in a grid, the fields named in `okna` carrying their
// totals-window numbers. PIT-36 is the real module; PIT-38 and PIT/ZG stand in with the few
// positions the calculators use.
#pragma once

#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"
#include "tests/support/ProgramTest.h"

#include "document/Serializator.h"
#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/calculators/Kalkulatory.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "forms/engine/window/TotalsWindows.h"
#include "frame/MainWindow.h"
#include "frame/Program.h"
#include "suite/Dialogs.h"

#include <QTemporaryDir>
#include <map>

namespace kalkulatory {

inline constexpr int kTypPit36 = 1, kTypPit38 = 13, kTypPitZG = 16;

// PIT-38 as far as PIT/X2_98 reaches: positions 1 to 35 are fields 1 to 35 of page 1; 32
// keeps the calculator's six cells.
inline void deklarujPit38(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(35);
    for (int p = 1; p <= 35; ++p)
        fd.DodajPole(p, 1, p);
    for (int k = 1; k <= 6; ++k)
        fd.DodajPole(32, 1, k, 2, 98);
}

// PIT/ZG: income positions 30 (page 1, field 30) and 36 (page 2, field 6), each with revenue
// and costs; position 1 (page 1) counts the computations.
inline int& obliczeniaPitZG() {
    static int n = 0;
    return n;
}
inline void deklarujPitZG(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(37);
    for (int p = 1; p <= 35; ++p)
        fd.DodajPole(p, 1, p);
    for (int p = 36; p <= 37; ++p)
        fd.DodajPole(p, 2, p - 30);
    for (int p : {30, 36})
        for (int k = 1; k <= 2; ++k)
            fd.DodajPole(p, 1, k, 2, 96);
    fd.KorzystajZ([](engine::FormularzDane&, int, int, bool) { ++obliczeniaPitZG(); }, {});
}

// The tax paid abroad of the person's PIT/ZG annexes, as the annexes' module would sum it.
class PitZGStala : public calculators::UslugiPitZGDlaKalkulatorow {
  public:
    std::array<suite::Decimal, 3> POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(int osoba, const QString& kod) override {
        pytania.append({osoba, kod});
        return {suite::Decimal(), suite::Decimal(), podatek};
    }
    suite::Decimal podatek;
    QList<std::pair<int, QString>> pytania;
};

class Kalkulatory : public testsupport::ProgramTest {
  protected:
    void SetUp() override {
        uruchomProgram(
            [](engine::FormRegistry& r) {
                editions::registerForms2019(r);
                r.find(QStringLiteral("PIT38"))->declare = deklarujPit38;
                r.find(QStringLiteral("PITZG"))->declare = deklarujPitZG;
            },
            true);
        pitZG = std::make_shared<PitZGStala>();
        program->registry().provide<calculators::UslugiPitZGDlaKalkulatorow>(pitZG);
        obliczeniaPitZG() = 0;
    }

    // A set in settlement mode `mode` with the taxpayer's PIT-36, PIT-38 and one PIT/ZG.
    void zestaw(int mode) {
        set = nowyZestaw(mode);
        set->lPit36[1] = true;
        set->StworzFormularze();
        set->StworzFormularz(1, QStringLiteral("PIT38"));
        set->StworzFormularz(1, QStringLiteral("PITZG"), 1);
    }

    // Shows form `kod` (type `typ`) of `stron` pages; `okna` gives (page, field) its number.
    void otworz(const QString& kod, int typ, int stron, std::map<std::pair<int, int>, int> okna,
                std::optional<int> kopia = {}) {
        engine::OpisFormularza opis;
        opis.kod = kod;
        opis.typ = typ;
        opis.nZalacznikNr = kopia;
        opis.szary = 0xE0E0E0;
        const engine::FormularzDane* fd = set->ZnajdzFormularz(1, kod, kopia);
        ASSERT_NE(fd, nullptr);
        for (int s = 1; s <= stron; ++s)
            opis.strony.push_back([fd, s, okna](engine::TXGrupaZakladek* z, engine::ZakladkaStrony* t) {
                return stronaZRekordu(*fd, s, okna, z, t);
            });
        ASSERT_TRUE(engine::UruchomFormularz(opis));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // The page of the record's fields, eight to a row, low enough for a window to fit above.
    static std::unique_ptr<engine::Formularz> stronaZRekordu(const engine::FormularzDane& fd, int s,
                                                              const std::map<std::pair<int, int>, int>& okna,
                                                              engine::TXGrupaZakladek* z, engine::ZakladkaStrony* t) {
        int pol = 1;
        for (const auto& subs : fd.aPole)
            for (const engine::FormularzDanePole& p : subs)
                if (p.nSumator == 0 && p.nStrona == s) pol = std::max(pol, p.nPole);
        auto page = std::make_unique<engine::Formularz>(pol, 2100, 2950, 800, 1123, z, t);
        for (int i = 1; i <= pol; ++i) {
            const QPointF pos(100 + 240.0 * ((i - 1) % 8), 2000 - 70.0 * ((i - 1) / 8));
            const auto okno = okna.find({s, i});
            page->ustawPole(i, std::make_unique<engine::CPole>(pos, QSizeF(200, 50), pos - QPointF(5, 5),
                                                               QSizeF(210, 60), QString(), 7, -1, false, true,
                                                               okno == okna.end() ? 0 : okno->second));
        }
        return page;
    }

    engine::Formularz& strona(int n) const { return *engine::session().F[n - 1]; }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }
    engine::Sumator* otwarte() const { return engine::session().FSum; }
    void pokazStrone(int n) {
        engine::GrupaZakladek& pasek = testsupport::pasekStron();
        pasek.ustawAktywna(pasek.Zakladka(n));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        testsupport::kliknij({5, 5}); // the page takes the keys
    }
    // Focuses field `n` of the page on display and clicks it once more, which opens its window.
    void otworzKliknieciem(int s, int n) {
        testsupport::kliknij(testsupport::srodekPola(strona(s), *strona(s).pole(n)));
        if (!strona(s).AktSum) testsupport::kliknij(testsupport::srodekPola(strona(s), *strona(s).pole(n)));
    }
    // Opens window over field `n` of page `s` as the engine does, without the widgets.
    engine::Sumator* otworzOkno(int s, int n) {
        engine::Formularz& p = strona(s);
        p.aktPole = n;
        engine::otworzSumator(p, nullptr, nullptr);
        return otwarte();
    }
    // Types `tekst` into field `n` of the open window and leaves it, as the change block hears.
    void wpisz(int n, const QString& tekst) {
        engine::Sumator& w = *otwarte();
        w.pole(n)->tresc = tekst;
        w.Zmiana(w.nr, n, nullptr, nullptr);
    }
    int zamknij() { return engine::ZAKONCZSUMATOR(*otwarte(), nullptr, nullptr); }
    // Whether the window lies right under the row of field `n` of page `s` it was opened from:
    // its top edge 10 under the field's frame, which leaves the field and its caption in sight.
    void expectPodWierszem(const engine::Sumator& w, int s, int n) const {
        EXPECT_NEAR((w.YY + w.wYY) * w.pY / w.wY, strona(s).pole(n)->_pos.y() - 10, 1e-9);
    }

    std::shared_ptr<engine::FormularzZestawienie> set;
    std::shared_ptr<PitZGStala> pitZG;
};

inline suite::Decimal kwota(const char* s) {
    return suite::Decimal::parse(QString::fromUtf8(s)).value();
}

} // namespace kalkulatory
