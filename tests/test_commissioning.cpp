// Commissioning a device: Tools > Commission Device… walks through the test against the real
// device simulator, with the test playing the installer (answering in the window, changing the
// simulator's inputs with its own command); faults held by the simulator fail the right steps;
// a device lost or a test stopped leaves nothing switched. The report is read back from the PDF
// with pdftotext, and the audit log carries its digest.
#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/auditwindow.h"
#include "app/commissionwindow.h"
#include "app/fieldnames.h"
#include "device/auditlog.h"
#include "device/profilefile.h"
#include "protocol/audit.h"
#include "protocol/confighash.h"
#include "protocol/profileapply.h"
#include "support/auditentries.h"
#include "support/fixture.h"
#include "support/language.h"
#include "support/simprocess.h"
#include "support/toolprocess.h"

using Result = Commissioning::Result;
using Kind = Commissioning::Kind;

namespace {

// The text of a PDF as pdftotext reads it, every run of white space one space; empty when it
// cannot be read.
QString pdfText(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QString();
    QProcess p;
    p.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// The installer, as the test plays them: what they answer to each question of the window and
// what they do to the device's inputs.
struct Installer {
    // output -> "yes", "no", "not wired" or "wait" (no answer); "yes" when not given
    QMap<int, QString> loads;
    bool manualPasses = true;
    QSet<int> untouched;  // inputs (0..3) the installer leaves alone
    int paceMs = 5;       // how long each answer takes
};

class Rig {
  public:
    QTemporaryDir dir;
    Sim sim;
    std::unique_ptr<WindowFixture> fixture;
    CommissionWindow* window = nullptr;
    QString audit;

    bool start(const QStringList& simArgs) {
        if (!sim.start(dir.path(), QStringLiteral("dev"), simArgs + QStringList{"--steady-inputs"}))
            return false;
        audit = dir.filePath(QStringLiteral("audit.jsonl"));
        auditlog::setPath(audit);
        fixture = std::make_unique<WindowFixture>();
        control<PortComboBox>(fixture->w(), "ComBox")->setEditText(sim.link);
        if (!fixture->connect())
            return false;
        control<QAction>(fixture->w(), "MenuCommission")->trigger();
        window = fixture->w().findChild<CommissionWindow*>();
        if (!window || !window->isVisible())
            return false;
        // The simulator answers at once: short waits keep a whole test to moments.
        Commissioning::Timing timing;
        timing.pollMs = 20;
        timing.answerMs = 1000;
        window->commissioning().setTiming(timing);
        control<QSpinBox>(window, "SpinInputSeconds")->setValue(1);
        return true;
    }

    Commissioning& test() { return window->commissioning(); }
    QPushButton* button(const char* name) { return control<QPushButton>(window, name); }
    // The device's side of an input: the simulator's own command, as the installer's hand.
    void changeInput(int input, const QByteArray& level) {
        fixture->w().session().link().write("siminput=" + QByteArray::number(input + 1) + ":" +
                                            level + "\r\n");
    }

    // Runs the test to its end, answering as `who` does; false when it did not end.
    bool run(const Installer& who, const std::function<bool()>& stopWhen = {}) {
        QObject guard;
        // The prompt of each step is answered once, after the window has shown it.
        QObject::connect(&test(), &Commissioning::askChanged, &guard, [this, who, &guard] {
            const int at = test().current();
            if (at < 0 || answered_.contains({at, test().prompt()}))
                return;
            answered_.insert({at, test().prompt()});
            const Commissioning::Step& step = test().steps()[at];
            switch (test().asking()) {
                case Commissioning::Ask::LoadSwitched: {
                    const QString answer = who.loads.value(step.index, QStringLiteral("yes"));
                    if (answer == "wait")
                        break;
                    QPushButton* b = answer == "yes"  ? button("BtCommissionYes")
                                     : answer == "no" ? button("BtCommissionNo")
                                                      : button("BtCommissionNotWired");
                    QTimer::singleShot(who.paceMs, b,
                                       [b] { QTest::mouseClick(b, Qt::LeftButton); });
                    break;
                }
                case Commissioning::Ask::ChangeInput: {
                    if (who.untouched.contains(step.index))
                        break;
                    // Each prompt asks for the other state than the input shows now.
                    const int input = step.index;
                    const QByteArray now =
                        fixture->w().session().state().readings()[size_t(20 + input)];
                    const QByteArray wanted = now == "1" ? "0" : "1";
                    QTimer::singleShot(who.paceMs, &guard,
                                       [this, input, wanted] { changeInput(input, wanted); });
                    break;
                }
                case Commissioning::Ask::Manual: {
                    QPushButton* b =
                        who.manualPasses ? button("BtCommissionYes") : button("BtCommissionNo");
                    QTimer::singleShot(who.paceMs, b,
                                       [b] { QTest::mouseClick(b, Qt::LeftButton); });
                    break;
                }
                case Commissioning::Ask::Nothing:
                    break;
            }
        });
        QTest::mouseClick(button("BtCommissionStart"), Qt::LeftButton);
        return waitFor([&] { return test().ended() || (stopWhen && stopWhen()); }, 60000);
    }

    // The step of `kind` (and `index`).
    const Commissioning::Step& step(Kind kind, int index = 0) {
        for (const Commissioning::Step& s : test().steps())
            if (s.kind == kind &&
                (s.index == index || (kind != Kind::Output && kind != Kind::Input)))
                return s;
        qFatal("no such step");
    }

    // The outputs as the device reports them now.
    QList<bool> outputsNow() {
        DeviceSession& session = fixture->w().session();
        const QDateTime before = session.state().readingsReadAt();
        session.link().write("inpread\r\n");
        waitFor([&] { return session.state().readingsReadAt() != before; });
        QList<bool> out;
        for (bool on : session.state().outputs().value_or(std::array<bool, 5>{}))
            out.append(on);
        return out;
    }

  private:
    QSet<QPair<int, QString>> answered_;
};

}  // namespace

class CommissioningTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { auditlog::setPath(QString()); }

