#pragma once

#include <QByteArrayView>
#include <QPlainTextEdit>
#include <QStringDecoder>

// The console log's view: shows received bytes as text, read-only for the user. Decoding is
// stateful, so a UTF-8 character or a "\r\n" split over two appends still shows whole; bytes that
// are not UTF-8 show as U+FFFD. "\r\n", "\n" and a lone "\r" each end one line. The bytes
// themselves live in the log model; this only shows them.
class LogView : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit LogView(QWidget* parent = nullptr);

    void appendBytes(QByteArrayView bytes);
    void clearLog();
    // Caret after the last character and the last line in view.
    void followEnd();

  private:
    QStringDecoder decoder_{QStringDecoder::Utf8};
    bool pendingCr_ = false;
};
