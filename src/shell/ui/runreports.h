#pragma once

class BiochemistryEnd;
class ImmuneEnd;
class TestFlow;

// The report screens of the runs the test flow has finished: the flow asks
// for a run's report once the record went through the pipeline, and the
// screen shows and prints the pipeline's outcome. The flow learns when it
// closed.
namespace RunReports {

// From now on each report the flow asks for opens.
void follow(TestFlow& flow);

// The report screen of an ended run, at once.
void show(TestFlow& flow, BiochemistryEnd& end);
void show(TestFlow& flow, ImmuneEnd& end);

} // namespace RunReports
