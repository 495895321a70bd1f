#pragma once

class BiochemistryEnd;
class ImmuneEnd;

// The report screens of the runs the roads have finished: a run's end asks
// for its report once the record went through the pipeline, and the screen
// shows and prints the pipeline's outcome. The end learns when it closed.
namespace RunReports {

// From now on the end's report opens when the end asks for it.
void follow(BiochemistryEnd& end);
void follow(ImmuneEnd& end);

// The report screen of an ended run, at once.
void show(BiochemistryEnd& end);
void show(ImmuneEnd& end);

} // namespace RunReports
