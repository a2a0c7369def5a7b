#pragma once

#include <QString>
#include <stdexcept>

// An error that ends a handler and reaches the user through the window's error report.
// Its message may run over lines: a heading ("Could not open device /dev/ttyACM0"), then why.
class VelkorError : public std::runtime_error {
  public:
    explicit VelkorError(const QString& message) : std::runtime_error(message.toStdString()) {}

    // The message on one line, for a terminal or a report: its lines as sentences, each ended
    // with a stop where it has none of its own.
    static QString oneLine(const QString& message) {
        QString text;
        for (const QString& part : message.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString line = part.trimmed();
            if (line.isEmpty())
                continue;
            if (!text.isEmpty()) {
                if (!QStringLiteral(".!?:").contains(text.back()))
                    text += QLatin1Char('.');
                text += QLatin1Char(' ');
            }
            text += line;
        }
        return text;
    }
    QString oneLine() const { return oneLine(QString::fromStdString(what())); }
};
