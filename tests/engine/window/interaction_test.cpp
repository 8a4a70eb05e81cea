// Working a form page as the user does: the demonstration form in the program's main window,
// scripted keys through the application's key filter, clicks through the page containers,
// scripted dialogs and the clipboard.
#include "DemoForm.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"

#include "document/Serializator.h"
#include "document/SetFile.h"
#include "editions/2019/Edition2019.h"
#include "forms/engine/data/RecordStream.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageSession.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/page/SuwakFormularza.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/PageDisplay.h"
#include "forms/engine/window/TabStrip.h"
#include "forms/engine/window/TotalsWindows.h"
#include "frame/MainWindow.h"
#include "frame/Program.h"
#include "suite/Rounding.h"
#include "suite/gui/GraphicButton.h"

#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <cmath>

using engine::CPole;
using engine::Formularz;

namespace {

// Records what reaches the document controller.
class KontrolerNagrywajacy : public document::Serializator {
  public:
    void Nowy() override { wywolania << "Nowy"; }
    bool Otworz(const QString&) override { wywolania << "Otworz"; return true; }
    bool Zapisz(const QString&) override { wywolania << "Zapisz"; return true; }
    void Drukuj() override { wywolania << "Drukuj"; }
    QStringList wywolania;
};

void przetworzZdarzenia() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The demonstration totals window: two amount rows whose sum goes back into the field that
// opened it.
std::unique_ptr<engine::Sumator> zrobSumatorDemo(int, int, int) {
    auto okno = std::make_unique<engine::Sumator>(1, 2100, 2950, 800, 1123, 1045, 2300, 2);
    for (int i = 1; i <= 2; ++i) {
        const double y = 30 + 60.0 * (2 - i);
        okno->ustawPole(i, std::make_unique<CPole>(QPointF(960, y), QSizeF(330, 50), QPointF(955, y - 5),
                                                   QSizeF(340, 60), QString(), 3, 1000, false, true));
    }
    okno->aktPole = 1;
    return okno;
}

int& zamknieciaSumatora() {
    static int n = 0;
    return n;
}

void zakonczSumatorDemo(engine::Sumator& okno) {
    ++zamknieciaSumatora();
    Formularz* strona = engine::session().F.value(okno.nrglowny - 1);
    if (!strona) return;
    suite::Decimal suma;
    for (int i = 1; i <= okno.ilPole; ++i)
        suma += suite::numberValue(okno.pole(i)->tresc);
    strona->pole(okno.wejsciowe)->tresc = suma.toText(2);
    engine::ZmianaWFormularzu(*engine::session().oAktywnyFormularzDane, okno.nrglowny, okno.wejsciowe, true);
}

class Interakcja : public ::testing::Test {
  protected:
    void SetUp() override {
        auto c = std::make_unique<KontrolerNagrywajacy>();
        kontroler = c.get();
        frame::Program::Setup setup;
        setup.programFolder = katalog.path();
        setup.controller = std::move(c);
        program = std::make_unique<frame::Program>(editions::edition2019(), std::move(setup));
        program->start({});
        okno = program->mainWindow();
        okno->showNormal();
        okno->resize(1280, 800);
        zestaw = std::make_unique<demo::Zestaw>();
        QApplication::setActiveWindow(okno);
        przetworzZdarzenia();
        engine::oknoFormularza().zegar = [this] { return zegar; };
    }
    void TearDown() override {
        engine::rejestrujSumatory(demo::kTyp, {});
        engine::inicjujOknoFormularza({});
        zestaw.reset();
        program.reset();
        engine::FORMULARZEINIT();
    }

    engine::GrupaZakladek& pasek() const { return *engine::oknoFormularza().grupa; }
    Formularz& strona(int n) const { return *engine::session().F[n - 1]; }
    int wybrana() const { return pasek().NumerWybranejZakladki(); }
    engine::FormularzDane& dane() const { return zestaw->dane(); }
    const std::vector<suite::ScriptedDialogs::Shown>& komunikaty() const { return zestaw->dialogs->shown; }

    // Opens the form and clicks its page (outside any field), which takes the keys.
    void otworz() {
        ASSERT_TRUE(demo::UruchomDemo({0, {}, {}}));
        kliknij({5, 5});
    }
    void kliknij(QPointF p) { testsupport::kliknij(p); }
    QPointF naEkranie(const Formularz& p, QPointF u) const { return testsupport::naEkranie(p, u); }
    QPointF srodekPola(const Formularz& p, const CPole& f) const { return testsupport::srodekPola(p, f); }
    void kliknijPole(int n) { kliknij(srodekPola(strona(wybrana()), *strona(wybrana()).pole(n))); }
    void klawisz(int qtKey, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        testsupport::klawisz(qtKey, text, mods);
    }
    void pisz(const QString& tekst) { testsupport::pisz(tekst); }
    static QImage pokazane() { return *engine::oknoFormularza().oPSForm->image(); }
    // Shows the dialog with a line edit that takes the focus from the page.
    static QLineEdit* dialogZPolem(QDialog& dialog) {
        auto* pole = new QLineEdit(&dialog);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        pole->setFocus();
        przetworzZdarzenia();
        return pole;
    }
    int niepowodzenia(const QString& tekst) const {
        int n = 0;
        for (const auto& k : komunikaty())
            n += k.kind == suite::ScriptedDialogs::Shown::Failure && k.text == tekst ? 1 : 0;
        return n;
    }

