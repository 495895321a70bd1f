#pragma once

// What Print tells the operator on every screen that prints: the report
// went to the printer, the thermal printer has no paper, or there is no
// printer to print on.
namespace PrintAnswer {

enum class Outcome
{
    Printed,
    PaperOut,
    NoPrinter,
};

// The thermal printer before a print: NoPrinter while its port is closed,
// PaperOut when it answers the paper request with no paper, else Printed
// (what it is sent now prints).
Outcome thermalPrinter();
// The box of `outcome`, run modally until the operator answers it.
void tell(Outcome outcome);

} // namespace PrintAnswer
