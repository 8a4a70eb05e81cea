// The program's main window. Closing it goes through the document controller, which may
// ask to save; the run ends when the window has closed.
#pragma once

#include "frame/MainWindowBase.h"

namespace frame {

class Okno : public TXGlowneOkno {
public:
    Okno();

    // Sets the window title from the program title and the set's name.
    void ustawNazwe(const QString& setName = {});

protected:
    void closeEvent(QCloseEvent* e) override;
};

} // namespace frame