    QTemporaryDir katalog;
    std::unique_ptr<frame::Program> program;
    KontrolerNagrywajacy* kontroler = nullptr;
    frame::Okno* okno = nullptr;
    std::unique_ptr<demo::Zestaw> zestaw;
    double zegar = 100;
};

const QString kNieprawidlowa = QStringLiteral("Wartość nieprawidłowa");

TEST_F(Interakcja, TypingAnAmountMovesTheCaretAndEditsAtIt) {
    const struct {
        const char* klawisze;
        const char* tresc;
        int kursor;
        const char* pokazane;
    } przypadki[] = {
        {"125<L>,", "12.5", 4, "12,|5"},
        {"125<L>,<L>", "12.5", 3, "12|,5"},
        {"12.5<H><D>", "2.5", 1, "|2,5"},
        {"12.5<E><B><B>", "12", 3, "12|"},
        {"1,2,3", "1.23", 5, "1,23|"},
        {"<L><L>7<R><R>", "7", 2, "7|"},
        {"9<H>8<B>", "9", 1, "|9"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.klawisze);
        otworz();
        pisz("<T>");
        ASSERT_EQ(strona(1).aktPole, 1);
        strona(1).pole(1)->tresc.clear(); // the form keeps what the case before typed
        strona(1).PoleKursor = 1;
        pisz(QString::fromUtf8(c.klawisze));
        const CPole& f = *strona(1).pole(1);
        EXPECT_EQ(f.tresc, c.tresc);
        EXPECT_EQ(strona(1).PoleKursor, c.kursor);
        EXPECT_EQ(f.Pisz(strona(1).PoleKursor), c.pokazane);
    }
}

TEST_F(Interakcja, KeysMoveBetweenFieldsAndAcrossPages) {
    otworz();
    const struct {
        const char* klawisz;
        int strona;
        int pole;
    } kroki[] = {
        {"<T>", 1, 1}, {"<T>", 1, 2}, {"<W>", 1, 3}, {"<T>", 2, 1}, // the last field leads to the next page
        {"<U>", 1, 3}, {"<S>", 1, 2}, {"<N>", 1, 3}, {"<N>", 2, 1}, // and the first back to the last one
        {"<W>", 2, 1},                                               // the form's last field stays
        {"<S>", 1, 3}, {"<U>", 1, 2}, {"<U>", 1, 1}, {"<U>", 1, 1}, // so does the form's first
    };
    for (const auto& k : kroki) {
        SCOPED_TRACE(k.klawisz);
        pisz(QString::fromUtf8(k.klawisz));
        EXPECT_EQ(wybrana(), k.strona);
        EXPECT_EQ(strona(k.strona).aktPole, k.pole);
    }
    EXPECT_TRUE(komunikaty().empty());
}

TEST_F(Interakcja, RefusedValueKeepsTheFocusUntilItIsCorrected) {
    otworz();
    pisz("<T>");
    strona(1).pole(1)->zakres = 100;
    pisz("101<T>");
    EXPECT_EQ(niepowodzenia(kNieprawidlowa), 1);
    EXPECT_EQ(strona(1).aktPole, 1);
    pisz("<W>");
    pisz("<S>");
    // Pressing beside the field and clicking another field each try to leave it.
    kliknijPole(2);
    EXPECT_EQ(niepowodzenia(kNieprawidlowa), 5);
    EXPECT_EQ(strona(1).aktPole, 1);
    EXPECT_EQ(strona(1).pole(1)->tresc, "101");
    EXPECT_EQ(dane().Pole(1), "");
    pisz("<B><T>");
    EXPECT_EQ(strona(1).aktPole, 2);
    EXPECT_EQ(dane().Pole(1), "10.00");
    EXPECT_EQ(niepowodzenia(kNieprawidlowa), 5);
}

TEST_F(Interakcja, PasteTakesWhatTypingWouldThenChecksIt) {
    const QString dlugi(120, u'7');
    const QString zaDuzo(20, u'9');
    enum Wynik { Przyjete, Odrzucone, DoPoprawienia };
    const struct {
        QString schowek;
        QString tresc; // empty for a refused paste: the field keeps its text
        Wynik wynik;
    } przypadki[] = {
        {"1 234,56", "1234.56", Przyjete}, // a thousands space
        {"  12.5\r\n", "12.5", Przyjete},
        {"1.234,56", "", Odrzucone}, // other thousands separators would shift the point
        {"12,345.67", "", Odrzucone},
        {"  -12.5\r\n", "", Odrzucone}, // an unsigned amount takes no minus
        {"1 234,5x6", "", Odrzucone},
        {"abc", "", Odrzucone},
        {dlugi, "", Odrzucone},             // 50 digits at most
        {zaDuzo, zaDuzo, DoPoprawienia},    // typed whole, but beyond any amount: left to correct
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.schowek.left(12).toStdString());
        otworz();
        dane().P(1, suite::Decimal(7));
        engine::DoFormularza(dane());
        pisz("<T>");
        // A text typed whole but too long for an amount is told the limit.
        const QString komunikat =
            c.wynik == DoPoprawienia
                ? kNieprawidlowa + QStringLiteral("\r\n\r\nKwota może mieć najwyżej 9 cyfr przed przecinkiem.")
                : kNieprawidlowa;
        const int przed = niepowodzenia(komunikat);
        QGuiApplication::clipboard()->setText(c.schowek);
        pisz("<V>");
        EXPECT_EQ(strona(1).pole(1)->tresc, c.wynik == Odrzucone ? QString("7.00") : c.tresc);
        EXPECT_EQ(niepowodzenia(komunikat) - przed, c.wynik == Przyjete ? 0 : 1);
        EXPECT_EQ(strona(1).aktPole, 1);
        EXPECT_EQ(dane().Pole(1), c.wynik == Przyjete ? c.tresc : QString("7.00"));
        if (c.wynik == DoPoprawienia) strona(1).pole(1)->tresc = "7.00";
    }

