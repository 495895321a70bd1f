#pragma once

// The report page's printer test without its screen.
namespace PrintTestPage {

enum class Result
{
    NoPrinter, // the thermal printer's link is not open
    PaperOut,  // the printer answered the paper request with 1
    Printed
};

// True when the test page goes to the A4 printer: a Chinese or English
// interface with "/dev/lp0" present.
bool useA4Printer(int language);
// Asks the thermal printer for paper and prints the test page in six
// groups, each line with its own printer set-up, each group ending with a
// feed of 50.
Result printThermal();

} // namespace PrintTestPage
