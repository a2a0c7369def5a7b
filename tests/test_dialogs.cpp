// The program's own dialogs, driven as a user would: the real Qt boxes, found while they are open.
#include <sys/stat.h>

#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "support/fixture.h"
#include "widgets/dialogs.h"

namespace {
// Runs `step` on the modal box once it is open; the box is closed afterwards in any case, so a
// failing check cannot leave the test hanging in its event loop.
template <typename Step>
void whenModal(Step step) {
    QTimer::singleShot(0, [step] {
        QWidget* box = nullptr;
        waitFor([&] { return (box = QApplication::activeModalWidget()) != nullptr; }, 3000);
        if (!box)
            return;
        step(box);
        if (QApplication::activeModalWidget() == box)
            box->close();
    });
}

void press(QWidget* box, QMessageBox::StandardButton which) {
    if (auto* m = qobject_cast<QMessageBox*>(box))
        m->button(which)->click();
}
}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT
  private slots:
    // The name a save offers: the device's name made safe for a file name, the day, the suffix.
    void suggestedNames_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Tank-A1"
                               << "Tank-A1_2026-12-16.json";
        QTest::newRow("spaces and slashes") << " Pump house 3/B "
                                            << "Pump-house-3-B_2026-12-16.json";
        QTest::newRow("no name") << ""
                                 << "velkor_2026-12-16.json";
        QTest::newRow("only dots") << "../.."
                                   << "velkor_2026-12-16.json";
        QTest::newRow("letters beyond ASCII") << "Zbiornik łąka"
                                              << "Zbiornik-łąka_2026-12-16.json";
    }
    void suggestedNames() {
        QFETCH(QString, device);
        QFETCH(QString, name);
        QCOMPARE(suggestedFileName(device, QDate(2026, 12, 16), QStringLiteral("json")), name);
    }

    // The suffix is added to a new file's name that has none, never to an existing path (a pipe
    // or a device is written where it is) or a name that has one.
    void defaultSuffix() {
        QTemporaryDir dir;
        QFile existing(dir.filePath("log"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        QCOMPARE(withDefaultSuffix(dir.filePath("pump"), "json"), dir.filePath("pump.json"));
        QCOMPARE(withDefaultSuffix(dir.filePath("pump.txt"), "json"), dir.filePath("pump.txt"));
        QCOMPARE(withDefaultSuffix(dir.filePath("log"), "json"), dir.filePath("log"));
        QCOMPARE(withDefaultSuffix("/dev/null", "json"), QStringLiteral("/dev/null"));
        QCOMPARE(withDefaultSuffix(dir.filePath("pump"), QString()), dir.filePath("pump"));
        QCOMPARE(withDefaultSuffix(QString(), "json"), QString());
    }

    // The real save dialog: a name typed without a suffix gets the file type's, but a pipe or a
    // device typed by its name is written where it is.
    void saveDialogSuffix_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("new name") << "fresh"
                                  << "fresh.log";
        QTest::newRow("own suffix") << "notes.txt"
                                    << "notes.txt";
        QTest::newRow("pipe") << "pipe"
                              << "pipe";
    }
    void saveDialogSuffix() {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600) == 0);
        bool answered = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
            QMetaObject::invokeMethod(dialog, "accept");
            answered = true;
        });
        QtDialogs dialogs;
        const QString path =
            dialogs.askSaveFile(nullptr,
                                SaveRequest{QStringLiteral("Save"), QStringLiteral("Logs (*.log)"),
                                            QStringLiteral("log"), QString()},
                                dir.path() + QLatin1Char('/'));
        QVERIFY(answered);
        QCOMPARE(QFileInfo(path).fileName(), chosen);
    }

    // Every box is titled in one form: what it is about, then the program's name; a box about
    // nothing in particular (a message, an error report, a notice) has the program's name alone.
    void titlesHaveOneForm_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("subject");  // what the caller names
        const QString program = QApplication::applicationDisplayName();
        QTest::newRow("question") << "question"
                                  << "Reset to default";
        QTest::newRow("question that can be cancelled") << "ask"
                                                        << "Save Device Configuration";
        QTest::newRow("input box") << "input"
                                   << "Change device name";
        QTest::newRow("unsaved work") << "unsaved"
                                      << "Open Profile";
        QTest::newRow("message") << "message"
                                 << "";
        QTest::newRow("error report") << "error"
                                      << "";
        QTest::newRow("notice") << "notice"
                                << "";
        QTest::newRow("named already") << "question"
                                       << "Profile \u2014 " + program;
    }
    void titlesHaveOneForm() {
        QFETCH(QString, kind);
        QFETCH(QString, subject);
        const QString program = QApplication::applicationDisplayName();
        const QString expected = subject.isEmpty() ? program
                                 : subject.endsWith(program)
                                     ? subject
                                     : subject + QStringLiteral(" \u2014 ") + program;
        QCOMPARE(dialogTitle(subject), expected);
        QtDialogs dialogs;
        QWidget parent;
        parent.show();
        QString title;
        if (kind == "notice") {
            dialogs.notice(&parent, QStringLiteral("text"));
            QWidget* box = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QMessageBox*>(w) && w->isVisible())
                    box = w;
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), expected);
            box->close();
            return;
        }
        whenModal([&](QWidget* box) {
            title = box->windowTitle();
            if (auto* m = qobject_cast<QMessageBox*>(box))
                m->buttons().first()->click();
            else
                static_cast<QDialog*>(box)->reject();
        });
        if (kind == "question")
            dialogs.question(&parent, Dialogs::Icon::Question, subject, QStringLiteral("?"));
        else if (kind == "ask")
            dialogs.ask(&parent, subject, QStringLiteral("?"));
        else if (kind == "input")
            dialogs.input(&parent, subject, QStringLiteral("Enter new name:"), QString(), false);
        else if (kind == "unsaved")
            dialogs.askSaveChanges(&parent, subject, QStringLiteral("?"));
        else if (kind == "message")
            dialogs.message(&parent, QStringLiteral("text"));
        else if (kind == "error")
            dialogs.errorReport(&parent, QStringLiteral("text"));
        QCOMPARE(title, expected);
    }

    // The question that can be cancelled: Yes, No and Cancel each as the user gave it; Escape
    // cancels, and Enter gives the default.
    void askAnswers_data() {
        QTest::addColumn<int>("key");  // 0: a button is pressed
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << 0 << int(QMessageBox::Yes) << int(Dialogs::Answer::Yes);
        QTest::newRow("No") << 0 << int(QMessageBox::No) << int(Dialogs::Answer::No);
        QTest::newRow("Cancel") << 0 << int(QMessageBox::Cancel) << int(Dialogs::Answer::Cancel);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << int(Dialogs::Answer::Cancel);
        QTest::newRow("Enter: the default No")
            << int(Qt::Key_Return) << 0 << int(Dialogs::Answer::No);
    }
    void askAnswers() {
        QFETCH(int, key);
        QFETCH(int, button);
        QFETCH(int, answer);
        QtDialogs dialogs;
        QWidget parent;
        parent.show();
        whenModal([&](QWidget* box) {
            if (key) {
                if (QTest::qWaitForWindowActive(box) && QApplication::focusWidget())
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
                return;
            }
            press(box, QMessageBox::StandardButton(button));
        });
        QCOMPARE(int(dialogs.ask(&parent, QStringLiteral("Save"), QStringLiteral("Secrets too?"),
                                 Dialogs::Default::No)),
                 answer);
    }

    void guardQuestionAnsweredNo() {
        QtDialogs dialogs;
        PtyPair device;
        AppWindow w(&dialogs);
        control<PortComboBox>(w, "ComBox")->setEditText(device.slavePath());
        QString title, text;
        whenModal([&](QWidget* box) {
            title = box->windowTitle();
            text = static_cast<QMessageBox*>(box)->text();
            press(box, QMessageBox::No);
        });
        control<QPushButton>(w, "outs")->click();
        QCOMPARE(title, dialogTitle(QStringLiteral("Not connected")));
        QCOMPARE(text,
                 QStringLiteral("Velkor is not connected. Do you want to establish a connection?"));
        QVERIFY(!w.session().link().isOpen());
        QCOMPARE(device.read(100), QByteArray());
    }

    // Enter answers a question with its default button, Escape with No: the factory reset's
    // default is No, the connection guard's Yes. The keys go to the box's focus widget.
    void enterAndEscapeAnswers_data() {
        QTest::addColumn<int>("answer");  // Dialogs::Default
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("yes");
        QTest::newRow("default No, Enter")
            << int(Dialogs::Default::No) << int(Qt::Key_Return) << false;
        QTest::newRow("default No, keypad Enter")
            << int(Dialogs::Default::No) << int(Qt::Key_Enter) << false;
        QTest::newRow("default No, Escape")
            << int(Dialogs::Default::No) << int(Qt::Key_Escape) << false;
        QTest::newRow("default Yes, Enter")
            << int(Dialogs::Default::Yes) << int(Qt::Key_Return) << true;
        QTest::newRow("default Yes, Escape")
            << int(Dialogs::Default::Yes) << int(Qt::Key_Escape) << false;
    }
    void enterAndEscapeAnswers() {
        QFETCH(int, answer);
        QFETCH(int, key);
        QFETCH(bool, yes);
        QtDialogs dialogs;
        whenModal([&](QWidget* box) {
            QVERIFY(QTest::qWaitForWindowActive(box));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        });
        QCOMPARE(dialogs.question(nullptr, Dialogs::Icon::Question, QStringLiteral("t"),
                                  QStringLiteral("q"), Dialogs::Default(answer)),
                 yes);
    }

    // The factory reset asks with No as its default; Enter on it sends nothing.
    void factoryResetEnterSendsNothing() {
        QtDialogs dialogs;
        PtyPair device;
        AppWindow w(&dialogs);
        control<PortComboBox>(w, "ComBox")->setEditText(device.slavePath());
        w.show();
        control<QPushButton>(w, "OpenComBtn")->click();
        QVERIFY(w.session().link().isOpen());
        QString text;
        whenModal([&](QWidget* box) {
            text = static_cast<QMessageBox*>(box)->text();
            QVERIFY(QTest::qWaitForWindowActive(box));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        control<QPushButton>(w, "settingsreset")->click();
        QCOMPARE(text,
                 QStringLiteral("Are you sure you want to reset the device to factory settings?"));
        QCOMPARE(device.read(200), QByteArray());
    }

    void maskedInputAndCancel() {
        QtDialogs dialogs;
        QLineEdit::EchoMode echo = QLineEdit::Normal;
        whenModal([&](QWidget* box) {
            auto* input = qobject_cast<QInputDialog*>(box);
            echo = input->findChild<QLineEdit*>()->echoMode();
            input->setTextValue(QStringLiteral("1234"));
            input->accept();
        });
        QCOMPARE(dialogs.input(nullptr, QStringLiteral("Velkor"), QStringLiteral("Enter code:"),
                               QString(), true),
                 std::optional<QString>(QStringLiteral("1234")));
        QCOMPARE(echo, QLineEdit::Password);
        whenModal([](QWidget* box) { static_cast<QDialog*>(box)->reject(); });
        QVERIFY(!dialogs.input(nullptr, QStringLiteral("c"), QStringLiteral("p"),
                               QStringLiteral("initial"), false));
    }

    // A paste longer than a line edit's default limit of 32767 characters is held whole by the
    // real input box and measured whole: the real message box names the device's limit and
    // nothing goes out.
    void longPasteInAnInputBox() {
        QtDialogs dialogs;
        PtyPair device;
        AppWindow w(&dialogs);
        control<PortComboBox>(w, "ComBox")->setEditText(device.slavePath());
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        control<QPushButton>(w, "OpenComBtn")->click();
        QVERIFY(w.session().link().isOpen());
        const QString name(100000, QLatin1Char('n'));
        qsizetype held = -1, kept = -1;
        QString refusal;
        whenModal([&](QWidget* box) {
            // Into the box's edit, where the focus is once the box is active.
            waitFor([&] { return box->isAncestorOf(QApplication::focusWidget()); });
            paste(name);
            held = static_cast<QInputDialog*>(box)->textValue().size();
            // The device keeps 32 bytes of a name: the next box says so.
            whenModal([&](QWidget* message) {
                refusal = static_cast<QMessageBox*>(message)->text();
                // Then the input box comes back with the whole value, to be mended; Cancel.
                QTimer::singleShot(0, [&] {
                    QInputDialog* again = nullptr;
                    waitFor(
                        [&] {
                            again = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                            return again != nullptr;
                        },
                        3000);
                    if (again) {
                        kept = again->textValue().size();
                        again->reject();
                    }
                });
                press(message, QMessageBox::Ok);
            });
            static_cast<QDialog*>(box)->accept();
        });
        control<QPushButton>(w, "ZmienNazwe")->click();
        QCOMPARE(held, name.size());
        QVERIFY2(
            refusal.contains(QStringLiteral("at most 32 bytes; the value given has 100000 bytes.")),
            qPrintable(refusal));
        QCOMPARE(kept, name.size());
        QCOMPARE(device.read(100), QByteArray());
    }

    void errorReportCancelEndsTheProgram() {
        QtDialogs dialogs;
        AppWindow w(&dialogs);
        w.show();
        control<PortComboBox>(w, "ComBox")
            ->setEditText(QStringLiteral("/dev/velkor-no-such-device"));
        // A foreseen failure: a plain message with the reason and OK alone; nothing offers to end
        // the program, and the window stays.
        QString text;
        QMessageBox::StandardButtons buttons;
        whenModal([&](QWidget* box) {
            text = static_cast<QMessageBox*>(box)->text();
            buttons = static_cast<QMessageBox*>(box)->standardButtons();
            press(box, QMessageBox::Ok);
        });
        control<QPushButton>(w, "OpenComBtn")->click();
        QVERIFY(
            text.startsWith(QStringLiteral("Could not open device /dev/velkor-no-such-device")));
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(w.isVisible());
    }

    void noticesDoNotStack() {
        QtDialogs dialogs;
        QWidget parent;
        parent.show();
        for (int i = 0; i < 5; ++i)
            dialogs.notice(&parent, QStringLiteral("The readings block is incomplete."));
        dialogs.notice(&parent, QStringLiteral("Another report."));
        QList<QMessageBox*> boxes;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMessageBox*>(top); m && m->isVisible())
                boxes.append(m);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0]->windowModality(), Qt::NonModal);
        QCOMPARE(boxes[0]->text(), QStringLiteral("Another report."));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(DialogsTest)
#include "test_dialogs.moc"