    // Copy puts the field's text on the clipboard; a read-only field takes no paste.
    strona(1).pole(1)->tresc.clear();
    strona(1).PoleKursor = 1;
    pisz("12.5<C><T><T>");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12.5");
    ASSERT_EQ(strona(1).aktPole, 3);
    const QString suma = strona(1).pole(3)->tresc;
    pisz("<V>");
    EXPECT_EQ(strona(1).pole(3)->tresc, suma);
    // Nothing but text on the clipboard changes nothing.
    pisz("<S>");
    auto* obraz = new QMimeData;
    obraz->setImageData(QImage(2, 2, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(obraz);
    pisz("<V>");
    EXPECT_EQ(strona(1).pole(2)->tresc, "");
}

TEST_F(Interakcja, TotalsWindowOpensFromKeysAndMouseAndClosesBack) {
    engine::rejestrujSumatory(demo::kTyp, {zrobSumatorDemo, zakonczSumatorDemo});
    otworz();
    strona(1).pole(2)->sumator = 5;
    engine::FormSession& s = engine::session();

    // Typing on the field opens the window; its last field closes it with the sum written back.
    pisz("<T><T>7");
    ASSERT_TRUE(strona(1).AktSum);
    ASSERT_NE(s.FSum, nullptr);
    EXPECT_EQ(s.FSum->aktPole, 1);
    EXPECT_EQ(s.FSum->pole(1)->tresc, "");
    pisz("40<T>2<W>");
    EXPECT_FALSE(strona(1).AktSum);
    EXPECT_EQ(s.FSum, nullptr);
    EXPECT_EQ(strona(1).pole(2)->tresc, "42.00");
    EXPECT_EQ(strona(1).aktPole, 2);
    EXPECT_EQ(dane().W(3), suite::Decimal(42));

    // Enter opens it too; Esc closes it with a refused entry put back as it was.
    pisz("<N>");
    ASSERT_TRUE(strona(1).AktSum);
    pisz("5000");
    pisz("<X>");
    EXPECT_EQ(niepowodzenia(kNieprawidlowa), 1);
    EXPECT_FALSE(strona(1).AktSum);
    EXPECT_EQ(dane().W(2), suite::Decimal(0)); // the window's fields were empty before
    EXPECT_EQ(strona(1).aktPole, 2);

    // A click on the field opens it, a click inside acts on the window, a click outside closes it.
    kliknijPole(1);
    kliknijPole(2);
    ASSERT_TRUE(strona(1).AktSum);
    engine::Sumator& sumator = *s.FSum;
    const QPointF wOknie(1 + sumator.XX + 1100 * sumator.wX / sumator.pX - strona(1).X,
                         1 + engine::SCROLLGRUBOSC() + sumator.YY + 55 * sumator.wY / sumator.pY - strona(1).Y);
    kliknij(wOknie);
    EXPECT_EQ(sumator.aktPole, 2);
    pisz("3");
    kliknijPole(1);
    EXPECT_FALSE(strona(1).AktSum);
    EXPECT_EQ(strona(1).pole(2)->tresc, "3.00");
    EXPECT_EQ(strona(1).aktPole, 2);
}

// A message box takes the focus from the page window, as the real one does.
class DialogiZabierajaceFocus : public suite::ScriptedDialogs {
  public:
    void failure(const QString& text, const QString& title = {}) override {
        suite::ScriptedDialogs::failure(text, title);
        engine::TXGrupaZakladek* Z = engine::session().ZFormularz;
        if (auto* t = Z ? Z->Wybrana() : nullptr; t && t->naUtrateFocusu) {
            const std::function<void()> utrata = t->naUtrateFocusu;
            utrata();
        }
    }
};

TEST_F(Interakcja, TotalsWindowClosedByTheFocusLossOfItsMessageWritesBackOnceAndRefocusesItsField) {
    engine::rejestrujSumatory(demo::kTyp, {zrobSumatorDemo, zakonczSumatorDemo});
    otworz();
    strona(1).pole(2)->sumator = 5;
    // Esc on the window's first field, where 7000 is refused, and on its second.
    for (const char* klawisze : {"000<X>", "<T>7000<X>"}) {
        SCOPED_TRACE(klawisze);
        kliknijPole(1);
        pisz("<T>7");
        ASSERT_TRUE(strona(1).AktSum);
        auto poprzednie = suite::setDialogs(std::make_unique<DialogiZabierajaceFocus>());
        zamknieciaSumatora() = 0;
        pisz(klawisze);
        suite::setDialogs(std::move(poprzednie));
        EXPECT_FALSE(strona(1).AktSum);
        EXPECT_EQ(zamknieciaSumatora(), 1);
        EXPECT_EQ(dane().W(2), suite::Decimal(0));
        // The field the window was opened from has the focus again, as after any close.
        EXPECT_EQ(strona(1).aktPole, 2);
    }
}

TEST_F(Interakcja, HiddenFieldsAreSkippedAndAPageOfHiddenFieldsDoesNotHang) {
    otworz();
    strona(1).pole(2)->typ = -1;
    pisz("<T><T>");
    EXPECT_EQ(strona(1).aktPole, 3);
    pisz("<U>");
    EXPECT_EQ(strona(1).aktPole, 1);
    for (int i = 1; i <= 3; ++i)
        strona(1).pole(i)->typ = -1;
    strona(1).nrmax = 1; // a one-page form: no page to move on to
    pisz("<T>");
    EXPECT_EQ(strona(1).aktPole, 0);
    pisz("<U><W><S>");
    EXPECT_EQ(strona(1).aktPole, 0);
    EXPECT_EQ(wybrana(), 1);
}

TEST_F(Interakcja, PassingThroughAZeroAmountLeavesTheSetUnchanged) {
    dane().P(1, suite::Decimal(0));
    otworz();
    const QByteArray przed = engine::encodeRecordStream(zestaw->set->Eksportuj());
    ASSERT_EQ(strona(1).pole(1)->tresc, "0.00");
    pisz("<T>");
    EXPECT_EQ(strona(1).pole(1)->tresc, ""); // emptied for typing
    pisz("<T>");
    EXPECT_EQ(strona(1).pole(1)->tresc, "0.00");
    EXPECT_EQ(dane().Pole(1), "0.00");
    EXPECT_EQ(engine::encodeRecordStream(zestaw->set->Eksportuj()), przed);
}

// The document controller of the demonstration set, its file saved once before anything is typed.
struct Dokument {
    document::Serializator s;
    QString plik;
    Dokument(demo::Zestaw& z, const QString& katalog, int n)
        : s(z.edition, z.registry), plik(QStringLiteral("%1/zestaw%2.pit").arg(katalog).arg(n)) {
        EXPECT_TRUE(s.Zapisz(plik));
        z.dialogs->shown.clear();
    }
};

class WyborDrukarkiAnulowany : public engine::WyborDrukarki {
  public:
    bool wybierz(QPrinter&, const QString&) override { return false; }
};

TEST_F(Interakcja, AZeroClearedForTypingComesBackHoweverTheFieldIsLeft) {
    const struct {
        const char* nazwa;
        std::function<void(Dokument&)> opusc;
    } przypadki[] = {
        {"focus moves to a dialog",
         [this](Dokument&) {
             QDialog dialog(okno);
             QLineEdit* pole = dialogZPolem(dialog);
             EXPECT_EQ(QApplication::focusWidget(), pole);
             dialog.close();
             QApplication::setActiveWindow(okno);
         }},
        {"the form closes", [](Dokument&) { engine::ZakonczenieFormularza(); }},
        {"the form goes to a print that is cancelled",
         [](Dokument&) {
             auto poprzedni = engine::ustawWyborDrukarki(std::make_unique<WyborDrukarkiAnulowany>());
             engine::DRUKUJFORMULARZ();
             engine::ustawWyborDrukarki(std::move(poprzedni));
         }},
        {"the set is saved", [](Dokument& d) { EXPECT_TRUE(d.s.Zapisz()); }},
    };
    int n = 0;
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        otworz();
        dane().P(1, suite::Decimal(0));
        engine::DoFormularza(dane());
        Dokument d(*zestaw, katalog.path(), ++n);
        const QByteArray przed = engine::encodeRecordStream(zestaw->set->Eksportuj());
        pisz("<T>");
        ASSERT_EQ(strona(1).pole(1)->tresc, ""); // emptied for typing
        c.opusc(d);
        EXPECT_EQ(dane().Pole(1), "0.00");
        EXPECT_EQ(engine::encodeRecordStream(zestaw->set->Eksportuj()), przed);
        EXPECT_FALSE(d.s.saZmiany());
    }
}

TEST_F(Interakcja, TextInTheFocusedFieldCountsWhenTheSetIsClosedOrSaved) {
    const QString pytanie = QString::fromUtf8("Czy przed zamknięciem zestawienia chcesz zapisać zmiany?");
    const struct {
        const char* nazwa;
        std::function<void(document::Serializator&)> polecenie;
        bool pyta;
    } przypadki[] = {
        {"close", [](document::Serializator& s) { EXPECT_FALSE(s.Zamknij()); }, true},
        {"new", [](document::Serializator& s) { s.Nowy(); }, true},
        {"open", [](document::Serializator& s) { EXPECT_FALSE(s.Otworz()); }, true},
        {"save", [](document::Serializator& s) { EXPECT_TRUE(s.Zapisz()); }, false},
    };
    int n = 0;
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        otworz();
        dane().T(1, "");
        engine::DoFormularza(dane());
        Dokument d(*zestaw, katalog.path(), ++n);
        const QString wpisane = QString::number(100 + n);
        kliknijPole(1);
        pisz(wpisane); // no key leaves the field
        zestaw->dialogs->answers = {suite::Answer::Cancel};
        c.polecenie(d.s);
        const bool zapytal = std::any_of(komunikaty().begin(), komunikaty().end(),
                                         [&](const auto& k) { return k.text == pytanie; });
        EXPECT_EQ(zapytal, c.pyta);
        EXPECT_EQ(dane().Pole(1), wpisane + ".00");
        // Cancelled: the set, the form and the field stay as they were.
        ASSERT_EQ(engine::session().oAktywneZestawienie, zestaw->set);
        EXPECT_TRUE(engine::session().JestFormularz);
        EXPECT_EQ(strona(1).aktPole, 1);
        if (!c.pyta) {
            // What was saved is the set with the typed amount.
            const document::OdczytPliku plik = document::czytajPlikZestawu(d.plik);
            ASSERT_TRUE(plik.ok());
            EXPECT_EQ(plik.zawartosc.rekordy, zestaw->set->Eksportuj());
            EXPECT_FALSE(d.s.saZmiany());
        }
        zestaw->dialogs->answers.clear();
        zestaw->dialogs->shown.clear();
    }

