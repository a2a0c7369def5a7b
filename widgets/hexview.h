#pragma once

#include <QAbstractScrollArea>
#include <functional>

#include "protocol/secrets.h"

class ConsoleLog;

// Bytes of the log as offset, sixteen hex bytes and their printable characters per row. Only the
// rows in view are drawn, so a log of any size pages at once. Bytes that the log view shows as
// dots (a secret) show as dots here too.
class HexView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit HexView(QWidget* parent = nullptr);

    void setLog(const ConsoleLog* log);
    // Shows the bytes [from, to) of the log; to < 0: up to its end, however it grows.
    void setRange(qsizetype from, qsizetype to);
    qsizetype rangeFrom() const { return from_; }
    qsizetype rangeTo() const;
    // The log grew or was emptied.
    void logChanged();
    // Where the secrets lie: the runs of the bytes [from, to) of the log to show as dots. Asked
    // again at each paint, so what it answers may change (call update() when it does).
    void setMasked(std::function<protocol::SecretSpans(qsizetype, qsizetype)> masked);

    // One row as drawn: the offset, the hex bytes and the printable characters; a byte whose
    // bit is set in `masked` (bit 0: the first) as dots.
    static QString formatRow(qsizetype offset, const char* bytes, int count, quint16 masked = 0);
    // The rows of the range, and row `row` of them as it is drawn.
    qsizetype rowCount() const;
    QString rowText(qsizetype row) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void updateScrollRange();
    // Row `row` and those after it up to `rows` of them, as drawn.
    QStringList rowTexts(qsizetype row, qsizetype rows) const;

    const ConsoleLog* log_ = nullptr;
    qsizetype from_ = 0;
    qsizetype to_ = -1;
    std::function<protocol::SecretSpans(qsizetype, qsizetype)> masked_;
};
