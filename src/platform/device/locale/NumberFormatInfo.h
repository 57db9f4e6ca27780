#pragma once
// NumberFormatInfo: how one culture writes numbers: decimal and group separators, the sizes of
// the digit groups and the minus sign. Read it from CultureInfo::NumberFormat(), or build one
// by hand (the formatting code groups whole chip amounts with a blank in every culture).
//
//   NumberFormatInfo blanks = NumberFormatInfo::Invariant();
//   blanks.groupSeparator = " ";
//   NumberFormatter::FormatInteger(1234567, blanks);   // "1 234 567"
//
// Group sizes are read from the decimal point to the left: {3} groups by threes for ever;
// {3, 2} gives one group of three, then groups of two (12,34,567); a last size of 0 stops the
// grouping after the sizes before it; an empty list means no grouping.
//
// Rules: a plain value; copy it freely.

#include <string>
#include <vector>

namespace platform::device {

struct NumberFormatInfo {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::vector<int> groupSizes{3};
    std::string negativeSign = "-";

    // The culture-independent format: point, comma, groups of three.
    static NumberFormatInfo Invariant() { return {}; }
};

}  // namespace platform::device
