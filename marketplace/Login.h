// The marketplace login dialog and the login gate of the plug-in's windows.
#pragma once

#include "marketplace/Targo.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace suite {
struct HostContext;
}

namespace marketplace {

class TargoLogowanieDialog final : public QDialog, public TargoLogowanie {
public:
    static constexpr int kLoggedIn = 1;
    static constexpr int kCancelled = 2;

    TargoLogowanieDialog(suite::HostContext& host, TargoWebApi& api);

    int showModal(QWidget* focus) override;
    bool logowanie() override;
    void anuluj() override;
    QDialog* okno() override { return this; }

    QLineEdit* loginField() const { return aPole_[0]; }
    QLineEdit* passwordField() const { return aPole_[1]; }

    // Escape and the window frame cancel like the Anuluj button.
    void reject() override { anuluj(); }

private:
    suite::HostContext& host_;
    TargoWebApi& api_;
    std::array<QLineEdit*, 2> aPole_{};
};

// Logged in already, or logged in now through the dialog; false before the client exists.
bool zalogowanyLubZaloguj();

} // namespace marketplace
