#pragma once

class Connection;
class Table;

// Checks of the question bank made when the program opens it, for damage that the tables
// themselves would accept but the program could not work with.
namespace bank_check {

// Every question number in Intrebari.Nr_Intreb is a whole number (or empty). The draw
// finds questions by number; numbers stored as text would never be found and a test would
// repeat one question thirty times. Throws DataError naming the column otherwise.
// questions is the open Intrebari table.
void requireWholeQuestionNumbers(const Table &questions, const Connection &connection);

} // namespace bank_check
