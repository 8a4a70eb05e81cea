#include "suite/gui/Guarded.h"

#include "suite/Dialogs.h"
#include "suite/Trace.h"

#include <QString>

namespace suite {

void zglosPrzerwanie(const char* opis) noexcept {
    try {
        // The exception's text may quote a value; the trace carries no data of the set.
        trace(QStringLiteral("Przerwano operację: wyjątek"));
        QString tekst = QStringLiteral("Wystąpił nieoczekiwany błąd programu i operacja została przerwana. Dane zestawienia pozostały otwarte; warto je zapisać.");
        if (opis && *opis) tekst += QStringLiteral("\r\n\r\nSzczegóły: ") + QString::fromUtf8(opis);
        NIEPOWODZENIE(tekst);
    } catch (...) {
        // Nothing more can be told: the message itself failed.
    }
}

} // namespace suite
