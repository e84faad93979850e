/*
 * Runs the game as its urban edition and returns launch's exit code.
 */
#include "app/Launch.h"

int main(int argc, char** argv) { return vantor::launch(vantor::Edition::Urban, argc, argv); }
