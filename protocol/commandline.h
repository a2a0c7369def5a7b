#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

namespace protocol {

// One device command: its text followed by "\r\n", written in one piece.
QByteArray commandLine(const QByteArray& text);

// The free-text console line: the text followed by a lone "\r".
QByteArray consoleLine(const QByteArray& text);

// The command lines in bytes written to the device, without their line ends: a line ends at
// "\r\n", "\r" or "\n" (the console's own end is a lone "\r"), a last line without its end
// counts too, and empty lines are left out.
QList<QByteArrayView> writtenLines(QByteArrayView data);

// "keyword=" + value + "\r\n"; the value goes out exactly as given.
QByteArray setCommand(const char* keyword, const QByteArray& value);

// The indices (from 0, ascending, in decimal) of the items whose state equals `wanted`, joined by
// single commas: "0,2,4". Empty when there is none.
QByteArray indexList(const QList<bool>& states, bool wanted = true);

// The states of `count` items that an index list names ("0,2" -> on, off, on, ...), as
// indexList() writes it: nothing when an index is out of range or the text is no such list. An
// empty text names none.
std::optional<QList<bool>> indexStates(QByteArrayView list, int count);

}  // namespace protocol
