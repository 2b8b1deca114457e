#pragma once
// What the program sets up before its main window, the same in the program,
// its tests and its benchmark.

// Names the program, gives it its icon and its fonts. Needs the application
// object.
void PreparerApplication();