    // A text that leaving the field would refuse stops the close with the same message.
    otworz();
    Dokument d(*zestaw, katalog.path(), ++n);
    kliknijPole(1);
    strona(1).pole(1)->zakres = 100;
    pisz("<H>101");
    EXPECT_FALSE(d.s.Zamknij());
    ASSERT_EQ(komunikaty().size(), 1u);
    EXPECT_EQ(komunikaty().front().text, kNieprawidlowa);
    EXPECT_EQ(engine::session().oAktywneZestawienie, zestaw->set);
    EXPECT_EQ(strona(1).pole(1)->tresc.left(3), "101");
}

// Draws only pages of the shown form; a page that is gone is counted, never touched.
class ObslugaPilnujaca : public engine::ObslugaOkna {
  public:
    void pokaz(Formularz& page, engine::TXGrupaZakladek* Z, engine::ZakladkaStrony* Zz, bool full) override {
        if (obca(page)) return;
        ObslugaOkna::pokaz(page, Z, Zz, full);
    }
    void pokazpole(Formularz& page, engine::TXGrupaZakladek* Z, engine::ZakladkaStrony* Zz, int n,
                   bool focused) override {
        if (obca(page)) return;
        ObslugaOkna::pokazpole(page, Z, Zz, n, focused);
    }
    int obcych = 0;

