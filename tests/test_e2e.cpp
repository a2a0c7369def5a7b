// The real window on the real serial link against the device simulator velkor-sim, run as a child
// process: answers as a device writes them (whole, in small random pieces, or with chatter between
// them) must fill the pages as the user sees them, and what the user does must come back in the
// next answers.
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "protocol/settings.h"
#include "support/blocks.h"
#include "support/fixture.h"
#include "support/simprocess.h"
#include "widgets/checkgroup.h"
#include "widgets/listbox.h"

namespace {
// Decoded readings reach the grid and the marks within a frame of the window.
constexpr int kFrameMs = 500;

const char RS = 0x1e;

// velkor-sim's factory state, as it reports it.
const QStringList kFactoryNumbers = {"+15550100001", "+15550100002", " ", " ", ""};
const QString kFactoryApn = QStringLiteral("internet");
const QString kFactoryUrl = QStringLiteral("http://example.com/velkor?id=1");
const QString kFactoryTime = QStringLiteral("3");
const QByteArray kFactoryName = "Velkor";
const QList<QByteArray> kFactoryInputs = {"1", "1", "0", "1"};

// Patience for one answer; pieces of 1..7 bytes 1..3 ms apart take a few hundred ms per block.
constexpr int kAnswerMs = 5000;

// The grid cell (row, column) of each field of the readings block.
QPoint readingCell(int field) {
    if (field < 12)
        return {field + 1, 1};  // converter values and converted values
    if (field < 20)
        return {field - 11, 3};  // DS1..DS8
    if (field < 24)
        return {field - 19, 5};  // INP1D..INP4D
    return {field - 18, 5};      // OUT0..OUT4
}

// The fields of the last complete block of one kind in `log`, as the device sent them.
QList<QByteArray> lastBlock(const QByteArray& log, char start, char end) {
    const qsizetype stop = log.lastIndexOf(QByteArray(4, end) + "\r\n");
    if (stop < 0)
        return {};
    const qsizetype from = log.lastIndexOf(start, stop);
    if (from < 0)
        return {};
    return log.mid(from + 1, stop - from - 1).split(RS);
}

// How many blocks of one kind the device has sent in full.
int blocksIn(const QByteArray& log, char end) {
    return static_cast<int>(log.count(QByteArray(4, end) + "\r\n"));
}

// A mouse click on the box of a check-group item, as the user toggles it.
void clickBox(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

// One simulator and one window talking to it. The window goes first on the way out, so the port
// and its lock file are released before the simulator is ended.
class Rig {
  public:
    ScriptedDialogs dialogs;
    std::unique_ptr<AppWindow> window;
    QTemporaryDir dir;  // the simulator's link and trace
    Sim sim;
    QString path;     // the simulator's serial end
    QString failure;  // why start() failed

    // Blocks decoded by the window, counted on the hidden lists the decoders refill.
    int settingsDecoded = 0;
    int readingsDecoded = 0;
    int numbersDecoded = 0;

    ~Rig() { window.reset(); }

    bool start(const QStringList& args) {
        if (!sim.start(dir.path(), QStringLiteral("sim"), args)) {
            failure = QStringLiteral("velkor-sim did not start: ") + sim.failure;
            return false;
        }
        path = sim.path;

        window = std::make_unique<AppWindow>(&dialogs);
        AppWindow& w = *window;
        QObject::connect(control<QListWidget>(w, "ListBoxSettings")->model(),
                         &QAbstractItemModel::rowsInserted, [this] { ++settingsDecoded; });
        QObject::connect(&w.session(), &DeviceSession::readingsReceived,
                         [this] { ++readingsDecoded; });
        QObject::connect(control<ListBox>(w, "ListBoxNumRead1")->model(),
                         &QAbstractItemModel::rowsInserted, [this] { ++numbersDecoded; });
        control<PortComboBox>(w, "ComBox")->setEditText(path);
        w.show();
        w.activateWindow();  // keys go to QApplication::focusWidget(), as in a user's window
        return QTest::qWaitForWindowActive(&w);
    }

    AppWindow& w() { return *window; }
    const QByteArray& log() const { return window->log().bytes(); }

    bool connect() {
        control<QPushButton>(*window, "OpenComBtn")->click();
        return window->session().link().isOpen();
    }

    // Brings `page` to the front from the Console page, which asks the device nothing.
    void enter(const char* page) {
        selectPage(*window, "Console");
        selectPage(*window, page);
    }

    // Waits until `counter` has grown past `before`.
    bool decodedAfter(const int& counter, int before) {
        return waitFor([&] { return counter > before; }, kAnswerMs);
    }

    // No box the script did not expect, and no decoding trouble reported.
    QString trouble() const {
        QStringList out;
        if (dialogs.unexpected > 0)
            out.append(QStringLiteral("%1 unexpected boxes").arg(dialogs.unexpected));
        for (const ScriptedDialogs::Shown& s : dialogs.shown)
            if (s.kind == QLatin1String("notice") || s.kind == QLatin1String("error"))
                out.append(s.kind + QStringLiteral(": ") + s.text);
        return out.join(QStringLiteral("; "));
    }

    // The grid and the output marks against the last readings block of the log.
    QString gridMismatch() const {
        const QList<QByteArray> fields = lastBlock(log(), '!', '@');
        if (fields.size() != protocol::kReadingsFieldCount)
            return QStringLiteral("the log holds no whole readings block");
        for (int p = 0; p < protocol::kReadingsFieldCount; ++p) {
            const QPoint cell = readingCell(p);
            const QString shown =
                control<QTableWidget>(*window, "StringGrid1")->item(cell.x(), cell.y())->text();
            if (shown != QString::fromUtf8(fields[p]))
                return QStringLiteral("field %1: grid shows \"%2\", device sent \"%3\"")
                    .arg(p)
                    .arg(shown, QString::fromUtf8(fields[p]));
        }
        for (int j = 0; j < 5; ++j)
            if (control<CheckGroup>(*window, "CheckOUT")->checked(j) !=
                (fields[protocol::kFirstOutputField + j] == "1"))
                return QStringLiteral("OUT%1 mark disagrees with \"%2\"")
                    .arg(j)
                    .arg(QString::fromUtf8(fields[protocol::kFirstOutputField + j]));
        return {};
    }

    // The settings against the last settings block of the log.
    QString settingsMismatch() const {
        const QList<QByteArray> fields = lastBlock(log(), '*', '#');
        if (fields.size() != protocol::kSettingsFieldCount)
            return QStringLiteral("the log holds no whole settings block");
        for (int p = 0; p < protocol::kSettingsFieldCount; ++p) {
            const protocol::SettingsField& f = protocol::kSettingsFields[p];
            const QByteArray& stored = window->settings().*f.member;
            if (stored != fields[p])
                return QStringLiteral("%1 holds \"%2\", device sent \"%3\"")
                    .arg(QLatin1String(f.name), QString::fromUtf8(stored),
                         QString::fromUtf8(fields[p]));
        }
        return {};
    }
};

// How the simulator writes its answers.
void simulatorModes() {
    QTest::addColumn<QStringList>("mode");
    QTest::newRow("whole answers") << QStringList{};
    QTest::newRow("pieces of 1..7 bytes")
        << QStringList{QStringLiteral("--chunk"), QStringLiteral("1:7"), QStringLiteral("--seed"),
                       QStringLiteral("7")};
    QTest::newRow("chatter between answers")
        << QStringList{QStringLiteral("--noise"), QStringLiteral("--seed"), QStringLiteral("11")};
}

}  // namespace

class EndToEndTest : public QObject {
    Q_OBJECT
  private slots:
    void pagesFillFromTheDevice_data() { simulatorModes(); }
    void pagesFillFromTheDevice() {
        QFETCH(QStringList, mode);
        Rig rig;
        QVERIFY2(rig.start(mode), qPrintable(rig.failure));
        AppWindow& w = rig.w();

        // Control Panel, entered with the link closed: one question, Yes, and both reads go out.
        for (int j = 0; j < 5; ++j)
            control<CheckGroup>(w, "CheckOUT")->setChecked(j, true);
        rig.dialogs.answers.enqueue(true);
        selectPage(w, "ControlPanel");
        QCOMPARE(rig.dialogs.kinds(), QStringList{QStringLiteral("question")});
        QVERIFY(w.session().link().isOpen());
        QCOMPARE(control<QLabel>(w, "Status")->text(), QStringLiteral("Status: connected"));
        QVERIFY(rig.decodedAfter(rig.readingsDecoded, 0));
        QVERIFY2(waitFor([&] { return rig.gridMismatch().isEmpty(); }, kFrameMs),
                 qPrintable(rig.gridMismatch()));
        QVERIFY(waitFor(
            [&] { return control<CheckGroup>(w, "CheckOUT")->states() == QList<bool>(5, false); },
            kFrameMs));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(control<QTableWidget>(w, "StringGrid1")->item(1 + i, 5)->text(),
                     QString::fromUtf8(kFactoryInputs[i]));
        QVERIFY(rig.decodedAfter(rig.settingsDecoded, 0));

        // Each page that reads the settings refills the settings and the five edits.
        QLineEdit* const edits[] = {control<QLineEdit>(w, "EdAPN"), control<QLineEdit>(w, "EdUser"),
                                    control<QLineEdit>(w, "EdPWD"), control<QLineEdit>(w, "EdURL"),
                                    control<QLineEdit>(w, "EdTime1")};
        for (const char* page : {"EventsConfig", "Setting", "GsmConfiguration"}) {
            for (QLineEdit* e : edits)
                e->setText(QStringLiteral("stale"));
            w.settings().NAME = "stale";
            const int before = rig.settingsDecoded;
            rig.enter(page);
            QVERIFY2(rig.decodedAfter(rig.settingsDecoded, before), page);
            QCOMPARE(rig.settingsMismatch(), QString());
            QCOMPARE(w.settings().NAME, kFactoryName);
            QCOMPARE(control<QListWidget>(w, "ListBoxSettings")->count(),
                     protocol::kSettingsFieldCount);
            QCOMPARE(control<QLineEdit>(w, "EdAPN")->text(), kFactoryApn);
            QCOMPARE(control<QLineEdit>(w, "EdUser")->text(), QString());
            QCOMPARE(control<QLineEdit>(w, "EdPWD")->text(), QString());
            QCOMPARE(control<QLineEdit>(w, "EdURL")->text(), kFactoryUrl);
            QCOMPARE(control<QLineEdit>(w, "EdTime1")->text(), kFactoryTime);
        }

        // Number Settings: the device's slots, empty ones as the list shows them.
        control<ListBox>(w, "ListBoxNumRead1")->clear();
        rig.enter("NumbersSettings");
        QVERIFY(rig.decodedAfter(rig.numbersDecoded, 0));
        QCOMPARE(items(control<ListBox>(w, "ListBoxNumRead1")), kFactoryNumbers);

        QCOMPARE(rig.dialogs.count(QStringLiteral("question")), 1);
        QCOMPARE(rig.trouble(), QString());
    }

