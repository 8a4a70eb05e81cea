// The sending state: cleared values, list texts, and the record saved with the set.
#include "forms/engine/data/EDeklaracja.h"
#include "forms/engine/data/FormRegistry.h"

#include <gtest/gtest.h>

using engine::EDeklaracja;
using engine::EDeklaracjaWysylka;

namespace {

// Maps the class name "EDeklaracja", as written in the klasa attribute of a saved set, to a
// factory. DeserializujMemo uses it to create the loaded object.
engine::FormRegistry rejestr() {
    engine::FormRegistry r;
    r.addEDeclarationClass(QStringLiteral("EDeklaracja"), [] { return std::make_unique<EDeklaracja>(); });
    return r;
}

// Every field differs from its default. The texts include markup characters, CR/LF, a tab and a
// non-ASCII letter, so a save and load round trip must keep escaping and line ends.
EDeklaracjaWysylka pelnyStan() {
    EDeklaracjaWysylka s;
    s.cDeklaracja = QStringLiteral("zarezerwowane");
    s.cPodpisanaB64 = QStringLiteral("PD94bWw/Pg==");
    s.nStatus = EDeklaracjaWysylka::Zatwierdzona;
    s.nTypPodpisu = EDeklaracjaWysylka::ImportDaneAutoryzujace;
    s.dDataPodpisu = QDate(2020, 4, 29);
    s.cCzasPodpisu = QStringLiteral("23:59:58");
    s.dDataWysylki = QDate(2020, 4, 30);
    s.cCzasWysylki = QStringLiteral("00:00:01");
    s.cGS_URL = QStringLiteral("https://bramka.example/uslugi");
    s.cGS_RefID = QStringLiteral("a1b2c3d4");
    s.nGS_Status = 200;
    s.cGS_Opis = QStringLiteral("Przetwarzanie dokumentu zakończone poprawnie <&>\r\n");
    s.cGS_UPO = QStringLiteral("<?xml version=\"1.0\"?>\r\n<Potwierdzenie>\tł</Potwierdzenie>\n");
    return s;
}

} // namespace

// A new declaration's state links back to it, holds zero codes, has both dates set to today and
// empty texts. Status 0 has no list text.
TEST(SendingState, NewRecordIsBuiltUnsignedDatedToday) {
    EDeklaracja e;
    const EDeklaracjaWysylka& s = e.oWysylka;
    EXPECT_EQ(s.oEDek, &e);
    EXPECT_EQ(s.nStatus, 0);
    EXPECT_EQ(s.nTypPodpisu, 0);
    EXPECT_EQ(s.nGS_Status, 0);
    EXPECT_EQ(s.dDataPodpisu, QDate::currentDate());
    EXPECT_EQ(s.dDataWysylki, QDate::currentDate());
    for (const QString& t : {s.cDeklaracja, s.cPodpisanaB64, s.cCzasPodpisu, s.cCzasWysylki, s.cGS_URL, s.cGS_RefID,
                             s.cGS_Opis, s.cGS_UPO})
        EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(s.PobierzStatusDoListy(), QString());
}

// The comparison with a default state passes while oEDek still points at e. Equality therefore
// leaves the back link out, and clearing from another declaration does not move it.
TEST(SendingState, ClearingFromAnotherDeclarationKeepsTheBackLink) {
    EDeklaracja e, inna;
    e.oWysylka = pelnyStan();
    // After a whole state is assigned, the link is set again so oEDek refers to e.
    e.oWysylka.UstawDlaEDeklaracji(&e);
    e.oWysylka.StworzWOparciuOEDeklaracje(&inna);
    EXPECT_EQ(e.oWysylka, EDeklaracjaWysylka{});
    EXPECT_EQ(e.oWysylka.oEDek, &e);
}

// Only statuses 1 to 5 have a list text; 0, 6 and negative values give an empty string.
TEST(SendingState, ListTextOfEveryStatus) {
    const std::pair<int, const char*> tabela[] = {
        {0, ""},
        {1, "podpisana"},
        {2, "wysłana, jeszcze nie zatwierdzona"},
        {3, "błąd w przetwarzaniu"},
        {4, "zatwierdzona"},
        {5, "wysłana zewnętrznie"},
        {6, ""},
        {-1, ""},
    };
    for (const auto& [status, tekst] : tabela) {
        EDeklaracjaWysylka s;
        s.nStatus = status;
        EXPECT_EQ(s.PobierzStatusDoListy(), QString::fromUtf8(tekst)) << status;
    }
}

// Saving does not touch the link. The loaded state equals the original in every compared field and
// is linked to the newly created declaration, not the source.
TEST(SendingState, SavedWithTheSetAndRelinkedOnLoading) {
    const engine::FormRegistry r = rejestr();
    EDeklaracja e;
    e.oWysylka = pelnyStan();
    e.oWysylka.UstawDlaEDeklaracji(&e);
    const QString tekst = e.Serializuj();
    EXPECT_EQ(e.oWysylka.oEDek, &e) << "saving leaves the link";
    auto wczytana = EDeklaracja::DeserializujMemo(tekst, r);
    ASSERT_NE(wczytana, nullptr);
    EXPECT_EQ(wczytana->oWysylka, pelnyStan());
    EXPECT_EQ(wczytana->oWysylka.oEDek, wczytana.get());
}

// Text saved with cGS_RefID directly under the declaration element must still load. That value
// lands in the sending state and everything else stays default.
TEST(SendingState, SetsSavedBeforeTheStateWasKeptStillLoad) {
    const engine::FormRegistry r = rejestr();
    const QString stary = QStringLiteral(
        "<EDeklaracja klasa=\"EDeklaracja\"><cNazwaID v=\"PIT37 1\"/><cNazwa v=\"PIT-37\"/>"
        "<cNazwaPelna v=\"PIT-37\"/><lWykrytoZmiane v=\"F\"/><cDokument v=\"&lt;Deklaracja/&gt;\"/>"
        "<cGS_RefID v=\"REF-1\"/></EDeklaracja>");
    auto e = EDeklaracja::DeserializujMemo(stary, r);
    ASSERT_NE(e, nullptr);
    EDeklaracjaWysylka oczekiwany;
    oczekiwany.cGS_RefID = QStringLiteral("REF-1");
    EXPECT_EQ(e->oWysylka, oczekiwany);
    EXPECT_EQ(e->cNazwaID, "PIT37 1");
}
