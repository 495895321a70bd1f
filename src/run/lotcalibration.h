#pragma once

class TestRes;

// The run's side of a result line: a record computes from the lot
// calibration it is handed and tells which disc code pair it fell back to;
// these take the calibration from the store before the computation and
// store the fallback after it, so that from then on the store answers for
// the panel, test and lot with the disc code's own pair.
namespace LotCalibration {

// Chooses the record's k and b (getk_b()) between taking and storing.
void choose(TestRes& record);
// One cycle's computation (calc()) between taking and storing.
void compute(TestRes& record);

} // namespace LotCalibration