    void outputsSwitchedAndConfirmed_data() { simulatorModes(); }
    void outputsSwitchedAndConfirmed() {
        QFETCH(QStringList, mode);
        Rig rig;
        QVERIFY2(rig.start(mode), qPrintable(rig.failure));
        AppWindow& w = rig.w();
        CheckGroup* outputs = control<CheckGroup>(w, "CheckOUT");
        QTableWidget* grid = control<QTableWidget>(w, "StringGrid1");
        QVERIFY(rig.connect());
        rig.enter("ControlPanel");
        QVERIFY(rig.decodedAfter(rig.readingsDecoded, 0));
        QVERIFY(waitFor([&] { return outputs->states() == QList<bool>(5, false); }, kFrameMs));

        // Each click switches one more output on; the readout that follows shows it.
        QList<bool> expected(5, false);
        for (int i = 0; i < 5; ++i) {
            clickBox(outputs->item(i));
            QVERIFY(outputs->checked(i));
            QVERIFY2(waitFor([&] { return grid->item(6 + i, 5)->text() == "1"; }, kAnswerMs),
                     qPrintable(QStringLiteral("OUT%1 not reported on").arg(i)));
            expected[i] = true;
            QVERIFY(waitFor([&] { return outputs->states() == expected; }, kFrameMs));
            QVERIFY2(waitFor([&] { return rig.gridMismatch().isEmpty(); }, kFrameMs),
                     qPrintable(rig.gridMismatch()));
        }

        // The marks follow the device, not the last click: cleared from code, a refresh sets them.
        for (int i = 0; i < 5; ++i)
            outputs->setChecked(i, false);
        const int before = rig.readingsDecoded;
        control<QPushButton>(w, "odswiez")->click();
        QVERIFY(rig.decodedAfter(rig.readingsDecoded, before));
        QVERIFY(waitFor([&] { return outputs->states() == QList<bool>(5, true); }, kFrameMs));

        // And off again, in another order.
        for (int i : {3, 0, 4, 1, 2}) {
            clickBox(outputs->item(i));
            QVERIFY(!outputs->checked(i));
            QVERIFY2(waitFor([&] { return grid->item(6 + i, 5)->text() == "0"; }, kAnswerMs),
                     qPrintable(QStringLiteral("OUT%1 not reported off").arg(i)));
            expected[i] = false;
            QVERIFY(waitFor([&] { return outputs->states() == expected; }, kFrameMs));
        }
        QCOMPARE(rig.trouble(), QString());
    }

