/*
 * Tests the field widgets that a Kreator step registers, and how the step records their values
 * when Next is taken. KreatorDanych builds the step "Dane" from its public settings each time
 * dane() runs, so a test changes a setting, calls dane() again and then drives dalej() or
 * wstecz(). dozor(stepId, fieldName) then returns the recorded answer, with indeks and wartosc, or
 * nothing. Typing goes one key event at a time through wpiszPola, so each widget's own filtering
 * decides what stays. The last test installs ScriptedDialogs to capture the message a rejected
 * value raises.
 */
#include "suite/Dialogs.h"
#include "suite/gui/Kreator.h"
#include "suite/gui/PolaKreatora.h"
#include "tests/support/GuiEnvironment.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using suite::Decimal;
using suite::Kreator;

// Types the text key by key, as the user would.
void wpiszPola(QWidget* w, const QString& tekst) {
    // sendEvent delivers each event synchronously, so the editor holds the result as soon as the
    // loop ends.
    for (const QChar c : tekst) {
        // Key 0 with the character as text, so the widget must judge the keystroke by its text
        // alone.
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &e);
    }
}

// Step "Dane" holds an amount, a drop-down and (while zKwota) a money field; step "Koniec" none.
class KreatorDanych : public Kreator {
  public:
    // Builds the step at once so a test can query or drive it without calling uruchom().
    KreatorDanych() { dane(); }
    // Read only when dane() runs, so a change takes effect at the next build, for example when
    // wstecz() rebuilds Dane through ustawObecny.
    bool zKwota = true;
    QString kwotaTekst;
    int wybor = 0;
    // Collects the step's callbacks in the order they fire.
    QStringList zdarzenia;

    void dane() {
        auto* strona = new QWidget;
        // Parented to the page, so Qt deletes the list together with the page.
        auto* lista = new suite::POLEZWIJANE(strona);
        for (const char* t : {"Urząd Skarbowy w Radomiu", "Drugi Urząd Skarbowy w Radomiu", "Trzeci"})
            lista->addItem(QString::fromUtf8(t));
        lista->ustawDana(wybor);
        // ustawObecny gives the block that rebuilds this step when Back returns to it. The
        // drop-down is added without a name, and the tests read it back with an empty field name.
        auto& k = nowyKrok().ustawID("Dane").ustawObecny([this] { dane(); }).dodajElement(strona).dodajPole(lista);
        if (zKwota) {
            auto* kwota = new suite::POLEZLOTOWKI(strona);
            kwota->edytor()->setText(kwotaTekst);
            k.dodajDoPol("kwota", kwota);
        }
        k.ustawGdyOtwarty([this] { zdarzenia << "otwarty Dane"; });
        k.bZniszcz = [this] { zdarzenia << "zniszcz Dane"; };
        // The Next block records itself and then builds Koniec, which moves the wizard off Dane.
        k.ustawDalej([this](std::optional<bool>) {
             zdarzenia << "dalej Dane";
             koniec();
         }).utworz();
    }
    void koniec() { nowyKrok().ustawID("Koniec").ustawKoniec().utworz(); }
};

// Building a step with text already in its fields records nothing; answers exist only after Next
// is taken.
TEST(KreatorPolaTest, StepNeverLeftWithNextHasNoAnswers) {
    KreatorDanych k;
    k.kwotaTekst = "12,50";
    k.dane();
    EXPECT_FALSE(k.dozor("Dane", {}));
    EXPECT_FALSE(k.dozor("Dane", "kwota"));
}

// The replaced Next block checks, from inside itself, that the answers are already stored. The
// expected order then shows the step torn down, through bZniszcz, before that block runs.
TEST(KreatorPolaTest, AnswersRecordedBeforeTheNextBlockAndEventsInOrder) {
    KreatorDanych k;
    // Drops what the constructor's build recorded, so only the rebuild below and the Next are
    // compared.
    k.zdarzenia.clear();
    k.dane();
    k.oKrok()->ustawDalej([&k](std::optional<bool>) {
        ASSERT_TRUE(k.dozor("Dane", {}));
        k.zdarzenia << "dalej";
    });
    k.oKrok()->dalej();
    EXPECT_EQ(k.zdarzenia, QStringList({"otwarty Dane", "zniszcz Dane", "dalej"}));
}

TEST(KreatorPolaTest, DropDownGivesIndexAndText) {
    KreatorDanych k;
    k.wybor = 2;
    k.dane();
    k.dalej();
    const auto o = k.dozor("Dane", {});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->indeks, 2);
    EXPECT_EQ(o->wartosc.toString(), QString::fromUtf8("Drugi Urząd Skarbowy w Radomiu"));
}