  private:
    bool obca(const Formularz& page) {
        const engine::FormSession& s = engine::session();
        const bool jest = s.F.contains(&page) || s.FSum == &page;
        obcych += jest ? 0 : 1;
        return !jest;
    }
};

TEST_F(Interakcja, ADoubleClickWhoseActionReopensTheFormLeavesTheOldPagesAlone) {
    const struct {
        const char* nazwa;
        int pierwszy; // the field clicked first, then the action field within the double-click time
    } przypadki[] = {
        {"second click on the focused action field", 3},
        {"second click moves the focus onto the action field", 1},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        otworz();
        dane().T(1, "");
        engine::DoFormularza(dane());
        auto obsluga = std::make_unique<ObslugaPilnujaca>();
        ObslugaPilnujaca* pilnujaca = obsluga.get();
        engine::pageSession().obsluga = std::move(obsluga);
        int akcji = 0;
        strona(1).pole(3)->bWykonaj = [&akcji] {
            ++akcji;
            demo::UruchomDemo({0, {}, {}});
        };
        const Formularz* stara = &strona(1);
        zegar += 1;
        kliknijPole(c.pierwszy);
        zegar += 0.125;
        kliknijPole(3);
        EXPECT_EQ(akcji, 1);
        EXPECT_EQ(pilnujaca->obcych, 0);
        ASSERT_TRUE(engine::session().JestFormularz);
        EXPECT_NE(&strona(1), stara);
        // The reopened form takes clicks and keys.
        zegar += 1;
        kliknijPole(1);
        pisz("5<T>");
        EXPECT_EQ(dane().Pole(1), "5.00");
        engine::pageSession().obsluga = std::make_unique<engine::ObslugaOkna>();
    }
}

TEST_F(Interakcja, FailureInAComputationIsReportedAndTheFormGoesOn) {
    demo::rzucajWyjatek() = true;
    otworz();
    pisz("<T>666<T>");
    ASSERT_FALSE(komunikaty().empty());
    EXPECT_TRUE(komunikaty().back().text.startsWith("Wystąpił nieoczekiwany błąd programu"));
    EXPECT_TRUE(engine::session().JestFormularz);
    demo::rzucajWyjatek() = false;
    kliknijPole(1);
    pisz("<E><B>5<T>");
    EXPECT_EQ(strona(1).aktPole, 2);
    EXPECT_EQ(dane().Pole(1), "666.05");
}

