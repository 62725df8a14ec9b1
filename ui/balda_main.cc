// sostav-balda-window: the moves of a position of Балда, in a window.
#include "ui/balda_start.h"
#include "ui/window_main.h"

int main(int argc, char* argv[]) { return RunWindowMain(kBaldaWindow, argc, argv, StartBaldaWindow); }
