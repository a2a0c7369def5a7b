#include "widgets/findbar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <climits>

#include "device/consolelog.h"
#include "widgets/logview.h"
#include "widgets/named.h"

namespace {

// Counting and looking for the match to show work at most this long between two turns of the
// event loop.
constexpr int kCountStepMs = 8;

// A count as tr() takes it to choose a plural form.
int pluralCount(qsizetype n) {
    // A larger count would wrap in the cast, perhaps to a negative number, and pick a wrong plural
    // form.
    return static_cast<int>(std::min<qsizetype>(n, INT_MAX));
}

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
    edit_ = named(new QLineEdit(this), "FindEdit");
    edit_->setClearButtonEnabled(true);
    edit_->setToolTip(
        tr("Control characters and line ends are found by their symbols, for example "
           "\u240D\u240A for CR LF or \u241E for the field separator."));
    label->setBuddy(edit_);
    previousButton_ = toolButton(this, "FindPrevious", QStringLiteral("\u25B2"),
                                 tr("Previous match (Shift+Enter, Shift+F3)"));
    nextButton_ =
        toolButton(this, "FindNext", QStringLiteral("\u25BC"), tr("Next match (Enter, F3)"));
    caseBox_ = named(new QCheckBox(tr("Match case"), this), "FindCase");
    countLabel_ = named(new QLabel(this), "FindCount");
    countLabel_->setMinimumWidth(160);
    closeButton_ = toolButton(this, "FindClose", QStringLiteral("\u2715"), tr("Close (Escape)"));
    // The buttons show symbols; they are read out by what they do.
    previousButton_->setAccessibleName(tr("Previous match"));
    nextButton_->setAccessibleName(tr("Next match"));
    closeButton_->setAccessibleName(tr("Close find bar"));
    row->addWidget(label);
    row->addWidget(edit_, 1);
    row->addWidget(previousButton_);
    row->addWidget(nextButton_);
    row->addWidget(caseBox_);
    row->addWidget(countLabel_);
    row->addWidget(closeButton_);
    setFocusProxy(edit_);

    // A secret shown as dots is not found while it is masked.
    // Nor is a line left out of the view.
    search_.setHidden([view](qsizetype from, qsizetype to) {
        return view->isMasked(from, to) || view->isLeftOut(from, to);
    });
    const auto hiddenChanged = [this] {
        if (!isHidden()) {
            needleChanged();
        } else {
            search_.restart();  // counted again when the bar opens
            seeker_.stop();
            current_ = -1;
        }
    };
    connect(view_, &LogView::secretsShownChanged, this, hiddenChanged);
    connect(view_, &LogView::automaticHiddenChanged, this, hiddenChanged);
    counter_.setInterval(0);
    connect(&counter_, &QTimer::timeout, this, &FindBar::countStep);
    seeker_.setInterval(0);
    seeker_.setSingleShot(true);
    connect(&seeker_, &QTimer::timeout, this, &FindBar::seekStep);
    connect(edit_, &QLineEdit::textChanged, this, &FindBar::needleChanged);
    connect(caseBox_, &QCheckBox::toggled, this, &FindBar::needleChanged);
    connect(nextButton_, &QToolButton::clicked, this, &FindBar::findNext);
    connect(previousButton_, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(closeButton_, &QToolButton::clicked, this, &FindBar::close);
}

void FindBar::open() {
    // Read before the bar is shown, because a bar that is already open keeps its search origin.
    const bool wasHidden = isHidden();
    setVisible(true);
    if (wasHidden) {
        // Typing searches from the caret: the newest match first when the view is at the end.
        origin_ = view_->caretPosition();
        // close() took the marks away but left the needle in search_, so they can be put back
        // here.
        view_->setFindMarks(search_.needle(), search_.caseSensitive());
        if (search_.counting())
            counter_.start();
    }
    edit_->setFocus(Qt::ShortcutFocusReason);
    edit_->selectAll();
}

void FindBar::close() {
    hide();
    counter_.stop();
    seeker_.stop();
    search_.stopSeeking();
    view_->setFindMarks({}, true);
    // Back to the end of the log, following it again.
    view_->followEnd();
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
    search_.setNeedle(findNeedle(edit_->text()), caseBox_->isChecked());
    view_->setFindMarks(search_.needle(), search_.caseSensitive());
    current_ = -1;
    if (!search_.needle().isEmpty()) {
        // From the caret: the newest match first when the view is at the end.
        if (origin_ >= log_->size())
            startSeek(log_->size(), false);
        else
            startSeek(origin_, true);
    } else {
        seeker_.stop();
        counter_.stop();
    }
    updateCount();
}

void FindBar::findNext() {
    if (search_.needle().isEmpty())
        return open();
    startSeek(current_ >= 0 ? current_ + 1 : origin_, true);  // on from the top at the end
    updateCount();
}

void FindBar::findPrevious() {
    if (search_.needle().isEmpty())
        return open();
    startSeek(current_ >= 0 ? current_ : origin_, false);  // on from the bottom at the top
    updateCount();
}

void FindBar::startSeek(qsizetype from, bool forwards) {
    search_.seek(from, forwards);
    seekStep();
}

void FindBar::seekStep() {
    const qsizetype at = search_.seekStep(kCountStepMs);
    if (at == LogSearch::kStillLooking) {
        seeker_.start();  // on after the events that wait
        return;
    }
    seeker_.stop();
    if (at >= 0)
        showMatch(at);
    // One of the two between events at a time: the count follows the match shown.
    if (search_.counting())
        counter_.start();
    updateCount();
}

void FindBar::showMatch(qsizetype at) {
    current_ = at;
    origin_ = at;
    view_->showRange(at, at + search_.needle().size());
}

void FindBar::logGrew() {
    if (search_.counting() && !search_.seeking() && !counter_.isActive())
        counter_.start();
}

void FindBar::logCleared() {
    search_.restart();
    seeker_.stop();
    current_ = -1;
    origin_ = 0;
    updateCount();
}

void FindBar::countStep() {
    if (search_.seeking()) {
        counter_.stop();  // seekStep() starts it again when it is done
        return;
    }
    if (!search_.countStep(kCountStepMs))
        counter_.stop();
    updateCount();
}

void FindBar::updateCount() {
    if (search_.needle().isEmpty()) {
        countLabel_->clear();
        return;
    }
    const qsizetype n = search_.count();
    const qsizetype k = current_ >= 0 ? search_.ordinal(current_) : 0;
    if (search_.counting() && k > 0) {
        //: The match shown (%1) among the matches counted so far (%2); counting goes on.
        countLabel_->setText(tr("%1 of %2\u2026").arg(k).arg(n));
    } else if (search_.counting()) {
        countLabel_->setText(tr("%n matches so far\u2026", nullptr, pluralCount(n)));
    } else if (n == 0) {
        countLabel_->setText(tr("No matches"));
    } else if (k > 0) {
        //: The match shown (%1) among all matches (%2).
        countLabel_->setText(tr("%1 of %2").arg(k).arg(n));
    } else {
        countLabel_->setText(n == 1 ? tr("1 match") : tr("%n matches", nullptr, pluralCount(n)));
    }
}
