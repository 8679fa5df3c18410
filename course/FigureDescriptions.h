#pragma once
// What each lesson's figure shows, in one sentence: the description a screen
// reader gives of the drawing area, whose name is the lesson's title.


namespace kavenor {

// The sentence of a lesson window ("FH11" ... "FH76"), or nullptr.
const char* FigureDescription(const char* window);

}  // namespace kavenor
