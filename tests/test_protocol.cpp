// Pure protocol code: framing, frames, body split, settings and readings decoding, compositions.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>
#include <random>

#include "protocol/audit.h"
#include "protocol/commandline.h"
#include "protocol/compose.h"
#include "protocol/fieldroom.h"
#include "protocol/fixedcommands.h"
#include "protocol/frames.h"
#include "protocol/numbertext.h"
#include "protocol/profile.h"
#include "protocol/profileapply.h"
#include "protocol/readings.h"
#include "protocol/settings.h"
#include "protocol/textcut.h"
#include "support/blockbuilder.h"

using namespace protocol;

namespace {
// A one-byte array rather than the bare character, so that `"a" + RS + "b"` joins bytes. A string
// literal plus a char would be pointer arithmetic.
const QByteArray RS(1, kFieldSeparator);

// Builds a block body as the device would send it. splitBody() undoes this, except that an empty
// field with a separator after it comes back as one space.
QByteArray join(const QList<QByteArray>& fields) {
    return fields.join(kFieldSeparator);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot named with `_data` only fills the table for the
// slot of the same name without it, which then runs once per row. A failed QCOMPARE or QVERIFY
// returns from the slot at once, so the checks after it may rely on it, for example on a list
// having the expected size before it is indexed.
class ProtocolTest : public QObject {
    Q_OBJECT
  private slots:
    // A number typed as the user's locale writes it reaches the device with a point; what the
    // device reads already, and words, go as typed; a number that reads in neither way is
    // refused, never sent with a comma.
    void numbersFollowTheLocale_data() {
        // Column names and types must match the QFETCH calls of the test below, and each row must
        // give its values in this order.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");  // empty: refused
        QTest::newRow("de decimal comma") << "de_DE"
                                          << "12,5"
                                          << "12.5";
        // The point is the grouping sign in German, so reading this by the locale first could turn
        // 12.5 into another number. The form the device reads has to be tried before the locale's
        // form.
        QTest::newRow("de point, as the device writes") << "de_DE"
                                                        << "12.5"
                                                        << "12.5";
        // Grouping signs are dropped as well as the comma being replaced: the device gets 1250.75,
        // with neither sign of the locale left in it.
        QTest::newRow("de grouped") << "de_DE"
                                    << "1.250,75"
                                    << "1250.75";
        QTest::newRow("de negative") << "de_DE"
                                     << "-0,5"
                                     << "-0.5";
        QTest::newRow("de spaces around") << "de_DE"
                                          << " 12,5 "
                                          << "12.5";
        QTest::newRow("de whole") << "de_DE"
                                  << "30"
                                  << "30";
        // Made of digits and commas only, so it is not a word that may go as typed, yet it is no
        // number in German either. That makes it a refusal.
        QTest::newRow("de two commas") << "de_DE"
                                       << "1,2,3"
                                       << "";
        QTest::newRow("pl decimal comma") << "pl_PL"
                                          << "0,25"
                                          << "0.25";
        QTest::newRow("en decimal point") << "en_US"
                                          << "12.5"
                                          << "12.5";
        QTest::newRow("en grouped") << "en_US"
                                    << "1,250.5"
                                    << "1250.5";
        // The comma groups thousands in English, and a group of one digit is malformed. The text
        // must be refused and not read as 125.
        QTest::newRow("en comma for decimals") << "en_US"
                                               << "12,5"
                                               << "";
        QTest::newRow("C comma") << "C"
                                 << "12,5"
                                 << "";
        // Arabic-Indic digits one and two, the Arabic decimal separator and the digit five. The
        // digits have to be converted along with the separator, as the result is plain ASCII.
        QTest::newRow("ar Arabic-Indic digits")
            << "ar_EG" << QStringLiteral("\u0661\u0662\u066B\u0665") << "12.5";
        QTest::newRow("word goes as typed") << "de_DE"
                                            << "abc"
                                            << "abc";
        // Here the empty third column means "sent as it is", not "refused". The test tells the two
        // apart by whether anything was typed.
        QTest::newRow("empty goes as typed") << "de_DE"
                                             << ""
                                             << "";
    }
    void numbersFollowTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        const protocol::NumberText number = protocol::deviceNumber(typed, QLocale(locale));
        // An empty expectation means a refusal only when something was typed. A refusal gives no
        // text to send, and its message quotes what the user typed without the spaces around it,
        // so that the user can recognise the value.
        if (sent.isEmpty() && !typed.isEmpty()) {
            QVERIFY(number.text.isEmpty());
            QVERIFY2(number.refusal.contains(typed.trimmed()), qPrintable(number.refusal));
        } else {
            QVERIFY2(number.refusal.isEmpty(), qPrintable(number.refusal));
            QCOMPARE(number.text, sent);
        }
    }

    // frameTest() and promptTest() look only at the end of the text, as they are asked after bytes
    // arrive. The three frame columns stand for the end bytes '#', '@' and '&', in that order.
    void frameAndPromptTests_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("settings");
        QTest::addColumn<bool>("readings");
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<bool>("prompt");
        QTest::newRow("empty") << QByteArray() << false << false << false << false;
        QTest::newRow("3 hyphens") << QByteArray("---") << false << false << false << false;
        QTest::newRow("prompt exactly") << QByteArray("----") << false << false << false << true;
        // No line end is needed before the prompt: the last four bytes alone decide.
        QTest::newRow("prompt after text")
            << QByteArray("code?----") << false << false << false << true;
        // The prompt has to be the very end of the text. With CR LF after them the same four
        // hyphens are ordinary output.
        QTest::newRow("prompt then line end")
            << QByteArray("----\r\n") << false << false << false << false;
        QTest::newRow("5 chars of marker")
            << QByteArray("####\r") << false << false << false << false;
        // Six bytes, four of the marker and two of the line end, are the least that passes. There
        // is no start byte here, so frameTest() alone does not prove that a frame exists; the
        // start has to be looked for separately.
        QTest::newRow("marker of 6") << QByteArray("####\r\n") << true << false << false << false;
        QTest::newRow("readings") << QByteArray("!1@@@@\r\n") << false << true << false << false;
        QTest::newRow("numbers") << QByteArray("^1&&&&\r\n") << false << false << true << false;
        // One byte past the line end and the test fails, since the marker is no longer at the end.
        // This is why a caller that gets bytes in larger pieces cannot just test the end of its
        // log and needs ReplyScanner.
        QTest::newRow("one char after trailer")
            << QByteArray("*1####\r\nx") << false << false << false << false;
        QTest::newRow("only one trailer char")
            << QByteArray("*1####\r") << false << false << false << false;
    }
    void frameAndPromptTests() {
        QFETCH(QByteArray, text);
        QFETCH(bool, settings);
        QFETCH(bool, readings);
        QFETCH(bool, numbers);
        QFETCH(bool, prompt);
        // The same text is asked about all three kinds, so a row also shows that a marker of one
        // kind is not taken for another.
        QCOMPARE(frameTest(text, '#'), settings);
        QCOMPARE(frameTest(text, '@'), readings);
        QCOMPARE(frameTest(text, '&'), numbers);
        QCOMPARE(promptTest(text), prompt);
    }

    // An end marker counts only when the two bytes after it are each CR or LF; otherwise it is
    // text (a device named "Tank####A1"). The same for all three kinds.
    void endMarkerNeedsALineEnd_data() {
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("frame");
        QTest::newRow("CR LF") << QByteArray("\r\n") << true;
        QTest::newRow("LF CR") << QByteArray("\n\r") << true;
        QTest::newRow("CR CR") << QByteArray("\r\r") << true;
        QTest::newRow("LF LF") << QByteArray("\n\n") << true;
        QTest::newRow("text") << QByteArray("A1") << false;
        QTest::newRow("CR then text") << QByteArray("\rA") << false;
        QTest::newRow("text then LF") << QByteArray("A\n") << false;
        QTest::newRow("space LF") << QByteArray(" \n") << false;
        // The size is given because a string literal of NUL bytes would be read as an empty
        // string.
        QTest::newRow("NUL NUL") << QByteArray(2, '\0') << false;
    }
    void endMarkerNeedsALineEnd() {
        QFETCH(QByteArray, after);
        QFETCH(bool, frame);
        // The text is one frame with the fields "a" and "b" and the row's two bytes after the
        // marker. The end test, the extraction and the scanner each have to give the same verdict
        // on it, so that none accepts a marker that another rejects.
        for (const FrameShape& shape : kFrameShapes) {
            const QByteArray text =
                QByteArray(1, shape.start) + "a" + RS + "b" + QByteArray(4, shape.end) + after;
            QCOMPARE(frameTest(text, shape.end), frame);
            // extractBody() makes the end test itself: without a valid end it returns an empty
            // body, even though the start byte is there.
            QCOMPARE(extractBody(text, shape.start, shape.end),
                     frame ? "a" + RS + "b" : QByteArray());
            // A new scanner for each kind, because a scanner remembers what it has seen between
            // calls.
            ReplyScanner scanner;
            QCOMPARE(scanner.scan(text, 0).size(), frame ? 1 : 0);
        }
    }

