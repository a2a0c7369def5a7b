// Configuration profiles: the file format and its checks, secrets and the file mode, the table of
// commands per settings field, the comparison with a device and the lines an apply would send.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "device/profilefile.h"
#include "devicemodel.h"
#include "protocol/compose.h"
#include "protocol/frames.h"
#include "protocol/profile.h"
#include "protocol/profileapply.h"
#include "support/changedprofile.h"
#include "support/fulldisk.h"

using namespace protocol;

namespace {

// Test names are the texts that CompareRow carries in its field, so one string both builds the
// item here and finds its row in rowNamed. The prefix "number " is 7 characters long, so mid(7) of
// "number 12" is "12", slot 12. Text that is no number would become slot 0, because toInt returns
// 0 on failure.
ProfileItem itemNamed(const QString& name) {
    if (name.startsWith(QLatin1String("number ")))
        return {ProfileItem::Number, name.mid(7).toInt()};
    // The three GPRS parts live in one settings field, so they share the index kGprsField and
    // differ only in their kind.
    if (name == QLatin1String("GPRSAPN apn"))
        return {ProfileItem::GprsApn, kGprsField};
    if (name == QLatin1String("GPRSAPN user"))
        return {ProfileItem::GprsUser, kGprsField};
    if (name == QLatin1String("GPRSAPN password"))
        return {ProfileItem::GprsPassword, kGprsField};
    // The settings name must be spelled as in the field table. An unknown one gives a negative
    // position, which stops the test in debug builds only, since Q_ASSERT is compiled out of
    // release builds.
    const int position = settingsFieldIndex(name.toUtf8());
    Q_ASSERT(position >= 0);
    return {ProfileItem::Setting, position};
}

// Sets one item; an absent value removes it from the profile.
void setItem(Profile& p, const QString& name, const std::optional<QByteArray>& value) {
    const ProfileItem item = itemNamed(name);
    // The kind decides where the value lives: the settings array, the separate GPRS structure or
    // the map of numbers. The GPRS cases dereference p.gprs, so the profile must already hold a
    // GPRS setting.
    switch (item.kind) {
        case ProfileItem::Setting:
            p.settings[item.index] = value;
            break;
        // The APN and the user name are plain byte arrays with no absent state, so value must be
        // present here and in the next case. An empty value is fine and clears the part.
        case ProfileItem::GprsApn:
            p.gprs->apn = *value;
            break;
        case ProfileItem::GprsUser:
            p.gprs->user = *value;
            break;
        // The password is itself optional, so the value is passed on unopened: absent means the
        // password is not known, which is different from an empty password.
        case ProfileItem::GprsPassword:
            p.gprs->password = value;
            break;
        // A slot that is missing from the map is not part of the profile, while a slot with an
        // empty value is part of it and empties that number on the device. Hence remove for an
        // absent value and insert for an empty one.
        case ProfileItem::Number:
            if (value)
                p.numbers.insert(item.index, *value);
            else
                p.numbers.remove(item.index);
            break;
    }
}

// The device's profile as the tool reads it: its settings block and number list decoded.
Profile readDevice(const velkorsim::DeviceModel& device) {
    // The decode is a statement of its own and not an argument of Q_ASSERT, so it still runs when
    // assertions are compiled out. The settings block is framed by "*" and "#", the number list by
    // "^" and "&".
    DeviceSettings settings;
    const SettingsDecode decoded =
        decodeSettingsBlock(extractBody(device.settingsBlock(), '*', '#'), settings);
    Q_ASSERT(decoded.complete());
    const QList<QByteArray> numbers = splitBody(extractBody(device.numbersBlock(), '^', '&'));
    // Time and tool version are left empty because the comparisons work on the items alone.
    // Problems found while converting are dropped here; fromDevice and whatIsReadLoads check
    // those.
    return profileFromDevice(settings, numbers, QDateTime(), QString()).profile;
}

// A device as the simulator starts, every field known, with a GPRS password.
Profile baseProfile() {
    // Many expected lines in this class rest on this state: the simulator's own values, such as
    // the name "Velkor" and the APN "internet", plus the password "pw" set here. Changing one of
    // them changes the expected commands in compareRows, planApplyChoice and the tests around
    // them.
    Profile p = readDevice(velkorsim::DeviceModel({}));
    p.gprs->password = "pw";
    // A fixed UTC time with non-zero milliseconds gives the round trip through the file a full
    // timestamp to carry, and keeps the tests independent of the clock.
    p.readAt = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89), Qt::UTC);
    p.toolVersion = "1.0.0";
    return p;
}

// The items keep the order of the rows. That matters where the result is compared with another
// list, as in applyToSimulator, because list equality depends on order.
QList<ProfileItem> differing(const QList<CompareRow>& rows) {
    QList<ProfileItem> items;
    for (const CompareRow& row : rows) {
        if (row.differs)
            items.append(row.item);
    }
    return items;
}

// The pointer leads into the caller's list, so that list must stay alive and unchanged while the
// row is used. A missing field gives a null pointer, which most callers check with QVERIFY before
// reading the row.
const CompareRow* rowNamed(const QList<CompareRow>& rows, const QString& field) {
    for (const CompareRow& row : rows) {
        if (row.field == field)
            return &row;
    }
    return nullptr;
}

// The mask 0777 drops the file type and leaves the permission bits, so the result compares
// directly with 0644 or 0600. A failed stat gives 0, which matches neither of the modes that
// saveAndMode expects.
mode_t fileMode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// Opening with WriteOnly truncates an existing file. The file is closed when the object goes out
// of scope, so the bytes are on their way to the path once the function has returned.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable file gives a marker text instead of an empty array, so it cannot pass for an empty
// file in a comparison.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data fills the table whose
// rows the slot of the same name then goes through. The class has no data members: each test
// builds its own profiles, and what they share is process state, namely the umask and standard
// error. Tests that need root to prepare their files skip themselves without it.
class ProfileTest : public QObject {
    Q_OBJECT
  private slots:
    // initTestCase runs once before the other slots. A fixed umask makes the mode of new files
    // predictable whatever shell starts the test: 0666 without the bits of 022 is 0644, the mode
    // saveAndMode expects for a file without secrets.
    void initTestCase() { ::umask(022); }

    void roundTrip_data() {
        QTest::addColumn<bool>("includeSecrets");
        QTest::newRow("secrets left out") << false;
        QTest::newRow("secrets included") << true;
    }

