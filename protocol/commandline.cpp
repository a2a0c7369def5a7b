/*
 * Builds command lines and index lists for the device, and splits both back into their parts.
 */
#include "protocol/commandline.h"

namespace protocol {

QByteArray commandLine(const QByteArray& text) {
    return text + "\r\n";
}

QByteArray consoleLine(const QByteArray& text) {
    return text + '\r';
}

QByteArray setCommand(const char* keyword, const QByteArray& value) {
    return commandLine(QByteArray(keyword) + '=' + value);
}

QByteArray indexList(const QList<bool>& states, bool wanted) {
    QByteArray list;
    for (qsizetype i = 0; i < states.size(); ++i) {
        if (states[i] != wanted)
            continue;
        if (!list.isEmpty())
            list += ',';
        list += QByteArray::number(i);
    }
    return list;
}

std::optional<QList<bool>> indexStates(QByteArrayView list, int count) {
    QList<bool> states(count, false);
    if (list.isEmpty())
        return states;
    // An empty token is not a number, so "0,,2" is refused as a whole, while spaces around an
    // index and repeated indices are accepted.
    for (const QByteArray& token : list.toByteArray().split(',')) {
        bool number = false;
        const int i = token.trimmed().toInt(&number);
        if (!number || i < 0 || i >= count)
            return std::nullopt;
        states[i] = true;
    }
    return states;
}

QList<QByteArrayView> writtenLines(QByteArrayView data) {
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    // The loop runs one step past the last byte so that the end of the data closes an unfinished
    // line. In "a\r\nb" the empty piece between '\r' and '\n' is dropped, leaving "a" and "b". The
    // views point into `data`, which must outlive them.
    for (qsizetype i = 0; i <= data.size(); ++i) {
        if (i < data.size() && data[i] != '\r' && data[i] != '\n')
            continue;
        if (i > start)
            lines.append(data.sliced(start, i - start));
        start = i + 1;
    }
    return lines;
}

}  // namespace protocol
