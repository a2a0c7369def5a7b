#pragma once

#include <QByteArray>
#include <QList>

namespace protocol {

// One device command: its text followed by "\r\n", written in one piece.
QByteArray commandLine(const QByteArray& text);

// The free-text console line: the text followed by a lone "\r".
QByteArray consoleLine(const QByteArray& text);

// "keyword=" + value + "\r\n"; the value goes out exactly as given.
QByteArray setCommand(const char* keyword, const QByteArray& value);

// The indices (from 0, ascending, in decimal) of the items whose state equals `wanted`, joined by
// single commas: "0,2,4". Empty when there is none.
QByteArray indexList(const QList<bool>& states, bool wanted = true);

}  // namespace protocol
