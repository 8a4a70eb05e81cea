#include "document/Serializator.h"
#include "edeclaration/gateway/PolaczenieZLista.h"
#include "edeclaration/sending/PlanEDeklaracji.h"
#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "frame/CommandLine.h"
#include "frame/FrameContext.h"
#include "frame/MainWindow.h"
#include "frame/Polecenia.h"
#include "frame/Program.h"
#include "wizards/Kreatory.h"

#include <QFileInfo>

namespace {

// The modules above the frame, joined to its commands.
void polaczModuly() {
    frame::polecenia().ustaw(frame::Polecenie::EDeklaracje,
                             [] { sending::otworzPlanEDeklaracji(frame::context().GOkno); });
    wizards::polaczPolecenia();
    // The import command comes with an import proper (importowanie::rejestrujImport...).
    gateway::polaczZListaEDeklaracji([] {
        const frame::FrameContext& c = frame::context();
        gateway::OtoczenieWysylki o;
        o.zapiszZestawienie = [] {
            document::Serializator* s = frame::context().Serializator;
            return s && s->Zapisz();
        };
        o.katalogProgramu = c.folders.KatalogProgramu;
        // "-d" also offers the gateway's test environment.
        o.diagnostyka =
            frame::scanCommandLine(c.aParametry, [](const QString& a) { return QFileInfo(a).isDir(); }).trace;
        return o;
    });
}

} // namespace

int main(int argc, char** argv) {
    polaczModuly();
    return frame::runProgram(editions::edition2019(), argc, argv, editions::registerForms2019,
                             wizards::kreatory());
}
