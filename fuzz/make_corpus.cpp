// Writes the seed corpus of the fuzz targets: real answers of the device, taken from the
// simulator's device model, and a few edge cases made by hand.
//
//   velkor-fuzz-corpus DIR   (writes DIR/fuzz_stream, DIR/fuzz_settings, DIR/fuzz_split,
//                             DIR/fuzz_display; files of the same name are replaced)
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <cstdio>
#include <random>

#include "devicemodel.h"

using velkorsim::DeviceConfig;
using velkorsim::DeviceModel;

namespace {

const QByteArray RS(1, velkorsim::kFieldSeparator);

QString outDir;

void write(const char* target, const char* name, const QByteArray& bytes) {
    const QString dir = outDir + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + QLatin1String(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    std::printf("%-14s %-24s %5lld bytes\n", target, name, static_cast<long long>(bytes.size()));
}

// Everything the device answers to one command line.
QByteArray ask(DeviceModel& device, const QByteArray& line, qint64 nowMs = 1000) {
    return device.receive(line + "\r\n", nowMs).join();
}

// The body of the framed block that `answer` holds: after the start byte, before the end marker.
QByteArray bodyOf(const QByteArray& answer) {
    return answer.mid(1, answer.size() - 1 - 6);
}

// A fuzz_stream input: each piece is written as its length byte and its bytes; kClear empties the
// log.
constexpr char kClear = char(0xFF);
QByteArray pieces(const QList<QByteArray>& list) {
    QByteArray out;
    for (const QByteArray& piece : list) {
        if (piece.size() == 1 && piece[0] == kClear) {
            out.append(kClear);
            continue;
        }
        for (qsizetype at = 0; at < piece.size() || piece.isEmpty(); at += 254) {
            const QByteArray part = piece.mid(at, 254);
            out.append(char(part.size()));
            out.append(part);
            if (piece.isEmpty())
                break;
        }
    }
    return out;
}

// The bytes cut into pieces of random length, as a serial port delivers them.
QList<QByteArray> cutRandomly(const QByteArray& bytes, int maxPiece, quint32 seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> len(1, maxPiece);
    QList<QByteArray> out;
    for (qsizetype at = 0; at < bytes.size();) {
        const int n = len(rng);
        out.append(bytes.mid(at, n));
        at += n;
    }
    return out;
}

// The split target's input: a byte choosing the capacity, then the text.
QByteArray withCapacity(int capacity, const QByteArray& text) {
    return QByteArray(1, char(capacity + 8)) + text;
}

QList<QByteArray> fields(int count, const char* prefix) {
    QList<QByteArray> out;
    for (int i = 0; i < count; ++i)
        out.append(prefix + QByteArray::number(i));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);

    // A device as it leaves the factory, and one with a name, texts and a URL in UTF-8 that do not
    // fit their fields, and a GPRS setting longer than its field.
    DeviceModel plain(DeviceConfig{});
    const QByteArray settings = ask(plain, "setread");
    const QByteArray readings = ask(plain, "inpread");
    const QByteArray numbers = ask(plain, "numread=1");

    DeviceModel custom(DeviceConfig{});
    const QByteArray setup[] = {
        "name=Pompownia Łódź–Żółkiewskiego nr 2",
        "gprsapn=\"internet.example\",\"użytkownik\",\"hasło\"",
        "httpurl=http://example.com/log?dev=1&t=%T&v=%V&opis=" + QByteArray(160, 'x') + "ąę",
        "desinpd=1:0:Drzwi otwarte \xF0\x9F\x9A\xAA " + QByteArray(96, 'd') + "ść",
        "desanalog=0:1:Napięcie spadło — sprawdź zasilacz",
        "number=3:+48 500 600 700",
        "time=120",
    };
    for (const QByteArray& line : setup)
        ask(custom, line);
    const QByteArray settingsUtf8 = ask(custom, "setread");
    const QByteArray numbersUtf8 = ask(custom, "numread=1");

    // A device that asks for its code first.
    DeviceConfig locked;
    locked.code = "4821";
    DeviceModel guarded(locked);
    const QByteArray prompt = guarded.open(0).join();
    const QByteArray wrong = ask(guarded, "1111");
    const QByteArray login = ask(guarded, "4821");
    const QByteArray lines = ask(guarded, "outs") + ask(guarded, "on=0,2") + ask(guarded, "uptime");

    // fuzz_stream: whole sessions, cut as a port delivers them.
    const QByteArray session = prompt + wrong + login + lines + settings + readings + numbers;
    write("fuzz_stream", "session_pieces", pieces(cutRandomly(session, 40, 1)));
    write("fuzz_stream", "back_to_back", pieces({ask(plain, "outs"), settings + readings}));
    write("fuzz_stream", "utf8_blocks", pieces(cutRandomly(settingsUtf8 + numbersUtf8, 200, 2)));
    write("fuzz_stream", "bytewise_readings", pieces(cutRandomly(readings, 1, 3)));
    write("fuzz_stream", "emptied",
          pieces({readings.left(50), QByteArray(1, kClear), readings.mid(50), numbers,
                  QByteArray(1, kClear), numbers}));
    write("fuzz_stream", "frame_then_text", pieces({numbers + "OK\r\n----"}));
    write("fuzz_stream", "crlf_split", pieces({"OK\r", "\nOK\r", "\r\n\n", "\r"}));
    write("fuzz_stream", "unterminated_start", pieces({"*abc" + RS + "def", "\r\n----"}));
    write("fuzz_stream", "marker_runs", pieces({"^1&&&&&&&&\r\n", "@@@@\r\n####\r\n", "----"}));

    // fuzz_settings: bodies of settings blocks.
    write("fuzz_settings", "sim_default", bodyOf(settings));
    write("fuzz_settings", "sim_utf8", bodyOf(settingsUtf8));
    write("fuzz_settings", "empty", QByteArray());
    write("fuzz_settings", "fields_41", fields(41, "f").join(RS));
    QList<QByteArray> f43 = fields(43, "f");
    f43[19] = "\"apn\",\"user\",\"pw\"";
    write("fuzz_settings", "fields_43", f43.join(RS));
    write("fuzz_settings", "all_empty", QByteArray(41, velkorsim::kFieldSeparator));
    write("fuzz_settings", "dashes", "----");

    // fuzz_split: GPRS settings, bodies and texts, with a capacity.
    write("fuzz_split", "gprs_default", withCapacity(30, "\"internet\",\"\",\"\""));
    write("fuzz_split", "gprs_long",
          withCapacity(30, "\"internet.example\",\"użytkownik\",\"hasło\""));
    write("fuzz_split", "readings_body", withCapacity(100, bodyOf(readings)));
    write("fuzz_split", "numbers_body", withCapacity(100, bodyOf(numbersUtf8)));
    write("fuzz_split", "utf8_name", withCapacity(32, "Pompownia Łódź–Żółkiewskiego nr 2"));
    write("fuzz_split", "four_byte", withCapacity(3, QByteArray("a\xF0\x9F\x9A\xAA") + 'b'));
    write("fuzz_split", "empty_fields", withCapacity(1, RS + RS + "x" + RS));

    // fuzz_display: what the log shows.
    write("fuzz_display", "session", session);
    write("fuzz_display", "utf8_blocks", settingsUtf8);
    write("fuzz_display", "invalid_utf8",
          QByteArray("ok \xC3\xA9 lone \x80 overlong \xC0\xAF \xE0\x80\xAF surrogate \xED\xA0\x80 "
                     "big \xF4\x90\x80\x80 nul ") +
              QByteArray(1, '\0') + "\xEF\xBF\xBD cut \xF0\x9F\x9A");
    write("fuzz_display", "byte_order_mark", "\xEF\xBB\xBFOK\r\nl\xEF\xBB\xBF\r\n");
    return 0;
}
