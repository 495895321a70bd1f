#pragma once

// Where a report goes to the A4 printer instead of the thermal one: under
// language 1 or 2 with the printer device present.
namespace A4HandOver {

bool printerPresent(int language);

} // namespace A4HandOver
