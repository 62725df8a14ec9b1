// sostav-erudit-window: every move of a position of Эрудит, in a window.
#include "ui/erudit_start.h"
#include "ui/window_main.h"

int main(int argc, char* argv[]) { return RunWindowMain(kEruditWindow, argc, argv, StartEruditWindow); }
