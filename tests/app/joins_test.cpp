// What each program joins to the frame's commands at start-up: the PIT-11 wizard and the
// imports proper write the 2019 edition's positions, so only Tx2019 joins them; both join the
// e-declarations list, the import choice and the deduction wizards.
#include "app/PolaczModuly.h"
#include "app/Tx2019Moduly.h"
#include "frame/Polecenia.h"
#include "import/ImportKPIR.h"
#include "import/ImportRyczaltu.h"
#include "import/Importowanie.h"

#include <gtest/gtest.h>

namespace {

using frame::Polecenie;

struct Joins : ::testing::Test {
    ~Joins() override {
        frame::polecenia().wyczysc();
        importowanie::rejestrujImportRyczaltu({});
        importowanie::rejestrujImportKPIR({});
    }
};

TEST_F(Joins, OnlyTx2019JoinsTheWizardsThatWriteItsPositions) {
    struct Case {
        const char* program;
        void (*polacz)();
        bool own;
    };
    for (const Case& c : {Case{"Tx2018", app::polaczModuly, false}, Case{"Tx2019", app::polaczModuly2019, true}}) {
        SCOPED_TRACE(c.program);
        frame::polecenia().wyczysc();
        c.polacz();
        EXPECT_TRUE(frame::polecenia().dostepne(Polecenie::EDeklaracje));
        EXPECT_TRUE(frame::polecenia().dostepne(Polecenie::Importuj));
        // The deduction wizards write whatever PIT/O the set's registry declares.
        EXPECT_TRUE(frame::polecenia().dostepne(Polecenie::Internet));
        EXPECT_TRUE(frame::polecenia().dostepne(Polecenie::Dzieci));
        EXPECT_EQ(frame::polecenia().dostepne(Polecenie::Pit11), c.own);
    }
}

} // namespace
