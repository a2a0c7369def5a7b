#include "protocol/fleetfile.h"

#include <QCoreApplication>
#include <QMap>

namespace protocol {

FleetList parseFleetFile(const QByteArray& text) {
    FleetList out;
    QMap<QString, int> seen;  // port -> line
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = int(i) + 1;
        //: %1 is the line number of the fleet file, %2 what is wrong with it.
        const QString at = QCoreApplication::translate("FleetFile", "line %1: %2");
        // The system ends a path at its first NUL: the port worked would not be the one named.
        if (lines[i].contains('\0')) {
            //: What is wrong with a line of the fleet file; follows "line N: ".
            out.errors.append(at.arg(number).arg(QCoreApplication::translate(
                "FleetFile", "it holds a NUL byte, which no port or code may hold")));
            continue;
        }
        QList<QByteArray> words = lines[i].simplified().split(' ');
        for (qsizetype w = 0; w < words.size(); ++w)
            if (words[w].startsWith('#')) {
                words.resize(w);
                break;
            }
        words.removeAll(QByteArray());
        if (words.isEmpty())
            continue;
        FleetEntry entry;
        entry.line = number;
        entry.port = QString::fromUtf8(words[0]);
        bool bad = false;
        for (qsizetype w = 1; w < words.size(); ++w) {
            const QByteArray& word = words[w];
            if (!word.startsWith("code=")) {
                out.errors.append(
                    //: %1 is the word as it was given; "code=CODE" stays as it is.
                    at.arg(number).arg(QCoreApplication::translate(
                                           "FleetFile",
                                           "unknown word \"%1\" after the port (only code=CODE "
                                           "may follow it)")
                                           .arg(QString::fromUtf8(word))));
                bad = true;
            } else if (entry.code) {
                out.errors.append(at.arg(number).arg(
                    QCoreApplication::translate("FleetFile", "the code is given twice")));
                bad = true;
            } else if (word.size() == 5) {
                out.errors.append(at.arg(number).arg(
                    QCoreApplication::translate("FleetFile", "the code is empty")));
                bad = true;
            } else {
                entry.code = word.mid(5);
            }
        }
        if (const auto it = seen.constFind(entry.port); it != seen.cend()) {
            //: %1 is the port, %2 the line it was listed on first.
            out.errors.append(at.arg(number).arg(
                QCoreApplication::translate("FleetFile", "%1 is listed already on line %2")
                    .arg(entry.port)
                    .arg(*it)));
            bad = true;
        }
        if (bad)
            continue;
        seen.insert(entry.port, number);
        out.entries.append(entry);
    }
    if (out.entries.isEmpty() && out.errors.isEmpty())
        out.errors.append(QCoreApplication::translate("FleetFile", "it lists no port"));
    return out;
}

}  // namespace protocol