// An empty money field gives no answer, while "0" gives a zero Decimal. Writing a value back
// formats it with two decimals, so 1234,5 shows as 1234.50 and a typed "0" comes back as "0.00".
TEST(KreatorPolaTest, MoneyFieldKeepsEmptyApartFromZero) {
    struct Przypadek {
        const char* tekst;
        std::optional<Decimal> kwota;
    };
    for (const Przypadek& p : {Przypadek{"", std::nullopt}, Przypadek{"0", Decimal::parse(u"0")},
                               Przypadek{"1234,5", Decimal::parse(u"1234.50")}}) {
        KreatorDanych k;
        k.kwotaTekst = QString::fromUtf8(p.tekst);
        k.dane();
        k.dalej();
        const auto o = k.dozor("Dane", "kwota");
        ASSERT_EQ(o.has_value(), p.kwota.has_value()) << p.tekst;
        if (o) {
            EXPECT_EQ(o->wartosc.value<Decimal>(), *p.kwota) << p.tekst;
            suite::POLEZLOTOWKI pole;
            pole.ustawDana(o->wartosc);
            EXPECT_EQ(pole.edytor()->text(), p.kwota->toText(2)) << p.tekst;
        }
    }
    suite::POLEZLOTOWKI zero;
    zero.edytor()->setText("0");
    EXPECT_EQ(zero.edytor()->text(), "0");
    zero.ustawDana(zero.pobierzDana());
    EXPECT_EQ(zero.edytor()->text(), "0.00");
}

// Back rebuilds Dane with zKwota now false, so the next Next must not keep the kwota recorded on
// the first pass, while the drop-down is recorded again.
TEST(KreatorPolaTest, RebuiltStepWithoutAFieldReadsItAbsent) {
    KreatorDanych k;
    k.kwotaTekst = "100";
    k.dane();
    k.dalej();
    ASSERT_TRUE(k.dozor("Dane", "kwota"));
    k.zKwota = false;
    k.wstecz();
    ASSERT_EQ(k.oKrok()->id(), "Dane");
    k.dalej();
    EXPECT_FALSE(k.dozor("Dane", "kwota"));
    EXPECT_TRUE(k.dozor("Dane", {}));
}

// Each case states what the editor keeps after typing. With length 4 and set "0123456789-",
// "12a-345" loses the a and stops at "12-3". Money fields refuse a third decimal and any digit
// that would take the amount past roughly 92 billion; for example, the 11th digit of 92233720369
// is refused. Dates refuse a third day digit and a second dot in a row, so "123.4..5" becomes
// "12.4.5".
TEST(KreatorPolaTest, FieldsRefuseWhatTheirCharacterSetAndLengthForbid) {
    struct Przypadek {
        std::function<QLineEdit*(QWidget*)> zrob;
        const char* wpisane;
        const char* zostaje;
    };
    const std::vector<Przypadek> przypadki = {
        {[](QWidget* r) { return (new suite::POLEWYBIORCZE(r, 4, "0123456789-"))->edytor(); }, "12a-345", "12-3"},
        {[](QWidget* r) { return (new suite::POLETEKSTOWE(r, 3))->edytor(); }, "abcd", "abc"},
        {[](QWidget* r) { return (new suite::POLEZLOTOWKI(r))->edytor(); }, "12x,345", "12,34"},
        // no more than the amount type holds: about 92 billion either way
        {[](QWidget* r) { return (new suite::POLEZLOTOWKI(r))->edytor(); }, "1234567890123", "12345678901"},
        {[](QWidget* r) { return (new suite::POLEZLOTOWKI(r))->edytor(); }, "92233720369", "9223372036"},
        {[](QWidget* r) { return (new suite::POLEZLOTOWKI(r))->edytor(); }, "-92233720368,549", "-92233720368,54"},
        {[](QWidget* r) { return (new suite::POLEDATY(r))->edytor(); }, "1.2.2019x", "1.2.2019"},
        {[](QWidget* r) { return (new suite::POLEDATY(r))->edytor(); }, "123.4..5", "12.4.5"},
        {[](QWidget* r) { return (new suite::POLELICZBY(r))->edytor(); }, "4a2", "42"},
    };
    for (const Przypadek& p : przypadki) {
        // A stack parent owns the field and its editor, so each case is cleaned up at the end of
        // its iteration.
        QWidget okno;
        QLineEdit* e = p.zrob(&okno);
        wpiszPola(e, QString::fromUtf8(p.wpisane));
        EXPECT_EQ(e->text(), QString::fromUtf8(p.zostaje)) << p.wpisane;
    }
}