    // Every step passes on a device wired as it should be; the outputs are left as found, and the
    // report holds every field, every step and the configuration's digest.
    void wholeTestPasses() {
        Rig rig;
        QVERIFY2(rig.start({}), qPrintable(rig.sim.failure));
        DeviceSession& session = rig.fixture->w().session();
        // Counting on, and OUT1 on before the test: both as the installer found them. Secrets
        // the report must not show.
        session.link().write(
            "inp4con=1\r\non=1\r\ncode=7391\r\npin=9182\r\n"
            "gprsapn=\"internet\",\"user\",\"pw5566\"\r\ninpread\r\n");
        QVERIFY(
            waitFor([&] { return session.state().outputs() && (*session.state().outputs())[1]; }));
        control<QLineEdit>(rig.window, "EdSite")->setText("Pump house 3");
        control<QLineEdit>(rig.window, "EdCustomer")->setText("Waterworks Ltd");
        control<QLineEdit>(rig.window, "EdInstaller")->setText("J. Novak");

        QElapsedTimer took;
        took.start();
        QVERIFY(rig.run(Installer{}));
        const qint64 ms = took.elapsed();
        for (const Commissioning::Step& s : rig.test().steps())
            QVERIFY2(s.result == Result::Passed,
                     qPrintable(Commissioning::stepName(s) + ": " + s.reason + " " + s.values));
        qInfo("A whole test against the simulator took %lld ms (%d steps).", ms,
              int(rig.test().steps().size()));
        QCOMPARE(control<QLabel>(rig.window, "CommissionPrompt")->text(),
                 QString("18 passed, 0 failed, 0 skipped"));
        QCOMPARE(rig.outputsNow(), (QList<bool>{false, true, false, false, false}));
        // Each output was switched both ways: OUT1 off and on again.
        const QStringList sent = rig.sim.settingCommands();
        for (int k = 0; k < 5; ++k) {
            const QString on = QStringLiteral("on=%1").arg(k),
                          off = QStringLiteral("off=%1").arg(k);
            QVERIFY2(sent.contains(on) && sent.contains(off), qPrintable(sent.join(' ')));
            QVERIFY(sent.lastIndexOf(k == 1 ? on : off) > sent.lastIndexOf(k == 1 ? off : on));
        }
        QVERIFY(rig.step(Kind::Identity).values.contains("Velkor GSM IO HW 3.1"));
        QCOMPARE(rig.step(Kind::Input, 1).values, QString("1 \u2192 0 \u2192 1"));
        QVERIFY2(rig.step(Kind::PulseCounter).values.contains("0 \u2192 1"),
                 qPrintable(rig.step(Kind::PulseCounter).values));
        QVERIFY(rig.step(Kind::Gsm).values.startsWith("signal="));
        QVERIFY(rig.step(Kind::Ds18b20).values.contains("not fitted: DS4"));

        // The report, as the window saves it; a note typed into the table goes with it.
        auto* table = control<QTableWidget>(rig.window, "CommissionSteps");
        table->item(17, CommissionWindow::NoteColumn)->setText("SMS received on +15550100001");
        const QString pdf = rig.dir.filePath("report.pdf");
        rig.fixture->dialogs.fileNames.enqueue(pdf);
        QTest::mouseClick(rig.button("BtCommissionSaveReport"), Qt::LeftButton);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        qInfo("The report of a whole test is %lld bytes.", qint64(bytes.size()));
        const QList<QJsonObject> log = auditEntries(rig.audit);
        QCOMPARE(log.size(), 1);
        QCOMPARE(log[0].value("origin").toString(), QString("commissioning"));
        QCOMPARE(log[0].value("result").toString(), QString("passed"));
        QCOMPARE(log[0].value("report").toString(), QString("report.pdf"));
        QCOMPARE(log[0].value("reportSha256").toString(),
                 QString::fromLatin1(
                     QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
        QCOMPARE(log[0].value("configurationSha256").toString(),
                 protocol::configurationSha256(rig.test().configuration()->profile));
        QCOMPARE(log[0].value("steps").toObject().value("passed").toInt(), 18);
        // As a page of its own, the trends' picture inside it; a second entry, with its digest.
        const QString html = rig.dir.filePath("report.html");
        rig.fixture->dialogs.fileNames.enqueue(html);
        QTest::mouseClick(rig.button("BtCommissionSaveReport"), Qt::LeftButton);
        QFile page(html);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray pageBytes = page.readAll();
        QVERIFY(pageBytes.contains("<img src=\"data:image/png;base64,"));
        QVERIFY(pageBytes.contains("18 passed, 0 failed, 0 skipped"));
        QCOMPARE(auditEntries(rig.audit).value(1).value("reportSha256").toString(),
                 QString::fromLatin1(
                     QCryptographicHash::hash(pageBytes, QCryptographicHash::Sha256).toHex()));
        // File > Audit Log shows it as a commissioning, with its report.
        control<QAction>(rig.fixture->w(), "MenuAuditLog")->trigger();
        auto* auditTable =
            control<QTableWidget>(rig.fixture->w().findChild<AuditWindow*>(), "AuditTable");
        QCOMPARE(auditTable->rowCount(), 2);
        QCOMPARE(auditTable->item(1, AuditWindow::Result)->text(),
                 QString("commissioned: 18 passed, 0 failed, 0 skipped"));
        QCOMPARE(auditTable->item(1, AuditWindow::Profile)->text(), QString("report.pdf"));
        QCOMPARE(auditTable->item(0, AuditWindow::Profile)->text(), QString("report.html"));
        const QString text = pdfText(pdf);
        if (text.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const std::optional<protocol::DeviceProfile>& config = rig.test().configuration();
        QVERIFY(config);
        const QString digest = protocol::configurationSha256(config->profile);
        for (const QString& wanted :
             {QString("Pump house 3"), QString("Waterworks Ltd"), QString("J. Novak"),
              QString("18 passed, 0 failed, 0 skipped"), digest,
              QString("SMS received on +15550100001"), QString("Date and signature"),
              QString("Trends over the test")})
            QVERIFY2(text.contains(wanted), qPrintable(wanted));
        for (const Commissioning::Step& s : rig.test().steps())
            QVERIFY2(text.contains(Commissioning::stepName(s)),
                     qPrintable(Commissioning::stepName(s)));
        for (const protocol::ProfileItem& item :
             protocol::profileItems(config->profile, config->profile))
            QVERIFY2(text.contains(fieldDisplayName(item)), qPrintable(fieldDisplayName(item)));
        // Secrets only as set.
        for (const char* secret : {"7391", "9182", "pw5566"})
            QVERIFY2(!text.contains(secret), secret);
        for (const char* set :
             {"General Settings > Authorization code set", "GSM Settings > SIM card PIN set",
              "GSM Settings > GPRS password set"})
            QVERIFY2(text.contains(set), set);

        QCOMPARE(rig.fixture->dialogs.unexpected, 0);
    }

    // Faults of the wiring and answers of the installer fail (or skip) exactly their steps, each
    // with the reason.
    void faultsFailTheirSteps() {
        Rig rig;
        QVERIFY2(rig.start({"--stuck", "OUT2", "--stuck", "INP3D"}), qPrintable(rig.sim.failure));
        // A supply range the simulator's 12 V is below, and a DS18B20 sensor said fitted that
        // the device does not see.
        auto* limits = control<QTableWidget>(rig.window, "CommissionLimits");
        limits->item(0, CommissionWindow::MinColumn)->setText("15");
        limits->item(7 + 4, CommissionWindow::FittedColumn)->setCheckState(Qt::Checked);  // DS5
        Installer who;
        who.loads = {{3, "not wired"}, {4, "no"}};
        who.manualPasses = false;
        QVERIFY(rig.run(who));

        struct Expected {
            Kind kind;
            int index;
            Result result;
            QString reason;
        };
        const QList<Expected> expected = {
            {Kind::Supply, 0, Result::Failed, "is outside 15 to 30 V"},
            {Kind::Output, 2, Result::Failed, "The readings still show OUT2 off after on=2."},
            {Kind::Output, 3, Result::Skipped, "Not wired."},
            {Kind::Output, 4, Result::Failed, "The installer saw the load not switch."},
            {Kind::Input, 2, Result::Failed, "INP3D did not change within 1 s (it stayed 0)."},
            {Kind::PulseCounter, 0, Result::Skipped, "Pulse counting is off (INP4CON)."},
            {Kind::Ds18b20, 0, Result::Failed, "DS5 reads \u201cn/c\u201d: not connected"},
            {Kind::Manual, 0, Result::Failed, "The installer found a fault."},
        };
        int failed = 0, skipped = 0;
        for (const Expected& e : expected) {
            const Commissioning::Step& s = rig.step(e.kind, e.index);
            QVERIFY2(s.result == e.result && s.reason.contains(e.reason),
                     qPrintable(Commissioning::stepName(s) + ": " +
                                Commissioning::resultName(s.result) + " " + s.reason));
            failed += e.result == Result::Failed ? 1 : 0;
            skipped += e.result == Result::Skipped ? 1 : 0;
        }
        const Commissioning::Counts counts = rig.test().counts();
        QCOMPARE(counts.failed, failed);
        QCOMPARE(counts.skipped, skipped);
        QCOMPARE(counts.passed, 18 - failed - skipped);
        // Every output as found (all off), the stuck one too.
        QCOMPARE(rig.outputsNow(), (QList<bool>{false, false, false, false, false}));
        QCOMPARE(rig.fixture->dialogs.unexpected, 0);
    }

    // More Time gives the installer another stretch of the limit.
    void moreTimeExtendsTheLimit() {
        Rig rig;
        QVERIFY2(rig.start({}), qPrintable(rig.sim.failure));
        Installer who;
        who.untouched = {0};
        bool extended = false;
        QVERIFY(rig.run(who, [&] {
            if (extended)
                return true;
            if (rig.test().asking() != Commissioning::Ask::ChangeInput)
                return false;
            extended = true;
            QTest::mouseClick(rig.button("BtCommissionMoreTime"), Qt::LeftButton);
            return true;
        }));
        QVERIFY(control<QLabel>(rig.window, "CommissionLive")->text().contains(", 2 s left"));
        QVERIFY(waitFor([&] { return rig.step(Kind::Input, 0).result == Result::Failed; }, 5000));
        QVERIFY2(rig.step(Kind::Input, 0).reason.contains("within 2 s"),
                 qPrintable(rig.step(Kind::Input, 0).reason));
        QTest::mouseClick(rig.button("BtCommissionStop"), Qt::LeftButton);
    }

    // The device goes away while an input is watched: that step fails with the reason, the
    // rest are not run, and Save Report still works.
    void deviceLostMidTest() {
        Rig rig;
        QVERIFY2(rig.start({}), qPrintable(rig.sim.failure));
        control<QSpinBox>(rig.window, "SpinInputSeconds")->setValue(60);
        Installer who;
        who.untouched = {1};
        QVERIFY(rig.run(who, [&] {
            return rig.test().current() >= 0 &&
                   rig.test().steps()[rig.test().current()].kind == Kind::Input &&
                   rig.test().steps()[rig.test().current()].index == 1 &&
                   rig.test().asking() == Commissioning::Ask::ChangeInput;
        }));
        rig.sim.stop();
        QVERIFY(waitFor([&] { return rig.test().ended(); }));
        const Commissioning::Step& lost = rig.step(Kind::Input, 1);
        QCOMPARE(lost.result, Result::Failed);
        QVERIFY2(lost.reason.startsWith("The link to the device was lost: "),
                 qPrintable(lost.reason));
        QCOMPARE(rig.step(Kind::Input, 0).result, Result::Passed);
        const Commissioning::Step& after = rig.step(Kind::Gsm);
        QCOMPARE(after.result, Result::Skipped);
        QCOMPARE(after.reason, QString("Not run: the link to the device was lost."));
        QVERIFY(rig.button("BtCommissionSaveReport")->isEnabled());
        QVERIFY(!rig.button("BtCommissionStop")->isEnabled());
    }

    // Stopped while an output is switched: it is switched back, and the steps left are not run.
    void stopSetsOutputsBack() {
        Rig rig;
        QVERIFY2(rig.start({}), qPrintable(rig.sim.failure));
        Installer who;
        who.loads = {{0, "wait"}};
        QVERIFY(rig.run(who, [&] {
            if (rig.test().asking() == Commissioning::Ask::LoadSwitched)
                QTest::mouseClick(rig.button("BtCommissionStop"), Qt::LeftButton);
            return rig.test().ended();
        }));
        QVERIFY(rig.test().ended());
        QCOMPARE(rig.step(Kind::Output, 0).result, Result::Skipped);
        QCOMPARE(rig.step(Kind::Output, 0).reason, QString("Stopped by the installer."));
        QCOMPARE(rig.step(Kind::Output, 1).reason, QString("Not run: the test was stopped."));
        QCOMPARE(rig.outputsNow(), (QList<bool>{false, false, false, false, false}));
    }

    // The pictures of the README: a whole test at an installer's pace, its report as PNG pages
    // (pdftoppm) in English and German, and the window at the end of it. Made only when
    // VELKOR_REPORT_DIR names the folder they go to (scripts/screenshots).
    void reportPictures_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << QString();
        QTest::newRow("de") << QStringLiteral("de_DE");
    }
    void reportPictures() {
        QFETCH(QString, locale);
        const QString out = qEnvironmentVariable("VELKOR_REPORT_DIR");
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (out.isEmpty() || pdftoppm.isEmpty())
            QSKIP("VELKOR_REPORT_DIR is not set, or pdftoppm is missing");
        const Language language(locale);
        QLocale::setDefault(locale.isEmpty() ? QLocale::c() : QLocale(locale));
        Rig rig;
        QVERIFY2(rig.start({"--seed", "7"}), qPrintable(rig.sim.failure));
        rig.fixture->w().session().link().write("inp4con=1\r\non=1\r\n");
        control<QLineEdit>(rig.window, "EdSite")->setText("Pump house 3, Riverside");
        control<QLineEdit>(rig.window, "EdCustomer")->setText("Riverside Waterworks Ltd");
        control<QLineEdit>(rig.window, "EdInstaller")->setText("J. Novak");
        Commissioning::Timing timing = rig.test().timing();
        timing.pollMs = 100;
        rig.test().setTiming(timing);
        control<QSpinBox>(rig.window, "SpinInputSeconds")->setValue(30);
        Installer who;
        who.paceMs = 400;
        QVERIFY(rig.run(who));
        QCOMPARE(rig.test().counts().failed, 0);
        auto* table = control<QTableWidget>(rig.window, "CommissionSteps");
        table->item(17, CommissionWindow::NoteColumn)->setText("SMS +15550100001 OK");
        const QString lang = locale.isEmpty() ? QStringLiteral("en") : locale.left(2);
        const QString pdf = rig.dir.filePath("report.pdf");
        rig.fixture->dialogs.fileNames.enqueue(pdf);
        QTest::mouseClick(rig.button("BtCommissionSaveReport"), Qt::LeftButton);
        QVERIFY(QFile::exists(pdf));
        QProcess p;
        p.start(pdftoppm,
                {"-png", "-r", "60", pdf, QDir(out).filePath("commission-report-" + lang)});
        QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
        if (lang == QLatin1String("en")) {
            rig.window->resize(1000, 640);
            QVERIFY(rig.window->grab().save(QDir(out).filePath("commission.png")));
        }
        QLocale::setDefault(QLocale::c());
    }
};

// The report from the command line: no test, the device's configuration and readings.
class ReportCliTest : public QObject {
    Q_OBJECT

    // The configuration's digest as a progress line of the command line gives it.
    static QString digestOf(const Outcome& o) {
        const QByteArray marker = "configuration SHA-256 ";
        const qsizetype at = o.err.indexOf(marker);
        return at < 0 ? QString() : QString::fromLatin1(o.err.mid(at + marker.size(), 64));
    }

  private slots:
    // A PDF and an HTML report hold the people, the device, every field as the pages name it,
    // the readings and the digest that --read-config prints; none holds a secret.
    void reportHoldsTheConfiguration() {
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString pdf = dir.filePath("site.pdf"), html = dir.filePath("site.html");
        const Outcome read = tool({"--port", sim.link, "--read-config", dir.filePath("p.json")});
        QCOMPARE(read.code, 0);
        const QString digest = digestOf(read);
        QCOMPARE(digest.size(), 64);
        const Outcome o =
            tool({"--port", sim.link, "--report", pdf, "--site", "Tank farm", "--customer",
                  "Acme Water", "--installer", "E. Kowalska", "--json"});
        QVERIFY2(o.code == 0, o.err.constData());
        const QJsonObject json = QJsonDocument::fromJson(o.out).object();
        QCOMPARE(json.value("configurationSha256").toString(), digest);
        QCOMPARE(digestOf(o), digest);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(json.value("reportSha256").toString(),
                 QString::fromLatin1(
                     QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
        const QString text = pdfText(pdf);
        if (text.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const protocol::ProfileLoad profile = loadProfile(dir.filePath("p.json"));
        QVERIFY(profile.profile);
        for (const QString& wanted :
             {QString("Device report: Velkor"), QString("Tank farm"), QString("Acme Water"),
              QString("E. Kowalska"), digest, QString("No test was run"),
              QString("Velkor GSM IO HW 3.1 FW 2.07 (simulator)"), QString("DHT h")})
            QVERIFY2(text.contains(wanted), qPrintable(wanted));
        for (const protocol::ProfileItem& item :
             protocol::profileItems(*profile.profile, *profile.profile))
            QVERIFY2(text.contains(fieldDisplayName(item)), qPrintable(fieldDisplayName(item)));
        QVERIFY(text.contains("General Settings > Authorization code set"));
        QVERIFY(!text.contains("1111"));  // the simulator's PIN

        // The same as a page of its own.
        QCOMPARE(tool({"--port", sim.link, "--report", html}).code, 0);
        QFile page(html);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString h = QString::fromUtf8(page.readAll());
        QVERIFY(h.startsWith("<!DOCTYPE html>"));
        QVERIFY(h.contains(digest) && h.contains("General Settings &gt; Device name"));
    }

    // In the user's language: the texts of the report in German and Polish.
    void reportInTheUsersLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("de") << "de_DE.UTF-8" << QStringList{"Gerätebericht", "Konfiguration"};
        QTest::newRow("pl") << "pl_PL.UTF-8" << QStringList{"Raport urządzenia", "Konfiguracja"};
    }
    void reportInTheUsersLanguage() {
        QFETCH(QString, locale);
        QFETCH(QStringList, words);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString pdf = dir.filePath("r.pdf");
        const Outcome o = tool({"--port", sim.link, "--report", pdf}, 60000,
                               {{"LANG", locale}, {"LC_ALL", locale}, {"LANGUAGE", QString()}});
        QVERIFY2(o.code == 0, o.err.constData());
        const QString text = pdfText(pdf);
        if (text.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        for (const QString& word : words)
            QVERIFY2(text.contains(word), qPrintable(word + " in " + text.left(300)));
        QVERIFY(!text.contains("Configuration"));
    }

    // What the command line refuses, with the reason and nothing written.
    void refusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        QTest::newRow("site without report")
            << QStringList{"--site", "x", "--read-config", "p.json"} << 1
            << "--site, --customer and --installer go with --report";
        QTest::newRow("two actions")
            << QStringList{"--report", "r.pdf", "--read-config", "p.json"} << 1 << "give one of";
        QTest::newRow("a folder that is not there")
            << QStringList{"--report", "missing/r.pdf"} << 2 << "could not save";
    }
    void refusals() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, said);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        for (QString& a : args)
            if (a.endsWith(".pdf") || a.endsWith(".json"))
                a = dir.filePath(a);
        const Outcome o = tool(QStringList{"--port", sim.link} + args);
        QCOMPARE(o.code, code);
        QVERIFY2(o.err.contains(said.toUtf8()), o.err.constData());
        QVERIFY(!QFile::exists(dir.filePath("r.pdf")) && !QFile::exists(dir.filePath("p.json")));
    }

    // The configuration's digest: the same configuration gives the same digest whenever it was
    // read, by whatever tool, with or without its secrets; any setting or number changes it.
    void configurationDigest() {
        protocol::Profile base;
        base.settings[size_t(protocol::settingsFieldIndex("NAME"))] = QByteArray("Pump 3");
        base.settings[size_t(protocol::settingsFieldIndex("VIN_COMPARE"))] = QByteArray("11.5");
        base.gprs = protocol::GprsSetting{"internet", "user", QByteArray("secret")};
        base.numbers = {{1, "+15550100001"}, {2, ""}};
        const QString digest = protocol::configurationSha256(base);
        QCOMPARE(digest.size(), 64);

        struct Case {
            const char* what;
            std::function<void(protocol::Profile&)> change;
            bool same;
        };
        const QList<Case> cases = {
            {"read at another time by another tool",
             [](protocol::Profile& p) {
                 p.readAt = QDateTime::currentDateTime();
                 p.toolVersion = "velkortools 9";
             },
             true},
            {"without its secrets",
             [](protocol::Profile& p) {
                 p.gprs->password.reset();
                 p.settings[size_t(protocol::kCodeField)].reset();
             },
             true},
            {"another secret", [](protocol::Profile& p) { p.gprs->password = "other"; }, true},
            {"another name",
             [](protocol::Profile& p) {
                 p.settings[size_t(protocol::settingsFieldIndex("NAME"))] = QByteArray("Pump 4");
             },
             false},
            {"another APN", [](protocol::Profile& p) { p.gprs->apn = "web"; }, false},
            {"another number", [](protocol::Profile& p) { p.numbers[2] = "+15550100002"; }, false},
            {"a field not held",
             [](protocol::Profile& p) {
                 p.settings[size_t(protocol::settingsFieldIndex("VIN_COMPARE"))].reset();
             },
             false},
            {"a value that only looks like a line of the digest's text",
             [](protocol::Profile& p) {
                 p.settings[size_t(protocol::settingsFieldIndex("NAME"))] =
                     QByteArray("Pump 3\nVIN_COMPARE=11.5");
                 p.settings[size_t(protocol::settingsFieldIndex("VIN_COMPARE"))].reset();
             },
             false},
        };
        for (const Case& c : cases) {
            protocol::Profile p = base;
            c.change(p);
            QVERIFY2((protocol::configurationSha256(p) == digest) == c.same, c.what);
        }
    }

    // An apply's audit entry carries the digest of what the device holds afterwards: the one
    // --read-config prints.
    void applyAuditCarriesTheDigest() {
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString profile = dir.filePath("name.json"), audit = dir.filePath("audit.jsonl");
        QVERIFY(writeFile(profile, R"({"formatVersion": 1, "settings": {"NAME": "Tank 7"}})"));
        QCOMPARE(
            tool({"--port", sim.link, "--apply-config", profile, "--yes", "--audit", audit}).code,
            0);
        const Outcome read = tool({"--port", sim.link, "--read-config", dir.filePath("p.json")});
        const QList<QJsonObject> log = auditEntries(audit);
        QCOMPARE(log.size(), 1);
        QCOMPARE(log[0].value("configurationSha256").toString(), digestOf(read));
    }

    // A fleet gets one report a device, each named after the device and its port.
    void fleetReports() {
        QTemporaryDir dir;
        Sim a, b;
        QVERIFY2(a.start(dir.path(), "a", {}), qPrintable(a.failure));
        QVERIFY2(b.start(dir.path(), "b", {}), qPrintable(b.failure));
        const QString list = dir.filePath("fleet.txt"), out = dir.filePath("reports");
        QVERIFY(writeFile(list, (a.link + "\n" + b.link + "\n").toUtf8()));
        const Outcome o = tool({"--fleet", list, "--report", out, "--site", "Bench 2"});
        QVERIFY2(o.code == 0, o.all().toUtf8().constData());
        QStringList files = QDir(out).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 2);
        for (const Sim* sim : {&a, &b}) {
            const QString name = "Velkor_" +
                                 QString(sim->link)
                                     .replace(QRegularExpression("[^A-Za-z0-9._-]+"), "_")
                                     .remove(QRegularExpression("^[._]+"))
                                     .left(60) +
                                 ".pdf";
            QVERIFY2(files.contains(name), qPrintable(files.join(' ') + " lacks " + name));
            const QString text = pdfText(QDir(out).filePath(name));
            if (!text.isEmpty())
                QVERIFY(text.contains("Bench 2") && text.contains(sim->link));
        }
        QVERIFY(QDir(out).entryList(QDir::Hidden | QDir::Files).filter(".part").isEmpty());
        QVERIFY2(o.out.contains("2 device(s): 2 done, 0 differ, 0 failed"), o.out.constData());
    }
};

// Both classes; a test function named on the command line runs in the class that has it.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CommissioningTest window;
    ReportCliTest cli;
    int status = 0;
    for (QObject* test : {static_cast<QObject*>(&window), static_cast<QObject*>(&cli)}) {
        bool has = true;
        for (int i = 1; i < argc; ++i)
            if (argv[i][0] != '-') {
                const QByteArray name = QByteArray(argv[i]).split(':').first() + "()";
                has = has && test->metaObject()->indexOfMethod(name.constData()) >= 0;
            }
        if (has)
            status |= QTest::qExec(test, argc, argv);
    }
    return status;
}
#include "test_commissioning.moc"
