// The sold-items window: the account's sold items a page at a time, behind the login gate;
// an item opens in the one transactions window.
#pragma once

#include "marketplace/Okna.h"
#include "marketplace/Przegladarka.h"
#include "marketplace/Targo.h"

namespace marketplace {

class TargoSprzedaneOkno final : public Plan, public TargoSprzedane {
public:
    explicit TargoSprzedaneOkno(QWidget* parent);

    // Builds and shows the window; false when it was not built (login cancelled).
    bool init();

    QWidget* okno() override { return this; }
    int pobierz(std::optional<int> nStrona, std::optional<int> nPageSize) override;
    void otworz(const TargoSoldItem& item) override;

    PrzegladarkaTablicy<TargoSoldItem>* przegladarka() const {
        return static_cast<PrzegladarkaTablicy<TargoSoldItem>*>(Przegladarka);
    }
};

} // namespace marketplace