TEST_F(Interakcja, ClicksFocusPlaceTheCaretAndTwoQuickClicksRunTheAction) {
    otworz();
    strona(1).pole(1)->tresc = "12345";
    kliknijPole(1);
    EXPECT_EQ(strona(1).aktPole, 1);
    const CPole& f = *strona(1).pole(1);
    const QPointF lewy = naEkranie(strona(1), f.pos + QPointF(2, 10));
    const QPointF prawy = naEkranie(strona(1), f.pos + QPointF(f.size.width() - 2, 10));
    zegar += 1;
    kliknij(lewy);
    EXPECT_EQ(strona(1).PoleKursor, 1);
    zegar += 1;
    kliknij(prawy);
    EXPECT_EQ(strona(1).PoleKursor, 6);

    // A click on empty paper leaves the field.
    zegar += 1;
    kliknij(naEkranie(strona(1), {400, 2400}));
    EXPECT_EQ(strona(1).aktPole, 0);
    EXPECT_EQ(dane().Pole(1), "12345.00");

    int akcje = 0;
    strona(1).pole(3)->bWykonaj = [&] { ++akcje; };
    const struct {
        double odstep;
        int akcji;
    } kliki[] = {{1, 0}, {0.25, 1}, {0.3125, 1}, {0.125, 2}}; // exact in binary
    for (const auto& k : kliki) {
        zegar += k.odstep;
        kliknijPole(3);
        EXPECT_EQ(akcje, k.akcji) << k.odstep;
    }
    EXPECT_EQ(strona(1).aktPole, 3);
}

TEST_F(Interakcja, DraggingMovesThePageWithThePointer) {
    okno->resize(700, 500);
    przetworzZdarzenia();
    otworz();
    engine::OknoFormularza& o = engine::oknoFormularza();
    ASSERT_GT(o.oScrH->maximum(), 20);
    ASSERT_GT(o.oScrV->maximum(), 20);
    o.oScrH->setValue(15);
    o.oScrV->setValue(15);
    engine::KontenerStrony& k = *pasek().kontener(1);
    const QPointF start(200, 200);
    k.naRuch(start);
    k.naLewyWcisniety(start);
    k.naRuch(start + QPointF(10, 10));
    EXPECT_EQ(o.oScrH->value(), 5);  // the page moved right with the pointer
    EXPECT_EQ(o.oScrV->value(), 25); // and up
    EXPECT_DOUBLE_EQ(strona(1).X, 5);
    k.naLewyPuszczony(start + QPointF(10, 10));
    k.naRuch(start + QPointF(30, 30));
    EXPECT_EQ(o.oScrH->value(), 5);
}

// The wheel and PageUp / PageDown scroll the shown page as its bar does; one more move at the
// end of a page shows the next page from its top, at the start the previous one at its last
// field, as Down and Up do.
TEST_F(Interakcja, WheelAndPageKeysScrollThePageAndPassToTheNext) {
    okno->resize(700, 500);
    przetworzZdarzenia();
    otworz();
    engine::OknoFormularza& o = engine::oknoFormularza();
    const auto kolko = [this](int kat) {
        QWidget& k = *pasek().kontener(wybrana());
        const QPointF p(100, 100);
        QWheelEvent e(p, k.mapToGlobal(p), {}, {0, kat}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&k, &e);
    };
    const int max = o.oScrV->maximum();
    const int krok = o.oScrV->pageStep();
    ASSERT_GT(max, krok);
    const int notch = int(std::lround(3 * strona(1).wysokoscUrzadzenia(36)));

    kolko(-120); // a notch towards the user: down the page
    EXPECT_EQ(o.oScrV->value(), notch);
    EXPECT_DOUBLE_EQ(strona(1).Y, std::max(0.0, strona(1).wY - notch - krok));
    kolko(-60);
    kolko(-60); // two half notches of a fine wheel make one
    EXPECT_EQ(o.oScrV->value(), 2 * notch);
    kolko(120);
    EXPECT_EQ(o.oScrV->value(), notch);
    klawisz(Qt::Key_PageDown);
    EXPECT_EQ(o.oScrV->value(), notch + krok);
    klawisz(Qt::Key_PageUp);
    EXPECT_EQ(o.oScrV->value(), notch);

    for (int i = 0; i < 100 && o.oScrV->value() < max; ++i)
        klawisz(Qt::Key_PageDown);
    EXPECT_EQ(o.oScrV->value(), max);
    EXPECT_EQ(wybrana(), 1);
    kolko(-120); // past the foot of page 1
    EXPECT_EQ(wybrana(), 2);
    EXPECT_EQ(o.oScrV->value(), 0);
    kolko(120); // before the top of page 2
    EXPECT_EQ(wybrana(), 1);
    EXPECT_EQ(strona(1).aktPole, 3);
    EXPECT_GT(o.oScrV->value(), 0);
    EXPECT_TRUE(komunikaty().empty());
}

TEST_F(Interakcja, FocusedFieldOutOfViewScrollsIntoIt) {
    okno->resize(700, 500);
    przetworzZdarzenia();
    otworz();
    engine::OknoFormularza& o = engine::oknoFormularza();
    o.oScrV->setValue(o.oScrV->maximum()); // the foot of the page on display
    Formularz& p = strona(1);
    ASSERT_DOUBLE_EQ(p.Y, 0);
    pisz("<T>");
    const CPole& f = *p.pole(1);
    const double S = engine::SCROLLGRUBOSC();
    const double H = pasek().RealSize().height();
    const double top = (f._pos.y() + f._size.height()) * p.wY / p.pY;
    const double m = (2 + S) * p.wX / p.pX;
    // Its top edge lies m + 3 pixels below the upper edge of the area.
    EXPECT_NEAR(p.Y, top - H + (2 + S) + m + 3, 1);
    EXPECT_EQ(o.oScrV->value(), int(std::lround(p.wY - p.Y - o.oScrV->pageStep())));
    // A field already in view moves nothing.
    const int v = o.oScrV->value();
    pisz("<T>");
    EXPECT_EQ(o.oScrV->value(), v);
}

