/*
 * Works out which settings field a command line writes and how many bytes the value takes there,
 * then words the complaint when it is too long. fieldRoom() splits the line at its first '=', and
 * storedIn() walks kFieldApply for the record position that keyword and value lead to. The tables
 * kFieldApply and kSettingsFields are read with the same index, so their order must agree. The
 * result holds only numbers and a flag, and message() builds the user's text from them later.
 */
#include "protocol/fieldroom.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

#include "protocol/fixedcommands.h"
#include "protocol/profile.h"
#include "protocol/profileapply.h"
#include "protocol/settings.h"

namespace protocol {

namespace {

// What the messages call a field, where a command of the pages sets it.
struct Subject {
    const char* field;
    const char* text;
};
// Looked up by exact field name in subject(). A field left out still gets a message, built from
// its raw name, so a row here only makes the wording friendlier.
const Subject kSubjects[] = {
    {"CODE", QT_TRANSLATE_NOOP("FieldRoom", "The code")},
    {"PIN", QT_TRANSLATE_NOOP("FieldRoom", "The SIM PIN")},
    {"ACNUMBER", QT_TRANSLATE_NOOP("FieldRoom", "The count of SMS numbers")},
    {"NAME", QT_TRANSLATE_NOOP("FieldRoom", "The device name")},
    {"CALL_FUNCTION", QT_TRANSLATE_NOOP("FieldRoom", "The response to an incoming call")},
    {"VIN_COMPARE", QT_TRANSLATE_NOOP("FieldRoom", "The VIN threshold")},
    {"VINHIS", QT_TRANSLATE_NOOP("FieldRoom", "The VIN hysteresis")},
    {"HTTPAUTOSEND", QT_TRANSLATE_NOOP("FieldRoom", "The automatic sending interval")},
    {"HTTPURL", QT_TRANSLATE_NOOP("FieldRoom", "The URL")},
};

// Needs a valid record position, because it indexes both tables unchecked. message() ensures this
// by returning early when field is negative.
QString subject(int field) {
    const FieldApply& f = kFieldApply[field];
    // Notification texts are recognised by kind, before the name search, so one wording serves all
    // of their fields.
    if (f.kind == ApplyKind::Desinpd || f.kind == ApplyKind::Desanalog)
        return QCoreApplication::translate("FieldRoom", "The notification text");
    for (const Subject& s : kSubjects) {
        if (std::strcmp(s.field, kSettingsFields[field].name) == 0)
            return QCoreApplication::translate("FieldRoom", s.text);
    }
    //: %1 is the name of a field of the device's settings ("CONFIRM").
    return QCoreApplication::translate("FieldRoom", "The value of %1")
        .arg(QLatin1String(kSettingsFields[field].name));
}

// The keyword of a field's fixed commands: "confirm" of "confirm=0\r\n".
QByteArrayView flagWord(const FieldApply& f) {
    const FixedCommand* command = findFixedCommand(f.buttons[0]);
    if (!command)
        return {};
    const QByteArrayView line(command->line);
    // Without a '=' indexOf gives -1, which max turns into 0, so the keyword comes out empty
    // instead of first() getting a negative length.
    return line.first(std::max<qsizetype>(line.indexOf('='), 0));
}

// "INPUT:LEVEL:TEXT" of desinpd= and desanalog=, when INPUT and LEVEL are f's.
bool describes(const FieldApply& f, QByteArrayView value, QByteArrayView* text) {
    // Only the first two colons separate. In "3:1:Door: open" they are at 1 and 3, so the text is
    // "Door: open", its own colon kept.
    const qsizetype first = value.indexOf(':');
    const qsizetype second = first < 0 ? -1 : value.indexOf(':', first + 1);
    if (second < 0)
        return false;
    bool inputOk = false, levelOk = false;
    const int input = value.first(first).toInt(&inputOk);
    const int level = value.sliced(first + 1, second - first - 1).toInt(&levelOk);
    // An empty or non-numeric part fails toInt and so matches no field. *text is written only on
    // success, which lets storedIn() keep its default while it tries further fields.
    if (!inputOk || !levelOk || input != f.index || level != f.level)
        return false;
    *text = value.sliced(second + 1);
    return true;
}

// The record position and the stored value of `word`=`value`, or -1.
int storedIn(QByteArrayView word, QByteArrayView value, QByteArrayView* stored) {
    *stored = value;
    // The first match in record order wins. Both text kinds share one keyword among several
    // fields, so there the numbers inside the value decide, and the search goes on when they
    // differ.
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        const FieldApply& f = kFieldApply[i];
        switch (f.kind) {
            case ApplyKind::Set:
                if (word == QByteArrayView(f.word))
                    return i;
                break;
            case ApplyKind::Flag:
                if (word == flagWord(f))
                    return i;
                break;
            case ApplyKind::Call:
                if (word == "call")
                    return i;
                break;
            case ApplyKind::Gprs:
                if (word == "gprsapn")
                    return i;
                break;
            case ApplyKind::Desinpd:
                if (word == "desinpd" && describes(f, value, stored))
                    return i;
                break;
            case ApplyKind::Desanalog:
                if (word == "desanalog" && describes(f, value, stored))
                    return i;
                break;
            case ApplyKind::ReadOnly:
            case ApplyKind::MonitorMap:  // the device keeps a map of its own, not the list sent
            case ApplyKind::UpDown:
                break;
        }
    }
    return -1;
}

}  // namespace

FieldRoom fieldRoom(QByteArrayView line) {
    // Starts with field -1, for which fits() is true, so each early return below lets the line
    // pass without a message.
    FieldRoom room;
    if (!line.endsWith("\r\n"))
        return room;
    const QByteArrayView text = line.chopped(2);
    const qsizetype eq = text.indexOf('=');
    // "name?" has no '=' and stops here. Position 0 is refused too, since an empty keyword would
    // equal the empty word flagWord() can return.
    if (eq <= 0)
        return room;
    QByteArrayView stored;
    room.field = storedIn(text.first(eq), text.sliced(eq + 1), &stored);
    if (room.field < 0)
        return room;
    // For "name=Garage\r\n" the '=' is at 4 and the stored value is "Garage", 6 bytes. "name=\r\n"
    // gives size 0, which fits.
    room.size = stored.size();
    room.capacity = kSettingsFields[room.field].capacity;
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and pass
    // as ASCII. An empty value counts as ASCII.
    room.ascii = std::all_of(stored.begin(), stored.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return room;
}

QString FieldRoom::message() const {
    if (fits())
        return QString();
    QString text;
    // The three GPRS parts share one capacity, so naming a single part as too long would mislead.
    if (field == kGprsField) {
        //: %1 and %2 are sizes ("30 bytes"). The device keeps the three parts as one text:
        //: "APN","user","password".
        text = QCoreApplication::translate("FieldRoom",
                                           "The device keeps the APN, user name and password "
                                           "together, with their quotes and commas, in at most "
                                           "%1; these take %2.")
                   .arg(byteSize(capacity), byteSize(size));
    } else {
        //: %1 names the setting ("The device name"), %2 and %3 are sizes ("32 bytes").
        text = QCoreApplication::translate("FieldRoom",
                                           "%1 may be at most %2; the value given has %3.")
                   .arg(subject(field), byteSize(capacity), byteSize(size));
    }
    // Sizes are in bytes, so a text that looks short enough can still be refused; this sentence
    // explains the difference.
    if (!ascii)
        text += QLatin1Char(' ') +
                QCoreApplication::translate(
                    "FieldRoom", "Characters other than plain ASCII take two to four bytes each.");
    return text;
}

}  // namespace protocol
