// The live readout: asking for readings, automatic refresh, and showing a readings block.

#include <QCheckBox>
#include <QDateTime>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <array>
#include <optional>
#include "widgets/dialogs.h"
#include "app/formprogram.h"
#include "protocol/commandline.h"
#include "protocol/readings.h"
#include "trend/samples.h"
#include "widgets/checkgroup.h"

void TFormProgram::odswiezClick(QObject*) {
    if (!ConnectionGuard())
        return;
    send(protocol::commandLine("inpread"));
}

void TFormProgram::AutoRefreshChange(QObject*) {
    const bool on = AutoRefresh->isChecked();
    // Switching off sends nothing, so it needs no link.
    if (on && !ConnectionGuard())
        return;
    if (on)
        TimerAutoRefresh->start();
    else
        TimerAutoRefresh->stop();
    ClearBtn->setEnabled(!on);
}

void TFormProgram::TimerAutoRefreshTimer(QObject*) {
    if (!AutoRefresh->isChecked() || PageControl->currentIndex() != PageControlPanel)
        return;
    // With the link closed a tick asks to connect; ticks that come while that question is still
    // open do not ask again.
    if (tickAsking_)
        return;
    tickAsking_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{tickAsking_};
    odswiez->click();
}

void TFormProgram::decodeReadings(const QList<QByteArray>& fields) {
    TrendSamples->addFields(fields, QDateTime::currentMSecsSinceEpoch());
    QStringList lines;
    lines.reserve(fields.size());
    for (const QByteArray& f : fields)
        lines.append(QString::fromUtf8(f));
    MemoInpRead->setPlainText(lines.join(QLatin1Char('\n')));

    const int available =
        static_cast<int>(std::min<qsizetype>(lines.size(), protocol::kReadingsFieldCount));
    for (int p = 0; p < available; ++p)
        readout_.cells[p] = lines[p];
    if (available < protocol::kReadingsFieldCount) {
        dialogs_->notice(this, QStringLiteral("The readings block from the device is incomplete: "
                                              "it has %1 of %2 fields. Only the first %1 "
                                              "readings were updated.")
                                   .arg(fields.size())
                                   .arg(protocol::kReadingsFieldCount));
    } else {
        std::array<bool, protocol::kOutputCount> on{};
        for (int j = 0; j < protocol::kOutputCount; ++j)
            on[j] = protocol::outputIsOn(fields[protocol::kFirstOutputField + j]);
        readout_.outputs = on;
    }
    // A block that comes alone is shown at once. Blocks that come faster than the screen can show
    // them are shown together at the next frame, the latest value of each cell winning, so a
    // flood of readings does not repaint the window once per block.
    if (!readoutFrame_->isActive())
        showReadout();
}

void TFormProgram::showReadout() {
    bool changed = false;
    for (int p = 0; p < protocol::kReadingsFieldCount; ++p) {
        if (!readout_.cells[p])
            continue;
        const protocol::GridCell cell = protocol::kReadingCells[p];
        StringGrid1->item(cell.row, cell.column)->setText(*readout_.cells[p]);
        readout_.cells[p].reset();
        changed = true;
    }
    if (readout_.outputs) {
        // Setting the marks is not a click: nothing is sent.
        for (int j = 0; j < protocol::kOutputCount; ++j)
            CheckOUT->setChecked(j, (*readout_.outputs)[j]);
        readout_.outputs.reset();
        changed = true;
    }
    if (changed)
        readoutFrame_->start();
}
