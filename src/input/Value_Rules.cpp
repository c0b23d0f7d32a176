// The rules an input value must keep, and the words that state them.
#include "input/Value_Rules.h"

namespace quirn {

bool Value_Meets_Rule(double v, Value_Rule rule)
{
    switch (rule) {
    case Value_Rule::Any: return true;
    case Value_Rule::Positive: return v > 0.0;
    case Value_Rule::NonNegative: return v >= 0.0;
    // Fraction stops short of 1 while Strain takes it: 1.0 fails Fraction and keeps Strain, and
    // 0.999 keeps both.
    case Value_Rule::Fraction: return v >= 0.0 && v < 1.0;
    case Value_Rule::Strain: return v >= 0.0 && v <= 1.0;
    // Angle sets only an upper bound, so a negative angle such as -30 keeps the rule.
    case Value_Rule::Angle: return v < 90.0;
    case Value_Rule::Percent: return v >= 0.0 && v <= 100.0;
    }
    // Reached only by a value outside the listed enumerators, which then counts as keeping its
    // rule.
    return true;
}

const char* Value_Rule_Text(Value_Rule rule)
{
    switch (rule) {
    case Value_Rule::Any: return "";
    case Value_Rule::Positive: return "It must be greater than zero";
    case Value_Rule::NonNegative: return "It must not be less than zero";
    case Value_Rule::Fraction: return "It must be at least zero and less than one";
    case Value_Rule::Strain: return "It must lie from 0 to 1";
    case Value_Rule::Angle: return "It must be less than 90 degrees";
    case Value_Rule::Percent: return "It must lie from 0 to 100";
    }
    // Such a value gets no sentence, as Any does.
    return "";
}

} // namespace quirn
