#pragma once

namespace colour {

// A colour as 0xRRGGBB (the alpha byte of a QRgb is ignored).
using Rgb = unsigned int;

// The relative luminance of a colour in the sRGB space, 0 for black to 1 for white, as the web
// content accessibility guidelines (2.x) define it.
double relativeLuminance(Rgb colour);

// The contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) with L1 the lighter one's
// luminance: 1 for equal colours, 21 for black and white. Text wants 4.5 against its
// background, lines and other marks 3.
double contrastRatio(Rgb a, Rgb b);

inline constexpr double kTextContrast = 4.5;
inline constexpr double kMarkContrast = 3.0;

// `colour`, or the nearest mix of it with black (on a light background) or white (on a dark
// one) that has a contrast of at least `ratio` against `background`. Where even black or white
// does not reach the ratio, the one of them with the higher contrast.
Rgb readableOn(Rgb colour, Rgb background, double ratio);

}  // namespace colour
