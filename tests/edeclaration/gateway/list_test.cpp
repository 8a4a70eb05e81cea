// The e-declarations list's send actions reach the gateway through this module: the list's
// choice and set, the frame's save and program folder, and the list refreshed afterwards.
#include "edeclaration/gateway/PolaczenieZLista.h"
#include "edeclaration/sending/PlanEDeklaracji.h"
#include "tests/edeclaration/gateway/GatewayFixture.h"

#include <QDialog>
#include <QFileInfo>
#include <QPushButton>
#include <algorithm>

namespace gatewaytest {
namespace {

// polaczZListaEDeklaracji registers a provider of the frame's save and program folder, and lista
// supplies the list's choice, set and refresh. Separate counters tell frame saves and list
// refreshes apart from the fixture's own save counter.
struct ZLista : Bramka {
    int zapisyRamy = 0;
    int odswiezenia = 0;
    sending::KontekstListy lista;

    void SetUp() override {
        Bramka::SetUp();
        gateway::polaczZListaEDeklaracji([this] {
            gateway::OtoczenieWysylki o;
            o.zapiszZestawienie = [this] { return ++zapisyRamy > 0; };
            o.katalogProgramu = katalog.path();
            return o;
        });
        lista.wybrana = [this] { return e; };
        lista.zestawienie = [this] { return z.get(); };
        lista.odswiez = [this] { ++odswiezenia; };
    }
    void TearDown() override {
        // The global send actions are reset so no later test reaches callbacks holding this
        // fixture's pointer.
        sending::akcjeWysylki() = {};
        Bramka::TearDown();
    }
};

TEST_F(ZLista, SendingFromTheListReachesTheGatewayAndRefreshesTheList) {
    bramka.dodaj(testsupport::odpowiedzWyslania(QStringLiteral("ref-1"), 300, QStringLiteral("Brak dokumentu"),
                                   "sendUnsignDocument"));
    // The answers are Yes to send, Yes to saving, and No to the receipt request.
    odpowiedzi({suite::Answer::Yes, suite::Answer::Yes, suite::Answer::No});
    sending::akcjeWysylki().wyslij(lista);
    EXPECT_EQ(e->oWysylka.nStatus, 2);
    EXPECT_EQ(e->oWysylka.cGS_RefID, "ref-1");
    // The save goes through the frame's callback, and the log is written under the program folder
    // the provider gave.
    EXPECT_EQ(zapisyRamy, 1) << "the set is saved through the frame";
    EXPECT_EQ(odswiezenia, 1);
    EXPECT_TRUE(QFileInfo::exists(katalog.path() + "/Raporty/sendkitRef.log"));
}

TEST_F(ZLista, TheSendWindowOpensOverTheListAndItsActionsRefreshIt) {
    QWidget rodzic;
    // The list's window becomes the parent, so the send window is found among its children.
    lista.okno = [&rodzic] { return &rodzic; };
    sending::akcjeWysylki().OknoWysylki(lista);
    const QList<QDialog*> okna = rodzic.findChildren<QDialog*>();
    ASSERT_EQ(okna.size(), 1);
    EXPECT_TRUE(okna[0]->isVisible());
    odpowiedzi({suite::Answer::Yes});
    const QList<QPushButton*> przyciski = okna[0]->findChildren<QPushButton*>();
    const auto zmienStan = std::find_if(przyciski.begin(), przyciski.end(),
                                        [](QPushButton* b) { return b->text() == QStringLiteral("Zmień stan"); });
    ASSERT_NE(zmienStan, przyciski.end());
    (*zmienStan)->click();
    // The declaration signed in SetUp is in a not-sent state, so confirming "Zmień stan" marks it
    // sent elsewhere (5).
    EXPECT_EQ(e->oWysylka.nStatus, 5);
    EXPECT_EQ(odswiezenia, 1) << "the list shows the new state";
    delete okna[0];
}

} // namespace
} // namespace gatewaytest