TEST_F(Interakcja, ClicksSetChoiceMarks) {
    const struct {
        int typ;
        int dl;
        const char* przed;
        double x; // where the click falls, as a share of the field's width
        const char* po;
    } przypadki[] = {
        {22, 1, "0", 0, "1"}, {22, 1, "", 0, "1"}, {22, 1, "1", 0, "0"},
        {22, 1, "0", 0.9, "0"}, // beside the mark
        {23, 1, "0", 0.9, "1"}, // a strike-out choice takes a click anywhere
        {20, 3, "1", 0.5, "2"}, {20, 3, "2", 0.5, "-1"}, {20, 3, "-1", 1, "3"},
    };
    int zmiany = 0; // outlives every page whose change block counts into it
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.typ << " '" << c.przed << "' at " << c.x);
        otworz();
        Formularz& p = strona(1);
        CPole& f = *p.pole(1);
        f.typ = c.typ;
        f.dl = c.dl;
        f.tresc = QString::fromUtf8(c.przed);
        zmiany = 0;
        p.Zmiana = [&zmiany](int, int, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) { ++zmiany; };
        zegar += 1;
        kliknij(naEkranie(p, f.pos + QPointF(f.size.width() * c.x, f.size.height() / 2)));
        EXPECT_EQ(p.aktPole, 1);
        EXPECT_EQ(f.tresc, QString::fromUtf8(c.po));
        EXPECT_EQ(zmiany, QString::fromUtf8(c.po) == QString::fromUtf8(c.przed) ? 0 : 1);
    }
}

TEST_F(Interakcja, MainWindowActivationRefocusesThePageOnDisplayNotTheLastBuilt) {
    otworz();
    ASSERT_EQ(wybrana(), 1);
    QEvent aktywacja(QEvent::WindowActivate);
    QApplication::sendEvent(okno, &aktywacja);
    EXPECT_FALSE(engine::session().TylkoUstawFocus);
    const QImage strona1 = pokazane();
    engine::GrupaZakladek::pasek().przycisk(3)->lbClick();
    ASSERT_EQ(wybrana(), 2);
    // The title of page 2 is wider than that of page 1: the area shows page 2 now.
    EXPECT_TRUE(pokazane() != strona1);
}

TEST_F(Interakcja, KeysOfADialogStayInTheDialog) {
    otworz();
    QList<int> hak;
    engine::session().ObslugaKlawiatury = [&](int k) { hak << k; };
    QDialog dialog(okno);
    QLineEdit* pole = dialogZPolem(dialog);
    ASSERT_EQ(QApplication::focusWidget(), pole);
    klawisz(Qt::Key_S, QStringLiteral("\x13"), Qt::ControlModifier);
    klawisz(Qt::Key_A, QStringLiteral("a"));
    EXPECT_TRUE(kontroler->wywolania.isEmpty());
    EXPECT_TRUE(hak.isEmpty());
    EXPECT_EQ(pole->text(), "a");
    dialog.close();
}

TEST_F(Interakcja, RedrawingTheShownFormRunsEveryPagesChangeBlock) {
    engine::ODRYSUJBIEAZACYFORMULARZ(); // no form: nothing
    otworz();
    QStringList zmiany;
    for (int n = 1; n <= 2; ++n)
        strona(n).Zmiana = [&zmiany](int nr, int pole, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) {
            zmiany << QStringLiteral("%1:%2").arg(nr).arg(pole);
        };
    const QImage przed = pokazane();
    strona(1).pole(1)->tresc = "555.00";
    engine::ODRYSUJBIEAZACYFORMULARZ();
    EXPECT_EQ(zmiany, (QStringList{"1:0", "2:0"}));
    EXPECT_TRUE(pokazane() != przed);
    for (int n = 1; n <= 2; ++n)
        strona(n).Zmiana = engine::blokZmiany(n);
}


// A window builder that has none for number 42, as a form without that window.
std::unique_ptr<engine::Sumator> zrobSumatorDemoBez42(int numer, int strona, int pole) {
    return numer == 42 ? nullptr : zrobSumatorDemo(numer, strona, pole);
}

