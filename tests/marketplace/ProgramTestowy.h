// What both test programs the plug-in runs in share: the accounting period and numbering
// settings, the goods picker's scripted answers and the documents opened for the user.
#pragma once

#include "marketplace/Tervalo.h"

#include <deque>
#include <optional>
#include <vector>

namespace targotest {

class ProgramTestowy : public marketplace::Tervalo, public marketplace::Tabele {
public:
    int rok = 2019;
    int miesiac = 3;
    int numeracja = 1;
    int impp = 2;
    std::deque<std::optional<marketplace::Towar>> wybory; // the picker's answers
    std::vector<marketplace::KluczDokumentu> otwarteDokumenty;

    int RokKsiegowy() const override { return rok; }
    int MiesiacKsiegowy() const override { return miesiac; }
    int PreferowanaNumeracja() const override { return numeracja; }
    int MagazynIMPP() const override { return impp; }
    marketplace::Tabele& tabele() override { return *this; }
    void otworzDokument(const marketplace::KluczDokumentu& klucz) override { otwarteDokumenty.push_back(klucz); }

protected:
    // The picker's next scripted answer; none once the script has run out.
    std::optional<marketplace::Towar> nastepnyWybor() {
        if (wybory.empty()) return std::nullopt;
        std::optional<marketplace::Towar> w = wybory.front();
        wybory.pop_front();
        return w;
    }
};

} // namespace targotest
