/*
 * Turns a list of answers into a flat list of timed writes, drawing each random choice from one
 * generator seeded by the configuration. For an answer, plan() first decides on chatter, then
 * cuts, then draws the pauses, so equal seeds and equal calls give equal output. An added or
 * removed draw shifts everything after it.
 */
#include "outputshaper.h"

#include <algorithm>

namespace velkorsim {

OutputShaper::OutputShaper(const ShaperConfig& config) : config_(config), rng_(config.seed) {
    // uniform_int_distribution needs its lower bound not above its upper, so a maximum below the
    // minimum is raised: 5 and 2 become 5..5.
    if (config_.chunkMin > 0) {
        config_.chunkMax = std::max(config_.chunkMin, config_.chunkMax);
    }
}

const QList<QByteArray>& OutputShaper::noiseUnits() {
    // Modem and firmware chatter, some of it with bytes that are not valid UTF-8. None of it may
    // hold "*", "!", "^", "#", "@", "&" or "-".
    static const QList<QByteArray> units = {
        "+CREG: 1,1\r\n",
        "+CSQ: 17,0\r\n",
        "GSM ready\r\n",
        QByteArray("\xff\xfe", 2),
        QByteArray("\xc3\x28 modem idle\r\n"),
        "SMS queue empty\r\n",
        QByteArray("\xfe\xff\xfd\r\n"),
        "GPRS idle\r\n",
        "RTC sync ok\r\n",
        QByteArray("\xe2\x82 sensor scan\r\n"),
    };
    return units;
}

int OutputShaper::pause() {
    return chunking() ? std::uniform_int_distribution<int>(1, 3)(rng_) : 0;
}

QList<QByteArray> OutputShaper::cut(const QByteArray& answer) {
    if (!chunking()) {
        return {answer};
    }
    QList<QByteArray> pieces;
    std::uniform_int_distribution<int> size(config_.chunkMin, config_.chunkMax);
    for (qsizetype at = 0; at < answer.size();) {
        const int n = size(rng_);
        // mid() stops at the end of the answer: 10 bytes with draws 4, 4, 4 give 4, 4 and 2.
        pieces.append(answer.mid(at, n));
        at += n;
    }
    return pieces;
}

Piece OutputShaper::idleNoise() {
    const QList<QByteArray>& units = noiseUnits();
    std::uniform_int_distribution<int> pick(0, int(units.size()) - 1);
    Piece piece;
    piece.bytes = units.at(pick(rng_));
    piece.noise = true;
    piece.pauseAfterMs = pause();
    return piece;
}

QList<Piece> OutputShaper::plan(const QList<QByteArray>& answers) {
    QList<Piece> pieces;
    for (const QByteArray& answer : answers) {
        // One value in three brings chatter.
        if (config_.noise && std::uniform_int_distribution<int>(0, 2)(rng_) == 0) {
            pieces.append(idleNoise());
        }
        for (const QByteArray& bytes : cut(answer)) {
            Piece piece;
            piece.bytes = bytes;
            piece.pauseAfterMs = pause();
            pieces.append(piece);
        }
    }
    return pieces;
}

}  // namespace velkorsim