    void renamedDeviceOfferedInTheNameBox_data() { simulatorModes(); }
    void renamedDeviceOfferedInTheNameBox() {
        QFETCH(QStringList, mode);
        Rig rig;
        QVERIFY2(rig.start(mode), qPrintable(rig.failure));
        AppWindow& w = rig.w();
        QVERIFY(rig.connect());
        rig.enter("Setting");
        QVERIFY(rig.decodedAfter(rig.settingsDecoded, 0));

        const QString newName = QStringLiteral("Garaż nr 2");
        rig.dialogs.inputs.enqueue(newName);
        control<QPushButton>(w, "ZmienNazwe")->click();
        QCOMPARE(rig.dialogs.count(QStringLiteral("input")), 1);
        QCOMPARE(rig.dialogs.last(QStringLiteral("input"))->initial,
                 QString::fromUtf8(kFactoryName));

        // The next settings read brings the new name back, and the box offers it.
        rig.enter("Setting");
        QVERIFY2(waitFor([&] { return w.settings().NAME == newName.toUtf8(); }, kAnswerMs),
                 w.settings().NAME.constData());
        QCOMPARE(rig.settingsMismatch(), QString());
        rig.dialogs.inputs.enqueue(std::nullopt);
        control<QPushButton>(w, "ZmienNazwe")->click();
        QCOMPARE(rig.dialogs.count(QStringLiteral("input")), 2);
        QCOMPARE(rig.dialogs.last(QStringLiteral("input"))->initial, newName);
        QCOMPARE(rig.trouble(), QString());
    }