    // Everything written comes back, values at their full capacity and UTF-8 included; secrets
    // only when asked for, and then not a byte of them is in the file.
    void roundTrip() {
        QFETCH(bool, includeSecrets);
        Profile p = baseProfile();
        p.settings[settingsFieldIndex("NAME")] = QByteArray(30, 'n') + "\xc3\xa9";  // 32 bytes
        p.settings[settingsFieldIndex("HTTPURL")] = QByteArray(200, 'u');
        // Quotes, the backslash and a non-ASCII letter have to be escaped or encoded in JSON and
        // come back as the same bytes. The percent sign would show if the text were ever used as a
        // format string.
        p.settings[settingsFieldIndex("INPD2DES_L")] = "Tür \"offen\": 50% \\ ok";
        p.settings[kCodeField] = "4321";
        p.settings[kPinField] = "9876";
        // This replaces the whole GPRS setting of baseProfile. Its short password "pw" would be a
        // poor thing to search the file for, while "s3cr3tpw" cannot turn up there by chance.
        p.gprs = GprsSetting{"apn.example", "bob", QByteArray("s3cr3tpw")};
        // Slot 99 is the last one a profile can hold, so the upper end of the range makes the trip
        // as well.
        p.numbers.insert(99, "+4930123");
        // The profile must pass the checks before it is written. Otherwise a failure to load could
        // come from a bad test value and not from the file format.
        QVERIFY(validateProfile(p).isEmpty());

        const QByteArray json = profileToJson(p, includeSecrets);
        const ProfileLoad loaded = parseProfile(json);
        QVERIFY2(loaded.profile, qPrintable(loaded.errors.join('\n')));

        // The expected result starts as a copy of what was written. Without secrets, code, PIN and
        // password must come back as absent and not as empty, since an empty value would count as
        // a value to apply.
        Profile expected = p;
        if (!includeSecrets) {
            expected.settings[kCodeField].reset();
            expected.settings[kPinField].reset();
            expected.gprs->password.reset();
            // The search covers the raw file text and not the parsed profile, so a secret that
            // ended up under some other key would be found too.
            for (const char* secret : {"4321", "9876", "s3cr3tpw"})
                QVERIFY2(!json.contains(secret), secret);
        }
        QCOMPARE(*loaded.profile, expected);
        // The flag follows from the setup: all three secrets are set in p, so the loaded profile
        // holds secrets exactly when they were asked for.
        QCOMPARE(hasSecrets(*loaded.profile), includeSecrets);
    }

    // The device's blocks become a profile: placeholders are empty values, the GPRS setting is
    // split, and what cannot be taken over is named instead of being stored wrongly.
    void fromDevice() {
        // Each field gets its own value, "v0", "v1" and so on, so that a shift by one position
        // would show in the comparisons.
        QList<QByteArray> fields;
        for (int i = 0; i < kSettingsFieldCount; ++i)
            fields.append("v" + QByteArray::number(i));
        fields[settingsFieldIndex("NAME")] = "";  // arrives as the placeholder " "
        // The device holds the GPRS setting as three quoted parts in one field: APN, user name and
        // password. This one has an empty user name, which must come out as an empty part and not
        // as a missing one.
        fields[kGprsField] = "\"internet\",\"\",\"pw\"";
        DeviceSettings settings;
        QVERIFY(decodeSettingsBlock(fields.join(kFieldSeparator), settings).complete());
        // Two separators in a row enclose an empty entry, so the body has three entries: "+1555",
        // "" and "+49". Entries count from 0 and slots from 1, so they become slots 1, 2 and 3,
        // and the empty one keeps its place.
        const QList<QByteArray> numbers = splitBody("+1555" + QByteArray(1, kFieldSeparator) +
                                                    QByteArray(1, kFieldSeparator) + "+49");
        const QDateTime at = QDateTime::currentDateTimeUtc();
        DeviceProfile read = profileFromDevice(settings, numbers, at, "2.0");
        QVERIFY(read.problems.isEmpty());
        QCOMPARE(read.profile.settings[settingsFieldIndex("NAME")], QByteArray());
        QCOMPARE(read.profile.settings[0], QByteArray("v0"));
        // The GPRS setting is held in gprs alone. Its place in the settings array stays absent, so
        // the value exists once and the two cannot disagree.
        QCOMPARE(read.profile.settings[kGprsField], std::nullopt);
        QCOMPARE(*read.profile.gprs, (GprsSetting{"internet", "", QByteArray("pw")}));
        QCOMPARE(read.profile.numbers, (QMap<int, QByteArray>{{1, "+1555"}, {2, ""}, {3, "+49"}}));
        QCOMPARE(read.profile.readAt, at);
        QCOMPARE(read.profile.toolVersion, QStringLiteral("2.0"));

        // Two defects at once: a GPRS setting with two parts where three are needed, and the byte
        // 0xff, which cannot occur in UTF-8. The expected count of 2 shows that both are reported
        // and that the other fields raise nothing.
        settings.GPRSAPN = "\"internet\",\"\"";
        settings.NAME = "bad \xff";
        read = profileFromDevice(settings, numbers, at, "2.0");
        QCOMPARE(read.problems.size(), 2);
        QVERIFY(read.problems.join(' ').contains("NAME is not UTF-8"));
        QVERIFY(read.problems.join(' ').contains("GPRSAPN has 2 parts"));
        // Values that cannot be taken over are absent and not empty, so applying this profile
        // later would not clear the name or the access data.
        QCOMPARE(read.profile.settings[settingsFieldIndex("NAME")], std::nullopt);
        QCOMPARE(read.profile.gprs, std::nullopt);
    }

