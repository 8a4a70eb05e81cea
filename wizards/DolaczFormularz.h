// The attach wizard: step 1 lists the returns and annexes the open set may take (only the
// first copy of a multi-copy annex), step 2 names the choice; Finish attaches it once, rebuilds
// the forms tree and opens the new form. Going Back and Next again attaches nothing.
#pragma once

#include "document/FormsTree.h"
#include "suite/gui/Kreator.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace document {
class Serializator;
}

namespace wizards {

class DolaczFormularz : public suite::Kreator {
  public:
    // Builds step 1 from the set as it is now.
    explicit DolaczFormularz(document::Serializator& serializator);

    // The attach list: caption and row identifier; never empty.
    const std::vector<std::pair<QString, QString>>& aFormularze() const { return aFormularze_; }
    // The caption chosen on step 1 (the first row until another is chosen).
    void wybierzWiersz(const QString& caption) { wybrany_ = caption; }
    const QString& wybrany() const { return wybrany_; }

    void formularzeDoDodania();
    void WyborFormularza();
    void Koniec();
    // Adds the row's form; the empty text on success, else why not.
    QString dolacz(const QString& id);
    // The opener call for the row; none for an unknown identifier.
    std::optional<document::Akcja> uruchomFormularz(const QString& id) const;

  private:
    document::Serializator& serializator_;
    std::vector<std::pair<QString, QString>> aFormularze_;
    QString wybrany_;
};

// Runs the wizard modally on the open set; `przygotuj` sees it before it is shown.
void DOLACZFORMULARZ(document::Serializator& serializator,
                     const std::function<void(DolaczFormularz&)>& przygotuj = {});

} // namespace wizards