    // A marker inside a field, the frame split at every byte: one frame, with the field whole.
    void markerInsideAFieldIsText() {
        for (const FrameShape& shape : kFrameShapes) {
            const QByteArray marker(4, shape.end);
            // The body ends in a marker of its own, so eight end bytes stand before the line end.
            // Only the last four close the frame, and the first four stay in the last field.
            const QByteArray body = "a" + RS + "Tank" + marker + "A1" + RS + "x" + marker + "y" +
                                    RS + "http://h/" + marker;
            // The leading noise ends in a complete marker and line end before any start byte,
            // which must not produce a frame either.
            const QByteArray stream =
                "noise" + marker + "\r\n" + QByteArray(1, shape.start) + body + marker + "\r\n";
            ReplyScanner scanner;
            QByteArray log;
            QList<Frame> frames;
            for (qsizetype i = 0; i < stream.size(); ++i) {
                log += stream[i];
                // The second argument is the length of the log before the latest append, here i,
                // since one byte was added. The scanner gets the whole log each time but is told
                // where the new bytes begin.
                frames += scanner.scan(log, i);
            }
            QCOMPARE(frames.size(), 1);
            QCOMPARE(frames[0].kind, shape.kind);
            QCOMPARE(frames[0].body, body);
            QCOMPARE(splitBody(frames[0].body)[1], "Tank" + marker + "A1");
        }
    }

    // An end marker with no start byte since the log began or was emptied is no frame.
    void endWithoutStartIsNoFrame() {
        for (const FrameShape& shape : kFrameShapes) {
            // The tail of a frame whose beginning is gone: the fields "2" and "3", the marker and
            // the line end, with no start byte.
            const QByteArray rest = "2" + RS + "3" + QByteArray(4, shape.end) + "\r\n";
            ReplyScanner scanner;
            // The scanner sees a start byte and one field, then loses them to the reset. Had it
            // kept the old start, the tail scanned next would close a frame whose first bytes are
            // no longer in the log.
            QByteArray log = QByteArray(1, shape.start) + "1" + RS;
            QVERIFY(scanner.scan(log, 0).isEmpty());
            scanner.reset();  // the log was emptied in the middle of the frame
            QVERIFY(scanner.scan(rest, 0).isEmpty());
            // The next whole frame counts.
            const QByteArray next = rest + QByteArray(1, shape.start) + rest;
            // The scan begins at rest.size() because the tail in front was already given to the
            // scanner in the call before. Only the second copy of the tail, which has a start byte
            // before it, makes a frame.
            const QList<Frame> frames = scanner.scan(next, rest.size());
            QCOMPARE(frames.size(), 1);
            // The six bytes taken off are the four end bytes and the CR LF, none of which belong
            // to the body.
            QCOMPARE(frames[0].body, rest.left(rest.size() - 6));
        }
    }

    // Taking only the items a decoder uses, and counting the rest without splitting it.
    void splitUpTo_data() {
        // A maxItems of -1 means no limit. The count column is the number of fields in the whole
        // body, whatever the limit.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("maxItems");
        QTest::addColumn<QList<QByteArray>>("items");
        QTest::addColumn<int>("count");
        QTest::newRow("no limit") << "a" + RS + RS + "c" << -1 << QList<QByteArray>{"a", " ", "c"}
                                  << 3;
        QTest::newRow("limit above count")
            << "a" + RS + "b" << 5 << QList<QByteArray>{"a", "b"} << 2;
        QTest::newRow("limit at count") << "a" + RS + "b" << 2 << QList<QByteArray>{"a", "b"} << 2;
        // Two items are returned out of four fields. The empty second field still comes back as a
        // space, because a separator follows it even though the split stops there.
        QTest::newRow("limit below count")
            << "a" + RS + RS + "c" + RS + "d" << 2 << QList<QByteArray>{"a", " "} << 4;
        // An empty body is one empty field, not none, so a decoder can always read the first item.
        QTest::newRow("empty body") << QByteArray() << 1 << QList<QByteArray>{""} << 1;
    }
    void splitUpTo() {
        QFETCH(QByteArray, body);
        QFETCH(int, maxItems);
        QFETCH(QList<QByteArray>, items);
        QFETCH(int, count);
        QCOMPARE(splitBody(body, maxItems), items);
        // fieldCount() has to agree with the length of a full split, otherwise a decoder that took
        // only some items would report a wrong number of fields.
        QCOMPARE(fieldCount(body), count);
        QCOMPARE(splitBody(body).size(), count);
    }

