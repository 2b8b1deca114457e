#pragma once
// What the program sets up before its main window, the same in the program,
// its tests and its benchmark.

// Names the program, gives it its icon, its fonts and Qt's texts in French.
// Needs the application object.
void PreparerApplication();