// ustaw(3, 9) sets the spin range, and an empty QVariant puts the spin at 3. POLEDATY reads an
// empty editor, or an impossible date such as 31.02.2019, as an invalid QVariant, and writes dates
// as dd.MM.yyyy.
TEST(KreatorPolaTest, SpinWithoutValueStartsAtItsMinimumAndDateMayBeEmpty) {
    suite::POLEOBROTOWE spin;
    spin.ustaw(3, 9);
    spin.ustawDana(QVariant());
    EXPECT_EQ(spin.pobierzDana().toInt(), 3);

    suite::POLEDATY data;
    EXPECT_FALSE(data.pobierzDana().isValid());
    data.ustawDana(QDate(2019, 4, 30));
    EXPECT_EQ(data.edytor()->text(), "30.04.2019");
    EXPECT_EQ(data.pobierzDana().toDate(), QDate(2019, 4, 30));
    data.edytor()->setText("31.02.2019");
    EXPECT_FALSE(data.pobierzDana().isValid());
}

// A step with a date and an amount: what is typed is read as typed, or the step is not left.
TEST(KreatorPolaTest, TypedDatesAndAmountsAreReadAsTypedOrKeepTheStep) {
    // An empty odczytana means Next must be refused unless data is empty, in which case the step
    // is left with no date recorded.
    const struct {
        const char* data;
        const char* kwota;
        std::optional<QDate> odczytana; // none: Next refused
        std::optional<Decimal> kwotaOdczytana;
    } przypadki[] = {
        {"1.2.2019", "12,5", QDate(2019, 2, 1), Decimal::parse(u"12.5")},
        {"01.02.2019", "12.", QDate(2019, 2, 1), Decimal::parse(u"12")},
        {"29.2.2020", "", QDate(2020, 2, 29), std::nullopt},
        {"", "0", std::nullopt, Decimal::parse(u"0")}, // nothing typed: no date, and Next goes on
        {"31.02.2019", "1", std::nullopt, {}},
        {"29.02.2019", "1", std::nullopt, {}},
        {"1.2.20", "1", std::nullopt, {}},
        {"1.2.2019", "-", std::nullopt, {}},
    };
    // The raw pointer is kept so the dialogs' record can be read after ownership moves into
    // setDialogs.
    auto d = std::make_unique<suite::ScriptedDialogs>();
    suite::ScriptedDialogs* dialogi = d.get();
    auto poprzednie = suite::setDialogs(std::move(d));
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::string(c.data) + " / " + c.kwota);
        dialogi->shown.clear();
        Kreator k;
        auto* strona = new QWidget;
        auto* data = new suite::POLEDATY(strona);
        auto* kwota = new suite::POLEZLOTOWKI(strona);
        wpiszPola(data->edytor(), QString::fromUtf8(c.data));
        wpiszPola(kwota->edytor(), QString::fromUtf8(c.kwota));
        // Confirms every date character was typed, so a refusal below comes from reading the value
        // on Next, not from typing.
        ASSERT_EQ(data->edytor()->text(), QString::fromUtf8(c.data));
        int dalej = 0;
        k.nowyKrok().ustawID("Dane").dodajElement(strona).dodajDoPol("data", data).dodajDoPol("kwota", kwota)
            .ustawDalej([&dalej](std::optional<bool>) { ++dalej; })
            .utworz();
        k.dalej();
        // For example, "31.02.2019" is typed in full but is no date, so Next is refused. The same
        // happens for "1.2.2019" with the amount "-", where the amount is the value rejected. A
        // refused Next shows one "Wartość nieprawidłowa" message and records no date.
        const bool przyjety = c.odczytana.has_value() || c.data[0] == '\0';
        EXPECT_EQ(dalej, przyjety ? 1 : 0);
        if (!przyjety) {
            ASSERT_EQ(dialogi->shown.size(), 1u);
            EXPECT_EQ(dialogi->shown.front().text, QString::fromUtf8("Wartość nieprawidłowa"));
            EXPECT_FALSE(k.dozor("Dane", "data"));
            continue;
        }
        EXPECT_TRUE(dialogi->shown.empty());
        const auto odczyt = k.dozor("Dane", "data");
        ASSERT_EQ(odczyt.has_value(), c.odczytana.has_value());
        if (odczyt) {
            EXPECT_EQ(odczyt->wartosc.toDate(), *c.odczytana);
        }
        const auto kw = k.dozor("Dane", "kwota");
        ASSERT_EQ(kw.has_value(), c.kwotaOdczytana.has_value());
        if (kw) {
            EXPECT_EQ(kw->wartosc.value<Decimal>(), *c.kwotaOdczytana);
        }
    }
    // Puts the earlier dialogs back so later tests do not see the scripted ones.
    suite::setDialogs(std::move(poprzednie));
}

} // namespace
