// What an input value must be beside being a finite number of sane size:
// greater than zero, not negative, a fraction, a strain, an angle below 90
// degrees or a percentage. One set of rules, with the words that say each in
// an input error, serves the checks of soil properties and of section values.
#pragma once

namespace quirn {

enum class Value_Rule {
    Any,          // no rule beyond the magnitude limits of the caller
    Positive,     // greater than zero
    NonNegative,  // zero or more (zero often stands for a default)
    Fraction,     // from 0 up to, but not including, 1
    Strain,       // from 0 to 1
    Angle,        // below 90 degrees
    Percent       // from 0 to 100
};

// Whether v keeps the rule (a value that is not a number keeps no rule but Any).
bool Value_Meets_Rule(double v, Value_Rule rule);

// The sentence that states the rule in an error message, without its full
// stop ("It must be greater than zero"); empty for Any.
const char* Value_Rule_Text(Value_Rule rule);

} // namespace quirn
