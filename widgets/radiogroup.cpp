/*
 * Keeps index_ in step with an exclusive set of radio buttons whose group ids are their positions
 * in the item list. A toggle whose id already equals index_ is ignored, which is how a choice made
 * from code stays silent.
 */
#include "widgets/radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 2, 6, 2);
    column->setSpacing(2);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        group_->addButton(button, i);
        column->addWidget(button);
        buttons_.append(button);
    }
    column->addStretch();
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on || id == index_)
            return;
        index_ = id;
        emit click();
    });
}

void RadioGroup::setItemIndex(int index) {
    // value() gives null for an index outside the list, so -1 and one past the end both clear the
    // choice.
    QRadioButton* chosen = buttons_.value(index);
    index_ = chosen ? index : -1;  // first, so the toggle below is not taken for a click
    if (chosen) {
        chosen->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last checked button by itself.
    group_->setExclusive(false);
    for (QRadioButton* button : buttons_)
        button->setChecked(false);
    group_->setExclusive(true);
}
