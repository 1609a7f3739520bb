#pragma once

namespace sansu {

// A fraction of two whole Singles.
struct Fraction {
    float numerator = 0.0f;
    float denominator = 0.0f;

    friend bool operator==(const Fraction&, const Fraction&) = default;
};

// The fraction in lowest terms: both numbers rounded to whole numbers and
// divided by their greatest common divisor. The denominator is at least 1.
Fraction LowestTerms(float numerator, float denominator);

} // namespace sansu
