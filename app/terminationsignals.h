#pragma once

class ScrivelApp;

// SIGTERM, SIGINT and SIGHUP end the program through its exit sequence from any state, so
// that a session logout or a Ctrl+C quits cleanly: the settings are written first, as when the
// panel closes, a running training dropped without asking, and no window can keep the program
// from ending. Another signal while the sequence runs ends the program at once.
void quitOnTerminationSignals(ScrivelApp *app);

// Catches those signals from the first line of main on: one that comes during the start-up
// waits until quitOnTerminationSignals listens and the event loop runs, and then ends the
// program in the same way; a start that only hands its command on ends with its own code.
void catchTerminationSignals();
