#include "app/PolaczModuly.h"

#include "document/Serializator.h"
#include "edeclaration/gateway/PolaczenieZLista.h"
#include "edeclaration/sending/PlanEDeklaracji.h"
#include "frame/CommandLine.h"
#include "frame/FrameContext.h"
#include "frame/MainWindow.h"
#include "frame/Polecenia.h"
#include "import/ImportKPIR.h"
#include "import/ImportRyczaltu.h"
#include "import/ImportowanieWybor.h"
#include "suite/Edition.h"
#include "wizards/KreatorDzieci.h"
#include "wizards/KreatorInternet.h"
#include "wizards/KreatorPit11.h"
#include "wizards/Kreatory.h"

#include <QFileInfo>

namespace app {

void polaczModuly() {
    frame::polecenia().ustaw(frame::Polecenie::EDeklaracje,
                             [] { sending::otworzPlanEDeklaracji(frame::context().GOkno); });
    wizards::polaczPolecenia();
    // The deduction wizards write whatever PIT/O the set's registry declares.
    frame::polecenia().ustaw(frame::Polecenie::Internet, wizards::KREATORINTERNET);
    frame::polecenia().ustaw(frame::Polecenie::Dzieci, wizards::KREATORDZIECI);
    // The PIT-11 wizard's sums go to the positions the edition's forms give (registerForms2018, 2019).
    frame::polecenia().ustaw(frame::Polecenie::Pit11, wizards::KREATORPIT11);
    // The choice of import; the lump-sum import writes the positions the edition's forms give
    // (importowanie::TabelaImportuRyczaltu), the others are registered by each program.
    frame::polecenia().ustaw(frame::Polecenie::Importuj, importowanie::ImportujDane);
    importowanie::rejestrujImportRyczaltu(importowanie::ImportRyczaltu);
    // The ledger import likewise (importowanie::TabelaImportuKPIR, from the edition's PIT/B).
    importowanie::rejestrujImportKPIR(importowanie::ImportKPIR);
    gateway::polaczZListaEDeklaracji([] {
        const frame::FrameContext& c = frame::context();
        gateway::OtoczenieWysylki o;
        o.zapiszZestawienie = [] {
            document::Serializator* s = frame::context().Serializator;
            return s && s->Zapisz();
        };
        o.katalogProgramu = c.folders.KatalogProgramu;
        // "-d" also offers the gateway's test environment.
        const auto isFolder = [](const QString& a) { return QFileInfo(a).isDir(); };
        o.diagnostyka = c.edition && frame::scanCommandLine(c.aParametry, isFolder, c.edition->frameBehaviour).trace;
        return o;
    });
}

} // namespace app
