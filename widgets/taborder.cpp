/*
 * Links controls into one focus chain by walking nested layouts depth first. `after` carries the
 * last linked control into each recursive call and back out, so a nested layout continues the
 * chain where its parent stood. A layout's items are first sorted by position, since grids and
 * forms may list them in another order than the one shown.
 */
#include "widgets/taborder.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QWidget>
#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// The layout's items in the order they are shown.
std::vector<QLayoutItem*> itemsInOrder(QLayout* layout) {
    struct Placed {
        int row;
        int column;
        int index;
        QLayoutItem* item;
    };
    std::vector<Placed> placed;
    for (int i = 0; i < layout->count(); ++i) {
        // Box layouts keep these defaults, so they sort by item number.
        int row = i;
        int column = 0;
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            int rowSpan = 0;
            int columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            QFormLayout::ItemRole role = QFormLayout::LabelRole;
            form->getItemPosition(i, &row, &role);
            column = role == QFormLayout::LabelRole ? 0 : 1;
        }
        placed.push_back({row, column, i, layout->itemAt(i)});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        // Grid items added at (1,0), (0,1), (0,0) come out as (0,0), (0,1), (1,0); the index
        // settles the order of items sharing a cell.
        return std::tie(a.row, a.column, a.index) < std::tie(b.row, b.column, b.index);
    });
    std::vector<QLayoutItem*> items;
    for (const Placed& p : placed)
        items.push_back(p.item);
    return items;
}

}  // namespace

QWidget* chainTabsInLayoutOrder(QLayout* layout, QWidget* after) {
    if (!layout)
        return after;
    for (QLayoutItem* item : itemsInOrder(layout)) {
        if (QLayout* inner = item->layout()) {
            after = chainTabsInLayoutOrder(inner, after);
            continue;
        }
        QWidget* w = item->widget();
        if (!w)
            continue;
        if (w->focusPolicy() & Qt::TabFocus) {
            // The first control has nothing before it to link to and just starts the chain.
            if (after)
                QWidget::setTabOrder(after, w);
            after = w;
        } else if (w->layout()) {
            after = chainTabsInLayoutOrder(w->layout(), after);
        }
    }
    return after;
}
