#pragma once

#include <QAbstractScrollArea>

class ConsoleLog;

// Bytes of the log as offset, sixteen hex bytes and their printable characters per row. Only the
// rows in view are drawn, so a log of any size pages at once.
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

    // One row as drawn: the offset, the hex bytes and the printable characters.
    static QString formatRow(qsizetype offset, const char* bytes, int count);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void updateScrollRange();

    const ConsoleLog* log_ = nullptr;
    qsizetype from_ = 0;
    qsizetype to_ = -1;
};
