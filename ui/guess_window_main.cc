// sostav-guess-window: the hints of «5 букв», in a window.
#include "ui/guess_start.h"
#include "ui/window_main.h"

int main(int argc, char* argv[]) { return RunWindowMain(kGuessWindow, argc, argv, StartGuessWindow); }
