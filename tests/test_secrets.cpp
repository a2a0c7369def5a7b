// The code, the PIN and the GPRS password in the console, against the real device simulator:
// what the device says back about them shows as dots in the log, its copy, its find, its text for
// a screen reader and its hex view until Show Secrets; a line that carries one is not kept for
// recall; a saved log, transcript or recording is a file only its owner can read.
#include <sys/stat.h>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "device/transcript.h"
#include "support/fixture.h"
#include "support/simprocess.h"
#include "widgets/commandline.h"
#include "widgets/findbar.h"
#include "widgets/hexview.h"
#include "widgets/logview.h"

namespace {

QString dots(qsizetype n) {
    return QString(n, QChar(0x2022));
}

// The window connected to a simulator started with `args`.
struct SimWindow {
    QTemporaryDir dir;
    Sim sim;
    WindowFixture f;
    LogView* view = nullptr;

    bool start(const QStringList& args = {}) {
        if (!sim.start(dir.path(), QStringLiteral("dev"), args)) {
            qWarning("%s", qPrintable(sim.failure));
            return false;
        }
        view = control<LogView>(f.w(), "Memo");
        control<PortComboBox>(f.w(), "ComBox")->setEditText(sim.link);
        return f.connect();
    }
    // Types `line` into the command line and presses Enter; returns once the device has
    // answered it and every read the window sent after it: each write is answered by a whole
    // line or a whole block, with one line end.
    bool type(const QString& line) {
        auto* box = control<QComboBox>(f.w(), "ComboBox");
        box->setFocus();
        box->setEditText(line);
        QTest::keyClick(box, Qt::Key_Return);
        const Transcript& transcript = f.w().session().transcript();
        return waitFor([&] {
            qsizetype sent = 0;
            for (qsizetype i = 0; i < transcript.count(); ++i)
                sent += transcript.entry(i).kind == Transcript::Kind::Sent ? 1 : 0;
            const QByteArray& log = f.w().log().bytes();
            return log.count("\r\n") >= sent && log.endsWith("\r\n");
        });
    }
    void showSecrets(bool shown) {
        auto* action = control<QAction>(f.w(), "ShowSecrets");
        if (action->isChecked() != shown)
            action->trigger();
    }
    // How many times Find finds `text` in the log.
    int found(const QString& text) {
        auto* bar = control<FindBar>(f.w(), "FindBar1");
        bar->open();
        control<QLineEdit>(bar, "FindEdit")->setText(text);
        waitFor([&] { return !bar->search().counting(); });
        const int count = int(bar->search().count());
        bar->close();
        return count;
    }
    // The whole log as Copy puts it on the clipboard.
    QString copied() {
        view->selectAll();
        view->copy();
        const QString text = QGuiApplication::clipboard()->text();
        view->followEnd();  // no selection left behind
        return text;
    }
    // The log's text as a screen reader is given it.
    QString spoken() {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
        QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
        return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text)");
    }
    // Hex View of the whole log: the printable columns of its rows, and their hex columns
    // without spaces, each run together.
    std::pair<QString, QString> hex() {
        control<QAction>(f.w(), "MenuHexView")->trigger();
        HexView* view = control<HexView>(f.w(), "HexView1");
        QString printable, digits;
        for (qsizetype r = 0; r < view->rowCount(); ++r) {
            const QString row = view->rowText(r);
            printable += row.mid(60);
            digits += row.mid(10, 49).remove(QLatin1Char(' '));
        }
        control<QDialog>(f.w(), "HexDialog")->close();
        return {printable, digits};
    }
};

}  // namespace

class SecretsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ::umask(022); }

    // Each row types its lines into the console of a device whose code is 2468 and PIN 4321;
    // the device confirms or answers each, and a change is followed by the settings read, which
    // shows the code and the PIN. Every secret the device's lines carry then shows as dots
    // wherever the log is shown, until Show Secrets shows it.
    void deviceLinesMasked_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("secrets");  // each in the device's lines
        QTest::addColumn<QStringList>("history");  // what the command line keeps for recall
        const QString gprs = QStringLiteral("gprsapn=\"iot.example\",\"tank\",\"s3cret\"");
        QTest::newRow("PIN confirmed")
            << QStringList{"pin=9753"} << QStringList{"9753", "2468"} << QStringList{};
        QTest::newRow("code confirmed")
            << QStringList{"code=8642"} << QStringList{"8642", "4321"} << QStringList{};
        QTest::newRow("GPRS access confirmed")
            << QStringList{gprs} << QStringList{"s3cret", "2468", "4321"} << QStringList{};
        QTest::newRow("code asked")
            << QStringList{"code?"} << QStringList{"2468"} << QStringList{"code?"};
        QTest::newRow("PIN asked in capitals")
            << QStringList{"PIN?"} << QStringList{"4321"} << QStringList{"PIN?"};
        QTest::newRow("GPRS access asked and started")
            << QStringList{gprs, "gprsapn?", "gprsstart"} << QStringList{"s3cret", "2468", "4321"}
            << QStringList{"gprsapn?", "gprsstart"};
        QTest::newRow("keyword in capitals")
            << QStringList{"PIN=5679"} << QStringList{"5679", "2468"} << QStringList{};
        QTest::newRow("a space before the keyword")
            << QStringList{" code=1357"} << QStringList{"1357", "4321"} << QStringList{};
        QTest::newRow("spaces around the keyword")
            << QStringList{"Pin =8642"} << QStringList{"8642", "2468"} << QStringList{};
        QTest::newRow("settings block")
            << QStringList{"setread"} << QStringList{"2468", "4321"} << QStringList{"setread"};
    }
    void deviceLinesMasked() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, secrets);
        QFETCH(QStringList, history);
        SimWindow s;
        QVERIFY(s.start());
        // The device's code and PIN of this test, in place of its own: the settings read after
        // each change shows them, and they are found nowhere else.
        QVERIFY(s.type(QStringLiteral("code=2468")));
        QVERIFY(s.type(QStringLiteral("pin=4321")));
        control<QAction>(s.f.w(), "MenuItem7")->trigger();  // Memo > Clear
        QCOMPARE(s.f.w().log().size(), 0);
        for (const QString& line : typed)
            QVERIFY2(s.type(line), qPrintable(line));
        QVERIFY2(!s.f.w().log().bytes().contains("ERROR"), s.f.w().log().bytes().constData());

        // Shown, every secret is there: in the device's lines, not only in the commands.
        s.showSecrets(true);
        const QString shown = s.view->shownText();
        for (const QString& secret : secrets) {
            QVERIFY2(s.found(secret) > 0, qPrintable(secret));
            QVERIFY(s.copied().contains(secret));
            QVERIFY(s.spoken().contains(secret));
            const auto [printable, digits] = s.hex();
            QVERIFY(printable.contains(secret));
            QVERIFY(digits.contains(QString::fromLatin1(secret.toLatin1().toHex().toUpper())));
        }

        // Masked, each shows as one dot a character, everywhere and nowhere else.
        s.showSecrets(false);
        QString expected = shown;
        for (const QString& secret : secrets + QStringList{"2468", "4321"})
            expected.replace(secret, dots(secret.size()));
        QCOMPARE(s.view->shownText(), expected);
        for (const QString& secret : secrets) {
            QCOMPARE(s.found(secret), 0);
            QVERIFY2(!s.copied().contains(secret), qPrintable(s.copied()));
            QVERIFY2(!s.spoken().contains(secret), qPrintable(s.spoken()));
            const auto [printable, digits] = s.hex();
            QVERIFY2(!printable.contains(secret), qPrintable(printable));
            QVERIFY(!digits.contains(QString::fromLatin1(secret.toLatin1().toHex().toUpper())));
            QVERIFY(printable.contains(dots(secret.size())));
        }

        // Up and the drop-down offer only the lines without a secret.
        auto* box = control<CommandLine>(s.f.w(), "ComboBox");
        QCOMPARE(box->history(), history);
        QStringList listed;
        for (int i = 0; i < box->count(); ++i)
            listed.append(box->itemText(i));
        QCOMPARE(listed, history);
        box->setFocus();
        for (qsizetype i = 0; i <= typed.size(); ++i) {
            QTest::keyClick(box, Qt::Key_Up);
            for (const QString& secret : secrets)
                QVERIFY2(!box->currentText().contains(secret), qPrintable(box->currentText()));
        }
        QCOMPARE(s.f.dialogs.unexpected, 0);
    }

    // The answer to the login prompt typed into the console is masked as the login box's is,
    // and not kept for recall.
    void loginAnsweredInTheConsole() {
        SimWindow s;
        s.f.dialogs.inputs.enqueue(std::nullopt);  // the login box the prompt opens: Cancel
        QVERIFY(s.start({"--code", "5555"}));
        QVERIFY(waitFor([&] { return s.f.w().log().bytes().endsWith("----"); }));
        QVERIFY(waitFor([&] { return s.f.dialogs.inputs.isEmpty(); }));
        QVERIFY(s.type(QStringLiteral("5555")));
        QVERIFY(s.type(QStringLiteral("outs")));
        QVERIFY2(s.f.w().log().bytes().contains("LOGIN OK"), s.f.w().log().bytes().constData());
        const QString shown = s.view->shownText();
        // Written in the middle of the line the prompt began, the answer shows after it.
        QVERIFY2(shown.contains("\n----LOGIN OK\n> " + dots(4) + "\n> outs\n"), qPrintable(shown));
        QVERIFY(!shown.contains(QStringLiteral("5555")));
        QCOMPARE(control<CommandLine>(s.f.w(), "ComboBox")->history(), QStringList{"outs"});
    }

    // Every way of writing the log to a file makes a file only its owner can read, also over a
    // file others could read, and says so; the bytes are those of the log, secrets as they were.
    void savedFilesOwnerOnly_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("existing");  // over a file of mode 0644 holding "old\n"
        for (const char* action : {"MenuItem8", "MenuSaveTimestamps", "SaveTranscript"}) {
            QTest::addRow("%s, new file", action) << action << false;
            QTest::addRow("%s, over a readable file", action) << action << true;
        }
        QTest::newRow("MenuRecord, new file") << "MenuRecord" << false;
        QTest::newRow("MenuRecord, onto a readable file") << "MenuRecord" << true;
    }
    void savedFilesOwnerOnly() {
        QFETCH(QString, action);
        QFETCH(bool, existing);
        SimWindow s;
        s.f.dialogs.inputs.enqueue(QStringLiteral("5555"));  // the login box the prompt opens
        QVERIFY(s.start({"--code", "5555"}));
        QVERIFY(waitFor([&] { return s.f.w().log().bytes().endsWith("LOGIN OK\r\n"); }));
        const QString path = s.dir.filePath(QStringLiteral("out.log"));
        if (existing) {
            QVERIFY(writeFile(path, "old\n"));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        }
        s.f.dialogs.fileNames.enqueue(path);
        const qsizetype recordedFrom = s.f.w().log().size();
        const bool recording = action == QLatin1String("MenuRecord");
        if (recording)
            control<QAction>(s.f.w(), "MenuRecord")->trigger();
        QVERIFY(s.type(QStringLiteral("pin=4321")));
        if (!recording)
            control<QAction>(s.f.w(), qPrintable(action))->trigger();

        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
        const QString said = recording
                                 ? control<QLabel>(s.f.w(), "RecordStatus")->text()
                                 : control<QStatusBar>(s.f.w(), "StatusBar1")->currentMessage();
        QVERIFY2(said.contains(path) && said.contains(QStringLiteral("only you can read")),
                 qPrintable(said));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (action == QLatin1String("MenuItem8"))
            QCOMPARE(bytes, s.f.w().log().bytes());
        else if (recording)
            QCOMPARE(bytes, (existing ? QByteArray("old\n") : QByteArray()) +
                                s.f.w().log().bytes().mid(recordedFrom));
        else if (action == QLatin1String("SaveTranscript"))
            QVERIFY2(bytes.contains(" > 5555\r\n") && bytes.contains(" > pin=4321\r"),
                     bytes.constData());
        else
            QVERIFY2(bytes.contains(" < OK pin=4321\r\n"), bytes.constData());
        QCOMPARE(s.f.dialogs.unexpected, 0);
    }
};

QTEST_MAIN(SecretsTest)
#include "test_secrets.moc"
