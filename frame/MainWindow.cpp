#include "frame/MainWindow.h"

#include "document/Serializator.h"
#include "frame/FrameContext.h"
#include "suite/Edition.h"

#include <QCloseEvent>

namespace frame {

Okno::Okno() { ustawNazwe(); }

void Okno::ustawNazwe(const QString& setName) {
    const QString title = context().edition ? context().edition->programTitle : QString();
    setWindowTitle(setName.isEmpty() ? title : title + QStringLiteral(" - ") + setName);
}

void Okno::closeEvent(QCloseEvent* e) {
    document::Serializator* s = context().Serializator;
    if (s && !s->Zamknij()) {
        e->ignore();
        return;
    }
    e->accept();
}

} // namespace frame
