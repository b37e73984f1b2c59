#pragma once

class ScrivelApp;

// SIGTERM, SIGINT and SIGHUP end the program through its exit sequence from any state, so
// that a session logout or a Ctrl+C quits cleanly: the settings are written first, as when the
// panel closes, a running training dropped without asking, and no window can keep the program
// from ending. Another signal while the sequence runs ends the program at once.
void quitOnTerminationSignals(ScrivelApp *app);
