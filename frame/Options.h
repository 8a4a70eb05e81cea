// The user's options kept between runs: printer settings, form zoom and window scaling.
// Read once at start-up before the main window exists, written at the normal end of the
// run. No failure is ever shown: a missing or broken value leaves its option as it was.
#pragma once

#include <QString>
#include <optional>

namespace suite {
class Settings;
struct PrintSettings;
struct DpiScale;
}

namespace frame {

struct OptionTargets {
    suite::PrintSettings& print;
    suite::DpiScale& dpi;
    int& formScaleChoice;  // the form engine's FormSkalaWybor
};

void readOptions(const suite::Settings& store, OptionTargets t);
void writeOptions(suite::Settings& store, const OptionTargets& t);

// Qt's scale factor for a window scale; none when the system's settings apply.
std::optional<double> czynnikSkaliQt(const suite::DpiScale& d);
// The factor the options stored in a settings folder ask for, read before the application
// exists (Qt takes its factor when it starts); none for the system's settings or no store.
std::optional<double> zapisanyCzynnikSkali(const QString& settingsFolder);

// The program's entry points: open the store "Ustawienia", read or write, save.
void WCZYTAJOPCJE();
// False when the store could not be written.
bool ZAPISZOPCJE();

} // namespace frame
