// Tools over the console log: the find bar, the timestamp gutter and its export, the hex view,
// and recording everything received to a file. None of them changes the log or Memo > Save.

#include <QAction>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QVBoxLayout>

#include "widgets/dialogs.h"
#include "link/error.h"
#include "app/formprogram.h"
#include "widgets/findbar.h"
#include "widgets/hexview.h"
#include "widgets/logview.h"
#include "widgets/named.h"

namespace {

// Read once in setupConsoleTools and written in MenuTimestampsClick; both must use this same key,
// or the choice is lost at the next start.
const QString kTimestampsKey = QStringLiteral("console/timestamps");

// Each call makes a fresh QSettings that lives until the end of the calling statement; its
// destructor writes out what was changed, so no caller has to sync.
QSettings viewSettings() {
    return QSettings(QStringLiteral("velkortools"), QStringLiteral("velkortools"));
}

// Each line as received, line end included, after the local time its first byte arrived.
QByteArray withTimestamps(const ConsoleLog& log) {
    QByteArray out;
    // The stamp takes 19 characters of date and time, a dot, three digits and two spaces, 25 bytes
    // in all, so 26 a line is enough to build the result without growing it again.
    out.reserve(log.size() + log.lineCount() * 26);
    // No line that gets a stamp has a negative second, so the first one always formats the prefix.
    qint64 second = -1;
    QByteArray prefix;
    for (qsizetype line = 0; line < log.lineCount(); ++line) {
        const qint64 ms = log.lineTime(line);
        if (ms < 0)
            continue;  // the empty line after the last line end
        // Formatting a local date is the slow part, so lines that began within the same second
        // share one prefix: 5000 ms and 5999 ms both give second 5, and 6000 ms formats anew.
        if (ms / 1000 != second) {
            second = ms / 1000;
            prefix = QDateTime::fromMSecsSinceEpoch(second * 1000)
                         .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                         .toLatin1();
        }
        out += prefix;
        out += '.';
        // Padded on the left so that the columns line up: 7 ms becomes "007".
        out += QByteArray::number(ms % 1000).rightJustified(3, '0');
        out += "  ";
        // A line runs up to the start of the next, which keeps its own line end bytes. In
        // "ab\r\ncd" the starts are 0 and 4: the first slice is "ab\r\n", and the last line,
        // having no successor, runs to size() and gives "cd".
        const qsizetype end = line + 1 < log.lineCount() ? log.lineStart(line + 1) : log.size();
        out += QByteArrayView(log.bytes()).sliced(log.lineStart(line), end - log.lineStart(line));
    }
    return out;
}

}  // namespace

void TFormProgram::setupConsoleTools() {
    FindBar1 = named(new FindBar(Memo, &log_, Panel4), "FindBar1");
    FindBar1->hide();
    // The bar goes directly below Memo. With a layout of another kind it stays a child of Panel4
    // without being placed.
    if (auto* area = qobject_cast<QBoxLayout*>(Panel4->layout()))
        area->insertWidget(area->indexOf(Memo) + 1, FindBar1);

    MenuItem6->addSeparator();
    MenuFind = named(MenuItem6->addAction(QStringLiteral("Find\u2026")), "MenuFind");
    MenuFind->setShortcuts(QKeySequence::Find);
    MenuFindNext = named(MenuItem6->addAction(QStringLiteral("Find Next")), "MenuFindNext");
    MenuFindNext->setShortcuts(QKeySequence::FindNext);
    MenuFindPrevious =
        named(MenuItem6->addAction(QStringLiteral("Find Previous")), "MenuFindPrevious");
    MenuFindPrevious->setShortcuts(QKeySequence::FindPrevious);
    MenuItem6->addSeparator();
    MenuTimestamps =
        named(MenuItem6->addAction(QStringLiteral("Show Timestamps")), "MenuTimestamps");
    MenuTimestamps->setCheckable(true);
    MenuTimestamps->setChecked(viewSettings().value(kTimestampsKey, false).toBool());
    // setChecked() does not emit triggered, so restoring the stored choice never reaches
    // MenuTimestampsClick and Memo has to be told here.
    Memo->setTimestampsShown(MenuTimestamps->isChecked());
    MenuSaveTimestamps = named(MenuItem6->addAction(QStringLiteral("Save with Timestamps\u2026")),
                               "MenuSaveTimestamps");
    MenuHexView = named(MenuItem6->addAction(QStringLiteral("Hex View\u2026")), "MenuHexView");
    MenuItem6->addSeparator();
    MenuRecord = named(MenuItem6->addAction(QStringLiteral("Record to File\u2026")), "MenuRecord");
    MenuStopRecording =
        named(MenuItem6->addAction(QStringLiteral("Stop Recording")), "MenuStopRecording");
    MenuStopRecording->setEnabled(false);
    // Memo gets the same action objects, not copies, so the check mark and the handlers are shared
    // with the main menu.
    Memo->setMenuActions({MenuFind, MenuTimestamps, MenuSaveTimestamps, MenuHexView});

    RecordStatus = named(new QLabel(StatusBar1), "RecordStatus");
    RecordStatus->hide();
    StatusBar1->addPermanentWidget(RecordStatus);

    connect(MenuFind, &QAction::triggered, FindBar1, &FindBar::open);
    connect(MenuFindNext, &QAction::triggered, FindBar1, [this] {
        FindBar1->setVisible(true);
        FindBar1->findNext();
    });
    connect(MenuFindPrevious, &QAction::triggered, FindBar1, [this] {
        FindBar1->setVisible(true);
        FindBar1->findPrevious();
    });
    // The outer lambda outlives this function, so it copies the action and the handler. Handlers
    // run through guarded because they can throw, as MenuRecordClick does, and an exception must
    // not travel through Qt's signal delivery.
    const auto wire = [this](QAction* action, void (TFormProgram::*handler)(QObject*)) {
        connect(action, &QAction::triggered, this,
                [this, action, handler] { guarded([&] { (this->*handler)(action); }); });
    };
    wire(MenuTimestamps, &TFormProgram::MenuTimestampsClick);
    wire(MenuSaveTimestamps, &TFormProgram::MenuSaveTimestampsClick);
    wire(MenuHexView, &TFormProgram::MenuHexViewClick);
    wire(MenuRecord, &TFormProgram::MenuRecordClick);
    wire(MenuStopRecording, &TFormProgram::MenuStopRecordingClick);
}

