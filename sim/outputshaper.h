#pragma once

#include <QByteArray>
#include <QList>

#include <random>

namespace velkorsim {

struct ShaperConfig {
    int chunkMin = 0;  // 0: answers are written whole
    int chunkMax = 0;
    bool noise = false;
    quint32 seed = 1;
};

// One write to the port, and how long to wait before the next one.
struct Piece {
    QByteArray bytes;
    bool noise = false;
    int pauseAfterMs = 0;
};

// Turns the device's answers into the writes that go to the port: cut into random pieces when
// chunking is on, and with chatter now and then before an answer when noise is on. Chatter never
// goes between the pieces of one answer, and never holds a character that could start or end a
// framed block or make up the login prompt.
class OutputShaper {
  public:
    explicit OutputShaper(const ShaperConfig& config);

    bool chunking() const { return config_.chunkMin > 0; }
    bool noiseEnabled() const { return config_.noise; }

    QList<Piece> plan(const QList<QByteArray>& answers);

    // One unit of chatter, for a line that has been idle for a while.
    Piece idleNoise();

    // Splits one answer into pieces of chunkMin..chunkMax bytes (the last one may be shorter).
    QList<QByteArray> cut(const QByteArray& answer);

    static const QList<QByteArray>& noiseUnits();

  private:
    int pause();

    ShaperConfig config_;
    std::mt19937 rng_;
};

}  // namespace velkorsim
