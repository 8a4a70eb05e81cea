// The welcome window shown at start-up when no set file was named: one wizard step offering a
// new set or a saved one; "Dalej" closes it and starts the chosen command of the controller.
#pragma once

#include "suite/gui/Kreator.h"

namespace document {
class Serializator;
}

namespace frame {

class Poczatek : public suite::Kreator {
  public:
    // `powitanie` is the edition's greeting, the step's first line; `naglowek` the window's
    // heading, the program's name.
    Poczatek(document::Serializator& serializator, const QString& powitanie, const QString& naglowek);
    // Builds the step "Start".
    void Start();

  private:
    document::Serializator& serializator_;
    QString powitanie_;
};

// Shows the welcome window modally and then runs the chosen command.
void POCZATEK(document::Serializator& serializator, const QString& powitanie, const QString& naglowek);

} // namespace frame
