#include "widgets/checkgroup.h"

#include <QCheckBox>
#include <QGridLayout>

CheckGroup::CheckGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setSpacing(2);
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* box = new QCheckBox(items[i], this);
        // Items are laid out down the columns, as a one-column group reads top to bottom.
        grid->addWidget(box, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : i);
        // clicked() comes only from the user (mouse or keyboard), after the state changed.
        connect(box, &QCheckBox::clicked, this, [this, i] { emit itemClick(i); });
        boxes_.append(box);
    }
}

bool CheckGroup::checked(int index) const {
    QCheckBox* box = boxes_.value(index);
    return box && box->isChecked();
}

void CheckGroup::setChecked(int index, bool on) {
    if (QCheckBox* box = boxes_.value(index))
        box->setChecked(on);
}

QList<bool> CheckGroup::states() const {
    QList<bool> result;
    for (const QCheckBox* box : boxes_)
        result.append(box->isChecked());
    return result;
}
