/*
 * Serves a dbf table as a Zbior. The constructor walks the table once and stores each visited
 * record number, so browser record n reads table record rekordy_[n-1]; every read repositions the
 * table's cursor. otworzZbiorDbf turns a table name into a file path and opens it.
 */
#include "suite/gui/ZbiorDbf.h"

#include "suite/Decimal.h"
#include "suite/dbf/Table.h"

namespace suite {

namespace {

class ZbiorZTabeli : public Zbior {
  public:
    explicit ZbiorZTabeli(dbf::Table t) : t_(std::move(t)) {
        for (bool ok = t_.goTop(); ok && !t_.eof(); ok = t_.skip())
            rekordy_.push_back(t_.recNo());
    }
    int iloscRekordow() const override { return int(rekordy_.size()); }
    QVariant pole(int rekord, const QString& nazwa) const override {
        // Record 0, a record past the count, or a failed move gives an empty value.
        if (rekord < 1 || rekord > iloscRekordow() || !t_.goTo(rekordy_[size_t(rekord - 1)])) return {};
        const QVariant v = t_.value(nazwa);
        // Cells are padded with blanks; numbers are shown as their digits.
        if (v.typeId() == QMetaType::QString) return v.toString().trimmed();
        if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toShortText();
        return v;
    }

  private:
    mutable dbf::Table t_; // the cursor moves on every read
    std::vector<int> rekordy_;
};

} // namespace

std::shared_ptr<Zbior> otworzZbiorDbf(const QString& katalog, const QString& nazwa) {
    QString sciezka = nazwa;
    sciezka.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A name like SLOWNIKI\URZEDY becomes SLOWNIKI/URZEDY.dbf, then is looked up under katalog
    // ignoring case.
    if (!sciezka.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive)) sciezka += QLatin1String(".dbf");
    const std::optional<QString> plik = dbf::findNoCase(katalog, sciezka);
    // A missing file or one that cannot be opened gives null.
    if (!plik) return nullptr;
    std::optional<dbf::Table> t = dbf::Table::open(*plik);
    if (!t) return nullptr;
    return std::make_shared<ZbiorZTabeli>(std::move(*t));
}

} // namespace suite