    void savedNumberInTheRefreshedList_data() { simulatorModes(); }
    void savedNumberInTheRefreshedList() {
        QFETCH(QStringList, mode);
        Rig rig;
        QVERIFY2(rig.start(mode), qPrintable(rig.failure));
        AppWindow& w = rig.w();
        QVERIFY(rig.connect());
        rig.enter("NumbersSettings");
        QVERIFY(rig.decodedAfter(rig.numbersDecoded, 0));
        QCOMPARE(items(control<ListBox>(w, "ListBoxNumRead1")), kFactoryNumbers);

        // Slot 3 is empty; the user fills it.
        clickRow(control<ListBox>(w, "ListBoxNumRead1"), 2);
        QCOMPARE(selectedRow(control<ListBox>(w, "ListBoxNumRead1")), 2);
        control<QPushButton>(w, "EdytujNumer")->click();
        control<QLineEdit>(w, "Edit1")->clear();
        const QString number = QStringLiteral("+48 600 700 800");
        QTest::mouseClick(control<QLineEdit>(w, "Edit1"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(w, "Edit1"));
        QTest::keyClicks(QApplication::focusWidget(), number);
        const int before = rig.numbersDecoded;
        control<QPushButton>(w, "ZapiszNumer")->click();
        QVERIFY(rig.decodedAfter(rig.numbersDecoded, before));
        QStringList expected = kFactoryNumbers;
        expected[2] = number;
        QCOMPARE(items(control<ListBox>(w, "ListBoxNumRead1")), expected);
        QCOMPARE(rig.trouble(), QString());
    }

    void loginWithTheCode_data() { simulatorModes(); }
    void loginWithTheCode() {
        QFETCH(QStringList, mode);
        Rig rig;
        QVERIFY2(rig.start(mode + QStringList{QStringLiteral("--code"), QStringLiteral("1234")}),
                 qPrintable(rig.failure));
        AppWindow& w = rig.w();

        // The device asks as soon as the port opens; the box comes up without a click.
        rig.dialogs.inputs.enqueue(QStringLiteral("1234"));
        QVERIFY(rig.connect());
        QVERIFY2(waitFor([&] { return rig.log().contains("LOGIN OK\r\n"); }, kAnswerMs),
                 rig.log().constData());
        QCOMPARE(rig.dialogs.kinds(), QStringList{QStringLiteral("input")});
        const ScriptedDialogs::Shown* box = rig.dialogs.last(QStringLiteral("input"));
        QCOMPARE(box->title, QStringLiteral("Login"));
        QVERIFY(box->masked);

        // Logged in, the device answers commands.
        rig.enter("GsmConfiguration");
        QVERIFY(rig.decodedAfter(rig.settingsDecoded, 0));
        QCOMPARE(rig.settingsMismatch(), QString());
        QCOMPARE(w.settings().CODE, QByteArray("1234"));
        QCOMPARE(control<QLineEdit>(w, "EdAPN")->text(), kFactoryApn);
        QCOMPARE(rig.dialogs.count(QStringLiteral("input")), 1);
        QCOMPARE(rig.trouble(), QString());
    }

    // Requests sent back to back: every answer must be decoded, also when the next one follows
    // it in the same read.
    void backToBackReadsAllDecoded_data() { simulatorModes(); }
    void backToBackReadsAllDecoded() {
        QFETCH(QStringList, mode);
        constexpr int N = 30;
        Rig rig;
        QVERIFY2(rig.start(mode), qPrintable(rig.failure));
        AppWindow& w = rig.w();
        QVERIFY(rig.connect());

        // Each entry of the Control Panel sends "setread" and "inpread" at once.
        for (int i = 0; i < N; ++i)
            rig.enter("ControlPanel");
        const bool answered = waitFor(
            [&] { return blocksIn(rig.log(), '#') >= N && blocksIn(rig.log(), '@') >= N; }, 30000);
        const int settingsSent = blocksIn(rig.log(), '#');
        const int readingsSent = blocksIn(rig.log(), '@');
        qInfo("%s: settings blocks decoded %d of %d, readings blocks decoded %d of %d",
              QTest::currentDataTag(), rig.settingsDecoded, settingsSent, rig.readingsDecoded,
              readingsSent);
        QVERIFY2(answered, qPrintable(QStringLiteral("the device answered %1 + %2 of %3 + %3")
                                          .arg(settingsSent)
                                          .arg(readingsSent)
                                          .arg(N)));
        QCOMPARE(settingsSent, N);
        QCOMPARE(readingsSent, N);
        QCOMPARE(rig.settingsDecoded, N);
        QCOMPARE(rig.readingsDecoded, N);
        QCOMPARE(rig.settingsMismatch(), QString());
        QVERIFY2(waitFor([&] { return rig.gridMismatch().isEmpty(); }, kFrameMs),
                 qPrintable(rig.gridMismatch()));
        QCOMPARE(control<QLineEdit>(w, "EdURL")->text(), kFactoryUrl);
        QCOMPARE(rig.trouble(), QString());
    }

    void vanishingDeviceClosesTheLink() {
        Rig rig;
        QVERIFY2(rig.start({QStringLiteral("--vanish-after"), QStringLiteral("2")}),
                 qPrintable(rig.failure));
        AppWindow& w = rig.w();
        QVERIFY(rig.connect());
        QCOMPARE(control<QLabel>(w, "Status")->text(), QStringLiteral("Status: connected"));
        // QSerialPort's lock file: LCK.. and the path below /dev/, its slashes as underscores.
        const QString lock =
            QStringLiteral("/run/lock/LCK..") + QString(rig.path).mid(5).replace('/', '_');
        QVERIFY2(QFile::exists(lock), qPrintable(lock));

        QVERIFY(waitFor([&] { return !w.session().link().isOpen(); }, 8000));
        QCOMPARE(control<QLabel>(w, "Status")->text(), QStringLiteral("Status: disconnected"));
        QVERIFY(readsAs(control<QLabel>(w, "Status")->palette().color(QPalette::WindowText),
                        QColor(Qt::red), w.palette().color(QPalette::Window)));
        // Told in the window's status bar, not by a box of its own.
        QCOMPARE(rig.dialogs.count(QStringLiteral("notice")), 0);
        QVERIFY2(control<QStatusBar>(w, "StatusBar1")->currentMessage().contains(rig.path),
                 qPrintable(control<QStatusBar>(w, "StatusBar1")->currentMessage()));
        QVERIFY(!QFile::exists(lock));
        QVERIFY(waitFor([&] { return rig.sim.process.state() == QProcess::NotRunning; }));

        // Closed for good: the next request asks to connect again.
        rig.dialogs.answers.enqueue(false);
        rig.enter("Setting");
        QCOMPARE(rig.dialogs.count(QStringLiteral("question")), 1);
        QVERIFY(!w.session().link().isOpen());
    }
};

QTEST_MAIN(EndToEndTest)
#include "test_e2e.moc"
