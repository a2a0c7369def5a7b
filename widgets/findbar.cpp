#include "widgets/findbar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "device/consolelog.h"
#include "widgets/logview.h"
#include "widgets/named.h"

namespace {

// Counting works at most this long between two turns of the event loop.
constexpr int kCountStepMs = 8;

QToolButton* toolButton(QWidget* parent, const char* name, const QString& text,
                        const QString& tip) {
    auto* b = named(new QToolButton(parent), name);
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

}  // namespace

FindBar::FindBar(LogView* view, const ConsoleLog* log, QWidget* parent)
    : QWidget(parent), view_(view), log_(log), search_(log) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(4);
    auto* label = named(new QLabel(tr("Find:"), this), "FindLabel");
    FindEdit = named(new QLineEdit(this), "FindEdit");
    FindEdit->setClearButtonEnabled(true);
    FindEdit->setToolTip(
        tr("Control characters and line ends are found by their symbols, for example "
           "\u240D\u240A for CR LF or \u241E for the field separator."));
    label->setBuddy(FindEdit);
    FindPrevious = toolButton(this, "FindPrevious", QStringLiteral("\u25B2"),
                              tr("Previous match (Shift+Enter, Shift+F3)"));
    FindNext = toolButton(this, "FindNext", QStringLiteral("\u25BC"), tr("Next match (Enter, F3)"));
    FindCase = named(new QCheckBox(tr("Match case"), this), "FindCase");
    FindCount = named(new QLabel(this), "FindCount");
    FindCount->setMinimumWidth(160);
    FindClose = toolButton(this, "FindClose", QStringLiteral("\u2715"), tr("Close (Escape)"));
    row->addWidget(label);
    row->addWidget(FindEdit, 1);
    row->addWidget(FindPrevious);
    row->addWidget(FindNext);
    row->addWidget(FindCase);
    row->addWidget(FindCount);
    row->addWidget(FindClose);
    setFocusProxy(FindEdit);

    counter_.setInterval(0);
    connect(&counter_, &QTimer::timeout, this, &FindBar::countStep);
    connect(FindEdit, &QLineEdit::textChanged, this, &FindBar::needleChanged);
    connect(FindCase, &QCheckBox::toggled, this, &FindBar::needleChanged);
    connect(FindNext, &QToolButton::clicked, this, &FindBar::findNext);
    connect(FindPrevious, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(FindClose, &QToolButton::clicked, this, &FindBar::close);
}

void FindBar::open() {
    const bool wasHidden = isHidden();
    setVisible(true);
    if (wasHidden) {
        // Typing searches from the caret: the newest match first when the view is at the end.
        origin_ = view_->caretPosition();
        view_->setFindMarks(search_.needle(), search_.caseSensitive());
    }
    FindEdit->setFocus(Qt::ShortcutFocusReason);
    FindEdit->selectAll();
}

void FindBar::close() {
    hide();
    counter_.stop();
    view_->setFindMarks({}, true);
    view_->setFocus(Qt::OtherFocusReason);
}

void FindBar::keyPressEvent(QKeyEvent* event) {
    // The line edit lets Enter and Escape through to us.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (event->modifiers() & Qt::ShiftModifier)
                findPrevious();
            else
                findNext();
            return;
        case Qt::Key_Escape:
            close();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void FindBar::needleChanged() {
    search_.setNeedle(findNeedle(FindEdit->text()), FindCase->isChecked());
    view_->setFindMarks(search_.needle(), search_.caseSensitive());
    current_ = -1;
    if (!search_.needle().isEmpty()) {
        qsizetype at = -1;
        if (origin_ >= log_->size())
            at = search_.previous(log_->size());
        else if ((at = search_.next(origin_)) < 0)
            at = search_.next(0);
        if (at >= 0)
            showMatch(at);
        counter_.start();
    } else {
        counter_.stop();
    }
    updateCount();
}

void FindBar::findNext() {
    if (search_.needle().isEmpty())
        return open();
    qsizetype at = search_.next(current_ >= 0 ? current_ + 1 : origin_);
    if (at < 0)
        at = search_.next(0);  // on from the top
    if (at >= 0)
        showMatch(at);
    updateCount();
}

void FindBar::findPrevious() {
    if (search_.needle().isEmpty())
        return open();
    qsizetype at = search_.previous(current_ >= 0 ? current_ : origin_);
    if (at < 0)
        at = search_.previous(log_->size());  // on from the bottom
    if (at >= 0)
        showMatch(at);
    updateCount();
}

void FindBar::showMatch(qsizetype at) {
    current_ = at;
    origin_ = at;
    view_->showRange(at, at + search_.needle().size());
}

void FindBar::logGrew() {
    if (search_.counting() && !counter_.isActive())
        counter_.start();
}

void FindBar::logCleared() {
    search_.restart();
    current_ = -1;
    origin_ = 0;
    updateCount();
}

void FindBar::countStep() {
    if (!search_.countStep(kCountStepMs))
        counter_.stop();
    updateCount();
}

void FindBar::updateCount() {
    if (search_.needle().isEmpty()) {
        FindCount->clear();
        return;
    }
    const qsizetype n = search_.count();
    if (search_.counting()) {
        FindCount->setText(tr("%1 matches so far\u2026").arg(n));
    } else if (n == 0) {
        FindCount->setText(tr("No matches"));
    } else if (const qsizetype k = current_ >= 0 ? search_.ordinal(current_) : 0; k > 0) {
        FindCount->setText(tr("%1 of %2").arg(k).arg(n));
    } else {
        FindCount->setText(n == 1 ? tr("1 match") : tr("%1 matches").arg(n));
    }
}
