#include "forms/sections/page/SectionFields.h"
#include "forms/sections/page/Sections.h"

namespace sections {

void FORMULARZPRZYCHODYZWOLNIONE(PageWriter& w, PageCursor& k, const QList<QStringList>& labels,
                                 bool spouseEditable) {
    for (const QStringList& label : labels) {
        const double y = k.y;
        w.box({235, y - 80}, {1430, y});
        for (qsizetype i = 0; i < label.size(); ++i)
            w.text({245, y - 30 - 25 * double(i)}, 1175, 36, label[i]);
        for (int person = 0; person < 2; ++person) {
            const double x = person == 0 ? 1430 : 1680;
            const int position = k.position;
            w.positionBox({x, y - 80}, {250, 80}, k.caption());
            w.field(k, detail::areas(x + 20, y - 75, 210, 50, x + 10, y - 75, 230, 50),
                    {.editable = person == 0 || spouseEditable, .recordPosition = position});
        }
        k.y = y - 80;
    }
}

} // namespace sections
