#include "protocol/contrast.h"

#include <algorithm>
#include <cmath>

namespace colour {

namespace {

double channel(Rgb colour, int shift) {
    const double c = static_cast<double>((colour >> shift) & 0xffu) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// `from` moved the fraction `t` of the way to `to`, channel by channel.
Rgb mix(Rgb from, Rgb to, double t) {
    Rgb out = 0;
    for (const int shift : {16, 8, 0}) {
        const double a = static_cast<double>((from >> shift) & 0xffu);
        const double b = static_cast<double>((to >> shift) & 0xffu);
        out |= static_cast<Rgb>(std::lround(a + (b - a) * t)) << shift;
    }
    return out;
}

}  // namespace

double relativeLuminance(Rgb colour) {
    return 0.2126 * channel(colour, 16) + 0.7152 * channel(colour, 8) + 0.0722 * channel(colour, 0);
}

double contrastRatio(Rgb a, Rgb b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb readableOn(Rgb colour, Rgb background, double ratio) {
    colour &= 0xffffffu;
    background &= 0xffffffu;
    if (contrastRatio(colour, background) >= ratio)
        return colour;
    constexpr Rgb kBlack = 0x000000u, kWhite = 0xffffffu;
    // Towards the end that is further from the background; the other way can only get closer
    // to it first.
    const Rgb target =
        contrastRatio(kBlack, background) >= contrastRatio(kWhite, background) ? kBlack : kWhite;
    if (contrastRatio(target, background) < ratio)
        return target;
    // The contrast grows with the share of `target`: the smallest share that is enough.
    double lo = 0, hi = 1;
    for (int i = 0; i < 24; ++i) {
        const double t = (lo + hi) / 2;
        (contrastRatio(mix(colour, target, t), background) >= ratio ? hi : lo) = t;
    }
    // Channels are whole numbers: step on until the rounded mix is enough.
    for (int i = 0; i < 256; ++i) {
        const Rgb out = mix(colour, target, hi);
        if (contrastRatio(out, background) >= ratio)
            return out;
        hi = std::min(1.0, hi + 1.0 / 255);
    }
    return target;
}

}  // namespace colour
