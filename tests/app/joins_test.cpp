// What each program joins to the frame's commands at start-up: the ledger import writes the
// 2019 edition's positions, so only Tx2019 joins it; both join the e-declarations list, the
// import choice, the lump-sum import, the PIT-11 wizard and the deduction wizards, which write
// the positions the set's own forms give.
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

TEST_F(Joins, BothProgramsJoinTheSharedCommands) {
    struct Case {
        const char* program;
        void (*polacz)();
    };
    for (const Case& c : {Case{"Tx2018", app::polaczModuly}, Case{"Tx2019", app::polaczModuly2019}}) {
        SCOPED_TRACE(c.program);
        frame::polecenia().wyczysc();
        c.polacz();
        EXPECT_TRUE(frame::polecenia().dostepne(Polecenie::EDeklaracje));
        EXPECT_TRUE(frame::polecenia().dostepne(Polecenie::Importuj));
        for (Polecenie p : {Polecenie::Pit11, Polecenie::Internet, Polecenie::Dzieci})
            EXPECT_TRUE(frame::polecenia().dostepne(p));
    }
}

} // namespace