    // What is read from a device can be saved and loaded again: what a profile cannot hold is
    // left out and named, the rest is kept.
    void whatIsReadLoads_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("number");  // in every slot
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("problem");  // a part of the one problem; empty: none
        QTest::addColumn<int>("kept");         // slots in the profile
        QTest::newRow("99 slots") << QByteArray("Pump") << QByteArray("+1") << 99 << QString()
                                  << 99;
        // The list is cut after slot 99, and one message covers the 9901 slots left out, where one
        // message for each would bury everything else.
        QTest::newRow("10000 slots")
            << QByteArray("Pump") << QByteArray("+1") << 10000
            << "The device lists 10000 numbers; a profile holds slots 1 to 99, and slots 100 to "
               "10000 were left out of it."
            << 99;
        QTest::newRow("escape in the name")
            << QByteArray("P\x1b[2Jump") << QByteArray("+1") << 3
            << "NAME: the value holds a control character (code 27). It was left out" << 3;
        // The number is the same in each slot, so both slots are refused and none is kept. The
        // expected text is that of the first problem, the only one the test looks at.
        QTest::newRow("bell in a number")
            << QByteArray("Pump") << QByteArray("+1\x07") << 2
            << "numbers, slot 1: the value holds a control character (code 7)" << 0;
    }
    void whatIsReadLoads() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, number);
        QFETCH(int, listed);
        QFETCH(QString, problem);
        QFETCH(int, kept);
        DeviceSettings settings;
        settings.NAME = name;
        // Only these two fields are set. The GPRS setting gets its three quoted parts, because
        // fromDevice shows that a setting with fewer is reported as a problem, and the first row
        // expects none at all.
        settings.GPRSAPN = "\"internet\",\"\",\"\"";
        const DeviceProfile read = profileFromDevice(settings, QList<QByteArray>(listed, number),
                                                     QDateTime::currentDateTimeUtc(), "2.0");
        if (problem.isEmpty()) {
            QCOMPARE(read.problems, QStringList());
        } else {
            QVERIFY2(!read.problems.isEmpty() && read.problems.first().contains(problem),
                     qPrintable(read.problems.join('|')));
        }
        QCOMPARE(read.profile.numbers.size(), kept);
        // The name must be kept unless the expected problem is about it. The search respects case,
        // so the text "numbers, slot 1" does not count as a mention of NAME.
        QCOMPARE(read.profile.settings[settingsFieldIndex("NAME")].has_value(),
                 !problem.contains("NAME"));
        // Secrets are included because the whole profiles are compared: with secrets left out, the
        // loaded one would lack fields that the original has.
        const ProfileLoad loaded = parseProfile(profileToJson(read.profile, true));
        QVERIFY2(loaded.profile, qPrintable(loaded.errors.join('|')));
        QCOMPARE(*loaded.profile, read.profile);
    }

    void loadErrors_data() {
        QTest::addColumn<QByteArray>("json");
        // The length of this list is checked too, so a row must name each error its file causes. A
        // missing entry fails the test just as a wrong one does.
        QTest::addColumn<QStringList>("expected");  // one part of each error
        // These helpers wrap a fragment into an otherwise valid file with version 1, so the
        // fragment is the only cause of the errors. The setting and number helpers build on this
        // one.
        auto profile = [](const QByteArray& body) {
            return "{\"formatVersion\": 1, " + body + "}";
        };
        auto setting = [&](const QByteArray& field, const QByteArray& value) {
            return profile("\"settings\": {\"" + field + "\": " + value + "}");
        };
        auto number = [&](const QByteArray& entry) {
            return profile("\"numbers\": [" + entry + "]");
        };
        QTest::newRow("not JSON") << QByteArray("{\"formatVersion\": 1,\n \"settings\": {")
                                  << QStringList{"not JSON: unterminated object at line 2"};
        QTest::newRow("empty file") << QByteArray() << QStringList{"not JSON"};
        QTest::newRow("a list") << QByteArray("[1]") << QStringList{"expected a JSON object"};
        QTest::newRow("no version")
            << QByteArray("{\"settings\": {}}") << QStringList{"formatVersion is missing"};
        QTest::newRow("version 2") << QByteArray("{\"formatVersion\": 2}")
                                   << QStringList{"formatVersion 2 is not supported"};
        QTest::newRow("version as text") << QByteArray("{\"formatVersion\": \"1\"}")
                                         << QStringList{"formatVersion: expected a number"};
        QTest::newRow("unknown top field")
            << profile("\"colour\": 1") << QStringList{"colour: unknown field"};
        QTest::newRow("unknown setting")
            << setting("NAMES", "\"x\"") << QStringList{"settings.NAMES: unknown field"};
        QTest::newRow("unknown source field") << profile("\"source\": {\"host\": \"x\"}")
                                              << QStringList{"source.host: unknown field"};
        QTest::newRow("over capacity")
            << setting("NAME", '"' + QByteArray(33, 'n') + '"')
            << QStringList{"NAME: 33 bytes, over the field's capacity of 32 bytes"};
        // The capacity counts bytes, not characters: 31 letters and one accented letter are 32
        // characters, but that letter takes two bytes in UTF-8, which makes 33.
        QTest::newRow("over capacity by a UTF-8 character")
            << setting("NAME", '"' + QByteArray(31, 'n') + "\xc3\xa9\"")
            << QStringList{"NAME: 33 bytes"};
        QTest::newRow("one-byte field")
            << setting("ACNUMBER", "\"12\"") << QStringList{"ACNUMBER: 2 bytes"};
        // The C++ literal holds a JSON escape, a backslash and an r, and the carriage return
        // appears only once the JSON is decoded. The check therefore has to look at the decoded
        // value and not at the file's text.
        QTest::newRow("carriage return") << setting("NAME", "\"a\\rb\"")
                                         << QStringList{"NAME: the value must be a single line."};
        QTest::newRow("line feed") << setting("VIN_UP", "\"Power\\nlow\"")
                                   << QStringList{"VIN_UP: the value must be a single line."};
        // The settings block starts with "*" and ends with "#", as readDevice takes it apart, so a
        // value holding such a character would upset the framing when the block is read back.
        QTest::newRow("frame start") << setting("HTTPURL", "\"http://x/*\"")
                                     << QStringList{"HTTPURL: the value holds \"*\""};
        QTest::newRow("field separator")
            << setting("NAME", "\"a\\u001eb\"")
            << QStringList{"NAME: the value holds the field separator"};
        // A control character would reach the terminal or display that shows the value.
        QTest::newRow("NUL") << setting("NAME", "\"A\\u0000B\"")
                             << QStringList{"NAME: the value holds a control character (code 0)."};
        // The value holds two control characters, code 27 and code 7, but gives one error, which
        // names the first.
        QTest::newRow("terminal title sequence")
            << setting("NAME", "\"\\u001b]0;pwned\\u0007\"")
            << QStringList{"NAME: the value holds a control character (code 27)."};
        QTest::newRow("tab") << setting("HTTPURL", "\"http://x/\\ty\"")
                             << QStringList{
                                    "HTTPURL: the value holds a control character (code 9)."};
        QTest::newRow("DEL") << setting("INPD1DES_H", "\"Door\\u007f\"")
                             << QStringList{"INPD1DES_H: the value holds a control character"};
        // U+009B is code 155 (9 times 16 plus 11). In UTF-8 it is two bytes, so the number in the
        // message shows that the check goes by character and not by byte.
        QTest::newRow("C1 in the GPRS password")
            << setting("GPRSAPN", "{\"apn\": \"a\", \"user\": \"\", \"password\": \"p\\u009b\"}")
            << QStringList{"GPRSAPN.password: the value holds a control character (code 155)."};
        QTest::newRow("escape in a number")
            << number("{\"slot\": 2, \"number\": \"+1\\u001b\"}")
            << QStringList{"numbers, slot 2: the value holds a control character (code 27)."};
        QTest::newRow("setting not text")
            << setting("NAME", "5") << QStringList{"NAME: expected a text in double quotes"};
        QTest::newRow("settings not an object")
            << profile("\"settings\": []") << QStringList{"settings: expected a JSON object"};
        // This is the setting as the device stores it, in one text. A profile file must give it as
        // an object with named parts, so the text is refused even though its content would be
        // valid.
        QTest::newRow("GPRS as text")
            << setting("GPRSAPN", "\"\\\"internet\\\",\\\"\\\",\\\"\\\"\"")
            << QStringList{"GPRSAPN: expected {"};
        // The limit applies to the composed text and not to the single parts: three pairs of
        // quotes and two commas take 8 bytes, so 22 for the APN, 1 for the user and no password
        // make 31, one over the capacity of 30.
        QTest::newRow("GPRS over capacity")
            << setting("GPRSAPN", "{\"apn\": \"" + QByteArray(22, 'a') + "\", \"user\": \"u\"}")
            << QStringList{"GPRSAPN: APN, user name and password take 31 bytes"};
        // Commas separate the three parts in the device's text, so one inside a part would make
        // the setting split in the wrong places.
        QTest::newRow("GPRS part with a comma")
            << setting("GPRSAPN", "{\"apn\": \"a,b\", \"user\": \"\"}")
            << QStringList{"GPRSAPN.apn: the value holds \",\""};
        QTest::newRow("GPRS password with a line break")
            << setting("GPRSAPN", "{\"apn\": \"a\", \"user\": \"\", \"password\": \"p\\n\"}")
            << QStringList{"GPRSAPN.password: the value must be a single line."};
        // One object with two errors: the missing user name and the unknown part. The password is
        // missing too but adds no third error, because a file saved without secrets has none.
        QTest::newRow("GPRS without user")
            << setting("GPRSAPN", "{\"apn\": \"a\", \"pin\": \"1\"}")
            << QStringList{"GPRSAPN.user is missing", "GPRSAPN.pin: unknown field"};
        // While the slot itself is in doubt, the message gives the entry's place in the list,
        // counted from 0. Once the slot is known to be good, messages name the slot, as in
        // "numbers, slot 2".
        QTest::newRow("slot 0") << number("{\"slot\": 0, \"number\": \"1\"}")
                                << QStringList{"numbers[0].slot: 0 is out of range (1 to 99)"};
        QTest::newRow("slot 100") << number("{\"slot\": 100, \"number\": \"1\"}")
                                  << QStringList{"numbers[0].slot: 100 is out of range"};
        QTest::newRow("slot 1.5") << number("{\"slot\": 1.5, \"number\": \"1\"}")
                                  << QStringList{"numbers[0].slot: expected a whole number"};
        QTest::newRow("slot as text") << number("{\"slot\": \"1\", \"number\": \"1\"}")
                                      << QStringList{"numbers[0].slot: expected a whole number"};
        // The second entry is the one reported, hence index 1. The file is refused instead of
        // letting one of the two numbers win silently.
        QTest::newRow("slot twice")
            << number("{\"slot\": 2, \"number\": \"1\"}, {\"slot\": 2, \"number\": \"3\"}")
            << QStringList{"numbers[1]: slot 2 is listed twice"};
        QTest::newRow("number missing")
            << number("{\"slot\": 2}") << QStringList{"numbers[0].number is missing"};
        QTest::newRow("number with a line feed")
            << number("{\"slot\": 2, \"number\": \"+1\\n\"}")
            << QStringList{"numbers, slot 2: the value must be a single line."};
        QTest::newRow("numbers not a list")
            << profile("\"numbers\": {\"1\": \"x\"}") << QStringList{"numbers: expected a list"};
        QTest::newRow("time not ISO") << profile("\"source\": {\"readAt\": \"yesterday\"}")
                                      << QStringList{"source.readAt: \"yesterday\" is not"};
        // Parsing goes on after an error, so one run shows all four faults, from the settings as
        // well as the numbers. A field that is unknown gives one error, whatever its value is.
        QTest::newRow("every problem listed")
            << profile("\"settings\": {\"NAME\": \"" + QByteArray(40, 'n') +
                       "\", \"PIN\": 1234, \"TYPO\": \"\"}, \"numbers\": [{\"slot\": -1, "
                       "\"number\": \"\"}]")
            << QStringList{"NAME: 40 bytes", "PIN: expected a text", "settings.TYPO: unknown field",
                           "-1 is out of range"};
    }

    // A bad file gives no profile at all, and a message naming the file and every problem.
    void loadErrors() {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        const ProfileLoad load = parseProfile(json);
        QVERIFY(!load.profile);
        // The count comes first: without it, an unexpected extra error would go unnoticed, since
        // the loop below only looks for the expected parts.
        QCOMPARE(load.errors.size(), expected.size());
        const QString message = load.message("bench/pump.json");
        QVERIFY(message.contains("bench/pump.json"));
        for (const QString& part : expected)
            QVERIFY2(message.contains(part), qPrintable(message));
    }

    // What tables and reports show of a value or a command: never a secret, never a raw control
    // character.
    void shownTexts_data() {
        QTest::addColumn<QString>("kind");  // "value", "secret value" or "command"
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("value") << "value" << QByteArray("Pump \"7\" \\")
                               << "\"Pump \\\"7\\\" \\\\\"";
        QTest::newRow("value with escape and bell")
            << "value" << QByteArray("\x1b]0;pwned\x07") << "\"\\x1b]0;pwned\\x07\"";
        // The length 5 has to be given, because the text holds a NUL and would otherwise end after
        // the "A".
        QTest::newRow("value with NUL and line feed")
            << "value" << QByteArray("A\0B\nC", 5) << "\"A\\x00B\\x0aC\"";
        // The two bytes c2 9b are one character, U+009B, and are shown as one number, \x9b.
        // Showing the bytes one by one would hide which character it is.
        QTest::newRow("value with C1") << "value" << QByteArray("a\xc2\x9b") << "\"a\\x9b\"";
        // Format characters are invisible, and a right-to-left override shows what follows it
        // backwards ("Dev\u202e11999" would read "Dev99911"): each is shown by its number.
        QTest::newRow("value with a right-to-left override")
            << "value" << QString("Dev\u202e11999\U0001F600").toUtf8()
            << QString("\"Dev\\u202e11999\U0001F600\"");
        QTest::newRow("value with zero-width and direction marks")
            << "value" << QString("a\u200bb\u200fc\u2066d\ufeff").toUtf8()
            << "\"a\\u200bb\\u200fc\\u2066d\\ufeff\"";
        // This character lies above U+FFFF, so QString stores it as two units. It must be shown as
        // one number with eight digits and not as two halves, while the emoji further up, also
        // above U+FFFF, stays readable.
        QTest::newRow("value with a tag beyond the first plane")
            << "value" << QString("x\U000E0041y").toUtf8() << "\"x\\U000e0041y\"";
        // A command is shown without its closing line break and without quotes around it, unlike a
        // value, but invisible characters are replaced in the same way.
        QTest::newRow("command with a right-to-left override")
            << "command" << QString("name=\u202etxt.exe\r\n").toUtf8() << "name=\\u202etxt.exe";
        QTest::newRow("secret value") << "secret value" << QByteArray("1234") << "(secret)";
        QTest::newRow("name=") << "command" << QByteArray("name=Pump7\r\n") << "name=Pump7";
        QTest::newRow("name= with escape")
            << "command" << QByteArray("name=\x1b[2J\r\n") << "name=\\x1b[2J";
        QTest::newRow("pin=") << "command" << QByteArray("pin=9999\r\n") << "pin=(secret)";
        QTest::newRow("code=") << "command" << QByteArray("code=1111\r\n") << "code=(secret)";
        QTest::newRow("gprsapn= with a password")
            << "command" << QByteArray("gprsapn=\"other.apn\",\"\",\"Hunter2pw\"\r\n")
            << "gprsapn=\"other.apn\",\"\",(secret)";
        // An empty password is shown as it is. There is nothing to hide, and masking it would
        // suggest that the line sets one.
        QTest::newRow("gprsapn= without a password")
            << "command" << QByteArray("gprsapn=\"web\",\"bob\",\"\"\r\n")
            << "gprsapn=\"web\",\"bob\",\"\"";
        // With two parts it is unclear which of them is the password, so the whole argument is
        // masked instead of risking that the wrong part is shown.
        QTest::newRow("gprsapn= not in three parts")
            << "command" << QByteArray("gprsapn=\"web\",\"Hunter2pw\"\r\n") << "gprsapn=(secret)";
        // The name has to match up to the "=". A comparison with the first letters alone would
        // take "pinned" for "pin" and mask a harmless value.
        QTest::newRow("pinned= is no PIN") << "command" << QByteArray("pinned=1\r\n") << "pinned=1";
    }

    void shownTexts() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QCOMPARE(
            kind == "command" ? shownCommand(bytes) : shownValue(bytes, kind == "secret value"),
            shown);
    }

    // A row's command shows the secret of another field it sends along masked: the APN and the
    // user name go out with the device's GPRS password. The line sent keeps it. Fields sent
    // together show the one line built from every value that changes, so the APN's row and the
    // user name's never contradict each other (each with the other's value from the device).
    void commandTextMasksSecrets() {
        Profile device = baseProfile();
        // The device gets a user name that the profile then clears. If the APN's row were built
        // from its own change alone, it would still show "dev", and the comparison with the shared
        // line would fail.
        device.gprs->user = "dev";
        Profile profile = device;
        setItem(profile, "GPRSAPN apn", QByteArray("other.apn"));
        setItem(profile, "GPRSAPN user", QByteArray());
        setItem(profile, "PIN", QByteArray("9999"));
        // The password is not changed by the profile, but the command carries all three parts, so
        // it has to be in the line that is sent.
        const QByteArray accessLine = gprsapnCommand("other.apn", "", "pw");
        const QList<CompareRow> rows = compareProfiles(device, profile);
        const struct {
            const char* field;
            const char* shown;
            QByteArray sent;
        } cases[] = {
            {"GPRSAPN apn", "gprsapn=\"other.apn\",\"\",(secret)", accessLine},
            {"GPRSAPN user", "gprsapn=\"other.apn\",\"\",(secret)", accessLine},
            {"PIN", "(holds a secret)", "pin=9999\r\n"},
        };
        for (const auto& c : cases) {
            const CompareRow* row = rowNamed(rows, c.field);
            QVERIFY(row);
            QCOMPARE(commandText(*row), QString::fromUtf8(c.shown));
            QCOMPARE(row->commands, QByteArrayList{c.sent});
        }
        // The line the apply sends is the one the rows show.
        QList<ProfileItem> items;
        for (const CompareRow& row : rows)
            if (row.toApply())
                items.append(row.item);
        // The plan holds the PIN's line as well, so the test asks whether the shared line is among
        // the lines and does not compare the whole list.
        QVERIFY(planApply(device, profile, items).lines.contains(accessLine));
    }

    // The four input levels go out together as well: each level's row shows the lines that set
    // all four as the profile has them.
    void levelRowsShowTheWholeChange() {
        Profile device = baseProfile();
        // All four levels start at 0, so the state does not depend on how the simulator starts.
        // Inputs 1 and 3 then go to 1, and the other two have to appear in the lines although they
        // do not change.
        for (const char* field :
             {"INPD1D_UPDOWN", "INPD2D_UPDOWN", "INPD3D_UPDOWN", "INPD4D_UPDOWN"})
            setItem(device, field, QByteArray("0"));
        Profile profile = device;
        setItem(profile, "INPD1D_UPDOWN", QByteArray("1"));
        setItem(profile, "INPD3D_UPDOWN", QByteArray("1"));
        const QList<CompareRow> rows = compareProfiles(device, profile);
        QList<ProfileItem> items;
        for (const CompareRow& row : rows)
            if (row.toApply())
                items.append(row.item);
        // Two rows are to be applied although the lines set four inputs: a row is offered only for
        // what differs.
        QCOMPARE(items.size(), 2);
        const QList<QByteArray> whole = planApply(device, profile, items).lines;
        for (const char* field : {"INPD1D_UPDOWN", "INPD3D_UPDOWN"}) {
            const CompareRow* row = rowNamed(rows, field);
            QVERIFY(row);
            QCOMPARE(row->commands, whole);
        }
    }

    // A hand-written profile may hold only some fields; values exactly at capacity are fine.
    void partialProfileLoads() {
        // Both values sit exactly at their limits: 32 bytes for the name, and 22 for the APN plus
        // 8 for quotes and commas, which makes the 30 bytes of the GPRS setting. One byte more in
        // either is an error in loadErrors.
        const ProfileLoad load = parseProfile(
            "{\"formatVersion\": 1, \"settings\": {\"NAME\": \"" + QByteArray(32, 'n') +
            "\", \"GPRSAPN\": {\"apn\": \"" + QByteArray(22, 'a') + "\", \"user\": \"\"}}}");
        QVERIFY2(load.profile, qPrintable(load.errors.join('\n')));
        QCOMPARE(load.profile->settings[settingsFieldIndex("NAME")], QByteArray(32, 'n'));
        // Fields that are not in the file are absent and not empty. An empty value would be
        // compared with the device and could be sent to it.
        QCOMPARE(load.profile->settings[settingsFieldIndex("VERSION")], std::nullopt);
        QCOMPARE(load.profile->gprs->password, std::nullopt);
        QVERIFY(load.profile->numbers.isEmpty());
    }

    void saveAndMode_data() {
        QTest::addColumn<bool>("includeSecrets");
        QTest::addColumn<bool>("profileHasSecrets");
        QTest::addColumn<int>("oldMode");  // 0: no file there before
        QTest::addColumn<bool>("ownerOnly");
        QTest::addColumn<int>("mode");
        QTest::newRow("secrets left out") << false << true << 0 << false << 0644;
        QTest::newRow("secrets included") << true << true << 0 << true << 0600;
        // The file exists and can be read by others, so the save has to tighten its mode. Keeping
        // the mode of the old file would leave the secrets readable.
        QTest::newRow("secrets over a readable file") << true << true << 0644 << true << 0600;
        // The mode depends on what the file holds and not on what was asked for: with no secret in
        // the profile, the file stays at 0644 and the caller is not told that it is restricted.
        QTest::newRow("asked for, none there") << true << false << 0 << false << 0644;
    }

    // The file is written whole; one that holds secrets is readable by its owner only, and the
    // caller is told so.
    void saveAndMode() {
        QFETCH(bool, includeSecrets);
        QFETCH(bool, profileHasSecrets);
        QFETCH(int, oldMode);
        QFETCH(bool, ownerOnly);
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath("device.json");
        if (oldMode) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // The old content is no profile, so a successful load further down shows that it was
            // replaced and not added to.
            old.write("old");
            old.close();
            QVERIFY(::chmod(QFile::encodeName(path).constData(), oldMode) == 0);
        }
        Profile p = baseProfile();
        p.settings[kCodeField] = "4321";
        // All three places that can hold a secret have to be cleared, because baseProfile sets a
        // password and the simulator may start with a code and a PIN.
        if (!profileHasSecrets) {
            p.settings[kCodeField].reset();
            p.settings[kPinField].reset();
            p.gprs->password.reset();
        }
        const ProfileSave saved = saveProfile(path, p, includeSecrets);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QCOMPARE(saved.ownerOnly, ownerOnly);
        QCOMPARE(int(fileMode(path)), mode);
        const ProfileLoad load = loadProfile(path);
        QVERIFY2(load.profile, qPrintable(load.errors.join('\n')));
        // ownerOnly stands for the presence of secrets here: a restricted file must hold them and
        // an open one must not.
        QCOMPARE(hasSecrets(*load.profile), ownerOnly);
        QCOMPARE(load.profile->settings[settingsFieldIndex("NAME")], QByteArray("Velkor"));
    }

    void saveFailureKeepsOldFile() {
        QTemporaryDir dir;
        // The folder does not exist, so the file cannot be created. The load afterwards has to
        // fail for the same reason, which shows that the save did not create the folder or leave a
        // file behind.
        const ProfileSave saved =
            saveProfile(dir.filePath("missing/device.json"), baseProfile(), false);
        QVERIFY(!saved.ok);
        QVERIFY(!saved.error.isEmpty());
        const ProfileLoad load = loadProfile(dir.filePath("missing/device.json"));
        QVERIFY(!load.profile);
        QVERIFY(load.errors.join(' ').contains("cannot be read"));
    }

    // Only a regular file of a sane size is read as a profile; nothing waits for a program at
    // the other end of a pipe, and nothing reads on without end.
    void profileReadOnlyFromAFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");  // in the message
        QTest::newRow("pipe without a writer") << "pipe"
                                               << "not a file but a pipe, a device or a socket";
        QTest::newRow("endless device") << "/dev/zero"
                                        << "not a file but a pipe, a device or a socket";
        // The reason is the system's own text for EISDIR, fetched at run time, so the row holds in
        // whatever language the C library answers.
        QTest::newRow("folder") << "folder" << QString::fromLocal8Bit(std::strerror(EISDIR));
        // One byte above the limit is the smallest size that must be refused.
        QTest::newRow("past the limit")
            << "large"
            << QStringLiteral("%1 bytes, more than the %2 bytes allowed")
                   .arg(kProfileSizeLimit + 1)
                   .arg(kProfileSizeLimit);
    }
    void profileReadOnlyFromAFile() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // A kind that starts with "/" is the path itself, such as /dev/zero. Other kinds become a
        // name in the temporary folder, and the branches below create what belongs there.
        QString path = kind.startsWith('/') ? kind : dir.filePath(kind);
        if (kind == "pipe") {
            // Nothing ever opens the other end. A plain blocking open for reading would wait for a
            // writer without end, so a mistake in loadProfile would show as a hanging test and not
            // as a failed check.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir(kind));
        } else if (kind == "large") {
            // Sparse: the size counts, not the blocks.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(kProfileSizeLimit + 1));
        }
        const ProfileLoad load = loadProfile(path);
        QVERIFY(!load.profile);
        // The whole list is compared, so the refusal has to be the only error. Parsing whatever
        // was read before it would add a second one.
        QCOMPARE(load.errors, QStringList{QStringLiteral("cannot be read: %1.").arg(reason)});
    }

    // A profile is written over a regular file or a new name only: a pipe, a device or the
    // program's own standard output is left as it is, and the save says why.
    void saveOnlyOverAFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "pipe"
                              << "not a file but a pipe, a device or a socket";
        QTest::newRow("device") << "device"
                                << "not a file but a pipe, a device or a socket";
        QTest::newRow("link to standard error")
            << "stderr"
            << "one of the program's own standard streams, not a file";
    }
    void saveOnlyOverAFile() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(kind);
        const QByteArray native = QFile::encodeName(path);
        // A value of -1 means that standard error was not redirected, which is the case for the
        // pipe and the device.
        int savedStderr = -1;
        const QString stream = dir.filePath("stream.txt");
        if (kind == "pipe") {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (kind == "device") {
            if (::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("Making a device node needs root.");
        } else {
            // Standard error goes to a file, as after "2>> stream.txt"; the name leads to it.
            QVERIFY(writeBytes(stream, "before\n"));
            // The copy keeps the real standard error reachable while descriptor 2 leads to
            // stream.txt.
            savedStderr = ::dup(STDERR_FILENO);
            const int fd = ::open(QFile::encodeName(stream).constData(), O_WRONLY | O_APPEND);
            QVERIFY(fd >= 0);
            ::dup2(fd, STDERR_FILENO);
            ::close(fd);
            // The link names the descriptor and not the file, so it leads to whatever descriptor 2
            // is at that moment. The path looks like an ordinary name in the folder, and only
            // following it shows that it is a standard stream.
            QCOMPARE(::symlink("/proc/self/fd/2", native.constData()), 0);
        }
        // What the name leads to, before and after (a standard stream is restored in between).
        const QByteArray target = kind == "stderr" ? QFile::encodeName(stream) : native;
        struct stat before {};
        QCOMPARE(::stat(target.constData(), &before), 0);
        const ProfileSave saved = saveProfile(path, baseProfile(), false);
        // Standard error has to be restored before the checks: a failing QVERIFY returns from the
        // function at once, which would leave the stream redirected for the tests that follow and
        // hide their messages in a temporary file.
        if (savedStderr >= 0) {
            ::dup2(savedStderr, STDERR_FILENO);
            ::close(savedStderr);
        }
        QVERIFY(!saved.ok);
        QCOMPARE(saved.error, reason);
        struct stat after {};
        QCOMPARE(::stat(target.constData(), &after), 0);
        // An unchanged inode shows that the target was not swapped for a new file by a rename. The
        // mode includes the file type, so a pipe must still be a pipe.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        if (kind == "stderr")
            QCOMPARE(readBytes(stream), QByteArray("before\n"));
    }

    // A save onto a full disk fails, names the reason, and leaves the old profile whole.
    void saveOntoAFullDisk() {
        FullDisk disk;
        if (!disk.ok())
            QSKIP("Mounting a small file system needs root.");
        const QByteArray old = profileToJson(baseProfile(), false);
        // The old profile goes in first and the disk is filled afterwards, so the save meets a
        // complete file and no room for another.
        QVERIFY(disk.put("good.json", old));
        disk.fill();
        Profile changed = baseProfile();
        // The new profile must differ from the stored one. Otherwise the comparison at the end
        // could not tell an untouched file from an overwritten one.
        changed.settings[settingsFieldIndex("NAME")] = QByteArray("Changed");
        const ProfileSave saved = saveProfile(disk.path("good.json"), changed, false);
        QVERIFY(!saved.ok);
        QCOMPARE(saved.error, QStringLiteral("No space left on the device"));
        QCOMPARE(readBytes(disk.path("good.json")), old);
    }

    // The field table marks exactly the fields no command sets.
    void commandTable() {
        // The names are collected in table order and compared as a list, so adding, removing or
        // moving a read-only field needs a change here too.
        QStringList readOnly;
        for (const SettingsField& f : kSettingsFields) {
            if (f.kind == ApplyKind::ReadOnly)
                readOnly.append(f.name);
        }
        QCOMPARE(readOnly, (QStringList{"VERSION", "TIME", "REMOUNTS", "DEBUGMODEM"}));
        // The summary shows the three forms a field can take: a fixed choice of commands, the
        // beginning of a command that a text follows, and no command at all.
        QCOMPARE(commandSummary(settingsFieldIndex("CONFIRM")),
                 QStringLiteral("confirm=0 / confirm=1"));
        QCOMPARE(commandSummary(settingsFieldIndex("INPD3DES_L")), QStringLiteral("desinpd=3:1:"));
        QCOMPARE(commandSummary(settingsFieldIndex("TIME")), QStringLiteral("read only"));
    }

    void compareRows_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("profileValue");
        QTest::addColumn<QByteArrayList>("commands");
        QTest::addColumn<QString>("note");  // expected part of the note when there is no command
        // A row has either commands and no note, or no commands and a note that gives the reason.
        // compareRows reads an empty note as a demand that the row's own note be empty too.
        auto row = [](const char* name, const char* field, const QByteArray& value,
                      const QByteArrayList& commands, const QString& note = QString()) {
            QTest::newRow(name) << QString(field) << value << commands << note;
        };
        row("name", "NAME", "Pump 2", {"name=Pump 2\r\n"});
        row("code", "CODE", "4321", {"code=4321\r\n"});
        row("pin", "PIN", "9876", {"pin=9876\r\n"});
        row("sms count", "ACNUMBER", "3", {"acnumber=3\r\n"});
        row("threshold", "VIN_COMPARE", "12.5", {"vinset=12.5\r\n"});
        row("hysteresis", "VINHIS", "0.8", {"vinhis=0.8\r\n"});
        row("auto send", "HTTPAUTOSEND", "60", {"httpautosend=60\r\n"});
        row("url", "HTTPURL", "http://h/p?a=1", {"httpurl=http://h/p?a=1\r\n"});
        row("url emptied", "HTTPURL", "", {"httpurl=\r\n"});
        row("confirm on", "CONFIRM", "1", {"confirm=1\r\n"});
        row("confirm 2", "CONFIRM", "2", {}, "no command of the tool sets \"2\"");
        row("adcprint 3", "ACDPRINT", "3", {"adcprint=3\r\n"});
        row("counting on", "INP4CON", "1", {"inp4con=1\r\n"});
        row("vin monitor on", "VIN_MONITOR", "1", {"vinmon=1\r\n"});
        row("http 1.0", "HTTPVER", "0", {"httpver=0\r\n"});
        row("call on", "CALL_FUNCTION", "on=1,3", {"call=on=1,3\r\n"});
        row("call off all", "CALL_FUNCTION", "off=0,1,2,3,4", {"call=off=0,1,2,3,4\r\n"});
        // The response to a call needs its delay, as in "t10", and its outputs in rising order
        // from 0 to 4. The rows after this one break one of these rules each and give no command.
        row("call reboot", "CALL_FUNCTION", "reboot=0,2,t10", {"call=reboot=0,2,t10\r\n"});
        row("call reboot without delay", "CALL_FUNCTION", "reboot=0", {},
            "not an incoming-call response");
        row("call out of order", "CALL_FUNCTION", "on=3,1", {}, "not an incoming-call response");
        row("call output 5", "CALL_FUNCTION", "on=5", {}, "not an incoming-call response");
        // Each digit is one channel, counted from 0: in "0101" channels 1 and 3 are on, and 0 and
        // 2 are off, which takes two lines. With "1111" nothing is off, so the second line is left
        // out.
        row("monitoring", "MONITOR_ONOFF", "0101", {"monitoron=1,3\r\n", "monitoroff=0,2\r\n"});
        row("monitoring all", "MONITOR_ONOFF", "1111", {"monitoron=0,1,2,3\r\n"});
        row("monitoring short", "MONITOR_ONOFF", "01", {}, "one 0 or 1 for each");
        // The names count inputs from 1 and the commands from 0, so INPD2D is number 1. The
        // simulator starts with all four levels high, so the other three appear in the "up" line.
        row("input 2 low active", "INPD2D_UPDOWN", "0", {"upinpd=0,2,3\r\n", "downinpd=1\r\n"});
        row("input level 7", "INPD2D_UPDOWN", "7", {}, "not each 0 or 1");
        row("input text", "INPD3DES_L", "Door: open", {"desinpd=3:1:Door: open\r\n"});
        row("input text high", "INPD1DES_H", "Up", {"desinpd=1:0:Up\r\n"});
        row("vin text", "VIN_UP", "Power back", {"desanalog=0:0:Power back\r\n"});
        row("pt1000 text", "PT100DES_DOWN", "Cold", {"desanalog=1:1:Cold\r\n"});
        row("inp3a text", "INP3ADES_UP", "High", {"desanalog=4:0:High\r\n"});
        // One command carries all three parts, so a change to one of them sends the other two with
        // their current values.
        row("apn", "GPRSAPN apn", "web.op", {"gprsapn=\"web.op\",\"\",\"pw\"\r\n"});
        row("gprs user", "GPRSAPN user", "bob", {"gprsapn=\"internet\",\"bob\",\"pw\"\r\n"});
        row("gprs password", "GPRSAPN password", "x", {"gprsapn=\"internet\",\"\",\"x\"\r\n"});
        // 21 bytes for the APN, 2 for the password "pw" and 8 for quotes and commas make 31, over
        // the 30 allowed. The APN alone would fit, so the check has to be made on the composed
        // line.
        row("apn too long with the password", "GPRSAPN apn", QByteArray(21, 'a'), {},
            "over the field's capacity of 30 bytes");
        row("number", "number 2", "+4930", {"number=2:+4930\r\n"});
        // An empty number is a value like any other and is sent, which clears the slot. A slot
        // that is absent from the profile sends nothing, as compareWithoutSecrets shows.
        row("number emptied", "number 1", "", {"number=1:\r\n"});
        row("empty slot", "number 4", "+1", {"number=4:+1\r\n"});
        row("slot the device lacks", "number 7", "+1", {"number=7:+1\r\n"});
        row("version", "VERSION", "HW 4", {}, "read only");
        row("delay", "TIME", "10", {}, "read only");
        row("remounts", "REMOUNTS", "1", {}, "read only");
        row("modem debug", "DEBUGMODEM", "1", {}, "read only");
        // The command is there although nothing differs: a row says how its value would be set,
        // and whether that is needed is told by differs.
        row("same value", "NAME", "Velkor", {"name=Velkor\r\n"});
    }

    // One row per item: both values, whether they differ, and the lines that would make the
    // device hold the profile's value, or why there are none.
    void compareRows() {
        QFETCH(QString, field);
        QFETCH(QByteArray, profileValue);
        QFETCH(QByteArrayList, commands);
        QFETCH(QString, note);
        const Profile device = baseProfile();
        Profile profile = device;
        setItem(profile, field, profileValue);
        const QList<CompareRow> rows = compareProfiles(device, profile);
        const CompareRow* row = rowNamed(rows, field);
        QVERIFY(row);
        QCOMPARE(row->profile, std::optional(profileValue));
        // The device's value may be absent, as for slot 7. It then counts as different from a
        // value in the profile.
        QCOMPARE(row->device, itemValue(device, itemNamed(field)));
        QCOMPARE(row->differs, row->device != row->profile);
        QCOMPARE(row->readOnly, note == QLatin1String("read only"));
        QCOMPARE(row->secret, field == "CODE" || field == "PIN" || field == "GPRSAPN password");
        QCOMPARE(QByteArrayList(row->commands), commands);
        QVERIFY2(note.isEmpty() ? row->note.isEmpty() : row->note.contains(note),
                 qPrintable(row->note));
        // The change must not spill over: the other rows stay equal even where fields share a
        // command, such as the four input levels or the GPRS parts.
        for (const CompareRow& other : rows)
            QCOMPARE(other.differs, other.field == field && row->differs);
    }

    // Items the profile leaves out are shown but not applied, and a secret left out of the
    // profile is taken from the device when a GPRS part is applied.
    void compareWithoutSecrets() {
        const Profile device = baseProfile();
        Profile profile = device;
        profile.settings[kCodeField].reset();
        profile.gprs->password.reset();
        profile.gprs->apn = "web.op";
        profile.numbers.remove(3);
        const QList<CompareRow> rows = compareProfiles(device, profile);
        // Three kinds of item that the device has and the profile lacks: a setting, a GPRS part
        // and a number. None may count as different, or an apply would offer to clear values the
        // profile says nothing about.
        for (const char* field : {"CODE", "GPRSAPN password", "number 3"}) {
            const CompareRow* row = rowNamed(rows, field);
            QVERIFY(row && row->device && !row->profile && !row->differs);
            QVERIFY(row->commands.isEmpty());
            QCOMPARE(row->note, QStringLiteral("not in the profile"));
        }
        QCOMPARE(rowNamed(rows, "GPRSAPN apn")->commands,
                 QByteArrayList{"gprsapn=\"web.op\",\"\",\"pw\"\r\n"});

        // Against a second profile that does not know the password either, the APN cannot be
        // composed.
        Profile other = device;
        // Now neither side knows the password. The line would have to carry one, and sending it
        // empty would erase the device's password, so the row differs but has no command and says
        // why.
        other.gprs->password.reset();
        const QList<CompareRow> otherRows = compareProfiles(other, profile);
        const CompareRow* apn = rowNamed(otherRows, "GPRSAPN apn");
        QVERIFY(apn->differs && apn->commands.isEmpty());
        QVERIFY2(apn->note.contains("password, sent with it, is not known"), qPrintable(apn->note));
    }

    // Fields sent together take the profile's values only for the items chosen; each line goes
    // once, in record order whatever the order of the choice.
    void planApplyChoice() {
        Profile device = baseProfile();
        Profile profile = device;
        // Three levels change but only the first two are chosen below. The third therefore keeps
        // the device's value 1, which is why number 2 stands in the expected "up" line.
        for (const char* f : {"INPD1D_UPDOWN", "INPD2D_UPDOWN", "INPD3D_UPDOWN"})
            setItem(profile, f, QByteArray("0"));
        setItem(profile, "NAME", QByteArray("Pump"));
        setItem(profile, "GPRSAPN apn", QByteArray("web"));
        setItem(profile, "GPRSAPN user", QByteArray("bob"));
        setItem(profile, "number 2", QByteArray("+1"));

        const ApplyPlan plan =
            planApply(device, profile,
                      {itemNamed("number 2"), itemNamed("INPD2D_UPDOWN"), itemNamed("GPRSAPN user"),
                       itemNamed("INPD1D_UPDOWN"), itemNamed("NAME"), itemNamed("GPRSAPN apn"),
                       itemNamed("TIME"), itemNamed("number 9")});
        QCOMPARE(plan.lines,
                 (QByteArrayList{"name=Pump\r\n", "upinpd=2,3\r\n", "downinpd=0,1\r\n",
                                 "gprsapn=\"web\",\"bob\",\"pw\"\r\n", "number=2:+1\r\n"}));
        QCOMPARE(plan.problems, (QStringList{"number 9: not in the profile.", "TIME: read only."}));
    }

    // The read-back decides: a field counts as applied only when the device now holds the
    // profile's value; one it did not take, or that the read-back lacks, is still different.
    void readBackDecides() {
        const Profile before = baseProfile();
        Profile profile = before;
        setItem(profile, "NAME", QByteArray("Pump"));
        setItem(profile, "VIN_COMPARE", QByteArray("abc"));
        setItem(profile, "GPRSAPN password", QByteArray("new"));
        setItem(profile, "number 2", QByteArray("+1"));
        QList<CompareRow> applied;
        // Rows are copied before the device changes, because checkApplied judges them against the
        // values that were meant to be set.
        for (const CompareRow& row : compareProfiles(before, profile))
            if (row.toApply())
                applied.append(row);
        // The state after the apply is made by hand from the old one, so each item has a known
        // outcome: two were taken, one kept its old value and one is missing.
        Profile after = before;
        setItem(after, "NAME", QByteArray("Pump"));                     // taken
        setItem(after, "GPRSAPN password", QByteArray("new"));          // taken, a secret
        after.numbers.remove(2);                                        // not in the read-back
        const QList<ApplyCheck> checks = checkApplied(applied, after);  // VIN_COMPARE refused
        QStringList verdicts;
        // Each check becomes one line of text, so a failure shows field, verdict and value
        // together. A secret stays masked even when confirmed, and a missing value is shown as
        // "-".
        for (const ApplyCheck& c : checks)
            verdicts << c.row.field + (c.confirmed ? " confirmed " : " still different ") +
                            shownValue(c.now, c.row.secret);
        QCOMPARE(
            verdicts,
            (QStringList{
                "NAME confirmed \"Pump\"",
                "VIN_COMPARE still different \"" +
                    QString::fromUtf8(*before.settings[settingsFieldIndex("VIN_COMPARE")]) + "\"",
                "GPRSAPN password confirmed (secret)", "number 2 still different -"}));
    }

    // Against the device simulator: a profile read from one device, applied to a device in
    // another state, leaves nothing different; every settable item differed before.
    void applyToSimulator() {
        // A device of its own setting: every settable field changed from the factory state.
        velkorsim::DeviceModel source({});
        // The file text of changedProfile must parse, since the result is dereferenced at once.
        const Profile changed = *parseProfile(changedProfile()).profile;
        for (const QByteArray& line : planApply(readDevice(source), changed, changedItems()).lines)
            for (const QByteArray& answer : source.receive(line, 0))
                QVERIFY2(answer.startsWith("OK "), answer.constData());

        // Through the file, secrets included.
        const ProfileLoad load = parseProfile(profileToJson(readDevice(source), true));
        QVERIFY2(load.profile, qPrintable(load.errors.join('\n')));
        const Profile profile = *load.profile;

        // The target is a second device in its starting state, so nothing sent to the source can
        // have reached it.
        velkorsim::DeviceModel target({});
        const QList<CompareRow> before = compareProfiles(readDevice(target), profile);
        QList<ProfileItem> settable;
        for (const CompareRow& row : before) {
            if (!row.readOnly)
                settable.append(row.item);
        }
        // This holds in both directions: each settable item differs, and no read-only one does.
        // Without the first part, an item whose command does nothing could go unnoticed, as it
        // would be equal from the start.
        QCOMPARE(differing(before), settable);
        const auto readOnly =
            std::count_if(kSettingsFields.begin(), kSettingsFields.end(),
                          [](const SettingsField& f) { return f.kind == ApplyKind::ReadOnly; });
        // The GPRS setting counts as its three parts.
        QCOMPARE(settable.size(), kSettingsFieldCount - readOnly + 2 + profile.numbers.size());

        const ApplyPlan plan = planApply(readDevice(target), profile, differing(before));
        QVERIFY2(plan.problems.isEmpty(), qPrintable(plan.problems.join('\n')));
        for (const QByteArray& line : plan.lines) {
            const QList<QByteArray> answers = target.receive(line, 0);
            // Each line must bring exactly one answer, so that a refusal can be tied to the line
            // that caused it.
            QCOMPARE(answers.size(), 1);
            QVERIFY2(answers[0].startsWith("OK "), answers[0].constData());
        }
        // The target is read again and compared afresh. The answers alone say that the lines were
        // accepted, not that the values now match.
        QCOMPARE(differing(compareProfiles(readDevice(target), profile)), QList<ProfileItem>());
    }
};

// The tests need no window system, so the main function creates an application object without a
// GUI. The class is declared in a source file, so its generated meta-object code has to be
// included after it.
QTEST_GUILESS_MAIN(ProfileTest)
#include "test_profile.moc"