    void extractAndSplit_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QByteArray>>("items");
        QTest::newRow("two fields")
            << QByteArray("noise*a" + RS + "b####\r\n") << QList<QByteArray>{"a", "b"};
        QTest::newRow("empty middle field is a space")
            << QByteArray("*12" + RS + RS + "34####\r\n") << QList<QByteArray>{"12", " ", "34"};
        // Only a field with a separator after it is turned into a space. The last field has none,
        // so it stays truly empty, and a decoder can receive either form for an empty value.
        QTest::newRow("empty last field stays empty")
            << QByteArray("*a" + RS + "####\r\n") << QList<QByteArray>{"a", ""};
        QTest::newRow("empty body") << QByteArray("*####\r\n") << QList<QByteArray>{""};
        // Without a start byte the extraction gives an empty body, which splits into one empty
        // item, just as a real empty frame does in the row above. The items alone cannot tell the
        // two cases apart.
        QTest::newRow("no start character") << QByteArray("abc####\r\n") << QList<QByteArray>{""};
        // The search for the start goes back from the end and stops at the nearest one. With start
        // bytes before "old", "a" and "c", only "c" is left, and a start byte inside a field
        // therefore cuts off everything before it.
        QTest::newRow("last start wins")
            << QByteArray("*old*a" + RS + "b*c####\r\n") << QList<QByteArray>{"c"};
        QTest::newRow("leading separator")
            << QByteArray("*" + RS + "x####\r\n") << QList<QByteArray>{" ", "x"};
    }
    void extractAndSplit() {
        QFETCH(QByteArray, text);
        QFETCH(QList<QByteArray>, items);
        QCOMPARE(splitBody(extractBody(text, '*', '#')), items);
    }

    // The scanner must find the same bodies as extraction on the text cut after each frame,
    // however the bytes are cut into appends.
    void scannerFindsEveryFrameInOrder_data() {
        // The size of each append in bytes. 0 stands for the whole stream at once and is replaced
        // by its length in the test, as a step of 0 would never end the loop.
        QTest::addColumn<int>("piece");
        QTest::newRow("whole") << 0;
        QTest::newRow("byte by byte") << 1;
        QTest::newRow("pieces of 3") << 3;
        QTest::newRow("pieces of 7") << 7;
        QTest::newRow("pieces of 64") << 64;
    }
    void scannerFindsEveryFrameInOrder() {
        QFETCH(int, piece);
        // Four frames of all three kinds, with plain text before and between them and a prompt at
        // the end. Small pieces cut through markers, line ends and bodies, so the scanner has to
        // carry its state from one append to the next.
        const QByteArray stream = "boot\r\n*s1" + RS + "s2####\r\n!r1" + RS +
                                  "r2@@@@\r\nhello\r\n" + "^n1" + RS + RS +
                                  "n3&&&&\r\n*x####\r\n----";
        if (piece == 0)
            piece = static_cast<int>(stream.size());
        ReplyScanner scanner;
        QByteArray log;
        QList<Frame> frames;
        for (qsizetype at = 0; at < stream.size(); at += piece) {
            // The old length has to be taken before the append, as it tells the scanner where the
            // new bytes begin.
            const qsizetype old = log.size();
            log += stream.mid(at, piece);
            frames += scanner.scan(log, old);
        }
        QCOMPARE(frames.size(), 4);
        QCOMPARE(frames[0].kind, FrameKind::Settings);
        QCOMPARE(frames[0].body, "s1" + RS + "s2");
        QCOMPARE(frames[1].kind, FrameKind::Readings);
        QCOMPARE(frames[1].body, "r1" + RS + "r2");
        QCOMPARE(frames[2].kind, FrameKind::Numbers);
        // Compared after splitting because the body itself holds two separators in a row. The
        // space appears only in splitBody(), and the scanner hands over the bytes as received.
        QCOMPARE(splitBody(frames[2].body), (QList<QByteArray>{"n1", " ", "n3"}));
        QCOMPARE(frames[3].body, QByteArray("x"));
        QVERIFY(promptTest(log));
    }

    void scannerReportsAFrameOnce() {
        // A field ending in '#' makes five end bytes; the frame still counts once.
        ReplyScanner scanner;
        // The first four of the five '#' are followed by another '#' and not by a line end, so
        // they do not count. The last four close the frame, which leaves "url#" as the field.
        QByteArray log = "*a" + RS + "url#####\r\n";
        const QList<Frame> frames = scanner.scan(log, 0);
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames[0].body, "a" + RS + "url#");
        // The same bytes seen after a clear are a new frame.
        scanner.reset();
        QCOMPARE(scanner.scan(log, 0).size(), 1);
    }

    void scannerSurvivesHostileInput() {
        ReplyScanner scanner;
        // A very long field, then a thousand empty ones, then bytes that are not text. The body
        // must come out whole, whatever its length or content.
        QByteArray log(100000, 'x');
        log.prepend('*');
        log += QByteArray(1000, kFieldSeparator);
        // The length is given explicitly because the first byte is NUL, at which a plain literal
        // would end.
        log += QByteArray("\0\xff\xfe", 3);
        log += "####\r\n";
        const QList<Frame> frames = scanner.scan(log, 0);
        QCOMPARE(frames.size(), 1);
        // A thousand separators make 1001 fields: the long one first, 999 empty ones, and the
        // three odd bytes last.
        QCOMPARE(splitBody(frames[0].body).size(), 1001);
        // Scanning from the end of the log, with nothing new in it, must not report the same frame
        // again.
        QVERIFY(scanner.scan(log, log.size()).isEmpty());
    }

    // Streams dense with start bytes, end markers and line ends, appended in pieces of random
    // sizes: the scanner reports exactly what looking at the log after every single byte finds
    // (the end marker and line end at the cut, the last start byte before it, each start byte
    // opening at most one frame of its kind).
    void scannerAgreesWithAByteByByteReading() {
        // All bytes that mean something to the scanner are here: three start bytes, three end
        // bytes, CR, LF and the separator. The hyphen and the letter are filler.
        const QByteArray alphabet = QByteArray("*!^#@&\r\n-a") + RS;
        // The seed is fixed, so a failure comes back on the next run with the same standard
        // library.
        std::mt19937 rng(20261217);
        for (int round = 0; round < 300; ++round) {
            QByteArray stream;
            const int length = std::uniform_int_distribution<int>(1, 400)(rng);
            std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
            // Bytes are added in runs of 1 to 6, because four equal bytes in a row would be rare
            // if each were picked alone from eleven. Half of the runs are long enough to make a
            // marker. The last run may take the stream a few bytes past the chosen length.
            std::uniform_int_distribution<int> run(1, 6);
            while (stream.size() < length)
                stream += QByteArray(run(rng), alphabet[pick(rng)]);

            QList<Frame> expected;
            // The position of the latest start byte of each kind, -1 while there is none.
            std::array<qsizetype, kFrameShapes.size()> lastStart{{-1, -1, -1}};
            // The start whose frame was last reported, for each kind. It begins at -2, which
            // equals neither a position nor the -1 for "no start".
            std::array<qsizetype, kFrameShapes.size()> reported{{-2, -2, -2}};
            for (qsizetype i = 0; i < stream.size(); ++i) {
                // The slow reading that gives the expected frames: the log as it stood after byte
                // i, looked at afresh. It keeps only the two arrays above, so it shares no state
                // with the scanner.
                const QByteArrayView cut = QByteArrayView(stream).first(i + 1);
                for (std::size_t k = 0; k < kFrameShapes.size(); ++k) {
                    const FrameShape& shape = kFrameShapes[k];
                    if (stream[i] == shape.start)
                        lastStart[k] = i;
                    // In "*a####\\r\\n####\\r\\n" the second marker also has a start before it,
                    // but that start has already given its frame. Comparing with the reported
                    // start keeps the second marker from counting.
                    if (frameTest(cut, shape.end) && lastStart[k] >= 0 &&
                        reported[k] != lastStart[k]) {
                        reported[k] = lastStart[k];
                        expected.append({shape.kind, extractBody(cut, shape.start, shape.end)});
                    }
                }
            }

            ReplyScanner scanner;
            QList<Frame> frames;
            std::uniform_int_distribution<int> piece(1, 40);
            for (qsizetype at = 0; at < stream.size();) {
                // The last piece is cut to what is left, so the view never reaches past the
                // stream. For example, a piece of 40 with 7 bytes left becomes 7.
                const qsizetype n = std::min<qsizetype>(piece(rng), stream.size() - at);
                frames += scanner.scan(QByteArrayView(stream).first(at + n), at);
                at += n;
            }
            // Checked before the loop, as the loop indexes both lists by the same number.
            QCOMPARE(frames.size(), expected.size());
            for (qsizetype f = 0; f < frames.size(); ++f) {
                QCOMPARE(frames[f].kind, expected[f].kind);
                QCOMPARE(frames[f].body, expected[f].body);
            }
        }
    }

    void settingsDecodeWhole() {
        // A complete block whose fields are mostly "f" and their own position, such as "f0" and
        // "f40", so that a value stored one place off shows at once.
        QList<QByteArray> f = settingsFields();
        f[field::CODE] = "12345";              // keeps 4
        f[field::NAME] = QByteArray(40, 'N');  // keeps 32
        f.last() = "";                         // the last field, empty
        const SettingsField& last = kSettingsFields.back();
        DeviceSettings s;
        // An old value, to show that an empty last field overwrites it. It becomes truly empty and
        // not a space, since no separator follows the last field.
        s.*last.member = "old";
        const SettingsDecode r = decodeSettingsBlock(join(f), s);
        QVERIFY(r.complete());
        QVERIFY(r.problem.isEmpty());
        QCOMPARE(r.items.size(), kSettingsFieldCount);
        // Fields from the beginning, the fourth place and near the end: their numbers prove that
        // the cuts made to CODE and NAME moved nothing after them.
        QCOMPARE(s.VERSION, QByteArray("f0"));
        QCOMPARE(s.CODE, QByteArray("1234"));
        QCOMPARE(s.NAME, QByteArray(32, 'N'));
        QCOMPARE(s.TIME, QByteArray("f3"));
        QCOMPARE(s.INP3ADES_DOWN, QByteArray("f40"));
        QCOMPARE(s.*last.member, QByteArray());
        // The decoder also gives the GPRS access split into its parts, access point, user name and
        // password, with the quotes and commas removed.
        QCOMPARE(r.gprsParts, (QList<QByteArray>{"internet", "user", "pw"}));
    }

    void settingsDecodeEmptyName() {
        QList<QByteArray> f = settingsFields();
        f[field::NAME] = "";
        f.append("extra");  // a field past the record is listed but not stored
        DeviceSettings s;
        const SettingsDecode r = decodeSettingsBlock(join(f), s);
        // An empty field in the middle arrives as one space and is stored as that space, so the
        // code that uses the name has to expect it.
        QCOMPARE(s.NAME, QByteArray(" "));
        QCOMPARE(r.items.size(), kSettingsFieldCount + 1);
        // The last field still holds its own text, so the extra item was not written over it.
        // Having too many fields does not make the block incomplete; only having too few does.
        QCOMPARE(s.*kSettingsFields.back().member,
                 "f" + QByteArray::number(kSettingsFieldCount - 1));
        QVERIFY(r.complete());
    }

    void settingsDecodeShortBlockKeepsTheRest() {
        DeviceSettings s;
        // The first field past the shortened block, and the last one.
        const SettingsField& firstKept = kSettingsFields[kSettingsFieldCount - 9];
        s.*firstKept.member = "kept";
        s.*kSettingsFields.back().member = "kept too";
        // A '*' inside a field makes the block start after it: 42 - 10 fields remain.
        QList<QByteArray> f = settingsFields();
        // The extraction takes the last start byte, so the nine fields before this one are lost,
        // together with "conf". What is left of this field, "irm", becomes the first item.
        f[9] = "conf*irm";
        const QByteArray text = "*" + join(f) + "####\r\n";
        const SettingsDecode r = decodeSettingsBlock(extractBody(text, '*', '#'), s);
        // Nine fewer than a full block: fields 0 to 8 are gone, while field 9 survives in part and
        // still counts.
        QCOMPARE(r.items.size(), kSettingsFieldCount - 9);
        QCOMPARE(r.fieldsSet, kSettingsFieldCount - 9);
        QVERIFY(!r.complete());
        QVERIFY(!r.problem.isEmpty());
        // The fields are stored as received, shifted, as far as the block reaches.
        QCOMPARE(s.VERSION, QByteArray("irm"));
        QCOMPARE(s.VIN_UP, QByteArray("f40"));
        // Members beyond the end of the block are left alone, not cleared, so they keep what they
        // held before.
        QCOMPARE(s.*firstKept.member, QByteArray("kept"));
        QCOMPARE(s.*kSettingsFields.back().member, QByteArray("kept too"));
    }

    void gprsSplit_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QList<QByteArray>>("parts");
        QTest::newRow("three quoted")
            << QByteArray("\"internet\",\"\",\"\"") << QList<QByteArray>{"internet", "", ""};
        // An unset value arrives as one space. It gives one empty part and not three, so a caller
        // must check the size before it takes the user name or the password.
        QTest::newRow("empty setting (a space)") << QByteArray(" ") << QList<QByteArray>{""};
        QTest::newRow("first and last skipped whatever they are")
            << QByteArray("xa,b,cx") << QList<QByteArray>{"a", "b", "c"};
        // The final byte is dropped even when the text was cut short and the byte is not a quote.
        // That is why "us" comes back as "u". There is no third part, which shows that the text
        // was cut.
        QTest::newRow("cut before the third part")
            << QByteArray("\"a-very-long-access-point\",\"us")
            << QList<QByteArray>{"a-very-long-access-point", "u"};
    }
    void gprsSplit() {
        QFETCH(QByteArray, stored);
        QFETCH(QList<QByteArray>, parts);
        QCOMPARE(splitGprs(stored), parts);
    }

    void shortGprsIsReported() {
        QList<QByteArray> f = settingsFields();
        f[field::GPRSAPN] = "\"internet.provider.example.com\",\"user\",\"pw\"";  // cut to 30 bytes
        DeviceSettings s;
        const SettingsDecode r = decodeSettingsBlock(join(f), s);
        // The opening quote and the 29 characters of the access point fill the 30 bytes exactly.
        // Not even the closing quote fits, so there is no comma to split at and only one part
        // comes out.
        QCOMPARE(s.GPRSAPN.size(), 30);
        QCOMPARE(r.fieldsSet, kSettingsFieldCount);
        QCOMPARE(r.gprsParts.size(), 1);
        // Every field of the block was stored, yet the result is not complete: missing GPRS parts
        // count as a problem of their own. Without this, a shortened access point would pass for
        // the real one.
        QVERIFY(!r.complete());
        QVERIFY(!r.problem.isEmpty());
    }

    void cutNeverSplitsACharacter_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("ascii") << QByteArray("abcdef") << 4 << QByteArray("abcd");
        QTest::newRow("fits") << QByteArray("ab") << 4 << QByteArray("ab");
        // Five bytes, with a two-byte character in places four and five. A plain cut at 4 would
        // leave its first byte alone, so the cut moves back to 3.
        QTest::newRow("two-byte char at the cut")
            << QByteArray("abc\xc5\x82") << 4 << QByteArray("abc");
        // The cut at 4 falls after three of the four bytes of the character. All three go, and
        // only "a" is left.
        QTest::newRow("four-byte char at the cut")
            << QByteArray("a\xf0\x9f\x98\x80") << 4 << QByteArray("a");
        // The character ends exactly at the capacity, so it stays. Moving back whenever the last
        // kept byte is not ASCII would lose it.
        QTest::newRow("char ends at the cut")
            << QByteArray("ab\xc5\x82x") << 4 << QByteArray("ab\xc5\x82");
        // These bytes continue a character that never began, so there is no beginning to move back
        // to. The cut falls at the capacity; going back over all of them would leave nothing.
        QTest::newRow("stray continuation bytes")
            << QByteArray("\x80\x80\x80\x80\x80\x80") << 4 << QByteArray("\x80\x80\x80\x80");
    }
    void cutNeverSplitsACharacter() {
        QFETCH(QByteArray, value);
        QFETCH(int, capacity);
        QFETCH(QByteArray, kept);
        QCOMPARE(cutToCapacity(value, capacity), kept);
    }

    // Every row of the field table: its name finds it, its member takes its own field of a
    // block cut to its capacity, and the line the apply composes for it is read back, by the
    // same table, as a change of exactly that field to exactly that value.
    void fieldTable() {
        QSet<QByteArray> names;
        QList<QByteArray> over;
        // Each value is one byte too long: the capacity filled with one letter, then a "+" that
        // must be cut off. Neighbouring fields get different letters, so a value stored in the
        // wrong member is noticed.
        for (int i = 0; i < kSettingsFieldCount; ++i)
            over.append(QByteArray(kSettingsFields[i].capacity, 'a' + i % 26) + "+");
        // One quote and a full capacity of letters, so this value is one byte too long as well.
        over[field::GPRSAPN] = "\"" + QByteArray(kSettingsFields[field::GPRSAPN].capacity, 'g');
        DeviceSettings decoded;
        // The result is not looked at: a GPRS text cut like this one has no three parts, so the
        // block would not be called complete.
        decodeSettingsBlock(join(over), decoded);
        for (int i = 0; i < kSettingsFieldCount; ++i) {
            const SettingsField& f = kSettingsFields[i];
            QVERIFY2(!names.contains(f.name), f.name);
            names.insert(f.name);
            // The index found by name has to be the row's own position, because the field
            // constants, the profile's settings and the block all use the same numbering.
            QCOMPARE(settingsFieldIndex(f.name), i);
            QCOMPARE(decoded.*f.member, over[i].left(f.capacity));
        }
        QCOMPARE(settingsFieldIndex("NO_SUCH_FIELD"), -1);

        // The device holds every field, the four input levels known; the profile changes one.
        Profile device;
        // The range test relies on the four input level fields standing next to each other in the
        // table. The other fields hold "x", which differs from every value tried below, so the
        // plan always has something to change.
        for (int i = 0; i < kSettingsFieldCount; ++i)
            device.settings[i] = i >= field::INPD1D_UPDOWN && i <= field::INPD4D_UPDOWN ? "0" : "x";
        device.gprs = GprsSetting{"apn", "user", QByteArray("pw")};
        DeviceSettings current;
        // The monitoring commands change single places of this map, so reading them back needs a
        // known map to start from. "0000" with inputs 0 and 2 switched on gives the "1010" tried
        // below.
        current.MONITOR_ONOFF = "0000";
        for (int i = 0; i < kSettingsFieldCount; ++i) {
            const SettingsField& f = kSettingsFields[i];
            QByteArray value;
            // The value has to suit the kind of command: a digit for a flag or a level, a map of
            // four digits for monitoring, an action with its outputs for the call response, and
            // free text for the rest. The switch has no default branch, so a compiler can warn
            // when a new kind is not handled.
            switch (f.kind) {
                case ApplyKind::ReadOnly:
                case ApplyKind::Gprs:  // applied by its parts, below
                    // This continues the loop over the fields and so skips the rest of the pass,
                    // including the checks after the switch.
                    continue;
                case ApplyKind::Flag:
                case ApplyKind::UpDown:
                    value = "1";
                    break;
                case ApplyKind::MonitorMap:
                    value = "1010";
                    break;
                case ApplyKind::Call:
                    value = "on=1,3";
                    break;
                case ApplyKind::Set:
                case ApplyKind::Desinpd:
                case ApplyKind::Desanalog:
                    // The name is part of the value, so that fields differ from each other. It is
                    // then cut to the capacity, since a longer value is refused; a field of one
                    // byte is left with just "v".
                    value = QByteArray("v") + f.name;
                    value.truncate(f.capacity);
                    break;
            }
            // Only the one field is set in the profile, and only that item is asked for, so
            // whatever the plan sends was caused by it.
            Profile profile;
            profile.settings[i] = value;
            const ApplyPlan plan = planApply(device, profile, {{ProfileItem::Setting, i}});
            QVERIFY2(plan.problems.isEmpty(), f.name);
            QVERIFY2(!plan.lines.isEmpty(), f.name);
            DeviceSettings after = current;
            QList<SettingChange> changes;
            for (const QByteArray& line : plan.lines) {
                // Each change is applied before the next line is read. A monitor map may need one
                // line that switches inputs on and another that switches inputs off, and the
                // second has to start from the result of the first.
                for (const SettingChange& c : settingChanges(line, after)) {
                    after.*kSettingsFields[c.field].member = c.value;
                    changes.append(c);
                }
            }
            QVERIFY2(std::any_of(changes.begin(), changes.end(),
                                 [&](const SettingChange& c) { return c.field == i; }),
                     f.name);
            // Whatever lines were sent, the device must end up with exactly the value from the
            // profile.
            QCOMPARE(after.*f.member, value);
            // Fields with a command of their own give one line and one change, and fieldRoom()
            // must name the same field as settingChanges(). The input commands take lists and can
            // touch several inputs at a time, so for these two kinds the final value checked above
            // is enough.
            if (f.kind != ApplyKind::MonitorMap && f.kind != ApplyKind::UpDown) {
                QCOMPARE(changes, (QList<SettingChange>{{i, value}}));
                QCOMPARE(fieldRoom(plan.lines.first()).field, i);
            }
        }
        // The quotes and commas are part of the stored value, so the change carries them too.
        const QByteArray gprs = gprsapnCommand("apn", "user", "pw");
        QCOMPARE(settingChanges(gprs, current),
                 (QList<SettingChange>{{field::GPRSAPN, "\"apn\",\"user\",\"pw\""}}));

        // Exactly the code and the PIN are secrets.
        QStringList secrets;
        // The names are gathered in table order, so this list fails both when a secret is added or
        // lost and when CODE and PIN change places. A new secret field has to be entered here on
        // purpose.
        for (const SettingsField& f : kSettingsFields) {
            if (f.secret)
                secrets.append(f.name);
        }
        QCOMPARE(secrets, (QStringList{"CODE", "PIN"}));
    }

    // What a line makes the device hold, as the device reads its commands.
    void settingChangesOfALine_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("monitorBefore");
        QTest::addColumn<QList<SettingChange>>("changes");
        using C = QList<SettingChange>;
        // Puts the map before the changes in the row, as the columns need it, while the calls
        // below can leave the map out. Only the monitoring commands depend on it.
        const auto row = [](const char* name, const QByteArray& line, const C& changes,
                            const QByteArray& monitor = "0000") {
            QTest::newRow(name) << line << monitor << changes;
        };
        row("a value", "vinset=12.5\r\n", C{{field::VIN_COMPARE, "12.5"}});
        // Only the first "=" separates the keyword from the value; the later ones belong to the
        // URL.
        row("a value with = in it", "httpurl=http://h/?a=1&b=2\r\n",
            C{{field::HTTPURL, "http://h/?a=1&b=2"}});
        // An empty value is still a change, one that clears the field. It must not be taken for a
        // line that sets nothing.
        row("an empty value", "name=\r\n", C{{field::NAME, ""}});
        // The keyword is trimmed and its capitals do not matter, while the value keeps its own
        // capitals.
        row("keyword in capitals, spaces around it", " NAME =Pump\r\n", C{{field::NAME, "Pump"}});
        row("the console's line end", "name=Pump\r", C{{field::NAME, "Pump"}});
        row("no line end", "pin=1234", C{{field::PIN, "1234"}});
        row("a fixed command", "confirm=1\r\n", C{{field::CONFIRM, "1"}});
        // The field is spelled ACDPRINT and the command adcprint, so one cannot be derived from
        // the other.
        row("a fixed command of four", "adcprint=2\r\n", C{{field::ACDPRINT, "2"}});
        // The command counts inputs from 0 and the field names from 1: "0,2" reaches INPD1D and
        // INPD3D. Inputs that are not listed are left as they are, so there is no change for them.
        row("active by high state", "upinpd=0,2\r\n",
            C{{field::INPD1D_UPDOWN, "1"}, {field::INPD3D_UPDOWN, "1"}});
        row("active by low state", "downinpd=3\r\n", C{{field::INPD4D_UPDOWN, "0"}});
        // Inputs 0 and 2 are added to "0001", where input 3 is already on, which makes "1011". The
        // change holds the whole map, since the map is a single field.
        row("monitoring on, the others kept", "monitoron=0,2\r\n",
            C{{field::MONITOR_ONOFF, "1011"}}, "0001");
        row("monitoring off", "monitoroff=3\r\n", C{{field::MONITOR_ONOFF, "1010"}}, "1011");
        // A map that is missing or too short is filled up with zeros, so that switching on input 1
        // still gives all four places: "0100".
        row("monitoring of a short map", "monitoron=1\r\n", C{{field::MONITOR_ONOFF, "0100"}}, "");
        // Here inputs count from 1, unlike in upinpd. The second number picks the level, 0 for the
        // _H text and 1 for the _L text, and everything after the second colon is the text,
        // including further colons.
        row("an input's text", "desinpd=2:1:door: open\r\n", C{{field::INPD2DES_L, "door: open"}});
        // Analog channels count from 0 and begin with VIN, so 4 is the last one, INP3A. Level 0 is
        // the _UP text and 1 the _DOWN text.
        row("an analog text", "desanalog=4:1:cold\r\n", C{{field::INP3ADES_DOWN, "cold"}});
        row("the call response", "call=reboot=0,2,t3\r\n",
            C{{field::CALL_FUNCTION, "reboot=0,2,t3"}});
        row("the GPRS access", "gprsapn=\"a\",\"b\",\"c\"\r\n",
            C{{field::GPRSAPN, "\"a\",\"b\",\"c\""}});
        // Nothing of the record
        row("a read", "setread\r\n", C{});
        row("a query", "name?\r\n", C{});
        row("a switch", "on=1\r\n", C{});
        row("a number", "number=1:+15550100001\r\n", C{});
        row("the login code", "1234\r\n", C{});
        row("no keyword", "=5\r\n", C{});
        // The inputs of this command are 0 to 3. A number outside that range voids the line and
        // must not reach the field that happens to come next in the table.
        row("an input the device lacks", "upinpd=4\r\n", C{});
        row("not a list", "monitoron=a\r\n", C{});
        row("a text of an input the device lacks", "desinpd=9:0:x\r\n", C{});
        row("a text without its level", "desanalog=1:x\r\n", C{});
    }
    void settingChangesOfALine() {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, monitorBefore);
        QFETCH(QList<SettingChange>, changes);
        DeviceSettings current;
        current.MONITOR_ONOFF = monitorBefore;
        QCOMPARE(settingChanges(line, current), changes);
    }

    // The field a "word=VALUE" command makes hold VALUE as it is; commands that set parts of
    // fields (the input levels, the monitor map, the texts) or none name no field.
    void fieldSetByAKeyword_data() {
        // The int() gives the cell the type of its column, which QFETCH relies on.
        QTest::addColumn<QByteArray>("keyword");
        QTest::addColumn<int>("field");
        QTest::newRow("plain setting") << QByteArray("httpurl") << int(field::HTTPURL);
        QTest::newRow("the call response") << QByteArray("call") << int(field::CALL_FUNCTION);
        QTest::newRow("the GPRS parameters") << QByteArray("gprsapn") << int(field::GPRSAPN);
        QTest::newRow("a flag, by its fixed commands")
            << QByteArray("confirm") << int(field::CONFIRM);
        // -1 means that no single field takes the value as written: "0,2" here would set two
        // fields to "1" and would not be stored anywhere as a list.
        QTest::newRow("the input levels") << QByteArray("upinpd") << -1;
        QTest::newRow("a notification text") << QByteArray("desinpd") << -1;
        QTest::newRow("a number") << QByteArray("number") << -1;
        QTest::newRow("a read") << QByteArray("setread") << -1;
    }
    void fieldSetByAKeyword() {
        QFETCH(QByteArray, keyword);
        QFETCH(int, field);
        QCOMPARE(settingsFieldSetBy(keyword), field);
    }

    // The command lines of what was written: every kind of line end, a last line without one,
    // and no empty lines.
    void writtenLinesOfBytes_data() {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QList<QByteArray>>("lines");
        using L = QList<QByteArray>;
        QTest::newRow("one line") << QByteArray("setread\r\n") << L{"setread"};
        // A lone CR ends a line, as does a lone LF, and a CR LF pair ends one line and not two.
        QTest::newRow("the console's lone CR") << QByteArray("outs\r") << L{"outs"};
        QTest::newRow("two in one write")
            << QByteArray("setread\r\nnumread=1\n") << L{"setread", "numread=1"};
        QTest::newRow("a last line without its end")
            << QByteArray("inpread\r\nname=A") << L{"inpread", "name=A"};
        QTest::newRow("empty lines") << QByteArray("\r\n\r\n\n") << L{};
        QTest::newRow("nothing") << QByteArray() << L{};
    }
    void writtenLinesOfBytes() {
        QFETCH(QByteArray, written);
        QFETCH(QList<QByteArray>, lines);
        QList<QByteArray> got;
        // writtenLines() gives views, so each line is copied before it is compared with the
        // expected arrays. The views must not be used after the written bytes are gone.
        for (const QByteArrayView line : writtenLines(written))
            got.append(line.toByteArray());
        QCOMPARE(got, lines);
    }

    // An index list read back: what indexList() writes, and nothing for what it never writes.
    void indexListsReadBack() {
        using B = QList<bool>;
        // The expected list is wrapped in an optional, so the comparison fails both for a wrong
        // list and for no list. The second argument is the number of states, and so the length of
        // the result.
        QCOMPARE(indexStates("0,2", 4), std::optional(B{true, false, true, false}));
        // An empty text is a valid list with nothing switched on. It is not an error, because
        // indexList() writes exactly this when no state is set.
        QCOMPARE(indexStates("", 3), std::optional(B{false, false, false}));
        QCOMPARE(indexStates("3", 4), std::optional(B{false, false, false, true}));
        // With four states the highest index is 3, so "4" is refused. One bad entry voids the
        // whole list, as does an empty one between commas or after the last comma.
        for (const char* none : {"4", "-1", "1,,2", "a", "0,2,"})
            QVERIFY2(!indexStates(none, 4), none);
        const B states{true, false, false, true, true};
        QCOMPARE(indexStates(indexList(states), 5), std::optional(states));
    }

    void numberOfALine() {
        // Read from the line as it is sent, with its line end. Everything after the first colon is
        // the number, kept as it is.
        QCOMPARE(numberChange("number=3:+15550100003\r\n"),
                 std::optional(NumberChange{3, "+15550100003"}));
        // An empty number still counts as a change, since that is how a number is cleared.
        QCOMPARE(numberChange("Number=2:\r\n"), std::optional(NumberChange{2, ""}));
        QCOMPARE(numberChange("number=1:a:b\r"), std::optional(NumberChange{1, "a:b"}));
        // Positions start at 1. numberCommand() does compose "number=0:" when no row is chosen,
        // and such a line must not be read back as a change of any number.
        for (const char* none : {"number=0:+1\r\n", "number=x:+1\r\n", "number=+1\r\n",
                                 "numread=1\r\n", "name=1:2\r\n"})
            QVERIFY2(!numberChange(none), none);
    }

    void readingsMapping() {
        // Every value cell once, none of them fixed or next to a "--" label.
        QSet<int> seen;
        // The conditions leave 12 cells in column 1, 8 in column 3 and 9 in column 5, which makes
        // 29. The table is indexed up to 28 below, so it has at least 29 entries; with no cell
        // used twice, every cell is taken.
        for (const ReadingField& r : kReadingFields) {
            const GridCell& c = r.cell;
            QVERIFY(c.column == 1 || c.column == 3 || c.column == 5);
            QVERIFY(c.row >= 1 && c.row <= 12);
            QVERIFY(!(c.column == 3 && c.row >= 9));
            QVERIFY(!(c.column == 5 && (c.row == 5 || c.row >= 11)));
            // Column times 100 plus row gives each cell its own number, as rows go no further than
            // 12: column 3, row 5 is 305.
            QVERIFY(!seen.contains(c.column * 100 + c.row));
            seen.insert(c.column * 100 + c.row);
        }
        QCOMPARE(readingIndex("VIN"), 5);
        QCOMPARE(readingIndex("OUT2"), kFirstOutputField + 2);
        QCOMPARE(readingIndex("NOPE"), -1);
        // The outputs stand one below the other in the grid, from row 6 for OUT0 to row 10 for
        // OUT4, and their entries follow each other in the table from kFirstOutputField on.
        QCOMPARE(kReadingFields[24].cell.row, 6);   // OUT0
        QCOMPARE(kReadingFields[28].cell.row, 10);  // OUT4
        // Only the exact text "1" means on. A value with a space after it, an empty one or
        // anything else reads as off.
        QVERIFY(outputIsOn("1"));
        QVERIFY(!outputIsOn("1 "));
        QVERIFY(!outputIsOn(""));
        QVERIFY(!outputIsOn("0"));
    }

    void fixedCommandTable() {
        QSet<QByteArray> buttons;
        for (const FixedCommand& c : kFixedCommands) {
            QVERIFY2(QByteArray(c.line).endsWith("\r\n"), c.button);
            // With the line end taken off there must be no other CR inside, because that would
            // make the device see two commands from one button.
            QVERIFY2(!QByteArray(c.line).chopped(2).contains('\r'), c.button);
            buttons.insert(c.button);
        }
        // The set drops duplicates, so equal sizes mean that no button name occurs twice.
        // findFixedCommand() depends on this, as it returns one entry for a name.
        QCOMPARE(buttons.size(), qsizetype(std::size(kFixedCommands)));  // each button once
        QCOMPARE(QByteArray(findFixedCommand("settingsreset")->line),
                 QByteArray("settingsreset\r\n"));
        // The caption reads as the command it sends.
        QCOMPARE(QByteArray(findFixedCommand("adcprint0")->caption), QByteArray("adcprint=0"));
        QCOMPARE(QByteArray(findFixedCommand("adcprint0")->line), QByteArray("adcprint=0\r\n"));
        // An unknown name gives a null result, so callers have to check it before they use the
        // line or the caption.
        QVERIFY(!findFixedCommand("nonesuch"));
    }

    void compositions_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("expected");
        // The delay goes last in the output list and is marked with a "t". Without a delay the
        // mark is left out as well, as the next row shows.
        QTest::newRow("reboot with delay")
            << rebootCommand("1,3", "3") << QByteArray("reboot=1,3,t3\r\n");
        QTest::newRow("reboot without delay")
            << rebootCommand("0", "") << QByteArray("reboot=0\r\n");
        QTest::newRow("reboot delay as typed")
            << rebootCommand("1", " 5") << QByteArray("reboot=1,t 5\r\n");
        // The composing functions check nothing: a level of -1 for "nothing chosen" and even a
        // line break inside the text are passed on. Whoever calls them has to stop such values
        // beforehand.
        QTest::newRow("desanalog nothing chosen")
            << desanalogCommand(0, -1, "Power\nlow") << QByteArray("desanalog=0:-1:Power\nlow\r\n");
        QTest::newRow("desinpd") << desinpdCommand(2, 1, "Door open")
                                 << QByteArray("desinpd=2:1:Door open\r\n");
        QTest::newRow("number no row")
            << numberCommand(0, "+48123") << QByteArray("number=0:+48123\r\n");
        // All three pairs of quotes are sent even when the parts are empty, so the device always
        // finds three parts.
        QTest::newRow("gprs empty")
            << gprsapnCommand("", "", "") << QByteArray("gprsapn=\"\",\"\",\"\"\r\n");
        QTest::newRow("gprs order apn user password")
            << gprsapnCommand("apn", "u", "p") << QByteArray("gprsapn=\"apn\",\"u\",\"p\"\r\n");
        QTest::newRow("index list")
            << indexList({true, false, true, false, true}) << QByteArray("0,2,4");
        QTest::newRow("index list none") << indexList({false, false}) << QByteArray();
        // Checked boxes go to the first command and unchecked ones to the second. Each line brings
        // its own line end, so they can be joined with nothing between them.
        QTest::newRow("pair both")
            << checkedPairCommands({true, false, true, false}, "upinpd", "downinpd").join()
            << QByteArray("upinpd=0,2\r\ndowninpd=1,3\r\n");
        // A command whose list would be empty is left out, so only the second line remains here.
        QTest::newRow("pair none checked")
            << checkedPairCommands({false, false, false, false}, "upinpd", "downinpd").join()
            << QByteArray("downinpd=0,1,2,3\r\n");
        // Typed console text ends in CR alone, while the composed commands end in CR LF.
        QTest::newRow("console line") << consoleLine("outs") << QByteArray("outs\r");
    }
    void compositions() {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, expected);
        QCOMPARE(line, expected);
    }

    // Each command that stores its value in a field of the settings record: at the field's
    // capacity it goes, one byte more is refused with the limit named. The capacities are the
    // device's record as the settings block reports it.
    void valuesMeasuredAgainstTheirField_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("field");  // empty: the line stores nothing in the record
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("said");  // in the message; empty: the value fits
        // One command for each kind of stored value. The lambdas capture nothing, so they convert
        // to the plain function pointer, and the subject is the beginning of the message expected
        // when the value is too long.
        struct Stored {
            const char* field;
            int capacity;
            QByteArray (*line)(const QByteArray& value);
            const char* subject;
        };
        // The capacities are written out here and not taken from kSettingsFields, so that a wrong
        // number in that table makes the test fail.
        const Stored stored[] = {
            {"NAME", 32, [](const QByteArray& v) { return setCommand("name", v); },
             "The device name"},
            {"CODE", 4, [](const QByteArray& v) { return setCommand("code", v); }, "The code"},
            {"PIN", 4, [](const QByteArray& v) { return setCommand("pin", v); }, "The SIM PIN"},
            {"ACNUMBER", 1, [](const QByteArray& v) { return setCommand("acnumber", v); },
             "The count of SMS numbers"},
            {"VIN_COMPARE", 100, [](const QByteArray& v) { return setCommand("vinset", v); },
             "The VIN threshold"},
            {"VINHIS", 3, [](const QByteArray& v) { return setCommand("vinhis", v); },
             "The VIN hysteresis"},
            {"HTTPURL", 200, [](const QByteArray& v) { return setCommand("httpurl", v); },
             "The URL"},
            {"CALL_FUNCTION", 100, [](const QByteArray& v) { return setCommand("call", v); },
             "The response to an incoming call"},
            {"CONFIRM", 100, [](const QByteArray& v) { return setCommand("confirm", v); },
             "The value of CONFIRM"},
            {"INPD1DES_H", 100, [](const QByteArray& v) { return desinpdCommand(1, 0, v); },
             "The notification text"},
            {"INPD4DES_L", 100, [](const QByteArray& v) { return desinpdCommand(4, 1, v); },
             "The notification text"},
            {"VIN_UP", 100, [](const QByteArray& v) { return desanalogCommand(0, 0, v); },
             "The notification text"},
            {"INP3ADES_DOWN", 100, [](const QByteArray& v) { return desanalogCommand(4, 1, v); },
             "The notification text"},
        };
        for (const Stored& s : stored) {
            const QByteArray full(s.capacity, '7');
            QTest::addRow("%s at capacity", s.field)
                << s.line(full) << s.field << s.capacity << QStringList();
            // For the code the expected message is "The code may be at most 4 bytes; the value
            // given has 5 bytes." The count of SMS numbers, with a capacity of one, has to read "1
            // byte" in the singular.
            QTest::addRow("%s one over", s.field)
                << s.line(full + '7') << s.field << s.capacity + 1
                << QStringList{QStringLiteral("%1 may be at most %2; the value given has %3 bytes.")
                                   .arg(QLatin1String(s.subject),
                                        s.capacity == 1
                                            ? QStringLiteral("1 byte")
                                            : QStringLiteral("%1 bytes").arg(s.capacity))
                                   .arg(s.capacity + 1)};
        }
        // UTF-8: the device counts bytes. "ł" is two of them.
        QTest::newRow("name: a two-byte character ends at capacity")
            << setCommand("name", QByteArray(30, 'n') + "\xc5\x82") << "NAME" << 32
            << QStringList();
        // 31 letters and a two-byte character make 33 bytes but only 32 characters. The message
        // therefore adds the hint about characters outside ASCII, as a user who counts letters
        // would not see why the name is too long.
        QTest::newRow("name: a two-byte character crosses the capacity")
            << setCommand("name", QByteArray(31, 'n') + "\xc5\x82") << "NAME" << 33
            << QStringList{"at most 32 bytes; the value given has 33 bytes.",
                           "other than plain ASCII take two to four bytes"};
        // Half as many letters as the capacity in bytes, and the field is full.
        QTest::newRow("name: 16 Polish letters, 32 bytes")
            << setCommand("name", QByteArray("\xc5\x82").repeated(16)) << "NAME" << 32
            << QStringList();
        // The GPRS access is stored as one text: the three parts, quoted, with commas.
        QTest::newRow("gprs: the parts as the device stores them")
            << gprsapnCommand("iot.provider", "pumpuser", "s3cret") << "GPRSAPN" << 34
            << QStringList{"APN, user name and password together",
                           "in at most 30 bytes; these take 34 bytes."};
        // The parts take 12, 4 and 6 bytes, 22 in all. Six quotes and two commas add 8, which
        // gives exactly 30. With "pumpuser" in the row above the sum is 26 plus 8, so 34.
        QTest::newRow("gprs: 30 bytes with quotes and commas")
            << gprsapnCommand("iot.provider", "pump", "s3cret") << "GPRSAPN" << 30 << QStringList();
        QTest::newRow("gprs: one byte over")
            << gprsapnCommand("iot.provider", "pumpx", "s3cret") << "GPRSAPN" << 31
            << QStringList{"at most 30 bytes; these take 31 bytes."};
        // A field with a range of whole numbers takes only those; an empty value goes as given.
        const QString interval = QStringLiteral(
            "The automatic sending interval must be a whole number from 0 to 86400.");
        // 86401 is as long as 86400, so it is the range and not the capacity that refuses it. A
        // leading space is refused too, since the value would be sent as it is.
        for (const auto& [value, fits] :
             {std::pair{"0", true}, std::pair{"86400", true}, std::pair{"", true},
              std::pair{"86401", false}, std::pair{"99999", false}, std::pair{"-1", false},
              std::pair{"12.5", false}, std::pair{" 60", false}}) {
            QTest::addRow("interval \"%s\"", value)
                << setCommand("httpautosend", value) << "HTTPAUTOSEND" << int(strlen(value))
                << (fits ? QStringList() : QStringList{interval});
        }
        // 98 letters and ":b" make exactly 100 bytes. Stopping at the third colon would measure
        // 98, so a text that is too long could pass.
        QTest::newRow("desinpd: the text after the second colon")
            << QByteArray("desinpd=2:1:" + QByteArray(98, 'a') + ":b\r\n") << "INPD2DES_L" << 100
            << QStringList();
        // What stores nothing of its own in the record passes whatever its length.
        const QByteArray longText(300, '1');
        // Most of these values are longer than any field of the record, so one that was measured
        // by mistake would fail here.
        const QList<QByteArray> nothingStored = {
            commandLine("setread"),
            commandLine("outs"),
            commandLine("1234"),  // the login code
            setCommand("on", "0,1,2,3,4"),
            rebootCommand("0,1,2,3,4", longText),
            numberCommand(1, longText),
            setCommand("monitoron", "0,1,2,3"),
            setCommand("upinpd", "0,1,2,3"),
            setCommand("cusd", longText),
            setCommand("numread", "1"),
            desinpdCommand(9, 0, longText),  // an input the device lacks: it refuses the line
            desanalogCommand(0, -1, longText),
            consoleLine("name=" + longText),  // the console's free text goes as typed
        };
        // The row name takes just the first 20 bytes of the line, as some of these lines hold 300
        // bytes of filler.
        for (const QByteArray& line : nothingStored)
            QTest::addRow("stores nothing: %s", line.left(20).constData())
                << line << QString() << 0 << QStringList();
    }
    void valuesMeasuredAgainstTheirField() {
        QFETCH(QByteArray, line);
        QFETCH(QString, field);
        QFETCH(int, size);
        QFETCH(QStringList, said);
        const FieldRoom room = fieldRoom(line);
        // An empty name is not in the table, so the lookup gives -1. That is also what fieldRoom()
        // reports for a line that stores nothing.
        QCOMPARE(room.field, settingsFieldIndex(field.toLatin1()));
        if (room.field >= 0)
            QCOMPARE(room.size, size);
        // fits() and message() have to agree: there is a message exactly when the value does not
        // fit, so callers may use either one as the test.
        QCOMPARE(room.fits(), said.isEmpty());
        QCOMPARE(room.message().isEmpty(), said.isEmpty());
        for (const QString& part : said)
            QVERIFY2(room.message().contains(part), qPrintable(room.message()));
        // The hint about bytes and characters must appear only when the value has such characters.
        // The two-byte letter is the only one used in these rows, so its absence means plain
        // ASCII.
        if (!said.isEmpty() && !line.contains("\xc5\x82"))
            QVERIFY2(!room.message().contains("ASCII"), qPrintable(room.message()));
    }

    void callCompositions_data() {
        // The response is the number of the choice: 0 for reboot, 1 for on, 2 for off and -1 for
        // none.
        QTest::addColumn<int>("response");
        QTest::addColumn<QByteArray>("outputs");
        QTest::addColumn<QByteArray>("delay");
        QTest::addColumn<QByteArray>("expected");  // empty: nothing composed
        // The delay is filled in but left out of the result, as only a reboot has one.
        QTest::newRow("on") << 1 << QByteArray("0,2") << QByteArray("3")
                            << QByteArray("call=on=0,2");
        QTest::newRow("off all") << 2 << QByteArray("0,1,2,3,4") << QByteArray()
                                 << QByteArray("call=off=0,1,2,3,4");
        QTest::newRow("reboot") << 0 << QByteArray("1,3") << QByteArray("3")
                                << QByteArray("call=reboot=1,3,t3");
        // A reboot on a call needs its delay, while rebootCommand() also composes one without it.
        QTest::newRow("reboot without delay")
            << 0 << QByteArray("1") << QByteArray() << QByteArray();
        QTest::newRow("no outputs") << 1 << QByteArray() << QByteArray("3") << QByteArray();
        QTest::newRow("no response") << -1 << QByteArray("1") << QByteArray("3") << QByteArray();
        QTest::newRow("nothing chosen") << -1 << QByteArray() << QByteArray() << QByteArray();
    }
    void callCompositions() {
        QFETCH(int, response);
        QFETCH(QByteArray, outputs);
        QFETCH(QByteArray, delay);
        QFETCH(QByteArray, expected);
        // value_or() turns "nothing composed" into an empty array, which no composed command can
        // be. The text has no line end, so it has to be added before sending.
        QCOMPARE(callCommand(response, outputs, delay).value_or(QByteArray()), expected);
        // Something is named as missing exactly when nothing is composed.
        QCOMPARE(callMissing(response, outputs, delay).isEmpty(), !expected.isEmpty());
    }

    // The response as the settings hold it, read back into the choices that compose it; anything
    // else is no response at all, never part of one.
    void callSettings_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("response");  // -1: none
        QTest::addColumn<QByteArray>("outputs");
        QTest::addColumn<QString>("delay");
        QTest::newRow("reboot") << QByteArray("reboot=0,2,t3") << 0 << QByteArray("0,2") << "3";
        QTest::newRow("on") << QByteArray("on=1,3") << 1 << QByteArray("1,3") << "";
        QTest::newRow("off, last output") << QByteArray("off=4") << 2 << QByteArray("4") << "";
        // Reading accepts a reboot without a delay, although callCommand() does not compose one.
        // The choices can still be shown, but the user has to add a delay before they can be sent
        // again, which is why the test below leaves this case out of the round trip.
        QTest::newRow("reboot without delay")
            << QByteArray("reboot=1") << 0 << QByteArray("1") << "";
        // The outputs are 0 to 4.
        QTest::newRow("output beyond the last") << QByteArray("on=5") << -1 << QByteArray() << "";
        // One bad entry drops the valid output 1 as well. Showing half of a response would let the
        // user save something the device never held.
        QTest::newRow("not a number") << QByteArray("on=1,x") << -1 << QByteArray() << "";
        QTest::newRow("no outputs") << QByteArray("off=") << -1 << QByteArray() << "";
        QTest::newRow("unknown action") << QByteArray("ring=1") << -1 << QByteArray() << "";
        QTest::newRow("no equals sign") << QByteArray("on") << -1 << QByteArray() << "";
        QTest::newRow("empty") << QByteArray() << -1 << QByteArray() << "";
    }
    void callSettings() {
        QFETCH(QByteArray, stored);
        QFETCH(int, response);
        QFETCH(QByteArray, outputs);
        QFETCH(QString, delay);
        const CallSetting call = parseCallSetting(stored);
        QCOMPARE(call.response, response);
        // The list has one state for each output even when nothing could be read, so callers can
        // index it without checking the response first.
        QCOMPARE(call.outputs.size(), kOutputCount);
        QCOMPARE(indexList(call.outputs), outputs);
        QCOMPARE(call.delay, delay);
        // What was read composes the same command again.
        if (response >= 0 && !(response == 0 && delay.isEmpty()))
            QCOMPARE(callCommand(call.response, indexList(call.outputs), call.delay.toUtf8()),
                     "call=" + stored);
    }
    // An apply that stopped after some of its lines: the audit line gives a value sent only for
    // the fields all of whose lines went out; the others are "not sent", with no value sent (of
    // a secret, not even whether it changed). The GPRS parts share one line.
    void auditFieldsNotSent_data() {
        // The number of lines that went out before the apply stopped. The lines go in the order
        // name, GPRS access, number.
        QTest::addColumn<int>("sent");
        QTest::addColumn<QStringList>("wentOut");
        QTest::newRow("none") << 0 << QStringList{};
        QTest::newRow("the name") << 1 << QStringList{"NAME"};
        // One line carries both changed GPRS parts, so they go out together or not at all.
        QTest::newRow("the shared line")
            << 2 << QStringList{"NAME", "GPRSAPN apn", "GPRSAPN password"};
        QTest::newRow("all") << 3
                             << QStringList{"NAME", "GPRSAPN apn", "GPRSAPN password", "number 1"};
    }
    void auditFieldsNotSent() {
        QFETCH(int, sent);
        QFETCH(QStringList, wentOut);
        Profile device, profile;
        const int name = settingsFieldIndex("NAME");
        device.settings[size_t(name)] = "Old";
        profile.settings[size_t(name)] = "New";
        // The user name is empty on both sides, so it gives no row to apply. The GPRS access
        // therefore adds two rows, and with the name and the number there are four rows for three
        // lines.
        device.gprs = GprsSetting{"old.apn", "", QByteArray("oldpw")};
        profile.gprs = GprsSetting{"new.apn", "", QByteArray("newpw")};
        device.numbers[1] = "+15550100001";
        profile.numbers[1] = "+15550100009";
        QList<CompareRow> rows;
        QList<ProfileItem> items;
        // The rows and the items are collected side by side: the rows are what the audit
        // describes, and the items are what the plan has to send.
        for (const CompareRow& row : compareProfiles(device, profile))
            if (row.toApply()) {
                rows.append(row);
                items.append(row.item);
            }
        const ApplyPlan plan = planApply(device, profile, items);
        QCOMPARE(plan.lines.size(), 3);
        // Each line has its own entry telling which items it sets. itemsSent() needs this to work
        // out which fields are done after a given number of lines.
        QCOMPARE(plan.sets.size(), plan.lines.size());
        AuditRecord record;
        record.time = QDateTime::currentDateTimeUtc();
        record.sent = sent;
        // Only the items finished by the first `sent` lines are handed over. With 2 these are the
        // name and the two GPRS parts, so the number is marked as not sent.
        record.fields = auditFields(rows, {}, plan.itemsSent(sent));
        const QJsonObject entry = QJsonDocument::fromJson(auditLine(record)).object();
        const QJsonArray fields = entry.value("fields").toArray();
        QCOMPARE(fields.size(), 4);
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const QJsonObject f = fields[i].toObject();
            const QString field = f.value("field").toString();
            // The audit keeps the order of the rows, and the check of the sent value further down
            // relies on it.
            QCOMPARE(field, rows[i].field);
            const bool out = wentOut.contains(field);
            // A field that went out has an empty status; "not sent" is written only for the
            // others.
            QVERIFY2(f.value("status").toString() == (out ? "" : "not sent"), qPrintable(field));
            const bool secret = f.value("secret").toBool();
            QCOMPARE(secret, field == "GPRSAPN password");
            // For a secret the entry says only whether it changed, and for other fields it gives
            // the value sent. Either key is present exactly when the line went out, so an entry
            // marked "not sent" claims nothing about the device.
            QCOMPARE(f.contains(secret ? "changed" : "sent"), out);
            if (out && !secret)
                QCOMPARE(f.value("sent").toString(), QString::fromUtf8(*rows[i].profile));
        }
    }
};

// Runs the tests without creating an application object, which is enough because nothing here
// needs an event loop or a window. The include after it brings in the generated code that Q_OBJECT
// needs when a class is declared in a .cpp file.
QTEST_APPLESS_MAIN(ProtocolTest)
#include "test_protocol.moc"
