// The accounting program as installed on this computer. Windows keeps that in its registry;
// here a read-only substitute stands in for it: the INI store "Rejestr" in the settings folder,
// one section per key path under its root ("HKEY_LOCAL_MACHINE\SOFTWARE\...") and one entry
// per value. Nothing here writes.
#pragma once

#include <QString>

namespace importowanie {

inline constexpr unsigned kHkeyLocalMachine = 2147483650u;

// The value `wartosc` of key `klucz` under the root; "" when the key or the value is missing.
QString QUERYREGISTRY(unsigned korzen, const QString& klucz, const QString& wartosc);

class Tervalo {
  public:
    // The uninstall entry names the product exactly.
    static bool jestZainstalowana();
    // The installation folder with its final backslash, from the uninstaller's path; "".
    static QString katalogProgramu();
    static QString wersja();

  private:
    static QString pobierzOpcje(const QString& cNazwa);
};

} // namespace importowanie