// The key moves the focus first, then acts on the field it reached; a field whose window
// number has no window built keeps the focus and opens nothing, by key or by click.
TEST_F(Interakcja, KeysThatMoveThenActOnTheFieldReached) {
    engine::rejestrujSumatory(demo::kTyp, {zrobSumatorDemoBez42, zakonczSumatorDemo});
    int akcji = 0;
    const struct {
        const char* nazwa;
        std::function<void(Formularz&)> przygotuj; // with field 1 focused
        std::function<void()> wykonaj;
        int pole;   // focused afterwards on the page
        bool okno;  // a totals window is open
        int akcje;
    } przypadki[] = {
        {"Enter onto a field with a window opens it", [](Formularz& p) { p.pole(2)->sumator = 5; },
         [] { testsupport::pisz("<N>"); }, 0, true, 0},
        {"Tab onto the same field does not", [](Formularz& p) { p.pole(2)->sumator = 5; },
         [] { testsupport::pisz("<T>"); }, 2, false, 0},
        {"Enter on a field with an action runs it and stays",
         [&akcji](Formularz& p) { p.pole(1)->bWykonaj = [&akcji] { ++akcji; }; },
         [] { testsupport::pisz("<N>"); }, 1, false, 1},
        {"a decimal key in a boxed whole number moves on",
         [](Formularz& p) {
             p.pole(1)->typ = 1;
             p.pole(1)->pola = true;
         },
         [] { testsupport::pisz("."); }, 2, false, 0},
        {"Enter on a field whose number has no window", [](Formularz& p) { p.pole(1)->sumator = 42; },
         [] { testsupport::pisz("<N>"); }, 1, false, 0},
        {"typing on it", [](Formularz& p) { p.pole(1)->sumator = 42; }, [] { testsupport::pisz("7"); }, 1, false,
         0},
        {"a click on it",
         [](Formularz& p) {
             p.pole(1)->sumator = 42;
             engine::Odznacz(p, 1, engine::session().ZFormularz, engine::session().ZFormularz->Wybrana());
         },
         [this] { kliknijPole(1); }, 1, false, 0},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        otworz();
        pisz("<T>");
        ASSERT_EQ(strona(1).aktPole, 1);
        akcji = 0;
        c.przygotuj(strona(1));
        zegar += 1;
        c.wykonaj();
        EXPECT_EQ(strona(1).AktSum, c.okno);
        EXPECT_EQ(engine::session().FSum != nullptr, c.okno);
        EXPECT_EQ(strona(1).aktPole, c.pole);
        EXPECT_EQ(akcji, c.akcje);
        EXPECT_TRUE(komunikaty().empty());
    }
}

// A click on the focused field, handed over as the page's mouse handler does: where each
// choice and mark reacts, where the caret goes in boxes, and which clicks count as double.
TEST_F(Interakcja, ClickOnTheFocusedFieldByWhereItFalls) {
    otworz();
    Formularz& p = strona(1);
    engine::TXGrupaZakladek* Z = engine::session().ZFormularz;
    CPole& f = *p.pole(1);
    p.aktPole = 1;
    p.Zmiana = nullptr; // the marks are no amounts for the form's record
    const double P1 = f.pos.x() * p.wX / p.pX - p.X;
    const double P2 = f.pos.y() * p.wY / p.pY - p.Y;
    const double S1 = f.size.width() * p.wX / p.pX;
    const double S2 = f.size.height() * p.wY / p.pY;
    ASSERT_GT(S1 / 4, 2.5 * S2); // room between the choices' areas
    const struct {
        int typ;
        const char* przed;
        QPointF klik;
        const char* po;
    } przypadki[] = {
        {20, "2", {P1 + S1 / 2, P2}, "-1"},             // the chosen option clears the choice
        {20, "2", {P1 + S1 + 2.5 * S2, P2 + 3 * S2}, "3"}, // corner of option 3's area
        {20, "2", {P1 + S1 / 4, P2}, "2"},              // between the areas
        {20, "2", {P1 + S1, P2 - 2 * S2 - 0.5}, "2"},   // under option 3's area
        {22, "", {P1, P2}, "1"},
        {22, "0", {P1 - 2.5 * S2, P2 - 2 * S2}, "1"},
        {22, "1", {P1 + 2.5 * S2, P2 + 3 * S2}, "0"},
        {22, "0", {P1 - 2.5 * S2 - 0.5, P2}, "0"},
        {22, "0", {P1 + 2.5 * S2 + 0.5, P2}, "0"},
        {22, "0", {P1, P2 + 3 * S2 + 0.5}, "0"},
        {22, "0", {P1, P2 - 2 * S2 - 0.5}, "0"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.typ << " '" << c.przed << "' at " << c.klik.x() - P1 << ", "
                                        << c.klik.y() - P2);
        f.typ = c.typ;
        f.dl = 3;
        f.tresc = QString::fromUtf8(c.przed);
        zegar += 1;
        QPointF k = c.klik;
        EXPECT_TRUE(engine::MyszkaKlik(p, k, false, Z, Z->Wybrana()));
        EXPECT_EQ(f.tresc, QString::fromUtf8(c.po));
    }

    // Five boxes over 100 pixels: 30 pixels in is the second box, never past the text's end.
    f.typ = 3;
    f.pola = true;
    f.dl = 5;
    f.size.setWidth(100 * p.pX / p.wX);
    for (const auto& [tresc, kursor] : {std::pair{"123", 2}, std::pair{"", 1}}) {
        f.tresc = QString::fromUtf8(tresc);
        zegar += 1;
        QPointF k(P1 + 30, P2 + S2 / 2);
        engine::MyszkaKlik(p, k, false, Z, Z->Wybrana());
        EXPECT_EQ(p.PoleKursor, kursor) << "'" << tresc << "'";
    }

    // Two calls within 0.3 seconds run the action once, three run it twice; the day's turn
    // makes none.
    int akcji = 0;
    f.bWykonaj = [&akcji] { ++akcji; };
    const struct {
        double czas;
        int akcji;
    } kliki[] = {{1000, 0}, {1000.125, 1}, {1000.25, 2}, {1001, 2}, {86399.875, 2}, {0.0625, 2}, {0.25, 3}};
    for (const auto& k : kliki) {
        zegar = k.czas;
        QPointF punkt(P1 + 1, P2 + 1);
        engine::MyszkaKlik(p, punkt, false, Z, Z->Wybrana());
        EXPECT_EQ(akcji, k.akcji) << k.czas;
    }
}

} // namespace