void TFormProgram::MenuTimestampsClick(QObject*) {
    // A checkable action has already toggled when triggered arrives, so isChecked() is the new
    // state.
    Memo->setTimestampsShown(MenuTimestamps->isChecked());
    viewSettings().setValue(kTimestampsKey, MenuTimestamps->isChecked());
}

void TFormProgram::MenuSaveTimestampsClick(QObject*) {
    const QString path = dialogs_->saveFileName(this);
    if (!path.isEmpty())
        saveBytes(path, withTimestamps(log_));
}

void TFormProgram::MenuHexViewClick(QObject*) {
    // The dialog and its view are made together on first use and then kept; logReceived relies on
    // this when it tests HexView1 before using HexDialog.
    if (!HexDialog) {
        HexDialog = named(new QDialog(this), "HexDialog");
        HexView1 = named(new HexView(HexDialog), "HexView1");
        HexView1->setLog(&log_);
        auto* column = new QVBoxLayout(HexDialog);
        column->addWidget(HexView1);
        HexDialog->resize(660, 420);
    }
    if (Memo->hasSelection()) {
        // A selection made backwards has its caret before its anchor, hence min and max. The end
        // is exclusive: anchor 40 and caret 10 give the range 10 to 40, titled "bytes 10 to 39".
        const qsizetype a = Memo->selectionAnchor(), b = Memo->caretPosition();
        HexView1->setRange(std::min(a, b), std::max(a, b));
        HexDialog->setWindowTitle(QStringLiteral("Hex view: bytes %1 to %2 of the log")
                                      .arg(std::min(a, b))
                                      .arg(std::max(a, b) - 1));
    } else {
        // An end of -1 stands for the whole log; it also replaces the range left by an earlier
        // selection.
        HexView1->setRange(0, -1);
        HexDialog->setWindowTitle(QStringLiteral("Hex view: the whole log"));
    }
    HexDialog->show();
    HexDialog->raise();
    HexDialog->activateWindow();
}

void TFormProgram::MenuRecordClick(QObject*) {
    const QString path = dialogs_->saveFileName(this);
    if (path.isEmpty())
        return;
    if (!recorder_.start(path)) {
        // Clears the label and the menu state that an earlier recording may have left. The message
        // below reads recorder_.error() after this has called stop(), so stop() has to keep the
        // error text.
        stopRecording(QString());
        throw VelkorError(
            QStringLiteral("Unable to record to file \"%1\"\n%2").arg(path, recorder_.error()));
    }
    RecordStatus->setText(QStringLiteral("\u25CF Recording to %1").arg(path));
    RecordStatus->setToolTip(path);
    RecordStatus->show();
    MenuStopRecording->setEnabled(true);
}

void TFormProgram::MenuStopRecordingClick(QObject*) {
    stopRecording(QString());
}

// The one way a recording ends, whether by menu, failed start or failed write. An empty `why` ends
// it silently. The recorder and the status are settled before the notice, so anything that runs
// while it is shown finds the recording over.
void TFormProgram::stopRecording(const QString& why) {
    recorder_.stop();
    RecordStatus->hide();
    MenuStopRecording->setEnabled(false);
    if (!why.isEmpty())
        dialogs_->notice(this, why);
}

void TFormProgram::logReceived(const QByteArray& data) {
    if (recorder_.active() && !recorder_.write(data)) {
        // The link and the log go on; only the recording ends.
        stopRecording(QStringLiteral("Recording to \"%1\" stopped: %2\nThe console log in the "
                                     "window is complete and can still be saved with Memo > Save.")
                          .arg(recorder_.path(), recorder_.error()));
    }
    // Neither view is handed the new bytes; both were given a pointer to log_, so log_ must
    // already have grown when this runs.
    FindBar1->logGrew();
    if (HexView1 && HexDialog->isVisible())
        HexView1->logChanged();
}

void TFormProgram::logCleared() {
    FindBar1->logCleared();
    // Unlike growth, an emptied log is reported even while the dialog is hidden, since a range set
    // earlier may now lie past the end.
    if (HexView1)
        HexView1->logChanged();
}
