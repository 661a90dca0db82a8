#pragma once

#include <string>

// Writes a bank of `questions` questions, each with a bitmap of about `pictureBytes`
// bytes, with the tables of the shipped bank and its texts repeated.
void writeScaleBank(const std::string &path, const std::string &shippedBank, int questions,
                    int pictureBytes);
